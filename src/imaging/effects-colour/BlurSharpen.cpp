#include "BlurSharpen.h"

#include "imaging/window/PixelPipeline.h"

#include <cmath>
#include <functional>

namespace BlurSharpen {

namespace {

// Columns x1+inset..x2-inset outside, rows y1+inset..y2-inset inside, then the pixel drawn.
void Run(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int inset,
         const std::function<void(int x, int y)>& perPixel) {
    P.RunEffect(x1 + inset, x2 - inset, y1 + inset, y2 - inset, x1, x2 - x1, [&] {
        perPixel(P.PixelX, P.PixelY);
        P.WritePlanesPixel();
    });
}

void WindowMean(PixelPipeline& P, int x, int y, int radius) {
    // A window reaching outside the planes leaves the channels as they are.
    if (!P.Has(x - radius, y - radius, x + radius, y + radius)) return;
    const int count = (2 * radius + 1) * (2 * radius + 1);
    for (int c = 0; c < 3; ++c) {
        double sum = 0;
        for (int i = -radius; i <= radius; ++i)
            for (int j = -radius; j <= radius; ++j) sum += P.Channel(c, x + i, y + j);
        P.Channel(c, x, y) = std::abs(sum) / count;
    }
}

}  // namespace

void Blur(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    Run(P, x1, y1, x2, y2, 1, [&](int x, int y) { WindowMean(P, x, y, 1); });
}

void BlurMore(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    Run(P, x1, y1, x2, y2, 2, [&](int x, int y) { WindowMean(P, x, y, 2); });
}

void Sharpen(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    Run(P, x1, y1, x2, y2, 1, [&](int x, int y) {
        if (!P.Has(x - 1, y - 1, x, y)) return;
        for (int c = 0; c < 3; ++c) {
            double& v = P.Channel(c, x, y);
            v = v + (v - P.Channel(c, x - 1, y - 1)) * 0.5;
        }
        for (int c = 0; c < 3; ++c) {
            double& v = P.Channel(c, x, y);
            if (v > 255) v = 255;
            if (v < 0) v = 0;
        }
    });
}

}  // namespace BlurSharpen
