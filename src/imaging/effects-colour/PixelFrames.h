#pragma once
#include <algorithm>
#include <cstdint>

#include "imaging/window/PixelPipeline.h"
#include "imaging/window/PixelRows.h"
#include "platform/Runtime.h"

// Loop frames shared by the effects that recolour each pixel from its own three values. Such a
// pixel reads only what BeginEffect left for it, and nothing else reads what it stores, so the
// frames walk the rows in memory order whatever loop order the effect states; the progress
// steps, the counters and the draws of the generator come out as the stated order gives them.
// The kernels are passed by type and inlined: no call per pixel.
namespace PixelFrames {

using PixelRows::Span;

// How a pixel is drawn from its three values after the kernel.
enum class Draw { Planes, GreyFromRed };

namespace detail {

inline int rowStride(const QImage& img) { return int(img.bytesPerLine() / int(sizeof(QRgb))); }

// The visited pixels inside the picture read their values from Pic1 (the colours BeginEffect
// would have put into the planes), run the kernel and store all three values; pixels beyond
// the picture but inside the planes (the spare column and row) run it on the planes.
template <Draw D, typename Kernel>
inline void storeOwn(PixelPipeline& P, const Span& visit, Kernel& kernel) {
    const Span planes = visit.Clip(P.PlaneSpan().x2 + 1, P.PlaneSpan().y2 + 1);
    if (planes.Empty()) return;
    const int S = P.PlaneStride();
    double* const pr = P.Plane(0);
    double* const pg = P.Plane(1);
    double* const pb = P.Plane(2);
    const Span pic = planes.Clip(P.Width(), P.Height());
    if (!pic.Empty()) {
        QRgb* const base = P.PictureRows();
        const int stride = rowStride(P.Pic1);
        for (int y = pic.y1; y <= pic.y2; ++y) {
            QRgb* const row = base + size_t(y) * stride;
            double* const r = pr + size_t(y) * S;
            double* const g = pg + size_t(y) * S;
            double* const b = pb + size_t(y) * S;
            for (int x = pic.x1; x <= pic.x2; ++x) {
                const QRgb p = row[x];
                double R = qRed(p), G = qGreen(p), B = qBlue(p);
                kernel(R, G, B);
                r[x] = R;
                g[x] = G;
                b[x] = B;
                QRgb out;
                const bool ok = D == Draw::Planes ? PixelRows::Compose(R, G, B, out)
                                                  : PixelRows::Compose(R, R, R, out);
                if (ok) row[x] = out;
            }
        }
    }
    if (planes.x2 < P.Width() && planes.y2 < P.Height()) return;
    for (int x = planes.x1; x <= planes.x2; ++x)
        for (int y = planes.y1; y <= planes.y2; ++y) {
            if (x < P.Width() && y < P.Height()) continue;
            const size_t i = size_t(y) * S + size_t(x);
            kernel(pr[i], pg[i], pb[i]);
        }
}

}  // namespace detail

// Draw-only recolouring over visit (both ends included, columns as the stated outer loop):
// newPixel(old) gives each pixel of the picture its new 32-bit value (the old one to keep it).
// The planes are neither read nor written; a pixel beyond the picture changes nothing.
template <typename F>
void Recolour(PixelPipeline& P, const Span& visit, int origin, int total, F newPixel) {
    P.BeginEffect(Span{});
    const Span pic = visit.Clip(std::min(P.Width(), P.PlaneStride()),
                                std::min(P.Height(), P.PlaneSpan().y2 + 1));
    if (!pic.Empty()) {
        QRgb* const base = P.PictureRows();
        const int stride = detail::rowStride(P.Pic1);
        for (int y = pic.y1; y <= pic.y2; ++y) {
            QRgb* const row = base + size_t(y) * stride;
            for (int x = pic.x1; x <= pic.x2; ++x) row[x] = newPixel(row[x]);
        }
    }
    P.LeaveCounters(P.PixelX, P.PixelY, visit.x1, visit.x2, visit.y1, visit.y2);
    P.ReportProgressSteps(visit.x1, visit.x2, origin, total);
    P.EndEffect();
}

// Columns visit.x1..x2 outside, rows inside: kernel(R, G, B) on each pixel's values, stored
// back, then the pixel drawn. Progress (column - origin) of total after each column.
template <Draw D = Draw::Planes, typename Kernel>
void OwnColumns(PixelPipeline& P, const Span& visit, int origin, int total, Kernel kernel) {
    P.BeginEffect(Span{});
    detail::storeOwn<D>(P, visit, kernel);
    P.LeaveCounters(P.PixelX, P.PixelY, visit.x1, visit.x2, visit.y1, visit.y2);
    P.ReportProgressSteps(visit.x1, visit.x2, origin, total);
    P.EndEffect();
}

// The common frame of the effects that visit columns x1+inset..x2-1 and rows y1+inset..y2-1,
// progress (column - x1) of (x2 - x1).
template <Draw D = Draw::Planes, typename Kernel>
void Columns(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int inset,
             Kernel kernel) {
    OwnColumns<D>(P, {x1 + inset, y1 + inset, x2 - 1, y2 - 1}, x1, x2 - x1, kernel);
}

// Rows y1..y2-1 outside, columns x1..x2-1 inside; perRow() runs at the start of each row (also
// when the row has no columns) and gives the kernel of that row. Progress (row - y1) of (y2 - y1).
template <typename PerRow>
void Rows(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, PerRow perRow) {
    P.BeginEffect(Span{});
    for (int y = y1; y <= y2 - 1; ++y) {
        P.PixelY = int16_t(y);
        auto kernel = perRow();
        detail::storeOwn<Draw::Planes>(P, {x1, y, x2 - 1, y}, kernel);
    }
    P.LeaveCounters(P.PixelY, P.PixelX, y1, y2 - 1, x1, x2 - 1);
    P.ReportProgressSteps(y1, y2 - 1, y1, y2 - y1);
    P.EndEffect();
}

// As Columns, for kernels that take N draws of the shared generator per pixel, in the stated
// order (columns left to right, rows top to bottom): kernel(R, G, B, u) with u[0..N-1]. Every
// visited pixel takes its draws, also where it lies outside the planes. The rows are walked in
// memory order over blocks of columns, each column starting from its own jump into the sequence.
template <int N, typename Kernel>
void ColumnsDrawing(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int inset,
                    Kernel kernel) {
    using Runtime::Rnd;
    const Span visit{x1 + inset, y1 + inset, x2 - 1, y2 - 1};
    P.BeginEffect(Span{});
    if (!visit.Empty()) {
        const int W = std::min(P.Width(), P.PlaneStride());
        const int H = std::min(P.Height(), P.PlaneSpan().y2 + 1);
        const Span planes = P.PlaneSpan();
        const int S = P.PlaneStride();
        double* const pr = P.Plane(0);
        double* const pg = P.Plane(1);
        double* const pb = P.Plane(2);
        const bool touchesPicture = !visit.Clip(W, H).Empty();
        QRgb* const base = touchesPicture ? P.PictureRows() : nullptr;
        const int stride = detail::rowStride(P.Pic1);
        const Rnd::Jump column = Rnd::JumpOf(uint64_t(N) * uint64_t(visit.y2 - visit.y1 + 1));
        uint32_t next = Rnd::State();
        constexpr int Block = 16;
        uint32_t states[Block];
        for (int bx = visit.x1; bx <= visit.x2; bx += Block) {
            const int n = std::min(Block, visit.x2 - bx + 1);
            for (int k = 0; k < n; ++k) {
                states[k] = next;
                next = Rnd::Apply(column, next);
            }
            for (int y = visit.y1; y <= visit.y2; ++y) {
                for (int k = 0; k < n; ++k) {
                    float u[N];
                    for (int d = 0; d < N; ++d) {
                        states[k] = Rnd::Step(states[k]);
                        u[d] = Rnd::Unit(states[k]);
                    }
                    const int x = bx + k;
                    if (!planes.Contains(x, y)) continue;
                    const size_t i = size_t(y) * S + size_t(x);
                    if (x < W && y < H) {
                        QRgb& pixel = base[size_t(y) * stride + size_t(x)];
                        double R = qRed(pixel), G = qGreen(pixel), B = qBlue(pixel);
                        kernel(R, G, B, u);
                        pr[i] = R;
                        pg[i] = G;
                        pb[i] = B;
                        QRgb out;
                        if (PixelRows::Compose(R, G, B, out)) pixel = out;
                    } else {
                        kernel(pr[i], pg[i], pb[i], u);
                    }
                }
            }
        }
        Rnd::SetState(next);
    }
    P.LeaveCounters(P.PixelX, P.PixelY, visit.x1, visit.x2, visit.y1, visit.y2);
    P.ReportProgressSteps(visit.x1, visit.x2, x1, x2 - x1);
    P.EndEffect();
}

}  // namespace PixelFrames

namespace PixelFrames {

// Draws the pixels of span (clipped to the picture and the planes) from their plane elements.
inline void DrawFromPlanes(PixelPipeline& P, const Span& span) {
    const Span s = span.Clip(std::min(P.Width(), P.PlaneStride()),
                             std::min(P.Height(), P.PlaneSpan().y2 + 1));
    if (s.Empty()) return;
    QRgb* const base = P.PictureRows();
    const int stride = detail::rowStride(P.Pic1);
    const int S = P.PlaneStride();
    for (int y = s.y1; y <= s.y2; ++y) {
        QRgb* const row = base + size_t(y) * stride;
        const double* const r = P.Plane(0) + size_t(y) * S;
        const double* const g = P.Plane(1) + size_t(y) * S;
        const double* const b = P.Plane(2) + size_t(y) * S;
        for (int x = s.x1; x <= s.x2; ++x) {
            QRgb out;
            if (PixelRows::Compose(r[x], g[x], b[x], out)) row[x] = out;
        }
    }
}

// The frame of the filters that read neighbours in place: BeginEffect filling the planes over
// reads only, compute() doing the work and the drawing, then the counters and the progress of
// columns visit.x1..x2 outside, rows inside, and EndEffect.
template <typename Compute>
void InPlace(PixelPipeline& P, const Span& visit, const Span& reads, int origin, int total,
             Compute compute) {
    P.BeginEffect(reads);
    compute();
    P.LeaveCounters(P.PixelX, P.PixelY, visit.x1, visit.x2, visit.y1, visit.y2);
    P.ReportProgressSteps(visit.x1, visit.x2, origin, total);
    P.EndEffect();
}

}  // namespace PixelFrames
