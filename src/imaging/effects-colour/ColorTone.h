#pragma once
#include <cstdint>

class PixelPipeline;

// The twelve tones of the soft and strong filter menus and the last three special effects.
enum class ToneMode : int16_t {
    StrongBlue = 0,
    SoftGreen = 1,
    SoftPurple = 2,
    SoftRed = 3,
    StrongRed = 4,
    StrongGreen = 5,
    Stripes = 6,
    Pop = 7,
    StrongYellow = 8,
    SoftYellow = 9,
    SoftOrange = 10,
    OilPaint = 11,
};

namespace ColorTone {

// Rows y1..y2-1 outside, columns x1..x2-1 inside; each step of the tone stores its channel at
// once, so the later steps of the pixel read it. Any other mode draws every pixel unchanged.
void ApplyColorTone(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                    ToneMode& mode);

}  // namespace ColorTone
