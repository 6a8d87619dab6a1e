#include <gtest/gtest.h>

#include "controls/ShapedButton_ProgramStyle.h"
#include "support/FakeDesktop.h"
#include "ShapedButton_TestSupport.h"

namespace {
uint32_t At(const ShapedButton& b, int x, int y) { return b.ScreenImage().pixel(x, y) & 0xFFFFFF; }
// the screen image is 0xRRGGBB; OLE colours are 0xBBGGRR
uint32_t Rgb(OleColor c) { return uint32_t(Ole::Red(c) << 16 | Ole::Green(c) << 8 | Ole::Blue(c)); }

struct Face : testing::Test {
    FakeDesktop desktop;
    QWidget window;
    ShapedButton b{&window};
    bool inside = false;
    Face() {
        desktop.screenSize = QSize(1024, 768);
        window.resize(300, 300);
        window.show();
        b.resize(100, 24);
        ApplyProgramButtonStyle(b);
        b.PointerOverProbe = [this] { return inside; };
    }
    void hover() {
        inside = true;
        b.MouseMoveOver(0, 0, 50, 12);
    }
};
}  // namespace

using ShapedButtonFace = Face;

TEST_F(ShapedButtonFace, NormalFaceIsTheGradientWithoutARing) {
    EXPECT_EQ(At(b, 50, 0), Rgb(0xFAF0E4));
    EXPECT_EQ(At(b, 50, 1), Rgb(0xF9EDE0));
    EXPECT_EQ(At(b, 50, 23), Rgb(0xF4BC97));
    EXPECT_EQ(At(b, 0, 10), At(b, 50, 10));
    EXPECT_EQ(At(b, 99, 10), At(b, 50, 10));
}

TEST_F(ShapedButtonFace, HoverIsSolidWithARaisedRing) {
    hover();
    EXPECT_EQ(At(b, 50, 10), Rgb(0x80C0FF));
    struct Px { int x, y; uint32_t rgb; };
    const Px ring[] = {{0, 0, 0xFFFFFF}, {0, 10, 0xFFFFFF}, {50, 0, 0xFFFFFF}, {99, 0, 0x808080},
                       {99, 10, 0x808080}, {50, 23, 0x808080}, {0, 23, 0x808080}, {1, 1, Rgb(0x80C0FF)}};
    for (const auto& p : ring) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(At(b, p.x, p.y), p.rgb);
    }
}

TEST_F(ShapedButtonFace, HoverEqualToTheGradientColourKeepsTheGradient) {
    b.setHoverBackColor(ProgramButtonGradientColor);
    hover();
    EXPECT_EQ(At(b, 50, 1), Rgb(0xF9EDE0));
    EXPECT_EQ(At(b, 0, 10), 0xFFFFFFu);
}

TEST_F(ShapedButtonFace, PressedIsSunkenWithTheGradient) {
    hover();
    b.MousePress(1, 0, 50, 12);
    EXPECT_EQ(At(b, 50, 1), Rgb(0xF9EDE0));
    EXPECT_EQ(At(b, 0, 10), 0x808080u);
    EXPECT_EQ(At(b, 50, 0), 0x808080u);
    EXPECT_EQ(At(b, 99, 10), 0xFFFFFFu);
    EXPECT_EQ(At(b, 50, 23), 0xFFFFFFu);
}

TEST_F(ShapedButtonFace, CheckedCheckBoxIsGreySunkenAndMoved) {
    b.setCaption(QStringLiteral("Check"));
    const ButtonRect normal = b.CaptionRect();
    b.setMode(ButtonMode::CheckBox);
    b.setValue(true);
    EXPECT_EQ(At(b, 50, 2), 0xDFDFDFu);
    EXPECT_EQ(At(b, 0, 10), 0x808080u);
    EXPECT_EQ(At(b, 99, 10), 0xFFFFFFu);
    EXPECT_EQ(b.CaptionRect(), normal);  // the layout stays; the drawing moves by (1, 1)
}

TEST_F(ShapedButtonFace, DisabledCaptionIsEngraved) {
    b.setCaption(QStringLiteral("MMMM"));
    b.setEnabled(false);
    const QImage& img = b.ScreenImage();
    bool white = false, grey = false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const uint32_t p = img.pixel(x, y) & 0xFFFFFF;
            white |= p == 0xFFFFFF;
            grey |= p == 0x808080;
        }
    EXPECT_TRUE(white);
    EXPECT_TRUE(grey);
    EXPECT_EQ(At(b, 0, 10), At(b, 10, 10));  // no ring
}

TEST_F(ShapedButtonFace, DisabledPictureTurnsBlackToGrey) {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(qRgb(255, 255, 255));
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) img.setPixel(x, y, qRgb(0, 0, 0));
    img.setPixel(0, 0, qRgb(255, 0, 255));  // key corner
    b.setPicture(ButtonPicture::Bitmap(img));
    const ButtonRect r = b.PictureRect();
    ASSERT_EQ(r, (ButtonRect{4, 4, 20, 19}));  // the bottom is kept 5 pixels in
    EXPECT_EQ(At(b, r.left + 6, r.top + 6), 0u);
    b.setEnabled(false);
    EXPECT_EQ(At(b, r.left + 6, r.top + 6), 0x808080u);
    // white parts show the face
    EXPECT_EQ(At(b, r.left + 1, r.top + 6), At(b, 60, r.top + 6));
}

TEST_F(ShapedButtonFace, BottomToTopPutsTheBackColourAtTheBottom) {
    b.setGradientMode(GradientMode::BottomToTop);
    EXPECT_EQ(At(b, 50, 23), Rgb(0xFAF0E4));
    b.setGradientMode(GradientMode::RightToLeft);
    EXPECT_EQ(At(b, 99, 10), Rgb(0xFAF0E4));
}

TEST_F(ShapedButtonFace, TallButtonUsesTwoPixelStrips) {
    desktop.screenSize = QSize(1024, 600);
    b.resize(60, 201);
    EXPECT_EQ(At(b, 30, 0), At(b, 30, 1));
    EXPECT_NE(At(b, 30, 1), At(b, 30, 2));
}

TEST_F(ShapedButtonFace, OvalHoverHasAOnePixelRim) {
    b.resize(100, 30);
    b.setButtonShape(ButtonShape::Oval);
    hover();
    EXPECT_EQ(At(b, 50, 15), Rgb(0x80C0FF));
    EXPECT_EQ(At(b, 50, 0), 0xFFFFFFu);  // top of the rim: white end of the gradient
    EXPECT_NE(At(b, 50, 29), Rgb(0x80C0FF));
}

TEST_F(ShapedButtonFace, OtherStylesDrawTheirRings) {
    struct Case { ButtonStyle style; int x, y; uint32_t rgb; };
    const Case cases[] = {
        {ButtonStyle::Standard3D, 0, 10, 0xFFFFFF}, {ButtonStyle::Standard3D, 99, 10, 0x000000},
        {ButtonStyle::Standard3D, 1, 10, 0xE9E9E9}, {ButtonStyle::Standard3D, 98, 10, 0x808080},
        {ButtonStyle::Framed3D, 0, 10, 0x000000},   {ButtonStyle::Framed3D, 1, 10, 0xFFFFFF},
        {ButtonStyle::Flat, 0, 10, 0xFFFFFF},       {ButtonStyle::Flat, 99, 10, 0x808080},
        {ButtonStyle::SoftBevel, 0, 10, 0xE7E7E7},  {ButtonStyle::SoftBevel, 99, 10, 0x808080},
        {ButtonStyle::DarkOutline, 0, 10, 0x666666}, {ButtonStyle::DarkOutline, 99, 10, 0xFFFFFF},
        {ButtonStyle::ShadedRound, 0, 10, 0x003C73}, {ButtonStyle::BlackRounded, 0, 10, 0x000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.style) << " at " << c.x << "," << c.y);
        b.setButtonStyle(c.style);
        EXPECT_EQ(At(b, c.x, c.y), c.rgb);
    }
}

TEST_F(ShapedButtonFace, DarkOutlinePressedIsGreyAndStill) {
    b.setGradientMode(GradientMode::None);
    b.setButtonStyle(ButtonStyle::DarkOutline);
    hover();
    b.MousePress(1, 0, 50, 12);
    EXPECT_EQ(At(b, 50, 12), 0x8C8C8Cu);
    EXPECT_EQ(At(b, 1, 10), 0x8C8C8Cu);  // the white highlight takes the face colour
}

TEST_F(ShapedButtonFace, SlantedButtonIsWidenedAndShaped) {
    b.resize(20, 30);
    b.setButtonShape(ButtonShape::LeftSlant);
    EXPECT_EQ(b.width(), 40);
    EXPECT_EQ(b.SlantInsetLeft(), 31);
    EXPECT_FALSE(b.WindowRegion().contains(QPoint(1, 28)));
    EXPECT_TRUE(b.WindowRegion().contains(QPoint(38, 28)));
}

TEST_F(ShapedButtonFace, CustomShapeTakesThePictureOutline) {
    b.resize(64, 64);
    QImage img(32, 16, QImage::Format_RGB32);
    img.fill(qRgb(0, 255, 0));
    for (int y = 4; y < 12; ++y)
        for (int x = 8; x < 24; ++x) img.setPixel(x, y, qRgb(200, 0, 0));
    img.setPixel(1, 0, qRgb(2, 253, 3));  // near the key
    b.setPicture(ButtonPicture::Bitmap(img));
    b.setButtonShape(ButtonShape::Custom);
    EXPECT_EQ(b.size(), QSize(64, 32));
    EXPECT_EQ(b.PictureSize(), 4);
    EXPECT_FALSE(b.WindowRegion().contains(QPoint(0, 0)));
    EXPECT_FALSE(b.WindowRegion().contains(QPoint(2, 0)));
    EXPECT_TRUE(b.WindowRegion().contains(QPoint(32, 16)));
    ASSERT_TRUE(b.InsetRegion1().has_value());
    EXPECT_FALSE(b.InsetRegion1()->contains(QPoint(16, 8)));
    EXPECT_TRUE(b.InsetRegion1()->contains(QPoint(32, 16)));
}

TEST_F(ShapedButtonFace, CustomShapeWithoutAPictureKeepsItsRegion) {
    b.setButtonShape(ButtonShape::Custom);
    EXPECT_EQ(b.ButtonShape(), ButtonShape::Rectangle);
    b.setPicture(ButtonPicture::Icon(QImage(16, 16, QImage::Format_ARGB32)));
    b.setButtonShape(ButtonShape::CustomGradient);
    EXPECT_EQ(b.ButtonShape(), ButtonShape::Rectangle);
}

TEST_F(ShapedButtonFace, CustomClickMovesThePressedWindow) {
    b.move(20, 20);
    b.setCustomClick(4);
    hover();
    b.MousePress(1, 0, 5, 5);
    EXPECT_EQ(b.pos(), QPoint(21, 21));
    b.MouseRelease(1, 0, 5, 5);
    EXPECT_EQ(b.pos(), QPoint(20, 20));
}
