#include "Relief.h"

#include <algorithm>
#include <cmath>

#include "imaging/effects-colour/PixelFrames.h"
#include "imaging/pipeline/PixelPipeline.h"

// The relief filters store each result at once and later pixels read the planes as they stand.
// Emboss and its kin read their own pixel and the one below right, which a row-by-row walk
// reaches later, as the column-by-column order does; Neon reads its left neighbour, which both
// orders have finished. So the rows are walked in memory order with the same results.

namespace Relief {

namespace {

using PixelRows::Span;

struct RowPointers {
    double* c[3];
};

RowPointers RowsAt(PixelPipeline& P, int y) {
    const size_t o = size_t(y) * size_t(P.PlaneStride());
    return {{P.Plane(0) + o, P.Plane(1) + o, P.Plane(2) + o}};
}

// Columns x1..x2-1 outside, rows y1..y2-1 inside. perPixel(here, below, x) computes pixel x
// of a row from the planes' row and the next one. Pixels whose neighbour lies outside the
// planes are left: drawn from their unchanged values, which changes nothing.
template <typename PerPixel>
void EmbossLike(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, PerPixel perPixel) {
    const Span visit{x1, y1, x2 - 1, y2 - 1};
    const Span planes = P.PlaneSpan();
    const Span computed = Span{visit.x1, visit.y1, visit.x2, visit.y2}
                              .Clip(std::min(planes.x2, P.Width()), std::min(planes.y2, P.Height()));
    PixelFrames::InPlace(P, visit, {x1, y1, x2, y2}, x1, x2 - x1, [&] {
        for (int y = computed.y1; y <= computed.y2; ++y) {
            const RowPointers here = RowsAt(P, y), below = RowsAt(P, y + 1);
            for (int x = computed.x1; x <= computed.x2; ++x) perPixel(here, below, x);
        }
        PixelFrames::DrawFromPlanes(P, computed);
    });
}

inline void EmbossPixel(const RowPointers& here, const RowPointers& below, int x) {
    for (int c = 0; c < 3; ++c) here.c[c][x] = std::abs(here.c[c][x] - below.c[c][x + 1] + 128);
}

void EmbossWhereBelow(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                      int tested) {
    EmbossLike(P, x1, y1, x2, y2, [tested](const RowPointers& here, const RowPointers& below, int x) {
        if (here.c[tested][x] < 128) EmbossPixel(here, below, x);
    });
}

}  // namespace

void Emboss(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    EmbossLike(P, x1, y1, x2, y2, EmbossPixel);
}

void Engrave(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    static constexpr double offsets[3] = {128, 148, 128};
    EmbossLike(P, x1, y1, x2, y2, [](const RowPointers& here, const RowPointers& below, int x) {
        for (int c = 0; c < 3; ++c)
            here.c[c][x] = std::abs(below.c[c][x + 1] - here.c[c][x] + offsets[c]);
    });
}

void Neon(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    const Span visit{x1, y1, x2 - 1, y2 - 1};
    // The four samples x-1..x+2 must lie inside the planes; other pixels keep their values.
    const Span planes = P.PlaneSpan();
    const Span computed{std::max(int(visit.x1), 1), std::max(int(visit.y1), 0),
                        std::min(int(visit.x2), planes.x2 - 2), std::min(int(visit.y2), planes.y2)};
    PixelFrames::InPlace(P, visit, {x1 - 1, y1, x2 + 1, y2 - 1}, x1, x2 - x1, [&] {
        if (computed.Empty()) return;
        // Each result feeds the next column's sum, without any limit: one chain per row and
        // channel. Twelve chains (four rows, three channels) run side by side.
        constexpr int Rows = 4;
        for (int y0 = computed.y1; y0 <= computed.y2; y0 += Rows) {
            const int rows = std::min(Rows, computed.y2 - y0 + 1);
            double* chain[3 * Rows];
            int n = 0;
            for (int k = 0; k < rows; ++k) {
                const RowPointers row = RowsAt(P, y0 + k);
                for (int c = 0; c < 3; ++c) chain[n++] = row.c[c];
            }
            for (int x = computed.x1; x <= computed.x2; ++x)
                for (int k = 0; k < n; ++k) {
                    double* const v = chain[k];
                    v[x] = std::abs(v[x - 1] + v[x] - v[x + 1] - v[x + 2] + 32);
                }
        }
        PixelFrames::DrawFromPlanes(P, computed);
    });
}

void EmbossSuppressRed(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    EmbossWhereBelow(P, x1, y1, x2, y2, 0);
}

void EmbossSuppressGreen(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    EmbossWhereBelow(P, x1, y1, x2, y2, 1);
}

void EmbossSuppressBlue(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    EmbossWhereBelow(P, x1, y1, x2, y2, 2);
}

}  // namespace Relief
