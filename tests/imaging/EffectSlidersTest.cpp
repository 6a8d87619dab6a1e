#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "imaging/pipeline/EffectPanelTable.h"
#include "imaging/pipeline/EffectSliders.h"

namespace {
std::string Name(const EffectSlider& s) {
    return std::string(s.run->array) + "(" + std::to_string(s.index) + ")";
}
}  // namespace

TEST(EffectSliders, EachFrameGetsItsSlidersAndActivationValues) {
    struct Case {
        int code;
        std::vector<std::pair<std::string, int>> sliders;  // name, value at activation
    };
    const Case cases[] = {
        {0, {{"HScroll1(0)", 0}, {"HScroll1(1)", 0}, {"HScroll1(2)", 0}}},
        {3, {{"HScroll1(4)", 1}}},
        {7, {{"HScroll4(3)", 5}}},
        {11, {{"HScroll4(7)", 20}}},
        {12, {{"HScroll4(8)", 10}, {"HScroll5(0)", 2}}},
        {25, {{"HScroll4(21)", 30}, {"HScroll5(13)", 2}, {"HScroll6(5)", 5}, {"HScroll7(5)", 20}}},
        {34, {{"HScroll8(8)", 20}, {"HScroll9(8)", 5}}},
        {35, {{"HScroll9(9)", 5}}},
        {41, {{"HScroll9(15)", 5}}},
        {43, {{"HScroll10(1)", 8}}},
        {47, {{"HScroll11(3)", 50}, {"HScroll12(3)", 10}}},
        {49, {{"HScroll14(6)", 3}, {"HScroll14(7)", 3}}},
        {2, {}},
        {48, {}},
    };
    for (const Case& c : cases) {
        auto got = SlidersOfEffect(c.code);
        ASSERT_EQ(got.size(), c.sliders.size()) << c.code;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(Name(got[i]), c.sliders[i].first) << c.code;
            EXPECT_EQ(got[i].run->value, c.sliders[i].second) << c.code;
        }
    }
}

TEST(EffectSliders, ActivationValuesLieInTheirRangesAndEveryEffectHasASlider) {
    for (const EffectSliderRun& run : EffectSliderRuns) {
        EXPECT_LE(run.min, run.value) << run.array;
        EXPECT_LE(run.value, run.max) << run.array;
    }
    for (const EffectPanelEntry& e : EffectPanelTable)
        EXPECT_FALSE(SlidersOfEffect(int(e.code)).empty()) << int(e.code);
}

TEST(EffectSliders, ValueLabelTexts) {
    struct Case {
        SliderLabel label;
        int v;
        const char* text;
    };
    const Case cases[] = {
        {SliderLabel::Percent, 0, "000%"},     {SliderLabel::Percent, -50, "-050%"},
        {SliderLabel::Percent, 100, "100%"},   {SliderLabel::TwoDigits, 5, "05"},
        {SliderLabel::TwoDigits, 249, "249"},  {SliderLabel::ThreeDigits, 20, "020"},
        {SliderLabel::ThreeDigits, 400, "400"}, {SliderLabel::Tenths, 2, "0.2"},
        {SliderLabel::Tenths, 10, "1.0"},      {SliderLabel::TenthsWide, 10, "01.0"},
        {SliderLabel::TenthsWide, 250, "25.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SliderLabelText(c.label, c.v), QString::fromUtf8(c.text)) << c.v;
}
