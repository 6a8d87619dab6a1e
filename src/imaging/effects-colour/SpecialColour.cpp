#include "SpecialColour.h"

#include "PixelFrames.h"
#include "imaging/pipeline/PixelPipeline.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>

namespace SpecialColour {

namespace {

// The common frame: the formula on the pixel's values, stored back, then the pixel drawn.
template <typename Kernel>
void Run(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, Kernel f) {
    PixelFrames::Columns(P, x1, y1, x2, y2, 0, f);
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

namespace {

// DarkGray's steps on one pixel. colour is the colour of the last pixel whose conversion
// succeeded; it is what a failing conversion leaves.
inline void DarkGrayPixel(double& R, double& G, double& B, int32_t& colour) {
    R = std::abs(R * ((G - B) + G + R)) / 256;
    G = std::abs(R * ((B - G) + B + R)) / 256;
    B = std::abs(G * ((B - G) + B + R)) / 256;
    // The colour by the pixel write rule, as selects so that the pixels can run as vectors.
    const double r = Runtime::RoundHalfEven(R), g = Runtime::RoundHalfEven(G),
                 b = Runtime::RoundHalfEven(B);
    const bool ok = (r >= 0) & (r <= 32767) & (g >= 0) & (g <= 32767) & (b >= 0) & (b <= 32767);
    auto byte = [](double v) { return int32_t(std::min(std::max(v, 0.0), 255.0)); };
    colour = ok ? byte(r) + 256 * byte(g) + 65536 * byte(b) : colour;
    R = colour & 0xFF;  // colour is 0 or more: the remainders and quotients are its bytes
    G = (colour >> 8) & 0xFF;
    B = colour >> 16;
    R = (R + G + B) / 3;  // the grey, drawn into all three channels
}

}  // namespace

void DarkGray(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    if (x2 - 1 < P.Width() && y2 - 1 < P.Height()) {
        // Inside the picture the channels are 0..255, so the three products stay below 19000
        // and every conversion succeeds: each pixel's colour is its own, whatever the order.
        // The channels are 0 or more, so each byte of the colour is its channel capped at 255
        // and rounded (the two commute), with no conversion in between.
        PixelFrames::Columns<PixelFrames::Draw::GreyFromRed>(
            P, x1, y1, x2, y2, 0, [](double& R, double& G, double& B) {
                R = std::abs(R * ((G - B) + G + R)) / 256;
                G = std::abs(R * ((B - G) + B + R)) / 256;
                B = std::abs(G * ((B - G) + B + R)) / 256;
                constexpr double twoTo52 = 4503599627370496.0;
                auto byte = [](double v) { return (std::min(v, 255.0) + twoTo52) - twoTo52; };
                R = byte(R);
                G = byte(G);
                B = byte(B);
                R = (R + G + B) / 3;
            });
        return;
    }
    // A selection reaching past the spare column or row meets values an earlier effect left
    // there, whose conversion may fail and keep the colour of the pixel before: column order.
    int32_t colour = 0;
    P.RunEffect(x1, x2 - 1, y1, y2 - 1, x1, x2 - x1, [&] {
        if (!P.Has(P.PixelX, P.PixelY)) return;
        double& R = P.Red(P.PixelX, P.PixelY);
        DarkGrayPixel(R, P.Green(P.PixelX, P.PixelY), P.Blue(P.PixelX, P.PixelY), colour);
        P.WritePixel(R, R, R);
    });
}

void DimLight(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    Run(P, x1, y1, x2, y2, [](double& R, double& G, double& B) {
        R = std::abs(R - 64);
        G = std::abs(R - 64);
        B = std::abs(R - 64);
    });
}

void Eclipse(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    Run(P, x1, y1, x2, y2, [](double& R, double& G, double& B) {
        R = std::abs(G - 64);
        G = std::abs(G - 64);
        B = std::abs(G - 64);
    });
}

void PurpleRain(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    Run(P, x1, y1, x2, y2, [](double& R, double& G, double& B) {
        R = std::abs(G + R / 2);
        G = std::abs(B + G / 2);
        B = std::abs(R + B / 2);
    });
}

void Ghost(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    Run(P, x1, y1, x2, y2, [](double& R, double& G, double& B) {
        G = std::abs(R + G / 2);
        B = std::abs(R + B / 2);
    });
}

void Fantasy(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    // Red is written from green and blue before anything reads it.
    PixelFrames::ColumnsWithoutRed(P, x1, y1, x2, y2, [](double& R, double& G, double& B) {
        if (G == 0 || B == 0) {
            G = 1;
            B = 1;
        }
        R = std::abs(std::sin(std::atan(G / B)) * 125.0 + 20.0);
        G = std::abs(std::sin(std::atan(R / B)) * 125.0 + 20.0);
        B = std::abs(std::sin(std::atan(R / G)) * 125.0 + 20.0);
    });
}

void Flame(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    const auto flame = [](double& R, double& G, double& B) {
        // The average made a whole number; where it cannot be, or red does not exceed blue,
        // nothing changes. As selects, so that the pixels can run as vectors.
        const double average = Runtime::RoundHalfEven((R + G + B) / 3);
        const bool change = Runtime::FitsInt32(average) & (R > B);
        const double r = std::abs(R + average), b = std::abs(B - average);
        R = change ? r : R;
        B = change ? b : B;
    };
    // Inside the picture the average of three bytes always becomes a whole number 0..255, and
    // adding and removing 2^52 rounds a value that is 0 or more.
    const auto onBytes = [](double& R, double& G, double& B) {
        constexpr double twoTo52 = 4503599627370496.0;
        const double average = ((R + G + B) / 3 + twoTo52) - twoTo52;
        const bool change = R > B;
        const double r = R + average, b = std::abs(B - average);
        R = change ? r : R;
        B = change ? b : B;
    };
    PixelFrames::Columns(P, x1, y1, x2, y2, 0, flame, onBytes);
}

void Fog(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    Run(P, x1, y1, x2, y2, [](double& R, double& G, double& B) {
        const double factor = (R < 128 && G < 128 && B < 128) ? 2.0 : 0.5;
        R = R * factor;
        G = G * factor;
        B = B * factor;
    });
}

}  // namespace SpecialColour
