#include <gtest/gtest.h>

#include "controls/ShapedButton_Layout.h"
#include "ShapedButton_TestSupport.h"

using namespace ShapedButton_Layout;

namespace {
Input Button100x30() {
    Input in;
    in.SW = 100;
    in.SH = 30;
    in.SlantRightStart = 100;
    in.caption = QStringLiteral("OK");
    return in;
}
}  // namespace

TEST(ShapedButtonLayout, CaptionAndPictureCases) {
    struct Case {
        const char* name;
        int P, picW, picH;
        ButtonRect caption, picture;
        int maxWidth;
        bool prepare;
    };
    const Case cases[] = {
        {"no picture", 16, 0, 0, {30, 9, 70, 21}, {0, 0, 0, 0}, 92, false},
        {"16 px at the left edge", 16, 16, 16, {38, 9, 78, 21}, {4, 7, 20, 23}, 76, false},
        {"40 px fills the face", 40, 16, 16, {30, 9, 70, 21}, {3, 3, 97, 27}, 92, true},
        {"48 px fitted", 48, 32, 32, {30, 9, 70, 21}, {41, 6, 59, 24}, 92, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedTextMeasurer m({40, 12});
        Input in = Button100x30();
        in.ImageSizePixels = c.P;
        in.ButtonPictureWidth = c.picW;
        in.ButtonPictureHeight = c.picH;
        const auto r = LayoutButton(in, m, false);
        EXPECT_EQ(r.CaptionRect, c.caption);
        if (c.picW) { EXPECT_EQ(r.PictureRect, c.picture); }
        EXPECT_EQ(m.lastMaxWidth, c.maxWidth);
        EXPECT_EQ(r.prepare, c.prepare);
    }
}

TEST(ShapedButtonLayout, AlignmentsWithAPicture) {
    struct Case { CaptionAlign ca; PictureAlign pa; ButtonRect caption, picture; };
    const Case cases[] = {
        {CaptionAlign::Left, PictureAlign::LeftEdge, {24, 9, 64, 21}, {4, 7, 20, 23}},
        {CaptionAlign::Right, PictureAlign::RightEdge, {36, 9, 76, 21}, {80, 7, 96, 23}},
        {CaptionAlign::Center, PictureAlign::LeftOfCaption, {40, 9, 80, 21}, {20, 7, 36, 23}},
        {CaptionAlign::Center, PictureAlign::RightOfCaption, {20, 9, 60, 21}, {64, 7, 80, 23}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.pa));
        FixedTextMeasurer m({40, 12});
        Input in = Button100x30();
        in.captionAlign = c.ca;
        in.pictureAlign = c.pa;
        in.ButtonPictureWidth = in.ButtonPictureHeight = 16;
        const auto r = LayoutButton(in, m, false);
        EXPECT_EQ(r.CaptionRect, c.caption);
        EXPECT_EQ(r.PictureRect, c.picture);
    }
}

TEST(ShapedButtonLayout, TopCentredPictureOnATallButton) {
    FixedTextMeasurer m({40, 12});
    Input in = Button100x30();
    in.SH = 60;
    in.pictureAlign = PictureAlign::TopCenter;
    in.ButtonPictureWidth = in.ButtonPictureHeight = 16;
    const auto r = LayoutButton(in, m, false);
    // c = (60 - 28) \ 2 = 16: picture at 16, caption moved down 16 + 2 + 16
    EXPECT_EQ(r.PictureRect, (ButtonRect{42, 16, 58, 32}));
    EXPECT_EQ(r.CaptionRect, (ButtonRect{30, 34, 70, 46}));
    EXPECT_EQ(m.lastMaxHeight, 60 - 8 - 16);
}

TEST(ShapedButtonLayout, LeftSlantBand) {
    FixedTextMeasurer m({30, 12});
    Input in = Button100x30();
    in.SW = 80;
    in.SH = 20;
    in.shape = ButtonShape::LeftSlant;
    in.SlantInsetLeft = 21;
    in.SlantRightStart = 80;
    const auto r = LayoutButton(in, m, false);
    EXPECT_EQ(r.L, 17);
    EXPECT_EQ(r.R, 63);
    EXPECT_EQ(r.CaptionRect.left, 33);
}

TEST(ShapedButtonLayout, TallCaptionIsLimitedToTheFace) {
    FixedTextMeasurer m({200, 50});
    const auto r = LayoutButton(Button100x30(), m, false);
    EXPECT_GE(r.CaptionRect.top, 4);
    EXPECT_LE(r.CaptionRect.bottom, 30 - 5);
    EXPECT_GE(r.CaptionRect.left, 4);
    EXPECT_LE(r.CaptionRect.right, 96);
}

TEST(ShapedButtonLayout, StyledCaptionGrowsByTwo) {
    FixedTextMeasurer m({40, 12});
    Input in = Button100x30();
    in.captionStyle = CaptionStyle::Embossed;
    const auto r = LayoutButton(in, m, false);
    EXPECT_EQ(r.CaptionRect, (ButtonRect{29, 8, 71, 22}));
}

TEST(ShapedButtonLayout, CaptionByteCountRule) {
    struct Case { QString caption, drawn; };
    const Case cases[] = {
        {QStringLiteral("确定(&Y)  "), QStringLiteral("确定(&Y)")},
        {QStringLiteral("确定(&Y)"), QStringLiteral("确定(&")},  // the lone "&" marks nothing
        {QStringLiteral("上||下  "), QStringLiteral("上\n下")},
        {QStringLiteral("上||下"), QStringLiteral("上\n")},
        {QStringLiteral("交换颜色\u3000\u3000\u3000\u3000"), QStringLiteral("交换颜色")},
        {QStringLiteral("Open"), QStringLiteral("Open")},
        {QStringLiteral("确"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        EXPECT_EQ(CaptionDrawText(c.caption).trimmed(), c.drawn.trimmed());
    }
    FixedTextMeasurer m({40, 12});
    Input in = Button100x30();
    in.caption = QStringLiteral("上||下  ");
    LayoutButton(in, m, false);
    EXPECT_EQ(m.lastText.trimmed(), QStringLiteral("上\n下"));
}

TEST(ShapedButtonLayout, AccessKeys) {
    EXPECT_EQ(AccessKeyOf(QStringLiteral("打印(&P)  ")), QChar('P'));
    EXPECT_EQ(AccessKeyOf(QStringLiteral("A&&B")), QChar('B'));
    EXPECT_EQ(AccessKeyOf(QStringLiteral("end&")), QChar());
    EXPECT_FALSE(AccessKeyOf(QStringLiteral("plain")).has_value());
}

TEST(ShapedButtonLayout, FitPictureScalesBothWays) {
    EXPECT_EQ(FitPictureSize(88, 18, 32, 32), QSize(18, 18));
    EXPECT_EQ(FitPictureSize(64, 64, 32, 16), QSize(64, 32));
    EXPECT_EQ(FitPictureSize(10, 10, 0, 0), QSize(0, 0));
}
