#include "ColorTone.h"

#include "PixelFrames.h"
#include "imaging/window/PixelPipeline.h"
#include "platform/Runtime.h"

#include <cmath>

namespace ColorTone {

namespace {

// |not(v)| of v made a 32-bit whole number; a failing conversion keeps the target.
void StoreComplement(double& target, double v) {
    if (const auto n = Runtime::CLng(v)) target = std::abs(double(~*n));
}

void Tone(ToneMode mode, double& R, double& G, double& B) {
    switch (mode) {
    case ToneMode::StrongBlue: G = (R + G) / 2; R = G; B = B * (2 * std::atan(G)); break;
    case ToneMode::SoftGreen: G = (R + G) / 2; R = G; break;
    case ToneMode::SoftPurple: R = (R + B) / 2; B = R; break;
    case ToneMode::SoftRed: G = (G + B) / 2; B = G; break;
    case ToneMode::StrongRed: G = (B + G) / 2; B = G; R = R * (2 * std::atan(G)); break;
    case ToneMode::StrongGreen: B = (B + R) / 2; R = B; G = G * (2 * std::atan(R)); break;
    case ToneMode::Stripes:
        B = std::sin(B) * B;
        R = std::sin(R) * R;
        G = std::sin(G) * G;
        break;
    case ToneMode::Pop: {
        const auto t = Runtime::CLng((R + G + B) / 12);
        if (!t) break;  // cannot happen for channels 0..255
        StoreComplement(B, G + *t);
        StoreComplement(R, B + *t);
        StoreComplement(G, R + *t);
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

}  // namespace

void ApplyColorTone(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                    ToneMode& mode) {
    const ToneMode m = mode;
    PixelFrames::Rows(P, x1, y1, x2, y2, nullptr, [&](int x, int y) {
        if (P.Has(x, y)) Tone(m, P.Red(x, y), P.Green(x, y), P.Blue(x, y));
        P.WritePlanesPixel();
    });
}

}  // namespace ColorTone
