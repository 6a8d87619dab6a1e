#include <gtest/gtest.h>

#include <QImage>

#include "imaging/editor/Draw3DFrame.h"

namespace {

constexpr OleColor Back = 0x00FBDBC4;  // red 196, green 219, blue 251
const QRect Control(20, 20, 10, 8);

QImage Container() {
    QImage img(60, 60, QImage::Format_RGB32);
    img.fill(QColor(196, 219, 251));
    return img;
}

QRgb At(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

const QRgb White = 0xFFFFFF, Dark = qRgb(132, 155, 187) & 0xFFFFFF,
           Light = 0xFFFFFF, Own = qRgb(196, 219, 251) & 0xFFFFFF;

}  // namespace

TEST(Draw3DFrame, StylesChooseTheBevelColours) {
    struct Case {
        int32_t style;
        QRgb outerLT, outerRB, innerLT, innerRB;
    };
    const Case cases[] = {
        {0, Light, Dark, Light, Dark}, {1, White, Dark, Dark, White},
        {2, Dark, Light, Light, Dark}, {3, Dark, Light, Dark, Light},
        {9, Dark, Light, Dark, Light}, {4, Own, Own, Own, Own},
        {-1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        QImage img = Container();
        Draw3DFrame(img, Back, Control, 5, c.style);
        // Outer ring at distance 6, inner at 1, the gap between untouched.
        EXPECT_EQ(At(img, 20 - 6, 24), c.outerLT) << c.style;
        EXPECT_EQ(At(img, 24, 20 - 6), c.outerLT) << c.style;
        EXPECT_EQ(At(img, 30 + 6, 24), c.outerRB) << c.style;
        EXPECT_EQ(At(img, 24, 28 + 6), c.outerRB) << c.style;
        EXPECT_EQ(At(img, 20 - 1, 24), c.innerLT) << c.style;
        EXPECT_EQ(At(img, 30 + 1, 24), c.innerRB) << c.style;
        for (int k = 2; k <= 5; ++k) EXPECT_EQ(At(img, 20 - k, 24), Own) << c.style << " " << k;
    }
}

TEST(Draw3DFrame, LinesLeaveOutTheirEndPointExceptTheBottomOne) {
    QImage img = Container();
    Draw3DFrame(img, Back, Control, 5, 1);
    // Bottom line runs one further, covering the bottom-right corner.
    EXPECT_EQ(At(img, 36, 34), Dark);
    // Left line stops before the bottom row, which the bottom line paints.
    EXPECT_EQ(At(img, 14, 34), Dark);
    // The top line stops before the right line's column, which the right line paints.
    EXPECT_EQ(At(img, 36, 14), Dark);
}

TEST(Draw3DFrame, BandFillsTheOuterRingsAndTheInnerRingIsDrawnLast) {
    QImage img = Container();
    Draw3DFrame(img, Back, Control, 5, 1, 1);
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(At(img, 20 - k, 24), White) << k;
    EXPECT_EQ(At(img, 19, 24), Dark);
}

TEST(Draw3DFrame, StyleFourErasesAnEarlierFrame) {
    QImage img = Container();
    Draw3DFrame(img, Back, Control, 5, 1);
    Draw3DFrame(img, Back, Control, 5, 4);
    EXPECT_EQ(img, Container());
}

TEST(Draw3DFrame, TranslateColor) {
    EXPECT_EQ(TranslateColor(Back), Back);
    EXPECT_EQ(TranslateColor(0x01000000), 0u);
}
