#include "PointColour.h"

#include "PixelFrames.h"
#include "imaging/pipeline/PixelPipeline.h"
#include "platform/Runtime.h"

#include <array>

// The draw-only routines read each pixel straight from the picture: BeginEffect would have put
// exactly that colour into the planes, whole numbers 0..255, and no pixel reads another. On
// such values the formulas reduce to byte operations (an exclusive or, a permutation, a table
// of 256 products), which give the same colours as the rule-by-rule computation.

namespace PointColour {

namespace {

using PixelRows::Span;

// The selection with both ends included, progress (column - x1) of (x2 - x1).
Span Whole(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { return {x1, y1, x2, y2}; }

// Channel bytes of a 32-bit pixel in the order red, green, blue, and back.
struct Bytes { uint32_t v[3]; };
inline Bytes Split(QRgb p) { return {{(p >> 16) & 0xFFu, (p >> 8) & 0xFFu, p & 0xFFu}}; }
inline QRgb Join(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

// The pixel write rule on v * factor for every channel value v: the byte, or -1 where the
// write fails.
std::array<int16_t, 256> ScaleTable(double factor) {
    std::array<int16_t, 256> t{};
    for (int v = 0; v < 256; ++v) {
        uint32_t b;
        t[size_t(v)] = PixelRows::ChannelByte(double(v) * factor, b) ? int16_t(b) : int16_t(-1);
    }
    return t;
}

}  // namespace

void RemoveChannel(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   ColorChannel& channel) {
    const int c = int(channel);
    // Colour masks &HFFFF00, &HFF00FF, &H00FFFF, as bits of a 32-bit pixel; any other channel
    // changes nothing.
    static constexpr QRgb masks[] = {0xFF00FFFFu, 0xFFFF00FFu, 0xFFFFFF00u};
    const QRgb mask = c >= 0 && c <= 2 ? masks[c] : 0xFFFFFFFFu;
    PixelFrames::Recolour(P, Whole(x1, y1, x2, y2), x1, x2 - x1, [mask](QRgb p) { return (p & mask) | 0xFF000000u; });
}

void ScaleChannels(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   float& red, float& green, float& blue) {
    red = float(double(red) / 100.0 + 1.0);
    green = float(double(green) / 100.0 + 1.0);
    blue = float(double(blue) / 100.0 + 1.0);
    const auto tr = ScaleTable(red), tg = ScaleTable(green), tb = ScaleTable(blue);
    PixelFrames::Recolour(P, Whole(x1, y1, x2, y2), x1, x2 - x1, [&](QRgb p) {
        const Bytes b = Split(p);
        const int r = tr[b.v[0]], g = tg[b.v[1]], bl = tb[b.v[2]];
        if ((r | g | bl) < 0) return p;  // a channel that cannot be written keeps the pixel
        return Join(uint32_t(r), uint32_t(g), uint32_t(bl));
    });
}

void SwapChannels(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                  SwapOrder& order) {
    // Which of red, green, blue goes into red, green and blue.
    static constexpr int from[5][3] = {{2, 1, 0}, {2, 0, 1}, {1, 2, 0}, {1, 0, 2}, {0, 2, 1}};
    const int o = int(order);
    if (o < 0 || o > 4) {  // no permutation: nothing is written
        PixelFrames::Recolour(P, Whole(x1, y1, x2, y2), x1, x2 - x1, [](QRgb p) { return p; });
        return;
    }
    const int fr = from[o][0], fg = from[o][1], fb = from[o][2];
    PixelFrames::Recolour(P, Whole(x1, y1, x2, y2), x1, x2 - x1, [=](QRgb p) {
        const Bytes b = Split(p);
        return Join(b.v[fr], b.v[fg], b.v[fb]);
    });
}

void InvertColors(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    PixelFrames::Recolour(P, Whole(x1, y1, x2, y2), x1, x2 - x1, [](QRgb p) { return (p ^ 0x00FFFFFFu) | 0xFF000000u; });
}

void InvertChannel(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   ColorChannel& channel) {
    const int c = int(channel);
    const QRgb flip = c >= 0 && c <= 2 ? QRgb(0xFFu << (16 - 8 * c)) : 0u;
    PixelFrames::Recolour(P, Whole(x1, y1, x2, y2), x1, x2 - x1, [flip](QRgb p) { return flip ? (p ^ flip) | 0xFF000000u : p; });
}

void Grayscale(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    // All three channels end as the grey: the pixel is drawn from red alone.
    PixelFrames::OwnColumns<PixelFrames::Draw::GreyFromRed>(P, Whole(x1, y1, x2, y2), x1, x2 - x1,
                            [](double& R, double& G, double& B) {
                                double g = 0.3 * R + 0.59 * G + 0.11 * B;
                                if (g > 255) g = 255;
                                if (g < 0) g = 0;
                                R = G = B = g;
                            });
}

void AdjustContrast(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                    float& amount) {
    const double a = amount;
    PixelFrames::OwnColumns(P, Whole(x1, y1, x2, y2), x1, x2 - x1,
                            [a](double& R, double& G, double& B) {
                                R = R > 127 ? R + a : R - a;
                                G = G > 127 ? G + a : G - a;
                                B = B > 127 ? B + a : B - a;
                            });
}

void BlackWhite(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                int16_t& threshold) {
    const int t = threshold;
    PixelFrames::Recolour(P, {x1 + 1, y1 + 1, x2 - 1, y2 - 1}, x1, x2 - x1, [t](QRgb p) {
        const Bytes b = Split(p);
        const bool dark = int(b.v[0]) < t && int(b.v[1]) < t && int(b.v[2]) < t;
        return dark ? QRgb(0xFF000000u) : QRgb(0xFFFFFFFFu);
    });
}

}  // namespace PointColour
