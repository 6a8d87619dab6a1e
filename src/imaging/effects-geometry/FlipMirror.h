#pragma once

class PixelPipeline;

// Whole-picture flips and half-mirrors. They work on the picture itself, ignore the selection
// and the colour planes, show the result and set the status line to "完毕".
namespace FlipMirror {

void FlipHorizontal(PixelPipeline& P);
void FlipVertical(PixelPipeline& P);
// The left half mirrored onto the right half.
void MirrorHorizontal(PixelPipeline& P);
// The right half mirrored onto the left half (a flip, then the mirror).
void MirrorHorizontalFlipped(PixelPipeline& P);
// The top half mirrored onto the bottom half.
void MirrorVertical(PixelPipeline& P);
// The bottom half mirrored onto the top half.
void MirrorVerticalFlipped(PixelPipeline& P);

}  // namespace FlipMirror
