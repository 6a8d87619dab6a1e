#pragma once
#include <QImage>

// The five palette pictures Image11(1) .. Image11(5), 123 × 93 pixels, 24-bit.
namespace PaletteImages {

inline constexpr int Width = 123, Height = 93;

// Palette n (1 .. 5); a null image for any other number.
QImage PalettePicture(int n);

}  // namespace PaletteImages
