#include "BordersFills.h"

#include "GeometryRows.h"
#include "imaging/pipeline/PixelPipeline.h"

#include <QPainter>
#include <cmath>
#include <vector>

namespace BordersFills {

namespace {

using GeometryRows::MixMask;
using GeometryRows::NotBlack;
using GeometryRows::Row;

// Colour of each of n steps from start to end; `symmetric` goes to end in the middle and back.
std::vector<QRgb> Steps(int n, int32_t start, int32_t end, bool symmetric) {
    std::vector<QRgb> c(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const double f = n > 1 ? double(i) / (n - 1) : 0.0;
        c[size_t(i)] = MixMask(start, end, symmetric ? GeometryRows::Symmetric(f) : f);
    }
    return c;
}

// BeginEffect, the mask made of the step colour of each pixel's ring (rings outside the
// table stay black), the blend, EndEffect.
template <typename RingOf>
void RingMask(PixelPipeline& P, float& transparency, int32_t colour,
              const std::vector<QRgb>& steps, RingOf ringOf) {
    P.BeginEffect();
    GeometryRows::ClearMask(P);
    const int n = int(steps.size());
    for (int y = 0; y < P.Height(); ++y) {
        QRgb* row = Row(P.TempMem, y);
        for (int x = 0; x < P.Width(); ++x) {
            const int i = ringOf(x, y);
            if (i >= 0 && i < n) row[x] = steps[size_t(i)];
        }
    }
    GeometryRows::BlendWholeMask(P, transparency, colour);
}

// Distance in from the nearest edge: 0 on the picture's outermost frame.
inline int EdgeRing(int x, int y, int W, int H) {
    return std::min(std::min(x, y), std::min(W - 1 - x, H - 1 - y));
}

void Band(PixelPipeline& P, int width, float& transparency, int32_t colour,
          const std::vector<QRgb>& steps, bool shrink) {
    const QImage before = shrink ? P.Picture.copy() : QImage();
    const int W = P.Width(), H = P.Height();
    RingMask(P, transparency, colour, steps, [W, H](int x, int y) { return EdgeRing(x, y, W, H); });
    const QRect inside(width, width, W - 2 * width, H - 2 * width);
    if (shrink && width > 0 && !inside.isEmpty()) {
        QPainter p(&P.Picture);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(inside, before);
    }
    P.EndEffect();
}

void Oval(PixelPipeline& P, float& transparency, int32_t colour, const std::vector<QRgb>& steps) {
    const int W = P.Width(), H = P.Height();
    RingMask(P, transparency, colour, steps, [W, H](int x, int y) { return OvalRing(x, y, W, H); });
    P.EndEffect();
}

// Fraction 0..1 of a pixel across the picture for the linear fills.
void Linear(PixelPipeline& P, float& transparency, int32_t start, int32_t end, bool vertical,
            bool symmetric) {
    const int n = vertical ? P.Height() : P.Width();
    const std::vector<QRgb> steps = Steps(n, start, end, symmetric);
    RingMask(P, transparency, start, steps,
             [vertical](int x, int y) { return vertical ? y : x; });
    P.EndEffect();
}

void Lace(PixelPipeline& P, float& transparency, int32_t start, int32_t end, bool symmetric) {
    const int W = P.Width(), H = P.Height();
    const std::vector<QRgb> steps = Steps((std::min(W, H) + 1) / 2, start, end, symmetric);
    RingMask(P, transparency, start, steps, [W, H](int x, int y) { return EdgeRing(x, y, W, H); });
    P.EndEffect();
}

void Circles(PixelPipeline& P, float& transparency, int32_t start, int32_t end, bool symmetric) {
    const int W = P.Width(), H = P.Height();
    const double cx = (W - 1) / 2.0, cy = (H - 1) / 2.0;
    const int n = int(std::hypot(cx, cy)) + 1;  // the corners lie on the last circle
    const std::vector<QRgb> steps = Steps(n, start, end, symmetric);
    RingMask(P, transparency, start, steps,
             [cx, cy](int x, int y) { return int(std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy))); });
    P.EndEffect();
}

}  // namespace

int OvalRing(int x, int y, int W, int H) {
    // Same-shape ellipses keep the frame an even oval at any aspect, and the ring number is
    // one formula per pixel rather than one drawing per ring.
    const double a = W / 2.0, b = H / 2.0;
    if (a <= 0 || b <= 0) return 0;
    const double u = (x + 0.5 - a) / a, v = (y + 0.5 - b) / b;
    const double k = std::sqrt(u * u + v * v);
    if (k >= 1.0) return 0;
    return int((1.0 - k) * std::min(a, b));
}

void SquareBorder(PixelPipeline& P, int16_t& width, float& transparency, int32_t& colour,
                  int16_t& shrink) {
    NotBlack(colour);
    Band(P, width, transparency, colour, Steps(width, colour, colour, false), shrink == -1);
}

void GradientBorder(PixelPipeline& P, int16_t& width, float& transparency, int32_t& start,
                    int32_t& end, int16_t& shrink) {
    NotBlack(start);
    NotBlack(end);
    Band(P, width, transparency, start, Steps(width, start, end, false), shrink == -1);
}

void SymmetricGradientBorder(PixelPipeline& P, int16_t& width, float& transparency,
                             int32_t& start, int32_t& end, int16_t& shrink) {
    NotBlack(start);
    NotBlack(end);
    Band(P, width, transparency, start, Steps(width, start, end, true), shrink == -1);
}

void RoundBorder(PixelPipeline& P, int16_t& width, float& transparency, int32_t& colour) {
    NotBlack(colour);
    Oval(P, transparency, colour, Steps(width, colour, colour, false));
}

void GradientRoundBorder(PixelPipeline& P, int16_t& width, float& transparency, int32_t& start,
                         int32_t& end) {
    NotBlack(start);
    NotBlack(end);
    Oval(P, transparency, start, Steps(width, start, end, false));
}

void SymmetricRoundBorder(PixelPipeline& P, int16_t& width, float& transparency, int32_t& start,
                          int32_t& end) {
    NotBlack(start);
    NotBlack(end);
    Oval(P, transparency, start, Steps(width, start, end, true));
}

void SolidFill(PixelPipeline& P, float& transparency, int32_t& colour) {
    NotBlack(colour);
    P.BeginEffect();
    // a solid fill clears the canvas to its colour instead of drawing on black
    P.TempMem = QImage(P.Width(), P.Height(), QImage::Format_RGB32);
    P.TempMem.fill(GeometryRows::FromOle(colour));
    GeometryRows::BlendWholeMask(P, transparency, colour);
    P.EndEffect();
}

void GradientFill(PixelPipeline& P, float& transparency, int32_t& start, int32_t& end,
                  int16_t& vertical) {
    NotBlack(start);
    NotBlack(end);
    Linear(P, transparency, start, end, vertical == 1, false);
}

void SymmetricGradientFill(PixelPipeline& P, float& transparency, int32_t& start, int32_t& end,
                           int16_t& vertical) {
    NotBlack(start);
    NotBlack(end);
    Linear(P, transparency, start, end, vertical == 1, true);
}

void LaceFill(PixelPipeline& P, float& transparency, int32_t& start, int32_t& end) {
    NotBlack(start);
    NotBlack(end);
    Lace(P, transparency, start, end, false);
}

void SymmetricLaceFill(PixelPipeline& P, float& transparency, int32_t& start, int32_t& end) {
    NotBlack(start);
    NotBlack(end);
    Lace(P, transparency, start, end, true);
}

void CircularFill(PixelPipeline& P, float& transparency, int32_t& start, int32_t& end) {
    NotBlack(start);
    NotBlack(end);
    Circles(P, transparency, start, end, false);
}

void SymmetricCircularFill(PixelPipeline& P, float& transparency, int32_t& start, int32_t& end) {
    NotBlack(start);
    NotBlack(end);
    Circles(P, transparency, start, end, true);
}

}  // namespace BordersFills
