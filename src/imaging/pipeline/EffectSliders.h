#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// How a slider's value label writes the value.
enum class SliderLabel : int8_t {
    Percent,     // "000" then "%"
    TwoDigits,   // "00"
    ThreeDigits, // "000"
    Tenths,      // value / 10 as "0.0"
    TenthsWide,  // value / 10 as "00.0"
};

// A run of sliders of one control array in the parameter panel, with its range and the
// value every showing of the panel restores.
struct EffectSliderRun {
    const char* array;  // control array name, e.g. "HScroll4"
    int16_t first, last;  // indices within the array
    int16_t firstCode;    // effect code of index `first`
    bool oneCode;         // every index serves firstCode; else k serves firstCode + k - first
    int16_t min, max, smallChange, largeChange, value;
    SliderLabel label;

    int16_t CodeOf(int index) const {
        return int16_t(oneCode ? firstCode : firstCode + index - first);
    }
};

extern const EffectSliderRun EffectSliderRuns[21];

struct EffectSlider {
    const EffectSliderRun* run;
    int16_t index;
};

// The sliders that belong to an effect code's frame, in table order.
std::vector<EffectSlider> SlidersOfEffect(int code);

// At least minDigits digits with leading zeros, the sign before them.
QString PaddedNumber(int v, int minDigits);
// The text of a slider's value label for value v.
QString SliderLabelText(SliderLabel label, int v);
