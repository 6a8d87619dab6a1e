#pragma once
#include <QRect>
#include <cstdint>
#include <vector>

class PixelPipeline;

// Mosaics, twists, wall tiles and echo copies.
namespace Deform {

// Square blocks from the selection's top left corner (selection ends included), each filled
// with the colour at the centre of the block's part inside the selection and the picture.
void Mosaic(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2, int16_t& block);
// As Mosaic, each block's brightness moved by a random step and its edges bevelled.
void MosaicSpeckled(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                    int16_t& block);

// Row y of the whole picture moved right by amplitude x cos(y x wave / 180 x 3.14) pixels, wave
// being the caller's value after it is divided by 10 in place (the panel's tenths of a degree
// per row); shape 1 takes the cosine's size only, so every row bends the same way. The part
// uncovered takes the edge pixel.
void TwistHorizontal(PixelPipeline& P, int16_t& amplitude, float& wave, int16_t& shape);
// The same for the columns, moved down.
void TwistVertical(PixelPipeline& P, int16_t& amplitude, float& wave, int16_t& shape);
// The shift of row (column) i, rounded halves to even; wave already divided by 10.
int TwistShift(int i, int amplitude, float wave, int shape);

// The whole picture scaled into across x down cells of W / across by H / down pixels (rounded
// down), from the top left corner; what lies beyond the last cell keeps its pixels.
void WallTiles(PixelPipeline& P, int16_t& across, int16_t& down);

// count copies of the whole picture, each decrease percent smaller than the one before (the
// first already smaller), centred and moved by the offsets, painted over the picture.
// offsetsGrow moves copy i by (i + 1) times the offsets; the echo panel never asks for it.
void Echo(PixelPipeline& P, int16_t& count, int16_t& decrease, int16_t& horizontalOffset,
          int16_t& verticalOffset, bool offsetsGrow = false);
// Where Echo paints its copies on a W x H picture, in painting order.
std::vector<QRect> EchoCopies(int W, int H, int count, int decrease, int horizontalOffset,
                              int verticalOffset, bool offsetsGrow = false);

}  // namespace Deform
