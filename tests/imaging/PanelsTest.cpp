#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <set>

#include "EditorFixture.h"
#include "PictureHelpers.h"
#include "controls/ShapedButton.h"
#include "imaging/editor/EffectParameterPanel.h"
#include "imaging/editor/EchoPanel.h"
#include "imaging/editor/BlendPanel.h"
#include "imaging/editor/EffectPreviews.h"
#include "imaging/pipeline/EffectPanelTable.h"
#include "imaging/pipeline/PixelPipeline.h"
#include "platform/AppFolder.h"

TEST(ParameterPanelFrames, FirstShowingWritesTheValueLabelsOfTheActivationValues) {
    Editor e;
    e.OpenBackground();
    EffectParameterPanel* panel = e.w->ParameterWindow();
    panel->Form_Activate();
    struct Case { const char* array; int index; const char* text; };
    const Case cases[] = {
        {"HScroll1", 0, "000%"}, {"HScroll5", 0, "0.2"}, {"HScroll9", 3, "0.5"}, {"HScroll12", 1, "01.0"},
        {"HScroll10", 0, "08"},  {"HScroll14", 6, "03"}, {"HScroll4", 6, "20"},  {"HScroll8", 2, "020"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(panel->ValueLabel(c.array, c.index)->text(), QString::fromUtf8(c.text)) << c.array << c.index;
    panel->Slider("HScroll1", 0)->setValue(-50);
    EXPECT_EQ(panel->ValueLabel("HScroll1", 0)->text(), QStringLiteral("-050%"));
}

TEST(ParameterPanelFrames, ColoursPersistAndSwapRedrawsTheStrip) {
    Editor e;
    e.OpenBackground();
    EffectParameterPanel* panel = e.w->ParameterWindow();
    e.env.desktop.answerColor(0x00FFFFFF);
    panel->ChooseColour("SColor", 4);
    e.env.desktop.cancelDialog();
    panel->ChooseColour("Ficolor", 4);  // cancelled: nothing changes
    panel->SetColour("Ficolor", 4, 0);
    panel->DrawGradientStrip(4);
    panel->Form_Activate();
    EXPECT_EQ(panel->Colour("SColor", 4), 0x00FFFFFFu);
    const QImage strip = panel->Strip(4);
    ASSERT_EQ(strip.width(), 71);
    EXPECT_EQ(strip.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(strip.pixel(70, 0), qRgb(251, 251, 251));
    panel->swapColours_Click(4);
    EXPECT_EQ(panel->Strip(4).pixel(0, 0), qRgb(255, 255, 255));
    panel->swapColours_Click(4);
    EXPECT_EQ(panel->Strip(4), strip);
}

TEST(EchoPanel, ValuesAreSetOnceAndKeptBetweenShowings) {
    Editor e;
    e.OpenBackground();
    EchoPanel* panel = e.w->EchoWindow();
    EXPECT_EQ(panel->ValueLabel(0)->text(), QStringLiteral("05"));
    EXPECT_EQ(panel->ValueLabel(1)->text(), QStringLiteral("10%"));
    EXPECT_EQ(panel->ValueLabel(2)->text(), QStringLiteral("00"));
    panel->VScroll(2)->setValue(-1);
    EXPECT_EQ(panel->ValueLabel(2)->text(), QStringLiteral("-001"));
    panel->VScroll(0)->setValue(20);
    panel->Form_Activate();
    EXPECT_EQ(panel->VScroll(0)->value(), 20);
    EXPECT_FALSE(panel->CommandButton(2)->isEnabled());
    panel->CommandButton_Click(1);
    EXPECT_EQ(e.w->State.UndoCount, 0);
}

TEST(BlendPanel, ThumbnailFitsItsBox) {
    struct Case { int w, h, tw, th; double x, y; };
    const Case cases[] = {
        {320, 200, 100, 62, 88, 229}, {110, 50, 99, 45, 88.5, 237.5}, {1024, 768, 100, 75, 88, 222.5},
        {100, 100, 100, 100, 88, 210}, {50, 30, 50, 30, 113, 245},
    };
    for (const Case& c : cases) {
        const ThumbnailFit fit = BlendPanel::FitThumbnail(int16_t(c.w), int16_t(c.h));
        EXPECT_EQ(fit.width, c.tw) << c.w << "x" << c.h;
        EXPECT_EQ(fit.height, c.th) << c.w << "x" << c.h;
        EXPECT_EQ(fit.topLeft, QPointF(c.x, c.y)) << c.w << "x" << c.h;
    }
}

TEST(BlendPanel, PatternModeBrowsesThePatternsFolderAndKeepsItAfterwards) {
    Editor e;
    e.OpenBackground();
    BlendPanel* panel = e.w->BlendWindow();
    EXPECT_EQ(panel->Folder(), QDir(AppFolder::File(QStringLiteral("bj"))).absolutePath());
    e.w->CurrentFillSource = 1;
    panel->Form_Activate();
    EXPECT_EQ(panel->Folder(), QDir(AppFolder::File(QStringLiteral("Patterns"))).absolutePath());
    ASSERT_GT(panel->PictureList()->count(), 0);
    EXPECT_TRUE(panel->CommandButton(0)->isEnabled());
    EXPECT_FALSE(panel->CommandButton(2)->isEnabled());
    EXPECT_EQ(panel->SliderValue(1)->text(), QStringLiteral("0.5"));
    EXPECT_TRUE(panel->SizeLabel()->text().startsWith(QStringLiteral("大小: ")));
    EXPECT_FALSE(panel->OtherPicture().isNull());
    e.w->CurrentFillSource = 0;
    panel->Form_Activate();
    EXPECT_EQ(panel->Folder(), QDir(AppFolder::File(QStringLiteral("Patterns"))).absolutePath());
    // A folder without pictures leaves preview off.
    panel->SetFolder(e.env.tempPath(QString()));
    EXPECT_FALSE(panel->CommandButton(0)->isEnabled());
    panel->CommandButton_Click(1);
}

// The frame of a code and its routine both follow the code's row: a slider, swatch or box the
// routine reads but the frame lacks would feed it a constant, one the frame shows but the
// routine ignores would do nothing.
TEST(ParameterPanelFrames, EachFrameShowsExactlyTheControlsItsRoutineReads) {
    Editor e;
    EffectParameterPanel* panel = e.w->ParameterWindow();
    const QRegularExpression swatch(QStringLiteral("^(Label9|Ficolor|SColor)\\(\\d+\\)$"));
    for (const EffectPanelEntry& row : EffectPanelTable) {
        SCOPED_TRACE(row.menuItem);
        std::set<QString> read;
        PanelControls c;
        c.Value = [&read](const char* a, int i) {
            read.insert(QStringLiteral("%1(%2)").arg(QLatin1String(a)).arg(i));
            return int16_t(1);
        };
        c.Colour = [&read](const char* a, int i) {
            read.insert(QStringLiteral("%1(%2)").arg(QLatin1String(a)).arg(i));
            return int32_t(0x808080);
        };
        c.Checked = [&read](const char* name) {
            read.insert(QString::fromLatin1(name));
            return false;
        };
        PixelPipeline P;
        P.SetPicture(FilledPicture(6, 4, 0x404040));
        P.SelectWholeImage();
        ASSERT_NE(PreviewOf(int(row.code)), nullptr);
        PreviewOf(int(row.code))(P, c);

        std::set<QString> shown;
        QFrame* frame = panel->Frame(int(row.code));
        for (QScrollBar* s : frame->findChildren<QScrollBar*>()) shown.insert(s->objectName());
        for (QCheckBox* b : frame->findChildren<QCheckBox*>()) shown.insert(b->objectName());
        for (QLabel* l : frame->findChildren<QLabel*>())
            if (swatch.match(l->objectName()).hasMatch()) shown.insert(l->objectName());
        EXPECT_EQ(shown, read);
    }
}
