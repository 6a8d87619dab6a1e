#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>

#include "picture/GradientPainter.h"
#include "platform/Runtime.h"
#include "platform/Units.h"
#include "styling/ColorControls.h"
#include "styling/StylingBench.h"
#include "support/TestEnv.h"

namespace {

BackgroundPanel& Panel(StylingBench& b) { return b.styling->Background; }

void ChooseMode(StylingBench& b, BackgroundMode m) {
    Panel(b).modeOptions[size_t(m)]->setChecked(true);
    Panel(b).modeOption_Click();
}

QRgb Pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// The gradient's last line lies a step short of the edge.
void ExpectNear(QRgb got, QRgb want) {
    EXPECT_NEAR(qRed(got), qRed(want), 8);
    EXPECT_NEAR(qGreen(got), qGreen(want), 8);
    EXPECT_NEAR(qBlue(got), qBlue(want), 8);
}

}  // namespace

TEST(BackgroundPanel, PresetTable) {
    const auto& table = PresetGradients();
    ASSERT_EQ(table.size(), 32u);
    EXPECT_STREQ(table[0].Name, "宝石蓝");
    EXPECT_EQ(PresetColors(0), std::make_pair(0xFFFFFF, 0xEE3D00));
    EXPECT_EQ(PresetColors(5), std::make_pair(8168959, 16777215));  // the trailing blank is ignored
    EXPECT_EQ(PresetColors(15), std::make_pair(50175, 21247));
    EXPECT_EQ(PresetColors(31), std::make_pair(16579836, 6052956));
    StylingBench b;
    EXPECT_EQ(Panel(b).presetList->count(), 32);
    EXPECT_EQ(Panel(b).presetList->item(23)->text(), QStringLiteral("彩虹出岫Ⅱ"));
}

TEST(BackgroundPanel, VisibilityPerMode) {
    struct Case {
        BackgroundMode mode;
        bool dots, presets, solidTarget, gradientTargets, palette, angleShown, angleEnabled;
    };
    const Case kCases[] = {
        {BackgroundMode::Solid, false, false, true, false, true, true, false},
        {BackgroundMode::TwoColor, false, false, false, true, true, true, true},
        {BackgroundMode::Preset, false, true, false, false, false, true, true},
        {BackgroundMode::Multicolor, true, false, false, false, false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.mode));
        StylingBench b;
        BackgroundPanel& p = Panel(b);
        ColorPanels& k = b.colors();
        ChooseMode(b, c.mode);
        EXPECT_EQ(!p.dotStrengthSlider->isHidden(), c.dots);
        EXPECT_EQ(!p.embossBox->isHidden(), c.dots);
        EXPECT_EQ(!p.dotsButton->isHidden(), c.dots);
        EXPECT_EQ(!p.presetList->isHidden(), c.presets);
        EXPECT_EQ(!p.presetTitle->isHidden(), c.presets);
        EXPECT_EQ(!k.colourTargets[2]->isHidden(), c.solidTarget);
        EXPECT_EQ(!k.swatches[size_t(ColorSwatch::CardBackground)]->isHidden(), c.solidTarget);
        EXPECT_EQ(!k.colourTargets[3]->isHidden(), c.gradientTargets);
        EXPECT_EQ(!k.swatches[size_t(ColorSwatch::GradientEnd)]->isHidden(), c.gradientTargets);
        EXPECT_EQ(!k.ColorPicker[size_t(PaletteSlot::Background)]->isHidden(), c.palette);
        EXPECT_EQ(!k.eyedroppers[0]->isHidden(), c.palette);
        EXPECT_EQ(!p.angleGroup->isHidden(), c.angleShown);
        EXPECT_EQ(p.angleGroup->isEnabled(), c.angleEnabled);
        EXPECT_EQ(p.angleSlider->isEnabled(), c.mode == BackgroundMode::TwoColor || c.mode == BackgroundMode::Preset);
    }
}

TEST(BackgroundPanel, FirstPresetPaintsRowZeroAtTheSliderAngle) {
    StylingBench b;
    b.StartClean();
    ChooseMode(b, BackgroundMode::Preset);
    EXPECT_EQ(b.S.Gradient.GradientStartColor, 0xFFFFFFu);
    EXPECT_EQ(b.S.Gradient.GradientEndColor, 0xEE3D00u);
    EXPECT_EQ(b.colors().SwatchColor(ColorSwatch::GradientEnd), 0xEE3D00u);
    ASSERT_FALSE(b.card.Picture.isNull());
    EXPECT_EQ(b.card.Picture.size(), Units::PixelSizeOf(b.card.Width, b.card.Height));
    // Angle 0 runs from the start colour at the left to the end colour at the right (BGR → RGB).
    const QImage& pic = b.card.Picture;
    EXPECT_EQ(Pixel(pic, 0, pic.height() / 2), 0xFFFFFFu);
    ExpectNear(Pixel(pic, pic.width() - 1, pic.height() / 2), qRgb(0x00, 0x3D, 0xEE));
    EXPECT_FALSE(b.S.DocumentSaved);
    EXPECT_EQ(b.undoSteps, 0);
}

TEST(BackgroundPanel, AngleLabelsSetTheSliderAndItsCaption) {
    StylingBench b;
    BackgroundPanel& p = Panel(b);
    ChooseMode(b, BackgroundMode::TwoColor);
    // The first gradient runs from the painter's starting blue to white.
    EXPECT_EQ(b.S.Gradient.GradientStartColor, 0xFF0000u);
    p.AngleLabel_Press(61);  // "270"
    EXPECT_EQ(p.angleSlider->value(), 270);
    EXPECT_EQ(p.angleValue->text(), QStringLiteral("270 度"));
    // 270: top to bottom, start colour at the top.
    const QImage& pic = b.card.Picture;
    ExpectNear(Pixel(pic, pic.width() / 2, 0), qRgb(0, 0, 0xFF));
    ExpectNear(Pixel(pic, pic.width() / 2, pic.height() - 1), qRgb(255, 255, 255));
}

TEST(BackgroundPanel, SolidAndClear) {
    StylingBench b;
    BackgroundPanel& p = Panel(b);
    ChooseMode(b, BackgroundMode::TwoColor);
    p.ClearBackground();
    EXPECT_TRUE(b.card.Picture.isNull());
    EXPECT_EQ(b.card.BackColor, 0xFFFFFFu);
    EXPECT_TRUE(p.modeOptions[1]->isChecked());
    b.colors().SetSwatch(ColorSwatch::CardBackground, 0x00FF00);
    ChooseMode(b, BackgroundMode::TwoColor);
    EXPECT_FALSE(b.card.Picture.isNull());
    b.StartClean();
    ChooseMode(b, BackgroundMode::Solid);
    EXPECT_TRUE(b.card.Picture.isNull());
    EXPECT_EQ(b.card.BackColor, 0x00FF00u);
    EXPECT_TRUE(b.colors().colourTargets[2]->isChecked());
    EXPECT_FALSE(b.S.DocumentSaved);
}

TEST(BackgroundPanel, GradientSurvivesZoom) {
    StylingBench b;
    ChooseMode(b, BackgroundMode::Preset);
    const QImage before = b.card.Picture;
    b.card.ZoomIn_Click();
    EXPECT_EQ(b.card.Picture.size(), Units::PixelSizeOf(b.card.Width, b.card.Height));
    b.card.ActualSize_Click();
    EXPECT_EQ(b.card.Picture.size(), before.size());
    EXPECT_EQ(Pixel(b.card.Picture, 0, 10), Pixel(before, 0, 10));
}

// Painted on a zoomed card, a pattern is kept at the card's own size like every background, so
// saving or editing it resamples nothing; the card shows it at the zoomed size.
TEST(BackgroundPanel, PatternsOnAZoomedCardAreKeptAtTheCardsOwnSize) {
    struct Case { const char* what; std::function<void(StylingBench&)> paint; };
    const Case kCases[] = {
        {"two colours", [](StylingBench& b) { ChooseMode(b, BackgroundMode::TwoColor); }},
        {"preset", [](StylingBench& b) { ChooseMode(b, BackgroundMode::Preset); }},
        {"dots", [](StylingBench& b) {
             ChooseMode(b, BackgroundMode::Multicolor);
             b.StartClean();
             Runtime::Rnd::Seed(5);
             Panel(b).GenerateDotBackground(DotPatternMode::RandomDotSize);
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        StylingBench b;
        b.card.ZoomIn_Click();
        b.StartClean();
        c.paint(b);
        EXPECT_EQ(b.card.OriginalPicture.size(), b.card.UnzoomedPixelSize());
        EXPECT_EQ(b.card.StoredBackground(), b.card.OriginalPicture);
        EXPECT_EQ(b.card.Picture.size(), Units::PixelSizeOf(b.card.Width, b.card.Height));
        EXPECT_FALSE(b.S.DocumentSaved);
        EXPECT_EQ(b.undoSteps, 0);
    }
}

TEST(DotBackground, FixedSeedGivesTheSamePicture) {
    DotSettings a, c;
    Runtime::Rnd::Seed(7);
    const DotResult first = GenerateDots(QSize(120, 80), DotPatternMode::Mixed, a);
    Runtime::Rnd::Seed(7);
    const DotResult second = GenerateDots(QSize(120, 80), DotPatternMode::Mixed, c);
    EXPECT_EQ(first.Picture, second.Picture);
    EXPECT_EQ(a.Strength, c.Strength);
    EXPECT_GE(first.Count, 5);
    EXPECT_LE(first.Count, 14);
    EXPECT_GE(a.Strength, 55);
    EXPECT_LE(a.Strength, 254);
    EXPECT_GE(a.CellSize, 3);
    EXPECT_LE(a.CellSize, 7);
    EXPECT_EQ(first.Unit, 14);  // a tenth of the diagonal 144.2
    for (int i = 1; i <= first.Count; ++i) {
        EXPECT_LT(first.Seeds[size_t(i)].X, 120);
        EXPECT_LT(first.Seeds[size_t(i)].Y, 80);
    }
}

TEST(DotBackground, ChannelsAndStyles) {
    // Random colours leave the sliders alone.
    DotSettings st;
    st.Strength = 300;
    st.CellSize = 1;
    Runtime::Rnd::Seed(11);
    const DotResult r = GenerateDots(QSize(60, 40), DotPatternMode::RandomColors, st);
    EXPECT_EQ(st.Strength, 300);
    EXPECT_EQ(st.CellSize, 1);
    bool has[4] = {};
    for (int i = 1; i <= r.Count; ++i) has[r.Seeds[size_t(i)].Channel] = true;
    const QRgb far = r.Picture.pixel(30, 20);
    if (!has[1]) { EXPECT_EQ(qRed(far), 0); }
    if (!has[2]) { EXPECT_EQ(qGreen(far), 0); }
    if (!has[3]) { EXPECT_EQ(qBlue(far), 0); }
    // Next to a seed its channel saturates.
    const DotSeed& s = r.Seeds[1];
    const QRgb near = r.Picture.pixel(std::clamp<int>(s.X + 1, 1, 59), std::clamp<int>(s.Y, 1, 39));
    const int channel[4] = {0, qRed(near), qGreen(near), qBlue(near)};
    EXPECT_EQ(channel[s.Channel], 255);

    // Round dots leave white between them; squares cover the card.
    DotSettings round, square;
    round.CellSize = square.CellSize = 8;
    round.Style = 1;
    Runtime::Rnd::Seed(3);
    const QImage dots = GenerateDots(QSize(64, 64), DotPatternMode::RandomColors, round).Picture;
    Runtime::Rnd::Seed(3);
    const QImage squares = GenerateDots(QSize(64, 64), DotPatternMode::RandomColors, square).Picture;
    EXPECT_EQ(dots.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);  // between the dots at 1 and 9
    EXPECT_NE(squares.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(DotBackground, CommandInstallsThePicture) {
    StylingBench b;
    BackgroundPanel& p = Panel(b);
    ChooseMode(b, BackgroundMode::Multicolor);
    EXPECT_EQ(p.dotStrengthLabel->text(), QStringLiteral("彩点大小:"));  // the value was already 150
    EXPECT_EQ(p.Dots.Style, 2);
    b.StartClean();
    Runtime::Rnd::Seed(5);
    p.GenerateDotBackground(DotPatternMode::RandomDotSize);
    EXPECT_EQ(b.card.Picture.size(), Units::PixelSizeOf(b.card.Width, b.card.Height));
    EXPECT_FALSE(b.S.DocumentSaved);
    EXPECT_EQ(b.undoSteps, 0);
    EXPECT_TRUE(p.dotStrengthLabel->text().startsWith(QStringLiteral("彩点大小:  ")));
    EXPECT_TRUE(p.dotStrengthSlider->isEnabled());
}

TEST(BackgroundPicture, TilePositionsOfAHundredPixelPicture) {
    const std::vector<QRectF> tiles = CardSurface::BackgroundTiles(5103, 3062, QSize(100, 100));
    const std::vector<QRectF> expected = {{0, 0, 2646, 2646}, {0, 2636, 2646, 2646}, {2636, 0, 2646, 2646},
                                          {2636, 2636, 2646, 2646}};
    EXPECT_EQ(tiles, expected);
    // A one-pixel picture is 26 twips, so it steps by 16: more than a pixel, never zero.
    const std::vector<QRectF> tiny = CardSurface::BackgroundTiles(150, 15, QSize(1, 1));
    ASSERT_EQ(tiny.size(), 10u);
    EXPECT_EQ(tiny[1], QRectF(16, 0, 26, 26));
    EXPECT_TRUE(CardSurface::BackgroundTiles(150, 15, QSize(0, 0)).empty());
}

TEST(BackgroundPicture, FromFileStretchedOrTiledAndUnreadableFiles) {
    TestEnv env;
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 0));
    picture.setPixelColor(99, 99, QColor(255, 0, 0));
    const QString good = env.tempPath(QStringLiteral("bg.bmp"));
    ASSERT_TRUE(picture.save(good));
    const QString bad = env.tempPath(QStringLiteral("bad.jpg"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    struct Case { QString path; bool cancel; MsgResult answer; const char* what; };
    const Case kCases[] = {
        {good, false, MsgResult::No, "stretched"},
        {good, false, MsgResult::Yes, "tiled"},
        {bad, false, MsgResult::OK, "unreadable"},
        {QString(), true, MsgResult::OK, "cancelled"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        StylingBench b;
        b.StartClean();
        const size_t asked = env.asked().size();
        if (c.cancel) env.desktop.cancelDialog();
        else env.desktop.answerFile(c.path);
        env.answer({c.answer});
        Panel(b).BackgroundFromFile();
        EXPECT_EQ(env.desktop.dialogs.back().title, QStringLiteral("打开背景图片文件..."));
        EXPECT_TRUE(env.desktop.dialogs.back().initDir.endsWith(QStringLiteral("bj")));
        if (c.cancel || c.path == bad) {
            EXPECT_TRUE(b.card.Picture.isNull());
            EXPECT_TRUE(b.S.DocumentSaved);
            EXPECT_EQ(env.asked().size(), asked + (c.cancel ? 0 : 1));
            if (!c.cancel) { EXPECT_TRUE(env.asked().back().text.contains(QStringLiteral("无法读取"))); }
            env.answer({});
            continue;
        }
        ASSERT_EQ(env.asked().size(), asked + 1);
        EXPECT_EQ(env.asked().back().title, QStringLiteral("询问"));
        EXPECT_EQ(b.card.Picture.size(), Units::PixelSizeOf(b.card.Width, b.card.Height));
        EXPECT_FALSE(b.S.DocumentSaved);
        EXPECT_EQ(b.undoSteps, 0);
        const QImage& pic = b.card.Picture;
        if (c.answer == MsgResult::Yes) {
            // A tile is 2646 twips (176.4 px): its red corner lies inside the card.
            EXPECT_EQ(pic.pixelColor(175, 175), QColor(255, 0, 0));
            EXPECT_EQ(pic.pixelColor(180, 180), QColor(0, 128, 0));  // the next tile begins at 175.7
        } else {
            EXPECT_EQ(pic.pixelColor(pic.width() - 1, pic.height() - 1).red() > 100, true);
            EXPECT_EQ(pic.pixelColor(175, 175), QColor(0, 128, 0));
        }
    }
}

TEST(BackgroundPicture, SearchAddress) {
    const QUrl url = BackgroundPanel::SearchWebBackgroundsUrl();
    EXPECT_EQ(url.path(), QStringLiteral("/i"));
    EXPECT_EQ(url.query(QUrl::FullyEncoded),
              QStringLiteral("tn=baiduimage&ct=201326592&cl=2&lm=-1&pv=&word=%B1%B3%BE%B0%CB%D8%B2%C4&z=0"));
}
