#pragma once
#include <cstdint>
#include <vector>

#include "platform/OleColor.h"

// The palette boxes ColorPicker and their indicators ShapeColor, one per colour panel.
enum class PaletteSlot : int16_t { Text = 0, ColorBlock = 1, Background = 2, Shape = 3 };
inline constexpr int PaletteSlotCount = 4;

// The swatch boxes Picture3: each shows its target's colour and opens the colour dialog.
enum class ColorSwatch : int16_t {
    TextColor = 0, BorderColor = 1, FillColor = 2, CardBackground = 3, ColorBlock = 4, TextBackground = 5,
    GradientStart = 6, GradientEnd = 7
};
inline constexpr int ColorSwatchCount = 8;

// Where a picked colour goes: the tens digit names the panel, the units digit its option.
enum class ColorTarget : int16_t {
    CardBackground = 11, GradientStart = 12, GradientEnd = 13, ColorBlock = 23,
    TextColor = 31, TextBackground = 32, BorderColor = 41, FillColor = 42
};

// The palette images, numbered 1 to 5.
inline constexpr int PaletteCount = 5;

// Fills bBytes(1) .. bBytes(bSize) from lNumber, lowest byte first (index 0 is unused).
// A quotient that does not fit a byte leaves its byte as it was and subtracts nothing.
void SplitIntoBytes(int32_t lNumber, uint8_t bSize, std::vector<uint8_t>& bBytes, bool bRedim);

// The inverse colour; a value outside 0 .. &HFFFFFF (a system colour) gives white.
OleColor ysqf(int32_t iCol);

// The colour picked from a pixel value as the system returns it (-1 for a pixel that
// cannot be read), by the component arithmetic the palettes use.
OleColor PickedColorFromPixel(int32_t c);
