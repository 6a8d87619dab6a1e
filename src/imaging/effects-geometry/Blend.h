#pragma once
#include <QImage>
#include <cstdint>

class PixelPipeline;

// Blending a picture file into the whole working picture through the mask canvas. Black pixels
// of the file cover nothing. The blend divides the caller's transparency (1 to 10) by 10.
namespace Blend {

// stretch -1: the file scaled over the whole picture; otherwise at its own size, centred, with
// the parts outside cut off.
void BlendPicture(PixelPipeline& P, const QImage& picture, float& transparency, int16_t& stretch);
// The file repeated as tiles from the top left corner.
void BlendPattern(PixelPipeline& P, const QImage& pattern, float& transparency);

}  // namespace Blend
