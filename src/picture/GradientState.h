#pragma once
#include "platform/OleColor.h"

// The program's two-colour gradient: the storage behind Color1, Color2 and Angle of every
// gradient rectangle, read and written directly by the colour and background panels. The
// designer state holds the one the program uses.
struct GradientState {
    OleColor GradientStartColor = 0;
    OleColor GradientEndColor = 0;
    float GradientAngle = 0.0f;  // degrees, kept in [0, 360)
};
