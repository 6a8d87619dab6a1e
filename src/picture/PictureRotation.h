#pragma once
#include <cstdint>
#include <functional>

#include "picture/DibSection.h"
#include "platform/OleColor.h"

// Turns a bitmap section by any angle, nearest pixel, into a section large enough for the
// whole turned picture.
class PictureRotation {
public:
    // Raised from inside RotateDIB: the index of the last row to come, each finished row,
    // and the milliseconds taken.
    std::function<void(int32_t Max)> InitProgress;
    std::function<void(int32_t lPosition)> Progress;
    std::function<void(int32_t lTimeMs)> Complete;

    // A positive Angle turns clockwise as displayed; uncovered corners get BackClr (system
    // colours resolved). DIB is replaced by the turned picture; when no picture can be made
    // (an empty or too large result) it is left as it was and the result is false.
    bool RotateDIB(DibSection& DIB, float Angle, OleColor BackClr);
};
