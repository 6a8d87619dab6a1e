#pragma once
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
// Lengths on the card, pages and printers are twips. Nothing converts by hand: use these.

namespace Units {

inline constexpr float TwipsPerPixel = 15.0f;   // fixed 96 dpi, whatever the screen says
inline constexpr float TwipsPerInch = 1440.0f;
inline constexpr float TwipsPerMm = 56.7f;
inline constexpr float TwipsPerHalfMm = 28.35f;
inline constexpr float TwipsPerTenthMm = 5.67f;
inline constexpr float TwipsPerPoint = 20.0f;
// The same in double, for the sums worked out in double: 56.7 is not the float 56.7f.
inline constexpr double TwipsPerMmDouble = 56.7;
inline constexpr double TwipsPerHalfMmDouble = 28.35;
inline constexpr double TwipsPerTenthMmDouble = 5.67;
// The scale a painter in pixels takes to draw in twips.
inline constexpr double PixelsPerTwip = 1.0 / TwipsPerPixel;

inline constexpr float PixelsToTwips(float px) { return px * TwipsPerPixel; }
inline constexpr float TwipsToPixels(float tw) { return tw / TwipsPerPixel; }
inline constexpr float MmToTwips(float mm) { return mm * TwipsPerMm; }
inline constexpr float TwipsToMm(float tw) { return tw / TwipsPerMm; }
inline constexpr float TenthMmToTwips(float t) { return t * TwipsPerTenthMm; }
inline constexpr float PointsToTwips(float pt) { return pt * TwipsPerPoint; }
// A point on a widget, in pixels, as twips; not rounded.
inline QPointF PixelsToTwips(const QPointF& px) { return px * double(TwipsPerPixel); }
// A picture's size at 96 dots per inch, as twips.
inline QSizeF PixelsToTwips(const QSize& px) { return QSizeF(px) * double(TwipsPerPixel); }
// A box in twips as pixels; not rounded.
inline QRectF TwipsToPixels(const QRectF& tw) {
    return QRectF(tw.topLeft() / double(TwipsPerPixel), tw.size() / double(TwipsPerPixel));
}
// A picture's length at 96 dots per inch in hundredths of a millimetre, not rounded.
inline constexpr double PixelsToHundredthsMm(double px) { return px * 2540.0 / 96.0; }

// Twips as whole pixels, halves to even: the one rule every pixel size and position is taken with.
int WholePixels(double twips);
// A box in twips as whole pixels, each edge taken by the same rule.
QRect WholePixels(const QRectF& twips);
// A picture's or a widget's size for a length in twips: whole pixels, at least one a side.
QSize PixelSizeOf(double widthTwips, double heightTwips);
// The same at another resolution: whole dots at dotsPerInch, at least one a side.
QSize PixelSizeAt(double widthTwips, double heightTwips, double dotsPerInch);

}  // namespace Units
