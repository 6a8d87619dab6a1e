#include "Relief.h"

#include <cmath>
#include <functional>

#include "imaging/effects-colour/PixelFrames.h"
#include "imaging/window/PixelPipeline.h"

namespace Relief {

namespace {

// The common course: columns x1..x2-1 outside, rows y1..y2-1 inside, then the pixel drawn.
void Run(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
         const std::function<void(int x, int y)>& perPixel) {
    PixelFrames::Columns(P, x1, y1, x2, y2, 0, [&](int x, int y) {
        perPixel(x, y);
        P.WritePlanesPixel();
    });
}

// |C(x, y) - C(x + 1, y + 1) + offset| for each channel; a neighbour outside the planes
// leaves that channel as it is.
void EmbossPixel(PixelPipeline& P, int x, int y) {
    if (!P.Has(x, y, x + 1, y + 1)) return;
    for (int c = 0; c < 3; ++c)
        P.Channel(c, x, y) = std::abs(P.Channel(c, x, y) - P.Channel(c, x + 1, y + 1) + 128);
}

void EmbossWhereBelow(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                      int tested) {
    Run(P, x1, y1, x2, y2, [&](int x, int y) {
        // A test that cannot be read counts as passed.
        if (!P.Has(x, y) || P.Channel(tested, x, y) < 128) EmbossPixel(P, x, y);
    });
}

}  // namespace

void Emboss(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    Run(P, x1, y1, x2, y2, [&](int x, int y) { EmbossPixel(P, x, y); });
}

void Engrave(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    static constexpr double offsets[3] = {128, 148, 128};
    Run(P, x1, y1, x2, y2, [&](int x, int y) {
        if (!P.Has(x, y, x + 1, y + 1)) return;
        for (int c = 0; c < 3; ++c)
            P.Channel(c, x, y) =
                std::abs(P.Channel(c, x + 1, y + 1) - P.Channel(c, x, y) + offsets[c]);
    });
}

void Neon(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    Run(P, x1, y1, x2, y2, [&](int x, int y) {
        if (!P.Has(x - 1, y, x + 2, y)) return;
        for (int c = 0; c < 3; ++c)
            P.Channel(c, x, y) = std::abs(P.Channel(c, x - 1, y) + P.Channel(c, x, y) -
                                          P.Channel(c, x + 1, y) - P.Channel(c, x + 2, y) + 32);
    });
}

void EmbossSuppressRed(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    EmbossWhereBelow(P, x1, y1, x2, y2, 0);
}

void EmbossSuppressGreen(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    EmbossWhereBelow(P, x1, y1, x2, y2, 1);
}

void EmbossSuppressBlue(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    EmbossWhereBelow(P, x1, y1, x2, y2, 2);
}

}  // namespace Relief
