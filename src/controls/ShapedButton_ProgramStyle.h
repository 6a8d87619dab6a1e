#pragma once
#include "platform/OleColor.h"

class ShapedButton;

// The look every command button of the program shares: a flat face from pale blue at the top
// to mid blue at the bottom, orange under the pointer, a centred "宋体" 9 pt caption.
inline constexpr OleColor ProgramButtonBackColor = 0xFAF0E4;
inline constexpr OleColor ProgramButtonGradientColor = 0xF5BD98;
inline constexpr OleColor ProgramButtonHoverBackColor = 0x80C0FF;

// Applies that look with one redraw. A few buttons light up in another colour (the toolbar's
// backdrops and grips take the gradient colour, its ornament &HFF8080).
void ApplyProgramButtonStyle(ShapedButton& button, OleColor hoverBackColor = ProgramButtonHoverBackColor);
