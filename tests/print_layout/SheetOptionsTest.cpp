#include <gtest/gtest.h>

#include "print/layout/SheetOptions.h"

using namespace SheetOptions;

TEST(SheetOptions, CaptionsAndToolTipsOfEveryBox) {
    struct Row { SheetOption option; const char* caption; const char* toolTip; };
    const Row rows[] = {
        {SheetOption::CornerMarks, "四角线", "手动切卡器切卡辅助线"},
        {SheetOption::DividingLines, "平分线", "打印分隔线"},
        {SheetOption::BaseMarks, "基准线", "自动切卡器切卡辅助线"},
        {SheetOption::ColourPrint, "彩色打印", "彩色打印输出"},
        {SheetOption::MirrorPrint, "镜像打印", "水平翻转后打印"},
        {SheetOption::SingleCard, "单张打印", "打印单张样品,为了使正反面重合且节约纸张,请选择B5纸竖向打印."},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Caption(r.option), QString::fromUtf8(r.caption));
        EXPECT_EQ(ToolTip(r.option), QString::fromUtf8(r.toolTip));
    }
    EXPECT_TRUE(Caption(SheetOption(6)).isEmpty());
}

TEST(SheetOptions, StoredStateTexts) {
    EXPECT_EQ(StateText(true), "1");
    EXPECT_EQ(StateText(false), "0");
    EXPECT_TRUE(StateFromText("1"));
    for (const char* t : {"0", "", "-1", "yes"}) EXPECT_FALSE(StateFromText(t)) << t;
}

TEST(SheetOptions, MirrorFlipsFromTheCaptureEveryTime) {
    QImage capture(3, 1, QImage::Format_RGB32);
    capture.setPixel(0, 0, qRgb(255, 0, 0));
    capture.setPixel(1, 0, qRgb(0, 255, 0));
    capture.setPixel(2, 0, qRgb(0, 0, 255));
    const QImage on = MirroredCapture(capture, true);
    EXPECT_EQ(on.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(on.pixel(2, 0), qRgb(255, 0, 0));
    // switching on twice does not flip back, off gives the capture exactly
    EXPECT_EQ(MirroredCapture(capture, true), on);
    EXPECT_EQ(MirroredCapture(capture, false), capture);
}

TEST(SheetOptions, MirrorForcesAndLocksPictureMode) {
    EXPECT_EQ(ModeForMirror(true), (ModeChoice{PrintMode::Picture, false}));
    EXPECT_EQ(ModeForMirror(false), (ModeChoice{PrintMode::Text, true}));
}

TEST(SheetOptions, SingleCardSwitchesOffOnlyTickedGuideBoxes) {
    struct Case { bool dividing, base; std::vector<SheetOption> off; };
    const Case cases[] = {
        {true, true, {SheetOption::DividingLines, SheetOption::BaseMarks}},
        {false, true, {SheetOption::BaseMarks}},
        {true, false, {SheetOption::DividingLines}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        SheetOptionStates s;
        s[SheetOption::CornerMarks] = true;
        s[SheetOption::DividingLines] = c.dividing;
        s[SheetOption::BaseMarks] = c.base;
        const SingleCardSwitch on = SwitchSingleCard(s, true);
        EXPECT_EQ(on.SwitchedOff, c.off);
        EXPECT_FALSE(on.GuideBoxesEnabled);
        EXPECT_TRUE(on.SettingPanelsLocked);
        EXPECT_TRUE(s[SheetOption::SingleCard]);
        EXPECT_FALSE(s[SheetOption::DividingLines]);
        EXPECT_FALSE(s[SheetOption::BaseMarks]);
        EXPECT_TRUE(s[SheetOption::CornerMarks]);
        // switching off again frees the boxes but leaves them off
        const SingleCardSwitch off = SwitchSingleCard(s, false);
        EXPECT_EQ(off, (SingleCardSwitch{{}, true, false}));
        EXPECT_FALSE(s[SheetOption::DividingLines]);
        EXPECT_FALSE(s[SheetOption::BaseMarks]);
    }
}

TEST(SheetOptions, CardCountAndLastIndex) {
    EXPECT_EQ(CardCount(5, 2), int16_t(10));
    EXPECT_EQ(CardCount(0, 3), int16_t(0));
    EXPECT_EQ(CardCount(181, 181), int16_t(32761));
    EXPECT_EQ(CardCount(182, 181), std::nullopt);
    EXPECT_EQ(LastCardIndex(10, false), 9);
    EXPECT_EQ(LastCardIndex(10, true), 0);
    EXPECT_EQ(LastCardIndex(0, false), -1);
    EXPECT_EQ(LastCardIndex(0, true), 0);
}

TEST(SheetOptions, VisibleCardImages) {
    struct Case { int index; int16_t rows, columns; bool single; bool visible; };
    const Case cases[] = {
        {0, 0, 0, false, true}, {0, 5, 2, true, true},  {1, 5, 2, true, false},
        {9, 5, 2, false, true}, {10, 5, 2, false, false}, {1, 182, 181, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardImageVisible(c.index, c.rows, c.columns, c.single), c.visible) << c.index;
}

TEST(SheetOptions, GuidesFollowTheirBoxes) {
    SheetOptionStates s;
    s[SheetOption::CornerMarks] = true;
    s[SheetOption::BaseMarks] = true;
    s[SheetOption::ColourPrint] = true;
    EXPECT_EQ(GuidesToDraw(s), (GuideChoice{true, false, true}));
}

TEST(SheetOptions, CardImagesOnPageKeepPlacesAndHideForSingleCard) {
    SheetLayout::SheetLayoutResult layout;
    layout.SheetRows = 2;
    layout.SheetColumns = 2;
    layout.SheetLeftMargin = 100;
    layout.SheetTopMargin = 100;
    const auto placed = SheetLayout::PlaceCards(layout, 600, 300);
    ASSERT_EQ(placed.size(), 4u);
    for (const bool single : {false, true}) {
        const auto images = CardImagesOnPage(placed, 2, 2, single);
        ASSERT_EQ(images.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(images[i].Left, placed[i].Left);
            EXPECT_EQ(images[i].Top, placed[i].Top);
            EXPECT_EQ(images[i].Width, 600);
            EXPECT_EQ(images[i].Visible, i == 0 || !single) << i;
        }
    }
}
