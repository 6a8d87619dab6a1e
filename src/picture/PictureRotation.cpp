#include "picture/PictureRotation.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"

namespace {
int64_t Round(double v) { return int64_t(Runtime::RoundHalfEven(v)); }
}  // namespace

bool PictureRotation::RotateDIB(DibSection& DIB, float Angle, OleColor BackClr) {
    QElapsedTimer clock;
    clock.start();
    const QImage& source = DIB.Image();
    if (source.isNull()) return false;
    const double theta = -double(Angle) * (4.0 * std::atan(1.0)) / 180.0;
    const float c = float(std::cos(theta));
    const float s = float(std::sin(theta));
    const int64_t w = source.width(), h = source.height();

    // Corners mapped with x' = c x - s y, y' = s x + c y, in the bottom-up row order.
    const int64_t xs[4] = {0, Round(-s * double(h - 1)), Round(c * double(w - 1) - s * double(h - 1)),
                           Round(c * double(w - 1))};
    const int64_t ys[4] = {0, Round(c * double(h - 1)), Round(s * double(w - 1) + c * double(h - 1)),
                           Round(s * double(w - 1))};
    const int64_t minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
    const int64_t minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
    // both extremes are pixels of the turned picture, so both are kept
    const int64_t newW = maxX - minX + 1, newH = maxY - minY + 1;

    DibSection turned;
    if (newW > INT32_MAX || newH > INT32_MAX || !turned.Create(int32_t(newW), int32_t(newH))) return false;
    if (InitProgress) InitProgress(int32_t(newH - 1));

    const OleColor back = Ole::ResolveColor(BackClr);
    const QRgb backPixel = qRgb(Ole::Red(back), Ole::Green(back), Ole::Blue(back));
    QImage& out = turned.Image();
    for (int64_t i = 0; i < newH; ++i) {
        // stored row i is the i-th row from the bottom
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(int(newH - 1 - i)));
        const double y = double(minY + i);
        for (int64_t j = 0; j < newW; ++j) {
            const double x = double(minX + j);
            const int64_t sx = Round(c * x + s * y);
            const int64_t sy = Round(c * y - s * x);
            if (sx >= 0 && sx < w && sy >= 0 && sy < h)
                dst[j] = reinterpret_cast<const QRgb*>(source.constScanLine(int(h - 1 - sy)))[sx];
            else
                dst[j] = backPixel;
        }
        if (Progress) Progress(int32_t(i));
    }
    DIB = turned;
    if (Complete) Complete(int32_t(clock.elapsed()));
    return true;
}
