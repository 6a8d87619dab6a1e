#include "LinePatterns.h"

#include "GeometryRows.h"
#include "imaging/pipeline/PixelPipeline.h"

#include <cmath>
#include <vector>

namespace LinePatterns {

namespace {

using GeometryRows::Row;

// BeginEffect, the mask drawn where covers(x - x1, y - y1) holds inside the rectangle, the
// blend, EndEffect.
template <typename Covers>
void Pattern(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
             int distance, float& transparency, int32_t& colour, Covers covers) {
    P.BeginEffect(PixelRows::Span{x1, y1, x2 - 1, y2 - 1});  // what the blend reads
    GeometryRows::ClearMask(P);
    const QRgb ink = GeometryRows::FromOle(colour);
    const auto c = GeometryRows::Clip(P, x1, y1, x2 - 1, y2 - 1);  // what the blend covers
    if (distance > 0 && (colour & 0xFFFFFF) != 0) {
        for (int y = c.y1; !c.Empty() && y <= c.y2; ++y) {
            QRgb* row = Row(P.TempMem, y);
            for (int x = c.x1; x <= c.x2; ++x)
                if (covers(x - x1, y - y1)) row[x] = ink;
        }
    }
    P.BlendMask(x1, y1, x2, y2, transparency, colour);
    P.EndEffect();
}

inline int Mod(int a, int d) {
    const int m = a % d;
    return m < 0 ? m + d : m;
}

inline double Shape(double c, int shape) {
    switch (shape) {
    case 1: return -std::abs(c);
    case 2: return std::abs(c);
    default: return c;
    }
}

// The wavy line's pixels: a run per step along the line that reaches to one short of the
// next step's point, so steep waves stay joined.
struct Run {
    int from, to;  // ends included, across the line
};
inline Run Joined(int here, int next) {
    if (next > here) return {here, next - 1};
    if (next < here) return {next + 1, here};
    return {here, here};
}

template <bool horizontal>
void Waves(PixelPipeline& P, int x1, int y1, int x2, int y2, float& transparency, int wave,
           int amplitude, int32_t colour, int distance, int shape) {
    transparency = transparency / 10.0f;
    const float t = transparency;
    const double keep = double(1.0f - t);
    const double ink[3] = {double(colour & 0xFF), double((colour >> 8) & 0xFF),
                           double((colour >> 16) & 0xFF)};
    const auto c = GeometryRows::Clip(P, x1, y1, x2 - 1, y2 - 1);
    if (distance <= 0 || c.Empty()) {
        P.EndEffect();
        return;
    }
    // Along the line: columns for horizontal waves, rows for vertical ones.
    const int a1 = horizontal ? c.x1 : c.y1, a2 = horizontal ? c.x2 : c.y2;
    const int start = horizontal ? x1 : y1;
    std::vector<int> bend;
    for (int a = a1; a <= a2 + 1; ++a)
        bend.push_back(int(GeometryRows::RoundEven(WaveOffset(a - start, wave, amplitude, shape))));
    // Base lines whose bend can reach the rectangle.
    const int base = horizontal ? y1 : x1;
    const int lo = (horizontal ? c.y1 : c.x1) - std::abs(amplitude);
    const int hi = (horizontal ? c.y2 : c.x2) + std::abs(amplitude);
    const int k1 = (lo - base) >= 0 ? (lo - base) / distance : -((base - lo + distance - 1) / distance);
    const int k2 = (hi - base) / distance;

    auto blend = [&](int x, int y) {
        QRgb* row = Row(P.Picture, y);
        const QRgb old = row[x];
        GeometryRows::PutPixel(row, x, qRed(old) * keep + double(t) * ink[0],
                               qGreen(old) * keep + double(t) * ink[1],
                               qBlue(old) * keep + double(t) * ink[2]);
    };
    for (int k = k1; k <= k2; ++k) {
        const int line = base + k * distance;
        for (int a = a1; a <= a2; ++a) {
            const Run r = Joined(line + bend[size_t(a - a1)], line + bend[size_t(a - a1 + 1)]);
            const int lo2 = std::max(r.from, horizontal ? c.y1 : c.x1);
            const int hi2 = std::min(r.to, horizontal ? c.y2 : c.x2);
            for (int across = lo2; across <= hi2; ++across) {
                if (horizontal) blend(a, across);
                else blend(across, a);
            }
        }
        P.ReportEffectProgress(int16_t(k - k1), int16_t(k2 - k1));
    }
    P.EndEffect();
}

}  // namespace

double WaveOffset(int along, int wave, int amplitude, int shape) {
    return amplitude * Shape(std::cos(double(along) * wave * M_PI / 180.0), shape);
}

void CrossLines(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                int16_t& distance, float& transparency, int32_t& colour) {
    const int d = distance;
    Pattern(P, x1, y1, x2, y2, d, transparency, colour,
            [d](int x, int y) { return x % d == 0 || y % d == 0; });
}

void MatrixPattern(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   int16_t& distance, float& transparency, int32_t& colour) {
    const int d = distance;
    const int w = x2 - x1 - 1, h = y2 - y1 - 1;  // last column and row of the rectangle
    Pattern(P, x1, y1, x2, y2, d, transparency, colour, [=](int x, int y) {
        // distance in from the nearest edge: a rectangle every d steps inwards
        const int in = std::min(std::min(x, y), std::min(w - x, h - y));
        return in >= 0 && in % d == 0;
    });
}

void ConcentricCircles(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                       int16_t& distance, float& transparency, int32_t& colour) {
    const int d = distance;
    const double cx = (x2 - x1) / 2.0, cy = (y2 - y1) / 2.0;
    Pattern(P, x1, y1, x2, y2, d, transparency, colour, [=](int x, int y) {
        // pixel centres, so the rings are even round a centre between pixels
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        const double r = std::sqrt(dx * dx + dy * dy);
        return int(r) % d == 0;
    });
}

void DiagonalLinesDown(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                       int16_t& distance, float& transparency, int32_t& colour) {
    const int d = distance;
    Pattern(P, x1, y1, x2, y2, d, transparency, colour,
            [d](int x, int y) { return Mod(x - y, d) == 0; });
}

void DiagonalLinesUp(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                     int16_t& distance, float& transparency, int32_t& colour) {
    const int d = distance;
    Pattern(P, x1, y1, x2, y2, d, transparency, colour,
            [d](int x, int y) { return (x + y) % d == 0; });
}

void DiagonalCross(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   int16_t& distance, float& transparency, int32_t& colour) {
    const int d = distance;
    Pattern(P, x1, y1, x2, y2, d, transparency, colour,
            [d](int x, int y) { return Mod(x - y, d) == 0 || (x + y) % d == 0; });
}

void HorizontalWaves(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                     float& transparency, int16_t& wave, int16_t& amplitude, int32_t& colour,
                     int16_t& distance, int16_t& shape) {
    Waves<true>(P, x1, y1, x2, y2, transparency, wave, amplitude, colour, distance, shape);
}

void VerticalWaves(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   float& transparency, int16_t& wave, int16_t& amplitude, int32_t& colour,
                   int16_t& distance, int16_t& shape) {
    Waves<false>(P, x1, y1, x2, y2, transparency, wave, amplitude, colour, distance, shape);
}

}  // namespace LinePatterns
