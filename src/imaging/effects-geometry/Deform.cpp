#include "Deform.h"

#include "GeometryRows.h"
#include "imaging/pipeline/HookCall.h"
#include "imaging/pipeline/PixelPipeline.h"
#include "platform/Runtime.h"

#include <QPainter>
#include <cmath>
#include <cstring>

namespace Deform {

namespace {

using GeometryRows::PutPixel;
using GeometryRows::Row;

// Speckled blocks: a brightness step of up to this much either way per block, and bevelled
// edges this much lighter (top, left) or darker (bottom, right), so the blocks read as tiles.
constexpr double SpeckleRange = 48.0;
constexpr double BevelStep = 32.0;

template <bool speckled>
void Blocks(PixelPipeline& P, int x1, int y1, int x2, int y2, int block) {
    P.BeginEffect(PixelRows::Span{x1, y1, x2, y2});  // block centres lie inside the selection
    const auto c = GeometryRows::ClipPlanes(P, x1, y1, x2, y2);
    if (block > 0 && !c.Empty()) {
        // the first block corner at or before the clipped edge, on the selection's grid
        const int bx0 = x1 + ((c.x1 - x1) / block) * block;
        const int by0 = y1 + ((c.y1 - y1) / block) * block;
        for (int by = by0; by <= c.y2; by += block) {
            const int top = std::max(by, c.y1), bottom = std::min(by + block - 1, c.y2);
            for (int bx = bx0; bx <= c.x2; bx += block) {
                const int left = std::max(bx, c.x1), right = std::min(bx + block - 1, c.x2);
                const int cx = (left + right) / 2, cy = (top + bottom) / 2;
                double r = P.Red(cx, cy), g = P.Green(cx, cy), b = P.Blue(cx, cy);
                if constexpr (speckled) {
                    const double j = (double(Runtime::Rnd::Next()) - 0.5) * SpeckleRange;
                    r += j;
                    g += j;
                    b += j;
                }
                for (int y = top; y <= bottom; ++y) {
                    QRgb* row = Row(P.Picture, y);
                    for (int x = left; x <= right; ++x) {
                        double e = 0;
                        if constexpr (speckled) {
                            if (y == bottom || x == right) e = -BevelStep;
                            else if (y == top || x == left) e = BevelStep;
                        }
                        PutPixel(row, x, std::max(r + e, 0.0), std::max(g + e, 0.0),
                                 std::max(b + e, 0.0));
                    }
                }
            }
            P.PixelY = int16_t(by);
            P.ReportEffectProgress(int16_t(by - by0), int16_t(c.y2 - by0));
        }
    }
    P.EndEffect();
}

template <bool horizontal>
void Twist(PixelPipeline& P, int amplitude, float& wave, int shape) {
    wave = wave / 10.0f;
    P.BeginEffect();
    const auto c = GeometryRows::ClipPlanes(P, 0, 0, P.Width() - 1, P.Height() - 1);
    if (!c.Empty()) {
        const int W = P.Width(), H = P.Height();
        std::vector<int> shift(size_t(horizontal ? H : W));
        for (size_t i = 0; i < shift.size(); ++i) shift[i] = TwistShift(int(i), amplitude, wave, shape);
        const double* r = P.Plane(0);
        const double* g = P.Plane(1);
        const double* b = P.Plane(2);
        const size_t stride = size_t(P.PlaneStride());
        // Vertical twists go in bands of columns: neighbouring columns shift by nearly the same
        // amount, so a band's reads stay within a few rows that the cache still holds.
        constexpr int band = horizontal ? 1 << 30 : 32;
        for (int bx = 0; bx < W; bx += band) {
            const int ex = std::min(W, bx + band);
            for (int y = 0; y < H; ++y) {
                QRgb* row = Row(P.Picture, y);
                for (int x = bx; x < ex; ++x) {
                    const int sx = horizontal ? std::clamp(x - shift[size_t(y)], 0, W - 1) : x;
                    const int sy = horizontal ? y : std::clamp(y - shift[size_t(x)], 0, H - 1);
                    const size_t at = size_t(sy) * stride + size_t(sx);
                    PutPixel(row, x, r[at], g[at], b[at]);
                }
                if (horizontal) {
                    P.PixelY = int16_t(y);
                    P.ReportEffectProgress(int16_t(y), int16_t(H - 1));
                }
            }
            if (!horizontal) {
                P.PixelX = int16_t(ex - 1);
                P.ReportEffectProgress(int16_t(ex - 1), int16_t(W - 1));
            }
        }
    }
    P.EndEffect();
}

}  // namespace

int TwistShift(int i, int amplitude, float wave, int shape) {
    const double c = std::cos(double(i) * double(wave) / 180.0 * 3.14);
    return int(GeometryRows::RoundEven(amplitude * (shape == 1 ? std::abs(c) : c)));
}

void Mosaic(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2, int16_t& block) {
    Blocks<false>(P, x1, y1, x2, y2, block);
}

void MosaicSpeckled(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                    int16_t& block) {
    Blocks<true>(P, x1, y1, x2, y2, block);
}

void TwistHorizontal(PixelPipeline& P, int16_t& amplitude, float& wave, int16_t& shape) {
    Twist<true>(P, amplitude, wave, shape);
}

void TwistVertical(PixelPipeline& P, int16_t& amplitude, float& wave, int16_t& shape) {
    Twist<false>(P, amplitude, wave, shape);
}

void WallTiles(PixelPipeline& P, int16_t& across, int16_t& down) {
    const int W = P.Width(), H = P.Height();
    const int cw = across > 0 ? W / across : 0, ch = down > 0 ? H / down : 0;
    if (cw > 0 && ch > 0) {
        const QImage cell = P.Picture.scaled(cw, ch, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
        const size_t bytes = size_t(cw) * sizeof(QRgb);
        for (int j = 0; j < down; ++j)
            for (int y = 0; y < ch; ++y) {
                const QRgb* from = GeometryRows::ConstRow(cell, y);
                QRgb* to = Row(P.Picture, j * ch + y);
                for (int i = 0; i < across; ++i) std::memcpy(to + i * cw, from, bytes);
            }
    }
    P.EndEffect();
}

std::vector<QRect> EchoCopies(int W, int H, int count, int decrease, int horizontalOffset,
                              int verticalOffset, bool offsetsGrow) {
    std::vector<QRect> copies;
    using GeometryRows::RoundEven;
    double w = W - 1, h = H - 1;
    for (int i = 0; i < count; ++i) {
        const int k = offsetsGrow ? i : 0;
        w = RoundEven(double(int32_t(w) * (100 - decrease)) / 100.0);
        h = RoundEven(double(int32_t(h) * (100 - decrease)) / 100.0);
        const int x = int(RoundEven(W / 2.0 - w / 2.0 + (k + 1) * horizontalOffset));
        const int y = int(RoundEven(H / 2.0 - h / 2.0 + (k + 1) * verticalOffset));
        copies.emplace_back(x, y, int(w), int(h));
    }
    return copies;
}

void Echo(PixelPipeline& P, int16_t& count, int16_t& decrease, int16_t& horizontalOffset,
          int16_t& verticalOffset, bool offsetsGrow) {
    CallHook(P.hooks.SetStatus, QString());
    P.TempMem = P.Picture.copy();
    const std::vector<QRect> copies = EchoCopies(P.Width(), P.Height(), count, decrease,
                                                 horizontalOffset, verticalOffset, offsetsGrow);
    {
        QPainter p(&P.Picture);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (size_t i = 0; i < copies.size(); ++i) {
            if (copies[i].width() > 0 && copies[i].height() > 0) p.drawImage(copies[i], P.TempMem);
            P.ReportEffectProgress(int16_t(i), int16_t(count - 1));
        }
    }
    P.EndEffect();
}

}  // namespace Deform
