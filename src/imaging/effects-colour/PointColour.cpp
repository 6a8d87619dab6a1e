#include "PointColour.h"

#include "imaging/window/PixelPipeline.h"
#include "platform/Runtime.h"

#include <functional>
#include <optional>

namespace PointColour {

namespace {

// Runs body for every pixel of the selection, columns outside, between BeginEffect and EndEffect.
void OverSelection(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   const std::function<void()>& body) {
    P.RunEffect(x1, x2, y1, y2, x1, x2 - x1, body);
}

// The same for routines that work from the planes: a pixel outside them is skipped.
void OverPlanes(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                const std::function<void(int x, int y)>& body) {
    OverSelection(P, x1, y1, x2, y2, [&] {
        if (P.Has(P.PixelX, P.PixelY)) body(P.PixelX, P.PixelY);
    });
}

// Xor of a plane value, which is first made a 32-bit whole number (halves to even).
std::optional<double> Xor255(double v) {
    const auto n = Runtime::CLng(v);
    if (!n) return std::nullopt;
    return double(*n ^ 255);
}

}  // namespace

void RemoveChannel(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   ColorChannel& channel) {
    static constexpr int32_t masks[] = {0xFFFF00, 0xFF00FF, 0x00FFFF};
    const int c = int(channel);
    OverSelection(P, x1, y1, x2, y2, [&] {
        if (c < 0 || c > 2) return;
        // From the picture itself, not the planes.
        P.SetPixel(P.PixelX, P.PixelY, P.GetPixel(P.PixelX, P.PixelY) & masks[c]);
    });
}

void ScaleChannels(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   float& red, float& green, float& blue) {
    red = float(double(red) / 100.0 + 1.0);
    green = float(double(green) / 100.0 + 1.0);
    blue = float(double(blue) / 100.0 + 1.0);
    const double fr = red, fg = green, fb = blue;
    OverPlanes(P, x1, y1, x2, y2, [&](int x, int y) {
        P.WritePixel(P.Red(x, y) * fr, P.Green(x, y) * fg, P.Blue(x, y) * fb);
    });
}

void SwapChannels(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                  SwapOrder& order) {
    const SwapOrder o = order;
    OverPlanes(P, x1, y1, x2, y2, [&](int x, int y) {
        const double r = P.Red(x, y), g = P.Green(x, y), b = P.Blue(x, y);
        switch (o) {
        case SwapOrder::BGR: P.WritePixel(b, g, r); break;
        case SwapOrder::BRG: P.WritePixel(b, r, g); break;
        case SwapOrder::GBR: P.WritePixel(g, b, r); break;
        case SwapOrder::GRB: P.WritePixel(g, r, b); break;
        case SwapOrder::RBG: P.WritePixel(r, b, g); break;
        }
    });
}

void InvertColors(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    OverPlanes(P, x1, y1, x2, y2, [&](int x, int y) {
        const auto r = Xor255(P.Red(x, y)), g = Xor255(P.Green(x, y)), b = Xor255(P.Blue(x, y));
        if (r && g && b) P.WritePixel(*r, *g, *b);
    });
}

void InvertChannel(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   ColorChannel& channel) {
    const int c = int(channel);
    OverPlanes(P, x1, y1, x2, y2, [&](int x, int y) {
        if (c < 0 || c > 2) return;
        double v[3] = {P.Red(x, y), P.Green(x, y), P.Blue(x, y)};
        const auto inverted = Xor255(v[c]);
        if (!inverted) return;
        v[c] = *inverted;
        P.WritePixel(v[0], v[1], v[2]);
    });
}

void Grayscale(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    OverPlanes(P, x1, y1, x2, y2, [&](int x, int y) {
        double& g = P.Red(x, y);
        g = 0.3 * g + 0.59 * P.Green(x, y) + 0.11 * P.Blue(x, y);
        if (g > 255) g = 255;
        if (g < 0) g = 0;
        P.Green(x, y) = g;
        P.Blue(x, y) = g;
        P.WritePixel(g, g, g);
    });
}

void AdjustContrast(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                    float& amount) {
    const double a = amount;
    OverPlanes(P, x1, y1, x2, y2, [&](int x, int y) {
        for (double* c : {&P.Red(x, y), &P.Green(x, y), &P.Blue(x, y)})
            *c = *c > 127 ? *c + a : *c - a;
        P.WritePlanesPixel();
    });
}

void BlackWhite(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                int16_t& threshold) {
    const double t = threshold;
    P.RunEffect(x1 + 1, x2 - 1, y1 + 1, y2 - 1, x1, x2 - x1, [&] {
        const int x = P.PixelX, y = P.PixelY;
        // A comparison that cannot be made (outside the planes) counts as passed: black.
        const bool dark = !P.Has(x, y) || (P.Red(x, y) < t && P.Green(x, y) < t && P.Blue(x, y) < t);
        P.SetPixel(x, y, dark ? 0 : 0xFFFFFF);
    });
}

}  // namespace PointColour
