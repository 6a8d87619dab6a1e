#pragma once
#include <cstdint>

class PixelPipeline;

// Blinds and straight lines over the selection (left, top, right, bottom, ends included).
// Each runs a whole effect: BeginEffect, rows of the selection, EndEffect.
namespace Stripes {

// Stripes `stripe` rows high, each darkening from its first row (unchanged) towards its last;
// reverse -1 turns the ramp round. The stripe height is kept in EffectAmount.
void HorizontalBlinds(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                      int16_t& stripe, int16_t& reverse);
void VerticalBlinds(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                    int16_t& stripe, int16_t& reverse);
// The ramp climbs by 2 a row up to `stripe` and back down, so it repeats every `stripe` rows.
void HorizontalBlindsZigzag(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2,
                            int16_t& y2, int16_t& stripe);
void VerticalBlindsZigzag(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                          int16_t& stripe);

// Every distance-th row from the selection's top blended with the colour by transparency / 10;
// the caller's transparency is divided by 10.
void HorizontalLines(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                     int16_t& distance, float& transparency, int32_t& colour);
void VerticalLines(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   int16_t& distance, float& transparency, int32_t& colour);

// Brightness of the row or column `k` places into the selection.
double BlindFactor(int k, int stripe, bool reverse);
double ZigzagFactor(int k, int stripe);

}  // namespace Stripes
