#include <gtest/gtest.h>

#include <cstdlib>

#include "card/DesignerState.h"
#include "picture/GradientPainter.h"

TEST(GradientPainter, CreatingAnInstanceResetsTheSharedState) {
    GradientState shared;
    shared.GradientStartColor = 0x123456;
    shared.GradientAngle = 12;
    GradientPainter g(shared);
    EXPECT_EQ(shared.GradientStartColor, 0xFF0000u);
    EXPECT_EQ(shared.GradientEndColor, 0xFFFFFFu);
    EXPECT_EQ(shared.GradientAngle, 315.0f);
    g.setColor1(0x00FF00);
    GradientPainter other(shared);
    EXPECT_EQ(g.Color1(), 0xFF0000u);
    // The designer's gradient is the program's one.
    DesignerState S;
    GradientPainter panel(S.Gradient);
    panel.setAngle(90);
    EXPECT_EQ(S.Gradient.GradientAngle, 90.0f);
}

TEST(GradientPainter, AngleAndColourSetters) {
    GradientState shared;
    GradientPainter g(shared);
    struct Case { float in, out; };
    for (const Case c : {Case{-45, 315}, Case{360, 0}, Case{720, 0}, Case{359.5f, 359.5f}, Case{-1e-6f, 0}}) {
        SCOPED_TRACE(c.in);
        g.setAngle(c.in);
        EXPECT_EQ(g.Angle(), c.out);
    }
    g.setColor1(0x8000000F);
    EXPECT_EQ(g.Color1(), Ole::ResolveColor(0x8000000F));
    g.setColor2(0x80000019);
    EXPECT_EQ(g.Color2(), 0x80000019u);
}

TEST(GradientPainter, BlendColorsDividesByTheStepCount) {
    std::vector<OleColor> ramp;
    EXPECT_EQ(GradientPainter::BlendColors(0x000000, 0x0000FF, 4, ramp), 4);
    EXPECT_EQ(ramp, (std::vector<OleColor>{0, 64, 128, 0xFF}));
    for (int32_t steps : {0, 1}) {
        EXPECT_EQ(GradientPainter::BlendColors(0x8000000F, 0x00FF00, steps, ramp), 2);
        EXPECT_EQ(ramp, (std::vector<OleColor>{0x8000000F, 0x00FF00}));
    }
    GradientPainter::BlendColors(0xFF0000, 0x0000FF, 3, ramp);
    EXPECT_EQ(ramp[1], OleColor(0xAA0055));  // blue 255 - 85, red 85
}

namespace {
int Distance(QRgb a, OleColor b) {
    return std::abs(qRed(a) - Ole::Red(b)) + std::abs(qGreen(a) - Ole::Green(b)) + std::abs(qBlue(a) - Ole::Blue(b));
}
}  // namespace

TEST(GradientPainter, GradientStartsWhereTheAngleSays) {
    GradientState shared;
    GradientPainter g(shared);
    g.setColor1(0x0000FF);  // red
    g.setColor2(0xFF0000);  // blue
    struct Case { float angle; QPoint start, end; int extent; };
    const Case kCases[] = {
        {0, {0, 30}, {99, 30}, 100},    // left to right
        {90, {50, 59}, {50, 0}, 60},    // bottom to top
        {180, {99, 30}, {0, 30}, 100},  // right to left
        {270, {50, 0}, {50, 59}, 60},   // top to bottom
        {315, {0, 0}, {99, 59}, 0},     // top left to bottom right
        {45, {0, 59}, {99, 0}, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.angle);
        g.setAngle(c.angle);
        QImage area(100, 60, QImage::Format_RGB32);
        area.fill(Qt::green);
        ASSERT_TRUE(g.Draw(area));
        const QPoint middle = (c.start + c.end) / 2;
        EXPECT_LT(Distance(area.pixel(c.start), g.Color1()), Distance(area.pixel(middle), g.Color1()));
        EXPECT_LT(Distance(area.pixel(middle), g.Color1()), Distance(area.pixel(c.end), g.Color1()));
        if (c.extent) {
            // the sweep starts at the edge and its last colours fall just beyond the far edge
            const int tolerance = 2 * 3 * 255 / c.extent;
            EXPECT_LE(Distance(area.pixel(c.start), g.Color1()), tolerance);
            EXPECT_LE(Distance(area.pixel(c.end), g.Color2()), tolerance);
        }
        for (int y = 0; y < 60; ++y)  // every pixel is covered by a sweep line
            for (int x = 0; x < 100; ++x) ASSERT_NE(area.pixel(x, y), QColor(Qt::green).rgb()) << x << "," << y;
    }
    // at 0 degrees the first column is exactly the start colour
    g.setAngle(0);
    QImage area(100, 60, QImage::Format_RGB32);
    g.Draw(area);
    EXPECT_EQ(Distance(area.pixel(0, 0), g.Color1()), 0);
}

TEST(GradientPainter, TooSmallAnAreaIsNotPainted) {
    GradientState shared;
    GradientPainter g(shared);
    for (QSize s : {QSize(1, 100), QSize(100, 1)}) {
        QImage area(s, QImage::Format_RGB32);
        area.fill(Qt::green);
        EXPECT_FALSE(g.Draw(area));
        EXPECT_EQ(area.pixel(0, 0), QColor(Qt::green).rgb());
    }
    QImage none;
    EXPECT_FALSE(g.Draw(none));
}
