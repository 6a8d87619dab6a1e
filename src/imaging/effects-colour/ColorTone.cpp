#include "ColorTone.h"

#include "PixelFrames.h"
#include "imaging/pipeline/PixelPipeline.h"
#include "platform/Runtime.h"

#include <array>
#include <cmath>

namespace ColorTone {

namespace {

// |not(v)| of v made a 32-bit whole number (not(n) = -n - 1, exact in a double); a failing
// conversion keeps the target. Written as selects, so that the pixels can run as vectors.
[[gnu::always_inline]] inline double Complement(double target, double v) {
    const double n = Runtime::RoundHalfEven(v);
    return Runtime::FitsInt32(n) ? std::abs(-n - 1.0) : target;
}

// atan of a value; the half-sums of two channels 0..255 (the strong tones' arguments) come
// from a table of the same results.
const std::array<double, 511>& AtanOfHalves() {
    static const auto table = [] {
        std::array<double, 511> t{};
        for (int k = 0; k < 511; ++k) t[size_t(k)] = std::atan(k / 2.0);
        return t;
    }();
    return table;
}

inline double Atan(double v) {
    const auto& table = AtanOfHalves();
    const double twice = v * 2;
    if (twice >= 0 && twice <= 510) {
        const int k = int(twice);
        if (double(k) == twice) return table[size_t(k)];
    }
    return std::atan(v);
}

[[gnu::always_inline]] inline void Tone(ToneMode mode, double& R, double& G, double& B) {
    switch (mode) {
    case ToneMode::StrongBlue: G = (R + G) / 2; R = G; B = B * (2 * Atan(G)); break;
    case ToneMode::SoftGreen: G = (R + G) / 2; R = G; break;
    case ToneMode::SoftPurple: R = (R + B) / 2; B = R; break;
    case ToneMode::SoftRed: G = (G + B) / 2; B = G; break;
    case ToneMode::StrongRed: G = (B + G) / 2; B = G; R = R * (2 * Atan(G)); break;
    case ToneMode::StrongGreen: B = (B + R) / 2; R = B; G = G * (2 * Atan(R)); break;
    case ToneMode::Stripes:
        B = std::sin(B) * B;
        R = std::sin(R) * R;
        G = std::sin(G) * G;
        break;
    case ToneMode::Pop: {
        const double whole = Runtime::RoundHalfEven((R + G + B) / 12);
        const bool ok = Runtime::FitsInt32(whole);  // always, for channels 0..255; else nothing changes
        const double t = ok ? whole : 0.0;
        const double b = Complement(B, G + t);
        const double r = Complement(R, b + t);
        const double g = Complement(G, r + t);
        B = ok ? b : B;
        R = ok ? r : R;
        G = ok ? g : G;
        break;
    }
    case ToneMode::StrongYellow: B = G; G = R; break;
    case ToneMode::SoftYellow: R = R / 2; B = G / 2; G = R; break;
    case ToneMode::SoftOrange: B = G / 2; G = R / 2; break;
    case ToneMode::OilPaint:
        R = R + std::abs(std::sin(R) * 64);
        G = G + std::abs(std::sin(G) * 64);
        B = B + std::abs(std::sin(B) * 64);
        break;
    }
}

// Tone on channels that are whole numbers 0..255, as inside the picture: the strong tones'
// arguments are half-sums found in the table, and Pop's conversions all succeed on whole sums,
// so each complement is the sum plus one. The same results as Tone, without its checks.
[[gnu::always_inline]] inline void ToneOnBytes(ToneMode mode, double& R, double& G, double& B) {
    // A strong tone: the pair becomes its half-sum, and the third channel is scaled by twice
    // the arctangent of that.
    const auto& atanOfHalf = AtanOfHalves();
    const auto strong = [&atanOfHalf](double& first, double& second, double& scaled) {
        const double twice = first + second;
        first = second = twice / 2;
        scaled = scaled * (2 * atanOfHalf[size_t(twice)]);
    };
    switch (mode) {
    case ToneMode::StrongBlue: strong(R, G, B); break;
    case ToneMode::StrongRed: strong(B, G, R); break;
    case ToneMode::StrongGreen: strong(B, R, G); break;
    case ToneMode::Pop: {
        constexpr double twoTo52 = 4503599627370496.0;  // rounds a value 0..2^52 half to even
        const double t = ((R + G + B) / 12 + twoTo52) - twoTo52;
        B = G + t + 1;
        R = B + t + 1;
        G = R + t + 1;
        break;
    }
    default: Tone(mode, R, G, B); break;
    }
}

}  // namespace

namespace {

// One frame per tone, so that each pixel runs its tone's steps without choosing them again.
template <int M>
void RunTone(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    PixelFrames::Rows(
        P, x1, y1, x2, y2,
        [] { return [](double& R, double& G, double& B) { Tone(ToneMode(M), R, G, B); }; },
        [](double& R, double& G, double& B) { ToneOnBytes(ToneMode(M), R, G, B); });
}

// The two tones whose every channel depends on that channel alone: the same steps, one call
// per channel value, looked up (the pixel order cannot show: no pixel reads another).
template <int M>
void RunChannelTone(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    PixelFrames::ChannelColumns(P, x1, y1, x2, y2, 0, [](int c, double v) {
        double ch[3] = {0, 0, 0};
        ch[c] = v;
        Tone(ToneMode(M), ch[0], ch[1], ch[2]);
        return ch[c];
    }, true);
}

using ToneRun = void (*)(PixelPipeline&, int16_t, int16_t, int16_t, int16_t);
constexpr ToneRun toneRuns[12] = {RunTone<0>, RunTone<1>, RunTone<2>, RunTone<3>,
                                  RunTone<4>, RunTone<5>, RunChannelTone<6>, RunTone<7>,
                                  RunTone<8>, RunTone<9>, RunTone<10>, RunChannelTone<11>};

}  // namespace

void ApplyColorTone(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                    ToneMode& mode) {
    const int m = int(mode);
    // Any other mode runs no step: every pixel is drawn with its own colour again.
    const ToneRun run = m >= 0 && m < 12 ? toneRuns[m] : RunTone<-1>;
    run(P, x1, y1, x2, y2);
}

}  // namespace ColorTone
