#pragma once
#include <cstdint>

class PixelPipeline;

// Filters that change each pixel from its own three values, some with draws from the program's
// one generator (Runtime::Rnd, never seeded here). They visit columns x1..x2-1 and rows
// y1..y2-1 of the selection (AddNoise and Solidify also skip the first column and row) and
// store every channel back into the planes at once.
namespace RandomStructural {

// One offset u * amount * 10 - 2 (halves to even) per pixel, added to all three channels,
// absolute value stored.
void Diffuse(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
             int16_t& amount);
// Each channel xor amount * 8, the mask kept in EffectAmount.
void Erode(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
           int16_t& amount);
// Each channel xor its quotient by level (halves to even); level kept in EffectAmount.
void Weathering(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                int16_t& level);
// One offset u * amount - 2 per row (rows outside); amount kept in EffectAmount.
void AddSmoke(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
              int16_t& amount);
// Each channel (u * C + C) / 2 with its own draw, kept with its fraction.
void AddNoise(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Red |(R - G - B) f|, then green and blue the same from the new values before them.
void Solidify(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
              float& factor);

}  // namespace RandomStructural
