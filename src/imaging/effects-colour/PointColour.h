#pragma once
#include <cstdint>

class PixelPipeline;

// Effects that give each pixel of the selection a colour computed from its own colour alone.
// Every routine takes the selection (left, top, right, bottom, ends included) first and runs a
// whole effect: BeginEffect, the pixel loops, EndEffect.

enum class ColorChannel : int16_t { Red = 0, Green = 1, Blue = 2 };

// The channels written, as (red, green, blue).
enum class SwapOrder : int16_t { BGR = 0, BRG = 1, GBR = 2, GRB = 3, RBG = 4 };

namespace PointColour {

// The chosen channel of the picture's present colour set to 0.
void RemoveChannel(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   ColorChannel& channel);
// Each percentage p is replaced by the factor p / 100 + 1 (single precision) in the caller's
// variable, then every channel is multiplied by its factor.
void ScaleChannels(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   float& red, float& green, float& blue);
void SwapChannels(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                  SwapOrder& order);
void InvertColors(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void InvertChannel(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                   ColorChannel& channel);
// Grey 0.3 R + 0.59 G + 0.11 B, limited to 0..255 and stored back into all three planes.
void Grayscale(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Channels above 127 raised by amount, the others lowered, stored back into the planes.
void AdjustContrast(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                    float& amount);
// Inside of the selection only (its outermost frame keeps its colours): black where all three
// channels lie below threshold, else white.
void BlackWhite(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                int16_t& threshold);

}  // namespace PointColour
