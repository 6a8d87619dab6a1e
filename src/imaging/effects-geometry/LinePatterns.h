#pragma once
#include <cstdint>

class PixelPipeline;

// Line patterns drawn on the black mask canvas TempMem in the chosen colour and blended into
// the picture with BlendMask over the rectangle (left, top, right, bottom; BlendMask leaves out
// the right column and bottom row). A black colour draws an invisible mask and changes
// nothing. The caller's transparency is divided by 10 by the blend.
namespace LinePatterns {

// A grid of horizontal and vertical lines every distance pixels from the top left corner.
void CrossLines(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                int16_t& distance, float& transparency, int32_t& colour);
// Nested rectangles every distance pixels inwards from the rectangle's edge.
void MatrixPattern(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   int16_t& distance, float& transparency, int32_t& colour);
// Rings one pixel wide every distance pixels out from the rectangle's centre.
void ConcentricCircles(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                       int16_t& distance, float& transparency, int32_t& colour);
// Diagonals running down to the right every distance pixels along a row.
void DiagonalLinesDown(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                       int16_t& distance, float& transparency, int32_t& colour);
// Diagonals running up to the right.
void DiagonalLinesUp(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                     int16_t& distance, float& transparency, int32_t& colour);
void DiagonalCross(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   int16_t& distance, float& transparency, int32_t& colour);

// How the wave lines bend: a cosine, arches (the cosine folded up, feet on the base line) or
// troughs (folded down).
enum class WaveShape : int16_t { Cosine = 0, Arches = 1, Troughs = 2 };

// Wavy lines every distance rows (columns), blended with the colour by transparency / 10 straight
// from the picture, without BeginEffect; ends with EndEffect. wave is the frequency in degrees
// per pixel, amplitude the height of the bend in pixels.
void HorizontalWaves(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                     float& transparency, int16_t& wave, int16_t& amplitude, int32_t& colour,
                     int16_t& distance, int16_t& shape);
void VerticalWaves(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   float& transparency, int16_t& wave, int16_t& amplitude, int32_t& colour,
                   int16_t& distance, int16_t& shape);

// The bend in pixels (before rounding) `along` pixels from the line's start.
double WaveOffset(int along, int wave, int amplitude, int shape);

}  // namespace LinePatterns
