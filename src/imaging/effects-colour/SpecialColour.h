#pragma once
#include <cstdint>

class PixelPipeline;

// The special effects that recolour each pixel by a fixed formula of its own three channels.
// All visit columns x1..x2-1 and rows y1..y2-1 of the selection (columns outside) and store
// each channel back at once, so the later channels of the pixel read the new value.
namespace SpecialColour {

// Brown tone: red G * B / strength, green B * R' / 256, blue R' * G' / 256.
void Sepia(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
           int16_t& strength);
// Each channel the square of a difference of channels, divided by 125.
void HardLight(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void YellowTone(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Three products clamped into bytes and averaged into a grey (left in the red plane).
void DarkGray(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);

// Red |R - 64|, green and blue that folded once more.
void DimLight(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Red and green |G - 64|, blue that folded once more.
void Eclipse(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Each channel the next one plus half of itself, red, green, blue in turn.
void PurpleRain(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Green and blue each red plus half of themselves; red kept.
void Ghost(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Channel ratios through arctangent and sine, scaled to 20..145; a green or blue 0 makes both 1.
void Fantasy(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Where red exceeds blue: red plus the grey average, blue its distance from it.
void Flame(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Pixels with all channels below 128 doubled, all others halved.
void Fog(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);

}  // namespace SpecialColour
