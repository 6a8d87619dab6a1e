#include "platform/Units.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace Units {

int WholePixels(double twips) { return int(Runtime::RoundHalfEven(twips / TwipsPerPixel)); }

QRect WholePixels(const QRectF& tw) {
    return QRect(WholePixels(tw.left()), WholePixels(tw.top()), WholePixels(tw.width()), WholePixels(tw.height()));
}

QSize PixelSizeOf(double widthTwips, double heightTwips) {
    return QSize(std::max(1, WholePixels(widthTwips)), std::max(1, WholePixels(heightTwips)));
}

QSize PixelSizeAt(double widthTwips, double heightTwips, double dotsPerInch) {
    const double perTwip = dotsPerInch / TwipsPerInch;
    return QSize(std::max(1, int(Runtime::RoundHalfEven(widthTwips * perTwip))),
                 std::max(1, int(Runtime::RoundHalfEven(heightTwips * perTwip))));
}

}  // namespace Units
