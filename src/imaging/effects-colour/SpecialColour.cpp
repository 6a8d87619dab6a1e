#include "SpecialColour.h"

#include "PixelFrames.h"
#include "imaging/window/PixelPipeline.h"
#include "platform/Runtime.h"

#include <cmath>
#include <functional>

namespace SpecialColour {

namespace {

using Channels = std::function<void(double& R, double& G, double& B)>;

// The common frame: the formula on the pixel's planes, then the pixel drawn from them.
void Run(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const Channels& f) {
    PixelFrames::Columns(P, x1, y1, x2, y2, 0, [&](int x, int y) {
        if (P.Has(x, y)) f(P.Red(x, y), P.Green(x, y), P.Blue(x, y));
        P.WritePlanesPixel();
    });
}

double Square(double v) { return v * v; }

}  // namespace

void Sepia(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
           int16_t& strength) {
    const double s = strength;
    Run(P, x1, y1, x2, y2, [&](double& R, double& G, double& B) {
        if (s != 0) R = G * B / s;  // a strength of 0 fails the red statement alone
        G = B * R / 256;
        B = R * G / 256;
    });
}

void HardLight(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    Run(P, x1, y1, x2, y2, [](double& R, double& G, double& B) {
        R = Square(G - B) / 125;
        G = Square(R - B) / 125;
        B = Square(R - G) / 125;
    });
}

void YellowTone(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    Run(P, x1, y1, x2, y2, [](double& R, double& G, double& B) {
        B = Square(G - R) / 125;
        R = Square(G - B) / 125;
        G = Square(B + R) / 125;
    });
}

void DarkGray(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    int32_t colour = 0;  // kept from the last pixel where its conversion fails
    PixelFrames::Columns(P, x1, y1, x2, y2, 0, [&](int x, int y) {
        if (!P.Has(x, y)) return;
        double& R = P.Red(x, y);
        double& G = P.Green(x, y);
        double& B = P.Blue(x, y);
        R = std::abs(R * ((G - B) + G + R)) / 256;
        G = std::abs(R * ((B - G) + B + R)) / 256;
        B = std::abs(G * ((B - G) + B + R)) / 256;
        const auto r = Runtime::CInt(R), g = Runtime::CInt(G), b = Runtime::CInt(B);
        if (r && g && b && *r >= 0 && *g >= 0 && *b >= 0) {
            auto byte = [](int16_t v) { return v > 255 ? 255 : int32_t(v); };
            colour = byte(*r) + 256 * byte(*g) + 65536 * byte(*b);
        }
        R = colour % 256;
        G = (colour / 256) % 256;
        B = colour / 65536;
        R = (R + G + B) / 3;
        P.WritePixel(R, R, R);  // the grey, all three channels from red
    });
}

}  // namespace SpecialColour
