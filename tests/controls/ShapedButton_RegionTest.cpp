#include <gtest/gtest.h>

#include "controls/ShapedButton_Region.h"

using namespace ShapedButton_Region;

namespace {
struct Px { int x, y; bool inside; };
void ExpectPixels(const QRegion& r, std::initializer_list<Px> pixels) {
    for (const auto& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(r.contains(QPoint(p.x, p.y)), p.inside);
    }
}
}  // namespace

TEST(ShapedButtonRegion, RectangleCornersByStyle) {
    struct Case { ButtonStyle style; bool enabled; std::vector<Px> pixels; };
    const Case cases[] = {
        {ButtonStyle::FlatHover, true, {{0, 0, true}, {99, 29, true}, {99, 0, true}, {0, 29, true}}},
        {ButtonStyle::Framed3D, true, {{0, 0, false}, {0, 29, false}, {99, 0, false}, {99, 29, false}, {1, 0, true}, {0, 1, true}}},
        {ButtonStyle::ShadedRound, true, {{0, 0, false}, {1, 0, false}, {0, 1, false}, {2, 0, true}, {0, 2, true},
                                          {0, 29, false}, {1, 29, false}, {0, 28, false}, {3, 29, true}, {99, 0, false}, {99, 29, false}, {50, 15, true}}},
        {ButtonStyle::DarkOutline, true, {{0, 29, false}, {99, 0, false}, {0, 0, true}, {99, 29, true}}},
        {ButtonStyle::DarkOutline, false, {{0, 29, true}, {99, 0, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.style) << " enabled " << c.enabled);
        const auto o = BuildOutline(ButtonShape::Rectangle, c.style, c.enabled, 100, 30);
        for (const auto& p : c.pixels) {
            SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
            EXPECT_EQ(o.window.contains(QPoint(p.x, p.y)), p.inside);
        }
        EXPECT_FALSE(o.hasInsets);
    }
}

TEST(ShapedButtonRegion, SlantWidening) {
    struct Case { int SW, SH, expect; };
    const Case cases[] = {{20, 30, 40}, {80, 20, 80}, {26, 20, 26}, {25, 20, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.SW);
        EXPECT_EQ(SlantWidth(c.SW, c.SH), c.expect);
    }
}

TEST(ShapedButtonRegion, SlantPolygons) {
    struct Case { ButtonShape shape; QPolygon polygon; int inset, rightStart; };
    const Case cases[] = {
        {ButtonShape::LeftSlant, QPolygon({{0, 0}, {21, 21}, {81, 21}, {81, 0}}), 21, 80},
        {ButtonShape::RightSlant, QPolygon({{0, 0}, {0, 21}, {81, 21}, {60, 0}}), 0, 59},
        {ButtonShape::Parallelogram, QPolygon({{0, 0}, {21, 21}, {81, 21}, {60, 0}}), 21, 59},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.shape));
        const auto o = BuildOutline(c.shape, ButtonStyle::FlatHover, true, 80, 20);
        EXPECT_EQ(o.polygon, c.polygon);
        EXPECT_EQ(o.SlantInsetLeft, c.inset);
        EXPECT_EQ(o.SlantRightStart, c.rightStart);
    }
    const auto left = BuildOutline(ButtonShape::LeftSlant, ButtonStyle::FlatHover, true, 80, 20);
    ExpectPixels(left.window, {{1, 19, false}, {10, 15, false}, {19, 2, true}, {2, 1, true}, {79, 19, true}, {79, 0, true}});
    const auto right = BuildOutline(ButtonShape::RightSlant, ButtonStyle::FlatHover, true, 80, 20);
    ExpectPixels(right.window, {{0, 19, true}, {79, 1, false}, {75, 5, false}, {61, 19, true}, {60, 19, true}});
}

TEST(ShapedButtonRegion, OvalAndInsets) {
    const auto o = BuildOutline(ButtonShape::Oval, ButtonStyle::FlatHover, true, 100, 30);
    ASSERT_TRUE(o.hasInsets);
    EXPECT_EQ(o.window.boundingRect(), QRect(0, 0, 100, 30));
    EXPECT_EQ(o.inset1.boundingRect(), QRect(1, 1, 98, 28));
    EXPECT_EQ(o.inset2.boundingRect(), QRect(2, 2, 96, 26));
    ExpectPixels(o.window, {{0, 0, false}, {99, 29, false}, {50, 0, true}, {0, 15, true}, {50, 15, true}});
    ExpectPixels(o.inset1, {{50, 0, false}, {50, 1, true}});
}
