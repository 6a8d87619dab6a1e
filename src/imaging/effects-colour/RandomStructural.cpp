#include "RandomStructural.h"

#include "PixelFrames.h"
#include "imaging/pipeline/PixelPipeline.h"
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
inline double OffsetOf(float u, int16_t scale) {
    return Runtime::RoundHalfEven(double(u * float(scale) - 2.0f));
}

// Each channel |C + r|.
inline void AddToChannels(double& R, double& G, double& B, double r) {
    R = std::abs(R + r);
    G = std::abs(G + r);
    B = std::abs(B + r);
}

// C xor (what of C), both made 32-bit whole numbers; a failing conversion keeps the channel.
template <typename F>
inline void XorChannel(double& v, F what) {
    const auto n = Runtime::CLng(v);
    const std::optional<int32_t> m = what(v);
    if (n && m) v = double(*n ^ *m);
}

}  // namespace

void Diffuse(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
             int16_t& amount) {
    const int16_t range = Times(amount, 10).value_or(0);
    PixelFrames::ColumnsDrawing<1>(P, x1, y1, x2, y2, 0,
                                   [range](double& R, double& G, double& B, const auto& u) {
                                       AddToChannels(R, G, B, OffsetOf(u[0], range));
                                   });
}

void Erode(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
           int16_t& amount) {
    if (const auto mask = Times(amount, 8)) P.EffectAmount = *mask;
    const int32_t m = P.EffectAmount;
    const auto what = [m](double) -> std::optional<int32_t> { return m; };
    PixelFrames::ChannelColumns(P, x1, y1, x2, y2, 0, [what](int, double v) {
        XorChannel(v, what);
        return v;
    });
}

void Weathering(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                int16_t& level) {
    P.EffectAmount = level;
    const double l = P.EffectAmount;
    const auto what = [l](double v) -> std::optional<int32_t> {
        if (l == 0) return std::nullopt;  // the division fails
        return Runtime::CLng(v / l);
    };
    PixelFrames::ChannelColumns(P, x1, y1, x2, y2, 0, [what](int, double v) {
        XorChannel(v, what);
        return v;
    });
}

void AddSmoke(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
              int16_t& amount) {
    P.EffectAmount = amount;
    const int16_t scale = P.EffectAmount;
    PixelFrames::Rows(P, x1, y1, x2, y2, [scale] {
        const double r = OffsetOf(Runtime::Rnd::Next(), scale);
        return [r](double& R, double& G, double& B) { AddToChannels(R, G, B, r); };
    });
}

void AddNoise(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    PixelFrames::ColumnsDrawing<3>(P, x1, y1, x2, y2, 1,
                                   [](double& R, double& G, double& B, const auto& u) {
                                       R = (double(u[0]) * R + R) / 2;
                                       G = (double(u[1]) * G + G) / 2;
                                       B = (double(u[2]) * B + B) / 2;
                                   });
}

void Solidify(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
              float& factor) {
    const double f = factor;
    PixelFrames::Columns(P, x1, y1, x2, y2, 1, [f](double& r, double& g, double& b) {
        // Green and blue read the channels already changed before them.
        r = std::abs((r - g - b) * f);
        g = std::abs((g - b - r) * f);
        b = std::abs((b - r - g) * f);
    });
}

}  // namespace RandomStructural
