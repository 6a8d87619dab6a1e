#include <gtest/gtest.h>

#include "controls/ButtonFace.h"

using namespace ButtonFace;

TEST(ShapedButtonColor, ShadeColorCases) {
    struct Case { OleColor c; int16_t amount; bool blue; OleColor expect; };
    const Case cases[] = {
        {White, -32, false, 0xDFDFDF}, {White, -32, true, 0xD5DFDF}, {Grey, 12, false, 0x8C8C8C},
        {Grey, 16, true, 0x8A9090},    {Black, -40, false, 0},      {White, 40, false, 0xFFFFFF},
        {Grey, 0, false, Grey},        {Grey, -26, false, 0x666666}, {0x8C8C8C, 31, false, 0xABABAB},
        {Grey, -16, false, 0x707070},  {0x0000FF, -300, true, 0},    {0x102030, -40, true, 0x0D0008},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.c << " " << std::dec << c.amount << " " << c.blue);
        EXPECT_EQ(ShadeColor(c.c, c.amount, c.blue), c.expect);
    }
}

TEST(ShapedButtonColor, ProgramGradientOf24RowsEndsOneShort) {
    const auto rows = BuildGradientColors(24, 0xFAF0E4, 0xF5BD98);
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0], 0xFAF0E4u);
    EXPECT_EQ(rows[1], 0xF9EDE0u);
    EXPECT_EQ(rows[23], 0xF4BC97u);
}

TEST(ShapedButtonColor, GradientOf20RowsReachesTheEnd) {
    const auto rows = BuildGradientColors(20, 0xFAF0E4, 0xF5BD98);
    EXPECT_EQ(rows.back(), 0xF5BD98u);
}

TEST(ShapedButtonColor, SingleStripIsTheStartColour) {
    const auto rows = BuildGradientColors(1, 0x123456, 0xFFFFFF);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], 0x123456u);
    EXPECT_TRUE(BuildGradientColors(0, 0, 0).empty());
}

TEST(ShapedButtonColor, StripThicknessFollowsTheScreen) {
    struct Case { int extent, screen, thickness, count; };
    const Case cases[] = {{24, 768, 1, 24}, {200, 768, 2, 100}, {201, 768, 2, 100}, {192, 768, 1, 192}, {0, 768, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extent);
        const auto s = PlanGradientStrips(c.extent, c.screen);
        EXPECT_EQ(s.thickness, c.thickness);
        EXPECT_EQ(s.count, c.count);
    }
}

TEST(ShapedButtonColor, ColorSetByStyle) {
    struct Case { ButtonStyle style; ColorSet expect; };
    const OleColor back = 0xC8D0D4, hover = 0x80C0FF;
    const Case cases[] = {
        {ButtonStyle::FlatHover, {back, back, hover, 0xDFDFDF}},
        {ButtonStyle::Standard3D, {back, back, hover, 0xDFDFDF}},
        {ButtonStyle::DarkOutline, {back, 0x8C8C8C, hover, 0xABABAB}},
        {ButtonStyle::ShadedRound, {ShadeColor(back, 48, true), ShadeColor(ShadeColor(back, 48, true), -32, true),
                                    ShadeColor(hover, 48, true), 0xD5DFDF}},
        {ButtonStyle::BlackRounded, {ShadeColor(back, 31), 0x707070, ShadeColor(hover, 31), 0x8A9090}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.style));
        const auto s = RebuildColorSet(c.style, back, hover);
        EXPECT_EQ(s.FaceColor, c.expect.FaceColor);
        EXPECT_EQ(s.PressedFaceColor, c.expect.PressedFaceColor);
        EXPECT_EQ(s.HoverFaceColor, c.expect.HoverFaceColor);
        EXPECT_EQ(s.CheckedFaceColor, c.expect.CheckedFaceColor);
    }
}
