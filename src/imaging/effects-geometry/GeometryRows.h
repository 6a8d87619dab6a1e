#pragma once
#include <QImage>
#include <QRgb>
#include <algorithm>
#include <cstdint>

#include "imaging/window/PixelPipeline.h"

// Row-level helpers shared by the geometry, overlay, border and edge effects. Everything here
// is inline so the pixel loops compile to straight code over scan lines.
namespace GeometryRows {

// Nearest whole number, an exact half to the even neighbour (the default FP rounding mode).
inline double RoundEven(double v) {
    constexpr double magic = 6755399441055744.0;  // 1.5 * 2^52
    if (!(v > -2251799813685248.0 && v < 2251799813685248.0)) return v;
    return (v + magic) - magic;
}

// One channel under the pixel write rule: false when it fails (below 0 or beyond 16 bits).
inline bool ChannelByte(double v, uint32_t& out) {
    const double n = RoundEven(v);
    if (!(n >= 0.0 && n <= 32767.0)) return false;
    out = n > 255.0 ? 255u : uint32_t(n);
    return true;
}

// The pixel write rule on a raw row of an RGB32 picture: a failing channel leaves the pixel.
inline bool PutPixel(QRgb* row, int x, double r, double g, double b) {
    uint32_t R, G, B;
    if (!ChannelByte(r, R) || !ChannelByte(g, G) || !ChannelByte(b, B)) return false;
    row[x] = 0xFF000000u | (R << 16) | (G << 8) | B;
    return true;
}

// &H00BBGGRR to a pixel and back.
inline QRgb FromOle(int32_t c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline int32_t ToOle(QRgb c) { return int32_t(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16)); }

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

// A rectangle x1..x2 x y1..y2 (ends included) cut to the picture; empty when x1 > x2.
struct Span {
    int x1, y1, x2, y2;
    bool Empty() const { return x1 > x2 || y1 > y2; }
};
inline Span Clip(const PixelPipeline& P, int x1, int y1, int x2, int y2) {
    return {std::max(x1, 0), std::max(y1, 0), std::min(x2, P.Width() - 1),
            std::min(y2, P.Height() - 1)};
}

// The same for routines that read the colour planes: empty when the planes were dimensioned
// for a smaller picture than the one shown, so nothing outside them is read.
inline Span ClipPlanes(const PixelPipeline& P, int x1, int y1, int x2, int y2) {
    const Span s = Clip(P, x1, y1, x2, y2);
    if (s.Empty() || P.Has(s.x2, s.y2)) return s;
    return {0, 0, -1, -1};
}

inline QRgb* Row(QImage& img, int y) { return reinterpret_cast<QRgb*>(img.scanLine(y)); }
inline const QRgb* ConstRow(const QImage& img, int y) {
    return reinterpret_cast<const QRgb*>(img.constScanLine(y));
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
