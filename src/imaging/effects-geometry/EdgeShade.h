#pragma once
#include <cstdint>

class PixelPipeline;

// Darkening ramps at the picture's edges: black at the edge, unchanged at the ramp's inner
// end. The caller runs BeginEffect first; the routines read the colour planes as it left them
// (so two routines after one BeginEffect both start from the same colours), write the
// picture and end with EndEffect. The rectangle is left, top, right, bottom with right and
// bottom one past the last column and row (the edge menus pass 0, 0, W, H). The ramp covers a
// quarter, a half or the whole of the rectangle's width or height.
namespace EdgeShade {

void ShadeLeftQuarter(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void ShadeLeftHalf(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void ShadeLeftFull(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void ShadeRightQuarter(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void ShadeRightHalf(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void ShadeRightFull(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void ShadeTopQuarter(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void ShadeTopHalf(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void ShadeTopFull(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void ShadeBottomQuarter(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void ShadeBottomHalf(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void ShadeBottomFull(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);

// Brightness factor d pixels in from the edge of a ramp `length` pixels long.
double RampFactor(int d, int length);

}  // namespace EdgeShade
