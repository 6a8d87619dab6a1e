#include "EdgeShade.h"

#include "GeometryRows.h"
#include "imaging/pipeline/PixelPipeline.h"

#include <cmath>
#include <vector>

namespace EdgeShade {

namespace {

using GeometryRows::PutPixel;
using GeometryRows::Row;

enum class Side { Left, Right, Top, Bottom };

// A quarter sine: it starts at black and meets the untouched picture with zero slope, so the
// inner end of the ramp shows no seam, and it reads like light falling off a bent sheet.
std::vector<double> Ramp(int length) {
    std::vector<double> f(size_t(std::max(length, 0)));
    for (int d = 0; d < length; ++d) f[size_t(d)] = RampFactor(d, length);
    return f;
}

inline void Darken(const GeometryRows::PlaneRow& p, QRgb* row, int x, double f) {
    PutPixel(row, x, p.r[x] * f, p.g[x] * f, p.b[x] * f);
}

template <Side side>
void Shade(PixelPipeline& P, int x1, int y1, int x2, int y2, int divisor) {
    constexpr bool across = side == Side::Left || side == Side::Right;
    const int length = (across ? x2 - x1 : y2 - y1) / divisor;
    const std::vector<double> f = Ramp(length);
    // The band the ramp covers, ends included, before it is cut to the picture.
    int bx1 = x1, bx2 = x2 - 1, by1 = y1, by2 = y2 - 1;
    if (side == Side::Left) bx2 = x1 + length - 1;
    if (side == Side::Right) bx1 = x2 - length;
    if (side == Side::Top) by2 = y1 + length - 1;
    if (side == Side::Bottom) by1 = y2 - length;
    const auto c = GeometryRows::ClipPlanes(P, bx1, by1, bx2, by2);
    for (int y = c.y1; !c.Empty() && y <= c.y2; ++y) {
        QRgb* row = Row(P.Picture, y);
        const GeometryRows::PlaneRow p = GeometryRows::PlanesAt(P, y);
        if constexpr (across) {
            for (int x = c.x1; x <= c.x2; ++x)
                Darken(p, row, x, f[size_t(side == Side::Left ? x - x1 : x2 - 1 - x)]);
        } else {
            const double k = f[size_t(side == Side::Top ? y - y1 : y2 - 1 - y)];
            for (int x = c.x1; x <= c.x2; ++x) Darken(p, row, x, k);
        }
        P.PixelY = int16_t(y);
        P.ReportEffectProgress(int16_t(y - c.y1), int16_t(c.y2 - c.y1));
    }
    P.EndEffect();
}

}  // namespace

double RampFactor(int d, int length) {
    if (length <= 0 || d >= length) return 1.0;
    return std::sin(M_PI / 2.0 * double(d) / double(length));
}

#define VEXMORA_SHADE(name, side, divisor)                                                   \
    void name(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {       \
        Shade<Side::side>(P, x1, y1, x2, y2, divisor);                                       \
    }
VEXMORA_SHADE(ShadeLeftQuarter, Left, 4)
VEXMORA_SHADE(ShadeLeftHalf, Left, 2)
VEXMORA_SHADE(ShadeLeftFull, Left, 1)
VEXMORA_SHADE(ShadeRightQuarter, Right, 4)
VEXMORA_SHADE(ShadeRightHalf, Right, 2)
VEXMORA_SHADE(ShadeRightFull, Right, 1)
VEXMORA_SHADE(ShadeTopQuarter, Top, 4)
VEXMORA_SHADE(ShadeTopHalf, Top, 2)
VEXMORA_SHADE(ShadeTopFull, Top, 1)
VEXMORA_SHADE(ShadeBottomQuarter, Bottom, 4)
VEXMORA_SHADE(ShadeBottomHalf, Bottom, 2)
VEXMORA_SHADE(ShadeBottomFull, Bottom, 1)
#undef VEXMORA_SHADE

}  // namespace EdgeShade
