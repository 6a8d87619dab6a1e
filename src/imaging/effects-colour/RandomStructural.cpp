#include "RandomStructural.h"

#include "PixelFrames.h"
#include "imaging/window/PixelPipeline.h"
#include "platform/Runtime.h"

#include <cmath>
#include <optional>

namespace RandomStructural {

namespace {

// A product that must fit a 16-bit integer; nullopt where it would overflow.
std::optional<int16_t> Times(int16_t a, int b) {
    const int v = int(a) * b;
    if (v < -32768 || v > 32767) return std::nullopt;
    return int16_t(v);
}

// u * scale - 2 in single precision, made whole (halves to even).
double Offset(int16_t scale) {
    const float u = Runtime::Rnd::Next();
    return Runtime::RoundHalfEven(double(u * float(scale) - 2.0f));
}

// Each channel |C + r|, then the pixel drawn.
void AddToChannels(PixelPipeline& P, int x, int y, double r) {
    if (P.Has(x, y))
        for (int c = 0; c < 3; ++c) P.Channel(c, x, y) = std::abs(P.Channel(c, x, y) + r);
    P.WritePlanesPixel();
}

// C xor (what of C), both made 32-bit whole numbers; a failing conversion keeps the channel.
template <typename F>
void XorChannels(PixelPipeline& P, int x, int y, F what) {
    if (P.Has(x, y))
        for (int c = 0; c < 3; ++c) {
            double& v = P.Channel(c, x, y);
            const auto n = Runtime::CLng(v);
            const std::optional<int32_t> m = what(v);
            if (n && m) v = double(*n ^ *m);
        }
    P.WritePlanesPixel();
}

}  // namespace

void Diffuse(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
             int16_t& amount) {
    const int16_t range = Times(amount, 10).value_or(0);
    PixelFrames::Columns(P, x1, y1, x2, y2, 0, [&](int x, int y) {
        AddToChannels(P, x, y, Offset(range));
    });
}

void Erode(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
           int16_t& amount) {
    if (const auto mask = Times(amount, 8)) P.EffectAmount = *mask;
    PixelFrames::Columns(P, x1, y1, x2, y2, 0, [&](int x, int y) {
        XorChannels(P, x, y, [&](double) -> std::optional<int32_t> { return P.EffectAmount; });
    });
}

void Weathering(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                int16_t& level) {
    P.EffectAmount = level;
    PixelFrames::Columns(P, x1, y1, x2, y2, 0, [&](int x, int y) {
        XorChannels(P, x, y, [&](double v) -> std::optional<int32_t> {
            if (P.EffectAmount == 0) return std::nullopt;  // the division fails
            return Runtime::CLng(v / double(P.EffectAmount));
        });
    });
}

void AddSmoke(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
              int16_t& amount) {
    P.EffectAmount = amount;
    double r = 0;
    PixelFrames::Rows(
        P, x1, y1, x2, y2, [&] { r = Offset(P.EffectAmount); },
        [&](int x, int y) { AddToChannels(P, x, y, r); });
}

void AddNoise(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    PixelFrames::Columns(P, x1, y1, x2, y2, 1, [&](int x, int y) {
        for (int c = 0; c < 3; ++c) {
            const double u = Runtime::Rnd::Next();
            if (!P.Has(x, y)) continue;
            double& v = P.Channel(c, x, y);
            v = (u * v + v) / 2;
        }
        P.WritePlanesPixel();
    });
}

void Solidify(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
              float& factor) {
    const double f = factor;
    PixelFrames::Columns(P, x1, y1, x2, y2, 1, [&](int x, int y) {
        if (P.Has(x, y)) {
            double& r = P.Red(x, y);
            double& g = P.Green(x, y);
            double& b = P.Blue(x, y);
            // Green and blue read the channels already changed before them.
            r = std::abs((r - g - b) * f);
            g = std::abs((g - b - r) * f);
            b = std::abs((b - r - g) * f);
        }
        P.WritePlanesPixel();
    });
}

}  // namespace RandomStructural
