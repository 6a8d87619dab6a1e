#pragma once
#include <QImage>
#include <QRgb>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "imaging/pipeline/PixelPipeline.h"
#include "imaging/pipeline/PixelRows.h"
#include "platform/Runtime.h"

// Helpers shared by the geometry, overlay, border, fill and edge effects, on top of the
// pipeline's raw rows. Everything here is inline so the pixel loops compile to straight code.
namespace GeometryRows {

using PixelRows::ConstRow;
using PixelRows::Row;
using PixelRows::Span;

inline double RoundEven(double v) { return Runtime::RoundHalfEven(v); }

// The pixel write rule on a raw row: a failing channel leaves the pixel. Branch-free, so the
// row loops may vectorise.
inline void PutPixel(QRgb* row, int x, double r, double g, double b) {
    row[x] = PixelRows::ComposeOr(r, g, b, row[x]);
}

// &H00BBGGRR to a pixel.
inline QRgb FromOle(int32_t c) { return PixelRows::PixelOf(c); }

// Black marks "not covered" on a mask, so a chosen black is drawn as red 1, green 1, blue 1.
inline constexpr int32_t NearBlack = 65793;
inline void NotBlack(int32_t& c) {
    if (c == 0) c = NearBlack;
}
inline QRgb MaskPixel(int32_t c) { return FromOle(c == 0 ? NearBlack : c); }

// The colour f of the way from a to b (0 <= f <= 1), each channel rounded halves to even, as a
// mask pixel: a step that rounds to black still counts as covered.
inline QRgb MixMask(int32_t a, int32_t b, double f) {
    auto ch = [f](int s, int e) { return int(RoundEven(s + (e - s) * f)); };
    const int r = ch(a & 0xFF, b & 0xFF);
    const int g = ch((a >> 8) & 0xFF, (b >> 8) & 0xFF);
    const int bl = ch((a >> 16) & 0xFF, (b >> 16) & 0xFF);
    return MaskPixel(r | (g << 8) | (bl << 16));
}

// 0 at both ends, 1 in the middle: "to the middle and back".
inline double Symmetric(double f) { return 1.0 - std::abs(2.0 * f - 1.0); }

// A rectangle x1..x2 x y1..y2 (ends included) cut to the picture.
inline Span Clip(const PixelPipeline& P, int x1, int y1, int x2, int y2) {
    return Span{x1, y1, x2, y2}.Clip(P.Width(), P.Height());
}
// The same for routines that read the colour planes: empty when the planes were dimensioned
// for a smaller picture than the one shown, so nothing outside them is read.
inline Span ClipPlanes(const PixelPipeline& P, int x1, int y1, int x2, int y2) {
    const Span s = Clip(P, x1, y1, x2, y2);
    if (s.Empty() || P.Has(s.x2, s.y2)) return s;
    return {};
}

// Row y of the three colour planes; element x of each is the pixel's channel.
struct PlaneRow {
    const double *r, *g, *b;
};
inline PlaneRow PlanesAt(PixelPipeline& P, int y) {
    const size_t at = size_t(y) * size_t(P.PlaneStride());
    return {P.Plane(0) + at, P.Plane(1) + at, P.Plane(2) + at};
}

// The mask canvas at the picture's size, cleared to black.
inline void ClearMask(PixelPipeline& P) {
    P.TempMem = QImage(P.Width(), P.Height(), QImage::Format_RGB32);
    P.TempMem.fill(0xFF000000u);
}

// The mask blend over the whole picture with the caller's transparency variable.
inline void BlendWholeMask(PixelPipeline& P, float& transparency, int32_t colour) {
    int16_t x1 = 0, y1 = 0, x2 = int16_t(P.Width()), y2 = int16_t(P.Height());
    P.BlendMask(x1, y1, x2, y2, transparency, colour);
}

}  // namespace GeometryRows
