#pragma once
#include <cstdint>

class PixelPipeline;

// Neighbourhood filters that compute in place: every window is read from the planes as they
// stand, so pixels to the left and above already hold this run's results.
namespace BlurSharpen {

// Mean of the 3 x 3 window, over the selection less a one-pixel border.
void Blur(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Mean of the 5 x 5 window, over the selection less a two-pixel border.
void BlurMore(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Each channel pushed away from its upper-left neighbour by half their difference, kept in 0..255.
void Sharpen(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);

}  // namespace BlurSharpen
