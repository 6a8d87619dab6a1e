#pragma once
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Runtime.h"

// Raw access for effect loops: the working picture row by row (32-bit pixels) and the colour
// planes as contiguous rows of doubles, with the pixel write rule as an inline step. Effects
// that walk these rows must keep the results of the plain per-pixel rules; they only save the
// checks and calls around each pixel.
namespace PixelRows {

// Colour &H00BBGGRR of a 32-bit pixel.
inline int32_t ColourOf(QRgb p) { return int32_t(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16)); }

// The pixel of a colour &H00BBGGRR, opaque.
inline QRgb PixelOf(int32_t colour) {
    return 0xFF000000u | (uint32_t(colour & 0xFF) << 16) | (uint32_t(colour) & 0xFF00u) |
           ((uint32_t(colour) >> 16) & 0xFFu);
}

// One channel by the pixel write rule: halves to even; false where the rounded value is
// below 0 or beyond 16 bits; above 255 counts as 255.
inline bool ChannelByte(double v, uint32_t& byte) {
    const double r = Runtime::RoundHalfEven(v);
    if (!(r >= 0.0 && r <= 32767.0)) return false;
    byte = r > 255.0 ? 255u : uint32_t(r);
    return true;
}

// The pixel write rule on three channel values; false leaves the pixel as it is.
inline bool Compose(double red, double green, double blue, QRgb& out) {
    uint32_t r, g, b;
    if (!ChannelByte(red, r) || !ChannelByte(green, g) || !ChannelByte(blue, b)) return false;
    out = 0xFF000000u | (r << 16) | (g << 8) | b;
    return true;
}

// The pixel write rule without branches, for loops the compiler may turn into vector code:
// the new pixel, or old where the write fails. Gives exactly what Compose gives.
inline QRgb ComposeOr(double red, double green, double blue, QRgb old) {
    const double r = Runtime::RoundHalfEven(red), g = Runtime::RoundHalfEven(green),
                 b = Runtime::RoundHalfEven(blue);
    const bool ok = (r >= 0.0) & (r <= 32767.0) & (g >= 0.0) & (g <= 32767.0) & (b >= 0.0) &
                    (b <= 32767.0);
    // 0 first: a channel that is not a number becomes 0, never a conversion of a NaN (its pixel
    // is dropped by `ok` anyway).
    auto byte = [](double v) { return uint32_t(int32_t(std::min(std::max(0.0, v), 255.0))); };
    const QRgb out = 0xFF000000u | (byte(r) << 16) | (byte(g) << 8) | byte(b);
    return ok ? out : old;
}

// Whether an image can be walked as 32-bit pixels whose value is the colour (no premultiplied
// alpha, no palette).
inline bool IsPlain32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

inline QRgb* Row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }
inline const QRgb* ConstRow(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// An inclusive rectangle of columns and rows; empty when x1 > x2 or y1 > y2.
struct Span {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    bool Empty() const { return x1 > x2 || y1 > y2; }
    Span Clip(int w, int h) const {  // to 0..w-1 x 0..h-1
        return {std::max(x1, 0), std::max(y1, 0), std::min(x2, w - 1), std::min(y2, h - 1)};
    }
    bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

}  // namespace PixelRows
