#include "BlurSharpen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "imaging/effects-colour/PixelFrames.h"
#include "imaging/pipeline/PixelPipeline.h"

// The filters compute in place, columns left to right and rows top to bottom, every window
// read afresh and summed in its stated order; a running or separable sum would round
// differently. What can change is only which pixels are computed side by side:
// - Sharpen reads its own value and the upper-left result, so a row-by-row walk reaches the
//   same values as the column walk.
// - A blur of radius R at (x, y) needs the results of the columns to its left down to row
//   y + R and of the rows above it in its own column, and the unchanged values of the columns
//   to its right. Pixel (x, y) may therefore be computed at step y + (R + 1) x: every pixel it
//   needs comes at an earlier step, every pixel that needs it at a later one, and the pixels of
//   one step are independent. A strip of columns is copied into a buffer skewed by that step,
//   so that one buffer row holds one step, computed as a vector, and copied back.
// The three channels never read each other, so each plane is filtered on its own and the
// pixels are drawn at the end.

namespace BlurSharpen {

namespace {

using PixelRows::Span;

inline int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
inline int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

template <int R>
[[gnu::always_inline]] inline void InPlaceMean(double* plane, int S, const Span& c,
                                               std::vector<double>& buf) {
    constexpr int skew = R + 1;
    constexpr int Lanes = 32;
    constexpr int L = Lanes + 2 * R;  // buffer columns: the strip and R neighbours each side
    constexpr int count = (2 * R + 1) * (2 * R + 1);
    const int ybase = c.y1 - R;
    const int rowsRead = c.y2 - c.y1 + 2 * R + 1;
    buf.resize(size_t(rowsRead + skew * (L - 1)) * L);
    double* const B = buf.data();
    for (int xs = c.x1; xs <= c.x2; xs += Lanes) {
        const int lanes = std::min(Lanes, c.x2 - xs + 1);
        const int cols = lanes + 2 * R;
        const int steps = rowsRead + skew * (cols - 1);
        // Element (x, y) goes to buffer column l = x - xs + R, row (y - ybase) + skew * l.
        for (int y = ybase; y < ybase + rowsRead; ++y) {
            const double* src = plane + size_t(y) * S + (xs - R);
            double* dst = B + size_t(y - ybase) * L;
            for (int l = 0; l < cols; ++l) dst[size_t(skew * l) * L + l] = src[l];
        }
        for (int b = 0; b < steps; ++b) {
            const int lo = std::max(R, CeilDiv(b + ybase - c.y2, skew));
            const int hi = std::min(R + lanes - 1, FloorDiv(b + ybase - c.y1, skew));
            double* const out = B + size_t(b) * L;
            // Within one step a lane reads no other lane's result of that step. Eight lanes at
            // a time keep eight sums (each in its stated order) going side by side.
            int l = lo;
            for (; l + 7 <= hi; l += 8) {
                double sum[8] = {0, 0, 0, 0, 0, 0, 0, 0};
                for (int i = -R; i <= R; ++i)
                    for (int j = -R; j <= R; ++j) {
                        const double* const src = B + size_t(b + j + skew * i) * L + (l + i);
                        for (int q = 0; q < 8; ++q) sum[q] += src[q];
                    }
                for (int q = 0; q < 8; ++q) out[l + q] = std::abs(sum[q]) / count;
            }
            for (; l <= hi; ++l) {
                double sum = 0;
                for (int i = -R; i <= R; ++i)
                    for (int j = -R; j <= R; ++j) sum += B[size_t(b + j + skew * i) * L + (l + i)];
                out[l] = std::abs(sum) / count;
            }
        }
        for (int y = c.y1; y <= c.y2; ++y) {
            double* dst = plane + size_t(y) * S + (xs - R);
            const double* src = B + size_t(y - ybase) * L;
            for (int l = R; l < R + lanes; ++l) dst[l] = src[size_t(skew * l) * L + l];
        }
    }
}

// Built twice, for wider vectors where the processor has them; each lane's sum is the same.
__attribute__((target_clones("avx2", "default"))) void Mean3(double* plane, int S, const Span& c,
                                                             std::vector<double>& buf) {
    InPlaceMean<1>(plane, S, c, buf);
}
__attribute__((target_clones("avx2", "default"))) void Mean5(double* plane, int S, const Span& c,
                                                             std::vector<double>& buf) {
    InPlaceMean<2>(plane, S, c, buf);
}

// Columns x1+R..x2-R outside, rows y1+R..y2-R inside; a window reaching outside the planes
// leaves its pixel as it is.
template <int R>
void WindowMean(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    const Span visit{x1 + R, y1 + R, x2 - R, y2 - R};
    const Span planes = P.PlaneSpan();
    const Span computed{std::max(int(visit.x1), R), std::max(int(visit.y1), R),
                        std::min(int(visit.x2), planes.x2 - R), std::min(int(visit.y2), planes.y2 - R)};
    PixelFrames::InPlace(P, visit, {x1, y1, x2, y2}, x1, x2 - x1, [&] {
        if (computed.Empty()) return;
        std::vector<double> buf;
        for (int c = 0; c < 3; ++c) (R == 1 ? Mean3 : Mean5)(P.Plane(c), P.PlaneStride(), computed, buf);
        PixelFrames::DrawFromPlanes(P, computed);
    });
}

}  // namespace

void Blur(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    WindowMean<1>(P, x1, y1, x2, y2);
}

void BlurMore(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    WindowMean<2>(P, x1, y1, x2, y2);
}

void Sharpen(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    const Span visit{x1 + 1, y1 + 1, x2 - 1, y2 - 1};
    const Span planes = P.PlaneSpan();
    const Span computed{std::max(int(visit.x1), 1), std::max(int(visit.y1), 1),
                        std::min(int(visit.x2), planes.x2), std::min(int(visit.y2), planes.y2)};
    PixelFrames::InPlace(P, visit, {x1, y1, x2 - 1, y2 - 1}, x1, x2 - x1, [&] {
        if (computed.Empty()) return;
        const int S = P.PlaneStride();
        for (int c = 0; c < 3; ++c)
            for (int y = computed.y1; y <= computed.y2; ++y) {
                double* const v = P.Plane(c) + size_t(y) * S;
                const double* const up = v - S;
                // Each pixel reads the row above, already finished: the pixels of a row are
                // independent. The limits follow at once, so the next row reads limited values.
#pragma GCC ivdep
                for (int x = computed.x1; x <= computed.x2; ++x) {
                    double s = v[x] + (v[x] - up[x - 1]) * 0.5;
                    if (s > 255) s = 255;
                    if (s < 0) s = 0;
                    v[x] = s;
                }
            }
        PixelFrames::DrawFromPlanes(P, computed);
    });
}

}  // namespace BlurSharpen
