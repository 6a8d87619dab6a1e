#pragma once
#include <cstdint>

class PixelPipeline;

// Borders and fills over the whole picture: a mask drawn on TempMem, then BlendMask over
// 0, 0, W, H between BeginEffect and EndEffect. A colour 0 is replaced by 65793 in the caller's
// variable so that it still covers; the blend divides the caller's transparency by 10.
namespace BordersFills {

// A band `width` pixels wide round the picture. With shrink -1 the picture as it was is then
// painted reduced into the area inside the band.
void SquareBorder(PixelPipeline& P, int16_t& width, float& transparency, int32_t& colour,
                  int16_t& shrink);
// The band's colour steps from start (outer edge) to end (inner edge).
void GradientBorder(PixelPipeline& P, int16_t& width, float& transparency, int32_t& start,
                    int32_t& end, int16_t& shrink);
// From start at both edges of the band to end in its middle.
void SymmetricGradientBorder(PixelPipeline& P, int16_t& width, float& transparency,
                             int32_t& start, int32_t& end, int16_t& shrink);

// An oval border: the corners outside the picture's inscribed ellipse and `width` rings of
// smaller ellipses of the same shape inside it, one pixel apart on the shorter axis.
void RoundBorder(PixelPipeline& P, int16_t& width, float& transparency, int32_t& colour);
void GradientRoundBorder(PixelPipeline& P, int16_t& width, float& transparency, int32_t& start,
                         int32_t& end);
void SymmetricRoundBorder(PixelPipeline& P, int16_t& width, float& transparency, int32_t& start,
                          int32_t& end);

void SolidFill(PixelPipeline& P, float& transparency, int32_t& colour);
// From start at the left (top with vertical 1) to end at the right (bottom).
void GradientFill(PixelPipeline& P, float& transparency, int32_t& start, int32_t& end,
                  int16_t& vertical);
// start at both sides, end in the middle.
void SymmetricGradientFill(PixelPipeline& P, float& transparency, int32_t& start, int32_t& end,
                           int16_t& vertical);
// Nested rectangles one pixel apart, start at the edge to end in the middle.
void LaceFill(PixelPipeline& P, float& transparency, int32_t& start, int32_t& end);
void SymmetricLaceFill(PixelPipeline& P, float& transparency, int32_t& start, int32_t& end);
// Circles one pixel apart round the centre, start in the middle to end in the corners.
void CircularFill(PixelPipeline& P, float& transparency, int32_t& start, int32_t& end);
void SymmetricCircularFill(PixelPipeline& P, float& transparency, int32_t& start, int32_t& end);

// The ring of pixel (x, y) of a W x H picture in the oval border, counted inwards from the
// inscribed ellipse; the corners outside it are ring 0.
int OvalRing(int x, int y, int W, int H);

}  // namespace BordersFills
