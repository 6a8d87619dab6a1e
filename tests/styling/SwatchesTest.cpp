#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <utility>
#include <vector>

#include "styling/StylingBench.h"

namespace {

using K = ElementKind;
using W = ColorSwatch;

void ChooseMode(StylingBench& b, BackgroundMode m) {
    b.styling->Background.modeOptions[size_t(m)]->setChecked(true);
    b.styling->Background.modeOption_Click();
}

}  // namespace

// Each click shows in the swatches the colours the card paints the clicked element with,
// whatever was clicked before, from the first click on (nothing clicked yet on an opened
// card: no current kind); and the clicks change nothing.
TEST(Swatches, ShowTheColoursOfTheElementClicked) {
    StylingBench b;
    b.text().autoSizeBox->setChecked(false);  // a press would otherwise fit the labels to their captions
    Element* red = b.Add(K::TextLabel, 300, 300, 900, 400);
    red->ForeColor = 0x0000FF;
    red->BackStyle = 1;  // opaque yellow, while "背景透明" stays ticked
    red->BackColor = 0x00FFFF;
    Element* picture = b.Add(K::Picture, 1500, 300, 600, 400);
    Element* block = b.Add(K::ColorBlock, 2400, 300, 600, 400);
    block->BackColor = 0x00C000;
    block->ForeColor = 0xFF00FF;
    Element* blue = b.Add(K::TextLabel, 3300, 300, 900, 400);
    blue->ForeColor = 0xFF0000;
    Element* shape = b.Add(K::Shape, 300, 1500, 1000, 500);
    shape->BorderColor = 0x8000FF;
    shape->BackStyle = 1;
    shape->BackColor = 0x80FF80;
    Element* line = b.Add(K::Line, 2000, 1500, 3000, 1500);
    line->BorderColor = 0x408000;
    ASSERT_EQ(b.S.CurrentKind, K::None);
    b.StartClean();

    struct Click {
        const char* what;
        Element* element;
        QPointF at;  // on the card, for lines and shapes
        std::vector<std::pair<ColorSwatch, OleColor>> shown;
    };
    const Click kClicks[] = {
        {"a label first", red, {}, {{W::TextColor, 0x0000FF}, {W::TextBackground, 0x00FFFF}}},
        {"a picture", picture, {}, {{W::TextColor, 0x0000FF}}},
        {"a label after a picture", blue, {}, {{W::TextColor, 0xFF0000}}},
        {"a colour block", block, {}, {{W::ColorBlock, 0x00C000}, {W::TextColor, 0xFF0000}}},
        {"a label after a colour block", red, {}, {{W::TextColor, 0x0000FF}, {W::TextBackground, 0x00FFFF}}},
        {"a shape", shape, {800, 1750}, {{W::BorderColor, 0x8000FF}, {W::FillColor, 0x80FF80}}},
        {"a line", line, {2500, 1500}, {{W::BorderColor, 0x408000}}},
        {"a label after a line", blue, {}, {{W::TextColor, 0xFF0000}}},
    };
    for (const Click& c : kClicks) {
        SCOPED_TRACE(c.what);
        if (c.at.isNull()) {
            b.card.ElementMouseDown(c.element->Ref(), 1, 0, 10, 10);
            b.card.ElementMouseUp(c.element->Ref(), 1, 0, 10, 10);
        } else {
            const float x = float(c.at.x()), y = float(c.at.y());
            b.card.picSection_MouseMove(0, 0, 0, x, y);
            b.card.picSection_MouseDown(0, 1, 0, x, y);
            b.card.picSection_MouseUp(0, 1, 0, x, y);
        }
        ASSERT_EQ(b.S.SelectedElement, c.element->Ref());
        for (const auto& [swatch, colour] : c.shown) EXPECT_EQ(b.colors().SwatchColor(swatch), colour) << int(swatch);
    }
    EXPECT_EQ(b.undoSteps, 0);
    EXPECT_TRUE(b.S.DocumentSaved);
    EXPECT_EQ(red->BackColor, 0x00FFFFu);
    EXPECT_EQ(shape->BackColor, 0x80FF80u);
}

// The two-colour background paints the gradient's own colours, and its two swatches show them.
TEST(Swatches, TwoColourBackgroundShowsTheGradientsColours) {
    StylingBench b;
    ChooseMode(b, BackgroundMode::TwoColor);
    const QImage& pic = b.card.Picture;
    ASSERT_FALSE(pic.isNull());
    // At angle 0 the start colour lies at the left edge, the end colour towards the right.
    EXPECT_EQ(b.colors().SwatchColor(W::GradientStart), 0xFF0000u);  // blue
    EXPECT_EQ(pic.pixel(0, pic.height() / 2) & 0xFFFFFF, Ole::ToQColor(0xFF0000).rgb() & 0xFFFFFF);
    EXPECT_EQ(b.colors().SwatchColor(W::GradientEnd), 0xFFFFFFu);
    EXPECT_EQ(b.colors().SwatchColor(W::GradientStart), b.S.Gradient.GradientStartColor);
    EXPECT_EQ(b.colors().SwatchColor(W::GradientEnd), b.S.Gradient.GradientEndColor);
}
