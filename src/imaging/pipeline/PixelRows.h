#pragma once
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Runtime.h"

// Raw access for effect loops: the working picture row by row (32-bit pixels) and the colour
// planes as contiguous rows of doubles, with the pixel write rule as an inline step. Effects
// that walk these rows must keep the results of the plain per-pixel rules; they only save the
// checks and calls around each pixel.
namespace PixelRows {

// Colour &H00BBGGRR of a 32-bit pixel.
inline int32_t ColourOf(QRgb p) { return int32_t(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16)); }

// The pixel of a colour &H00BBGGRR, opaque.
inline QRgb PixelOf(int32_t colour) {
    return 0xFF000000u | (uint32_t(colour & 0xFF) << 16) | (uint32_t(colour) & 0xFF00u) |
           ((uint32_t(colour) >> 16) & 0xFFu);
}

// One channel by the pixel write rule: halves to even; false where the rounded value is
// below 0 or beyond 16 bits; above 255 counts as 255.
inline bool ChannelByte(double v, uint32_t& byte) {
    const double r = Runtime::RoundHalfEven(v);
    if (!(r >= 0.0 && r <= 32767.0)) return false;
    byte = r > 255.0 ? 255u : uint32_t(r);
    return true;
}

// The pixel write rule on three channel values; false leaves the pixel as it is.
inline bool Compose(double red, double green, double blue, QRgb& out) {
    uint32_t r, g, b;
    if (!ChannelByte(red, r) || !ChannelByte(green, g) || !ChannelByte(blue, b)) return false;
    out = 0xFF000000u | (r << 16) | (g << 8) | b;
    return true;
}

// The pixel write rule without branches, for loops the compiler may turn into vector code:
// the new pixel, or old where the write fails. Gives exactly what Compose gives: a value
// rounds (halves to even) into 0..32767 exactly when it lies in [-0.5, 32767.5), and rounding
// commutes with the cap at 255, so each channel is capped first and rounded in 0..255, where
// adding and removing 2^52 rounds it.
inline QRgb ComposeOr(double red, double green, double blue, QRgb old) {
    auto fits = [](double v) { return (v >= -0.5) & (v < 32767.5); };  // false for not a number
    const bool ok = fits(red) & fits(green) & fits(blue);
    auto byte = [](double v) {
        constexpr double twoTo52 = 4503599627370496.0;
        return uint32_t(int32_t((std::min(std::max(0.0, v), 255.0) + twoTo52) - twoTo52));
    };
    const QRgb out = 0xFF000000u | (byte(red) << 16) | (byte(green) << 8) | byte(blue);
    return ok ? out : old;
}

// ComposeOr(grey, grey, grey, old) with one channel's work.
inline QRgb ComposeGreyOr(double grey, QRgb old) {
    constexpr double twoTo52 = 4503599627370496.0;
    const bool ok = (grey >= -0.5) & (grey < 32767.5);
    const uint32_t v = uint32_t(int32_t((std::min(std::max(0.0, grey), 255.0) + twoTo52) - twoTo52));
    return ok ? 0xFF000000u | (v * 0x010101u) : old;
}

// ComposeOr over n pixels: px[k] from red[k], green[k], blue[k] (grey: from red[k] alone).
// With SSE2 two pixels at a time; the conversion rounds halves to even as the default
// rounding mode does, which is what the adding and removing of 2^52 relies on as well.
template <bool Grey = false>
inline void ComposeRow(const double* red, const double* green, const double* blue, QRgb* px, int n) {
    int k = 0;
#if defined(__SSE2__)
    const __m128d lo = _mm_set1_pd(-0.5), hi = _mm_set1_pd(32767.5), zero = _mm_setzero_pd(),
                  cap = _mm_set1_pd(255.0);
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    auto fits = [&](__m128d v) { return _mm_and_pd(_mm_cmpge_pd(v, lo), _mm_cmplt_pd(v, hi)); };
    auto bytes = [&](__m128d v) { return _mm_cvtpd_epi32(_mm_min_pd(_mm_max_pd(v, zero), cap)); };
    for (; k + 2 <= n; k += 2) {
        const __m128d r = _mm_loadu_pd(red + k);
        __m128d ok = fits(r);
        const __m128i rb = bytes(r);
        __m128i pix;
        if constexpr (Grey) {
            pix = _mm_or_si128(_mm_or_si128(_mm_slli_epi32(rb, 16), _mm_slli_epi32(rb, 8)), rb);
        } else {
            const __m128d g = _mm_loadu_pd(green + k), b = _mm_loadu_pd(blue + k);
            ok = _mm_and_pd(ok, _mm_and_pd(fits(g), fits(b)));
            pix = _mm_or_si128(_mm_or_si128(_mm_slli_epi32(rb, 16), _mm_slli_epi32(bytes(g), 8)), bytes(b));
        }
        pix = _mm_or_si128(pix, opaque);
        const __m128i mask = _mm_shuffle_epi32(_mm_castpd_si128(ok), _MM_SHUFFLE(2, 0, 2, 0));
        const __m128i old = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(px + k));
        const __m128i out = _mm_or_si128(_mm_and_si128(mask, pix), _mm_andnot_si128(mask, old));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(px + k), out);
    }
#endif
    for (; k < n; ++k)
        px[k] = Grey ? ComposeGreyOr(red[k], px[k]) : ComposeOr(red[k], green[k], blue[k], px[k]);
}

// Whether an image can be walked as 32-bit pixels whose value is the colour (no premultiplied
// alpha, no palette).
inline bool IsPlain32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

inline QRgb* Row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }
inline const QRgb* ConstRow(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// An inclusive rectangle of columns and rows; empty when x1 > x2 or y1 > y2.
struct Span {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    bool Empty() const { return x1 > x2 || y1 > y2; }
    Span Clip(int w, int h) const {  // to 0..w-1 x 0..h-1
        return {std::max(x1, 0), std::max(y1, 0), std::min(x2, w - 1), std::min(y2, h - 1)};
    }
    bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

}  // namespace PixelRows
