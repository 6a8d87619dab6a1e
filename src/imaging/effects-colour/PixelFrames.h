#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "imaging/pipeline/PixelPipeline.h"
#include "imaging/pipeline/PixelRows.h"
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

// perRow(row, r, g, b, y) for each row of span (inside the picture and the planes): the row's
// pixels and its three plane rows, all indexed by x.
template <typename PerRow>
inline void forRows(PixelPipeline& P, const Span& span, PerRow perRow) {
    if (span.Empty()) return;
    QRgb* const base = P.PictureRows();
    const int stride = rowStride(P.Picture);
    const int S = P.PlaneStride();
    for (int y = span.y1; y <= span.y2; ++y)
        perRow(base + size_t(y) * stride, P.Plane(0) + size_t(y) * S, P.Plane(1) + size_t(y) * S,
               P.Plane(2) + size_t(y) * S);
}

// The end of a frame whose stated loops run columns visit.x1..x2 outside: the counters as the
// loops leave them, the progress (column - origin) of total, EndEffect.
inline void endColumns(PixelPipeline& P, const Span& visit, int origin, int total) {
    P.LeaveCounters(P.PixelX, P.PixelY, visit.x1, visit.x2, visit.y1, visit.y2);
    P.ReportProgressSteps(visit.x1, visit.x2, origin, total);
    P.EndEffect();
}

// The visited pixels beyond the picture but inside the planes: the kernel on the planes.
template <typename Kernel>
inline void storeSpare(PixelPipeline& P, const Span& planes, Kernel& kernel) {
    if (planes.Empty() || (planes.x2 < P.Width() && planes.y2 < P.Height())) return;
    const int S = P.PlaneStride();
    for (int x = planes.x1; x <= planes.x2; ++x)
        for (int y = planes.y1; y <= planes.y2; ++y) {
            if (x < P.Width() && y < P.Height()) continue;
            const size_t i = size_t(y) * S + size_t(x);
            kernel(P.Plane(0)[i], P.Plane(1)[i], P.Plane(2)[i]);
        }
}

// Pixels per block of a row: the block's plane values stay in the first-level cache between
// the three passes over it.
constexpr int Block = 256;

// The visited pixels inside the picture read their values from Picture (the colours BeginEffect
// would have put into the planes), run the kernel and store all three values; pixels beyond
// the picture but inside the planes (the spare column and row) run it on the planes.
// Each block of a row takes three passes of one kind of work each (bytes to plane values, the
// kernel on plane values, plane values to pixels), so that the compiler can turn each into
// vector code; a pixel's steps and their order stay the same.
// onBytes runs on the pixels inside the picture, whose values are whole numbers 0..255; it must
// give there what kernel gives (a shorter form that holds for such values only).
template <Draw D, typename Kernel, typename OnBytes>
inline void storeOwn(PixelPipeline& P, const Span& visit, Kernel& kernel, OnBytes& onBytes) {
    const Span planes = visit.Clip(P.PlaneSpan().x2 + 1, P.PlaneSpan().y2 + 1);
    if (planes.Empty()) return;
    const Span pic = planes.Clip(P.Width(), P.Height());
    forRows(P, pic, [&](QRgb* row, double* r, double* g, double* b) {
        for (int x0 = pic.x1; x0 <= pic.x2; x0 += Block) {
            const int n = std::min(Block, pic.x2 - x0 + 1);
            QRgb* __restrict const px = row + x0;
            double* __restrict const R = r + x0;
            double* __restrict const G = g + x0;
            double* __restrict const B = b + x0;
            for (int k = 0; k < n; ++k) {
                const QRgb p = px[k];
                R[k] = qRed(p);
                G[k] = qGreen(p);
                B[k] = qBlue(p);
            }
            for (int k = 0; k < n; ++k) onBytes(R[k], G[k], B[k]);
            PixelRows::ComposeRow<D == Draw::GreyFromRed>(R, G, B, px, n);
        }
    });
    storeSpare(P, planes, kernel);
}

template <Draw D, typename Kernel>
inline void storeOwn(PixelPipeline& P, const Span& visit, Kernel& kernel) {
    storeOwn<D>(P, visit, kernel, kernel);
}

}  // namespace detail

// Draw-only recolouring over visit (both ends included, columns as the stated outer loop):
// newPixel(old) gives each pixel of the picture its new 32-bit value (the old one to keep it).
// The planes are neither read nor written; a pixel beyond the picture changes nothing.
template <typename F>
void Recolour(PixelPipeline& P, const Span& visit, int origin, int total, F newPixel) {
    P.BeginRecolour();
    const Span pic = visit.Clip(std::min(P.Width(), P.PlaneStride()),
                                std::min(P.Height(), P.PlaneSpan().y2 + 1));
    if (!pic.Empty()) {
        const PixelPipeline::RecolourRows rows = P.RowsToRecolour(pic);
        const size_t stride = size_t(detail::rowStride(P.Picture));
        const int xa = pic.x1, xb = pic.x2;  // bounds in registers: the stores cannot move them
        for (int y = pic.y1; y <= pic.y2; ++y) {
            const QRgb* const in = rows.from + size_t(y) * stride;
            QRgb* const out = rows.to + size_t(y) * stride;
            for (int x = xa; x <= xb; ++x) out[x] = newPixel(in[x]);
        }
    }
    detail::endColumns(P, visit, origin, total);
}

// Columns visit.x1..x2 outside, rows inside: kernel(R, G, B) on each pixel's values, stored
// back, then the pixel drawn. Progress (column - origin) of total after each column.
// onBytes: the kernel's shorter form for values 0..255, run inside the picture.
template <Draw D = Draw::Planes, typename Kernel, typename OnBytes>
void OwnColumns(PixelPipeline& P, const Span& visit, int origin, int total, Kernel kernel,
                OnBytes onBytes) {
    P.BeginEffect(Span{});
    detail::storeOwn<D>(P, visit, kernel, onBytes);
    detail::endColumns(P, visit, origin, total);
}
template <Draw D = Draw::Planes, typename Kernel>
void OwnColumns(PixelPipeline& P, const Span& visit, int origin, int total, Kernel kernel) {
    OwnColumns<D>(P, visit, origin, total, kernel, kernel);
}

// The common frame of the effects that visit columns x1+inset..x2-1 and rows y1+inset..y2-1,
// progress (column - x1) of (x2 - x1).
template <Draw D = Draw::Planes, typename Kernel, typename OnBytes>
void Columns(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int inset,
             Kernel kernel, OnBytes onBytes) {
    OwnColumns<D>(P, {x1 + inset, y1 + inset, x2 - 1, y2 - 1}, x1, x2 - x1, kernel, onBytes);
}
template <Draw D = Draw::Planes, typename Kernel>
void Columns(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int inset,
             Kernel kernel) {
    Columns<D>(P, x1, y1, x2, y2, inset, kernel, kernel);
}

// As Columns, for formulas whose every channel depends on that channel's value alone:
// channel(c, v) gives channel c's new value from v. Inside the picture the values are whole
// numbers 0..255, so each channel's 256 results come from one call each and are looked up.
// rowsOuter: the stated loops run rows y1..y2-1 outside (counters and progress per row).
template <typename Channel>
void ChannelColumns(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int inset,
                    Channel channel, bool rowsOuter = false) {
    const Span visit{x1 + inset, y1 + inset, x2 - 1, y2 - 1};
    P.BeginEffect(Span{});
    auto kernel = [&channel](double& R, double& G, double& B) {
        R = channel(0, R);
        G = channel(1, G);
        B = channel(2, B);
    };
    const Span planes = visit.Clip(P.PlaneStride(), P.PlaneSpan().y2 + 1);
    const Span pic = planes.Clip(P.Width(), P.Height());
    if (!pic.Empty()) {
        double value[3][256];
        int16_t byte[3][256];  // -1: the write fails
        for (int c = 0; c < 3; ++c)
            for (int v = 0; v < 256; ++v) {
                value[c][v] = channel(c, double(v));
                uint32_t b;
                byte[c][v] = PixelRows::ChannelByte(value[c][v], b) ? int16_t(b) : int16_t(-1);
            }
        detail::forRows(P, pic, [&](QRgb* row, double* r, double* g, double* b) {
            const int xa = pic.x1, xb = pic.x2;
            for (int x = xa; x <= xb; ++x) {
                const QRgb p = row[x];
                const uint32_t vr = (p >> 16) & 0xFFu, vg = (p >> 8) & 0xFFu, vb = p & 0xFFu;
                r[x] = value[0][vr];
                g[x] = value[1][vg];
                b[x] = value[2][vb];
                const int br = byte[0][vr], bg = byte[1][vg], bb = byte[2][vb];
                if ((br | bg | bb) >= 0)
                    row[x] = 0xFF000000u | (uint32_t(br) << 16) | (uint32_t(bg) << 8) | uint32_t(bb);
            }
        });
    }
    detail::storeSpare(P, planes, kernel);
    if (rowsOuter) {
        P.LeaveCounters(P.PixelY, P.PixelX, visit.y1, visit.y2, visit.x1, visit.x2);
        P.ReportProgressSteps(visit.y1, visit.y2, y1, y2 - y1);
        P.EndEffect();
    } else {
        detail::endColumns(P, visit, x1, x2 - x1);
    }
}

// As Columns, for a formula that never reads red before writing it: inside the picture its
// results depend on green and blue alone, so on a selection larger than the 65536 pairs each
// pair is computed once and looked up.
template <typename Kernel>
void ColumnsWithoutRed(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                       Kernel kernel) {
    const Span visit{x1, y1, x2 - 1, y2 - 1};
    const Span planes = visit.Clip(P.PlaneStride(), P.PlaneSpan().y2 + 1);
    const Span pic = planes.Clip(P.Width(), P.Height());
    if (pic.Empty() || int64_t(pic.x2 - pic.x1 + 1) * (pic.y2 - pic.y1 + 1) < 4 * 65536) {
        Columns(P, x1, y1, x2, y2, 0, kernel);
        return;
    }
    P.BeginEffect(Span{});
    struct Result { double r, g, b; QRgb pixel; bool ok; };
    std::vector<Result> table(65536);
    for (int key = 0; key < 65536; ++key) {
        double R = 0, G = key >> 8, B = key & 0xFF;
        kernel(R, G, B);
        QRgb pixel = 0;
        const bool ok = PixelRows::Compose(R, G, B, pixel);
        table[size_t(key)] = {R, G, B, pixel, ok};
    }
    detail::forRows(P, pic, [&](QRgb* row, double* r, double* g, double* b) {
        const int xa = pic.x1, xb = pic.x2;
        for (int x = xa; x <= xb; ++x) {
            const Result& t = table[row[x] & 0xFFFFu];
            r[x] = t.r;
            g[x] = t.g;
            b[x] = t.b;
            if (t.ok) row[x] = t.pixel;
        }
    });
    detail::storeSpare(P, planes, kernel);
    detail::endColumns(P, visit, x1, x2 - x1);
}

// Rows y1..y2-1 outside, columns x1..x2-1 inside; perRow() runs at the start of each row (also
// when the row has no columns) and gives the kernel of that row. Progress (row - y1) of (y2 - y1).
// onBytes: the kernel's shorter form for values 0..255, run inside the picture.
template <typename PerRow, typename OnBytes>
void Rows(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, PerRow perRow,
          OnBytes onBytes) {
    P.BeginEffect(Span{});
    for (int y = y1; y <= y2 - 1; ++y) {
        P.PixelY = int16_t(y);
        auto kernel = perRow();
        detail::storeOwn<Draw::Planes>(P, {x1, y, x2 - 1, y}, kernel, onBytes);
    }
    P.LeaveCounters(P.PixelY, P.PixelX, y1, y2 - 1, x1, x2 - 1);
    P.ReportProgressSteps(y1, y2 - 1, y1, y2 - y1);
    P.EndEffect();
}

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

// A pixel's draws of the generator, u[0] first, lying Stride apart.
template <int Stride>
struct Draws {
    const float* first;
    float operator[](int d) const { return first[d * Stride]; }
};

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
        const int stride = detail::rowStride(P.Picture);
        const Rnd::Jump column = Rnd::JumpOf(uint64_t(N) * uint64_t(visit.y2 - visit.y1 + 1));
        uint32_t next = Rnd::State();
        constexpr int Block = 512;  // wide blocks: each row visit does a long run of pixels
        uint32_t states[Block];
        for (int bx = visit.x1; bx <= visit.x2; bx += Block) {
            const int n = std::min(Block, visit.x2 - bx + 1);
            for (int k = 0; k < n; ++k) {
                states[k] = next;
                next = Rnd::Apply(column, next);
            }
            const int cx1 = std::max(bx, planes.x1), cx2 = std::min(bx + n - 1, planes.x2);
            const int inPicture = std::min(cx2, W - 1);  // columns cx1..inPicture lie in the picture
            for (int y = visit.y1; y <= visit.y2; ++y) {
                // Draw d of column bx + k at u[d * Block + k]: each draw's pass runs over the
                // columns side by side, as vectors.
                float u[Block * N];
                for (int d = 0; d < N; ++d)
                    for (int k = 0; k < n; ++k) {
                        states[k] = Rnd::Step(states[k]);
                        u[d * Block + k] = Rnd::Unit(states[k]);
                    }
                if (y < planes.y1 || y > planes.y2) continue;  // the draws are taken all the same
                double* const r = pr + size_t(y) * S;
                double* const g = pg + size_t(y) * S;
                double* const b = pb + size_t(y) * S;
                int x = cx1;
                if (y < H && base && x <= inPicture) {
                    // Bytes to plane values, the kernel, plane values to pixels: one pass each.
                    const int m = inPicture - x + 1;
                    QRgb* __restrict const px = base + size_t(y) * stride + x;
                    double* __restrict const R = r + x;
                    double* __restrict const G = g + x;
                    double* __restrict const B = b + x;
                    const float* __restrict const draws = u + (x - bx);
                    for (int k = 0; k < m; ++k) {
                        const QRgb p = px[k];
                        R[k] = qRed(p);
                        G[k] = qGreen(p);
                        B[k] = qBlue(p);
                    }
                    for (int k = 0; k < m; ++k) kernel(R[k], G[k], B[k], Draws<Block>{draws + k});
                    PixelRows::ComposeRow(R, G, B, px, m);
                    x = inPicture + 1;
                }
                for (; x <= cx2; ++x) kernel(r[x], g[x], b[x], Draws<Block>{u + (x - bx)});
            }
        }
        Rnd::SetState(next);
    }
    detail::endColumns(P, visit, x1, x2 - x1);
}

}  // namespace PixelFrames

namespace PixelFrames {

// Draws the pixels of span (clipped to the picture and the planes) from their plane elements.
inline void DrawFromPlanes(PixelPipeline& P, const Span& span) {
    const Span s = span.Clip(std::min(P.Width(), P.PlaneStride()),
                             std::min(P.Height(), P.PlaneSpan().y2 + 1));
    detail::forRows(P, s, [&](QRgb* row, const double* r, const double* g, const double* b) {
        PixelRows::ComposeRow(r + s.x1, g + s.x1, b + s.x1, row + s.x1, s.x2 - s.x1 + 1);
    });
}

// The frame of the filters that read neighbours in place: BeginEffect filling the planes over
// reads only, compute() doing the work and the drawing, then the counters and the progress of
// columns visit.x1..x2 outside, rows inside, and EndEffect.
template <typename Compute>
void InPlace(PixelPipeline& P, const Span& visit, const Span& reads, int origin, int total,
             Compute compute) {
    P.BeginEffect(reads);
    compute();
    detail::endColumns(P, visit, origin, total);
}

}  // namespace PixelFrames
