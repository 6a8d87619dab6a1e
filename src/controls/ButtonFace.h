#pragma once
#include <cstdint>
#include <vector>

#include "controls/ShapedButton_Types.h"

// Colour arithmetic of the shaped button's face painters. Colours are RGB, red low,
// already resolved from system colours.
namespace ButtonFace {

inline constexpr OleColor White = 0xFFFFFF;
inline constexpr OleColor Grey = 0x808080;
inline constexpr OleColor Black = 0;

// Every channel moves by amount (blue by its own share, amount/192 of itself, with scaleBlue),
// clamped to 0..255.
OleColor ShadeColor(OleColor colour, int16_t amount, bool scaleBlue = false);

// n colours from start towards end in single-precision steps; the last one may fall a unit short.
std::vector<OleColor> BuildGradientColors(int n, OleColor start, OleColor end);

// The strips of one gradient across an extent: thickness 2 when the screen holds fewer than
// four such extents, else 1.
struct GradientStrips {
    int thickness = 1;
    int count = 0;
};
GradientStrips PlanGradientStrips(int extent, int screenExtent);

struct ColorSet {
    OleColor FaceColor = 0, PressedFaceColor = 0, HoverFaceColor = 0, CheckedFaceColor = 0;
};
// The face colours of a style from the resolved back and hover back colours.
ColorSet RebuildColorSet(ButtonStyle style, OleColor back, OleColor hoverBack);

}  // namespace ButtonFace
