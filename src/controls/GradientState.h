#pragma once
#include "platform/OleColor.h"

// The program-wide two-colour gradient: the storage behind Color1, Color2 and Angle of every
// gradient rectangle, and read and written directly by the colour and background panels.
namespace GradientState {

inline OleColor GradientStartColor = 0;
inline OleColor GradientEndColor = 0;
inline float GradientAngle = 0.0f;  // degrees, kept in [0, 360)

}  // namespace GradientState
