#pragma once
#include <QString>
#include <cstdint>

#include "platform/OleColor.h"

class QLineEdit;

// The number boxes of the size, calibration and print windows: keys they take, arrow-key
// steps and the colour that marks the box under the pointer.
namespace NumberBoxes {

// KeyAscii when its character (either case) is in Allowed, or is backspace and AllowBackspace; else 0.
int16_t FilterKeyAscii(int16_t KeyAscii, const QString& Allowed, bool AllowBackspace);
// Up (38) adds 1 below Max, Down (40) takes 1 above Min; other keys do nothing.
void StepNumberBox(int16_t KeyCode, QLineEdit* Box, float Max, float Min);
// Pale orange while the pointer is over a number box; Color receives it.
void MarkBoxFocused(QLineEdit* Box, OleColor& Color);
// White again (nothing when First > Last).
void MarkBoxUnfocused(QLineEdit* Box, int16_t First, int16_t Last);
inline constexpr OleColor FocusedBoxColor = 0xC0E0FF;

}  // namespace NumberBoxes
