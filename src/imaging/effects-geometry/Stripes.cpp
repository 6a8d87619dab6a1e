#include "Stripes.h"

#include "GeometryRows.h"
#include "imaging/pipeline/PixelPipeline.h"

#include <vector>

namespace Stripes {

namespace {

using GeometryRows::PutPixel;
using GeometryRows::Row;

// One factor per row (horizontal) or column (vertical) of the selection, then the planes
// times that factor written over the selection, rows outside.
template <bool horizontal, typename Factor>
void Darken(PixelPipeline& P, int x1, int y1, int x2, int y2, Factor factor) {
    P.BeginEffect(PixelRows::Span{x1, y1, x2, y2});  // the planes are read inside the selection only
    const auto c = GeometryRows::ClipPlanes(P, x1, y1, x2, y2);
    std::vector<double> across;
    if (!horizontal && !c.Empty())
        for (int x = c.x1; x <= c.x2; ++x) across.push_back(factor(x - x1));
    for (int y = c.y1; !c.Empty() && y <= c.y2; ++y) {
        QRgb* row = Row(P.Picture, y);
        const GeometryRows::PlaneRow p = GeometryRows::PlanesAt(P, y);
        const double rowFactor = horizontal ? factor(y - y1) : 1.0;
        for (int x = c.x1; x <= c.x2; ++x) {
            const double f = horizontal ? rowFactor : across[size_t(x - c.x1)];
            PutPixel(row, x, p.r[x] * f, p.g[x] * f, p.b[x] * f);
        }
        P.PixelY = int16_t(y);
        P.ReportEffectProgress(int16_t(y - y1), int16_t(y2 - y1));
    }
    P.EndEffect();
}

template <bool horizontal>
void Lines(PixelPipeline& P, int x1, int y1, int x2, int y2, int distance, float& transparency,
           int32_t colour) {
    transparency = transparency / 10.0f;
    const float t = transparency;
    const double keep = double(1.0f - t);
    const double cr = colour & 0xFF, cg = (colour >> 8) & 0xFF, cb = (colour >> 16) & 0xFF;
    P.BeginEffect(PixelRows::Span{x1, y1, x2, y2});  // the planes are read inside the selection only
    const auto c = GeometryRows::ClipPlanes(P, x1, y1, x2, y2);
    auto mix = [&](QRgb* row, int x, int y) {
        PutPixel(row, x, P.Red(x, y) * keep + double(t) * cr, P.Green(x, y) * keep + double(t) * cg,
                 P.Blue(x, y) * keep + double(t) * cb);
    };
    if (distance > 0 && !c.Empty()) {
        for (int y = c.y1; y <= c.y2; ++y) {
            if (horizontal && (y - y1) % distance != 0) continue;
            QRgb* row = Row(P.Picture, y);
            if (horizontal) {
                for (int x = c.x1; x <= c.x2; ++x) mix(row, x, y);
            } else {
                // the first line column at or right of the clipped left edge
                int x = x1 + ((c.x1 - x1 + distance - 1) / distance) * distance;
                for (; x <= c.x2; x += distance) mix(row, x, y);
            }
            P.PixelY = int16_t(y);
            P.ReportEffectProgress(int16_t(y - y1), int16_t(y2 - y1));
        }
    }
    P.EndEffect();
}

}  // namespace

double BlindFactor(int k, int stripe, bool reverse) {
    if (stripe <= 0) return 1.0;
    const int m = k % stripe;
    return reverse ? double(m + 1) / stripe : double(stripe - m) / stripe;
}

double ZigzagFactor(int k, int stripe) {
    if (stripe <= 0) return 1.0;
    const int m = k % stripe;
    const int level = 2 * m <= stripe ? 2 * m : 2 * (stripe - m);
    return 1.0 - double(level) / stripe;
}

void HorizontalBlinds(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                      int16_t& stripe, int16_t& reverse) {
    P.EffectAmount = stripe;
    const int s = stripe;
    const bool r = reverse == -1;
    Darken<true>(P, x1, y1, x2, y2, [s, r](int k) { return BlindFactor(k, s, r); });
}

void VerticalBlinds(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                    int16_t& stripe, int16_t& reverse) {
    P.EffectAmount = stripe;
    const int s = stripe;
    const bool r = reverse == -1;
    Darken<false>(P, x1, y1, x2, y2, [s, r](int k) { return BlindFactor(k, s, r); });
}

void HorizontalBlindsZigzag(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2,
                            int16_t& y2, int16_t& stripe) {
    P.EffectAmount = stripe;
    const int s = stripe;
    Darken<true>(P, x1, y1, x2, y2, [s](int k) { return ZigzagFactor(k, s); });
}

void VerticalBlindsZigzag(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                          int16_t& stripe) {
    P.EffectAmount = stripe;
    const int s = stripe;
    Darken<false>(P, x1, y1, x2, y2, [s](int k) { return ZigzagFactor(k, s); });
}

void HorizontalLines(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                     int16_t& distance, float& transparency, int32_t& colour) {
    Lines<true>(P, x1, y1, x2, y2, distance, transparency, colour);
}

void VerticalLines(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   int16_t& distance, float& transparency, int32_t& colour) {
    Lines<false>(P, x1, y1, x2, y2, distance, transparency, colour);
}

}  // namespace Stripes
