#pragma once
#include <cstdint>

// Number of each effect of the parameter panel, also the index of its frame there.
// 2 and 48 are free: no menu chooses them and the preview runs nothing for them.
enum class EffectCode : int16_t {
    ChannelLevels = 0,
    Brightness = 1,
    Contrast = 3,
    Diffuse = 4,
    Erode = 5,
    Weathering = 6,
    Smoke = 7,
    HorizontalBlinds = 8,
    VerticalBlinds = 9,
    HorizontalBlindsZigzag = 10,
    VerticalBlindsZigzag = 11,
    HorizontalLines = 12,
    VerticalLines = 13,
    CrossLines = 14,
    Matrix = 15,
    ConcentricCircles = 16,
    DiagonalLinesDown = 17,
    DiagonalLinesUp = 18,
    DiagonalCross = 19,
    HorizontalWaves = 20,
    VerticalWaves = 21,
    HorizontalArches = 22,
    VerticalArches = 23,
    HorizontalTroughs = 24,
    VerticalTroughs = 25,
    SquareBorder = 26,
    SquareBorderShrink = 27,
    GradientBorder = 28,
    GradientBorderShrink = 29,
    SymmetricGradientBorder = 30,
    SymmetricGradientBorderShrink = 31,
    RoundBorder = 32,
    GradientRoundBorder = 33,
    SymmetricRoundBorder = 34,
    SolidFill = 35,
    GradientFill = 36,
    SymmetricGradientFill = 37,
    LaceFill = 38,
    SymmetricLaceFill = 39,
    CircularFill = 40,
    SymmetricCircularFill = 41,
    Mosaic = 42,
    MosaicSpeckled = 43,
    TwistHorizontal = 44,
    TwistHorizontalArched = 45,
    TwistVertical = 46,
    TwistVerticalArched = 47,
    WallTiles = 49,
};

inline constexpr int EffectCodeCount = 50;  // frames 0..49

constexpr bool IsReservedEffectCode(int code) { return code == 2 || code == 48; }
