#include <gtest/gtest.h>

#include "controls/ShapedButton_Picture.h"

using namespace ShapedButton_Picture;

namespace {
// a 4 x 2 picture: near-key pixels around a dark centre
QImage SmallPicture() {
    QImage img(4, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(250, 250, 250));
    img.setPixel(1, 0, qRgb(253, 247, 250));  // near: within 3 on every channel
    img.setPixel(2, 0, qRgb(20, 20, 20));
    img.setPixel(3, 0, qRgb(246, 250, 250));  // red 4 away: kept
    img.setPixel(0, 1, qRgb(0, 0, 0));
    img.setPixel(1, 1, qRgb(250, 250, 250));
    img.setPixel(2, 1, qRgb(251, 249, 252));
    img.setPixel(3, 1, qRgb(250, 250, 250));
    return img;
}
}  // namespace

TEST(ShapedButtonPicture, NearKeyPixelsBecomeTheKey) {
    const QImage p = PreparePicture(SmallPicture(), 4, 2);
    const QRgb key = qRgb(250, 250, 250);
    struct Case { int x, y; bool isKey; };
    const Case cases[] = {{0, 0, true}, {1, 0, true}, {2, 0, false}, {3, 0, false},
                          {0, 1, false}, {1, 1, true}, {2, 1, true}, {3, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(p.pixel(c.x, c.y) == key, c.isKey);
    }
}

TEST(ShapedButtonPicture, KeyRunsAreCutFromTheRegion) {
    const QImage p = PreparePicture(SmallPicture(), 4, 2);
    const auto cut = CutKeyRuns(p, QRegion(0, 0, 4, 2), 4, 2);
    struct Case { int x, y; bool inside; };
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {2, 0, true}, {3, 0, true},
                          {0, 1, true}, {1, 1, false}, {2, 1, false}, {3, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(cut.region.contains(QPoint(c.x, c.y)), c.inside);
    }
    // the insets lose each run grown by 1 and 2 on every side
    EXPECT_FALSE(cut.inset1.contains(QPoint(2, 0)));
    EXPECT_TRUE(cut.inset1.isEmpty() || !cut.inset1.contains(QPoint(0, 1)));
    EXPECT_TRUE(cut.inset2.isEmpty());
}

TEST(ShapedButtonPicture, TransparentBlitKeepsWhatWasUnder) {
    QImage target(6, 4, QImage::Format_RGB32);
    target.fill(qRgb(1, 2, 3));
    ShapedButton_Canvas canvas(target);
    const QImage p = PreparePicture(SmallPicture(), 4, 2);
    const QSize used = BlitTransparent(canvas, {1, 1, 5, 3}, p, 4, 2);
    EXPECT_EQ(used, QSize(4, 2));
    EXPECT_EQ(target.pixel(1, 1), qRgb(1, 2, 3));   // key
    EXPECT_EQ(target.pixel(3, 1), qRgb(20, 20, 20));
    EXPECT_EQ(target.pixel(1, 2), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(0, 0), qRgb(1, 2, 3));
}

TEST(ShapedButtonPicture, BlitShrinksToTheDestination) {
    QImage target(10, 10, QImage::Format_RGB32);
    target.fill(Qt::white);
    ShapedButton_Canvas canvas(target);
    QImage src(8, 4, QImage::Format_RGB32);
    src.fill(Qt::red);
    src.setPixel(0, 0, qRgb(0, 255, 0));
    EXPECT_EQ(BlitTransparent(canvas, {0, 0, 4, 4}, PreparePicture(src, 8, 4), 8, 4), QSize(4, 2));
}

TEST(ShapedButtonPicture, DisabledLookTurnsBlackGreyAndLeavesWhite) {
    QImage face(3, 1, QImage::Format_RGB32);
    face.fill(qRgb(0xE4, 0xF0, 0xFA));
    QImage scratch(3, 1, QImage::Format_RGB32);
    scratch.setPixel(0, 0, qRgb(0, 0, 0));
    scratch.setPixel(1, 0, qRgb(255, 255, 255));
    scratch.setPixel(2, 0, qRgb(0x0F, 0xF0, 0xFF));
    ShapedButton_Canvas canvas(face);
    ApplyDisabledLook(canvas, 0, 0, scratch);
    EXPECT_EQ(face.pixel(0, 0) & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(face.pixel(1, 0), qRgb(0xE4, 0xF0, 0xFA));
    // bit by bit: face bits where the picture is 1, grey bits where it is 0
    EXPECT_EQ(qRed(face.pixel(2, 0)), (0xE4 & 0x0F) | (0x80 & ~0x0F));
    EXPECT_EQ(qGreen(face.pixel(2, 0)), (0xF0 & 0xF0) | (0x80 & ~0xF0 & 0xFF));
    EXPECT_EQ(qBlue(face.pixel(2, 0)), 0xFA);
}
