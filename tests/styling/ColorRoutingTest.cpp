#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "controls/CommonDialogs.h"
#include "platform/Settings.h"
#include "styling/PaletteImages.h"
#include "support/TestEnv.h"
#include "styling/ColorControls.h"
#include "styling/StylingBench.h"

namespace {

constexpr OleColor kPicked = 0x3366CC;
using K = ElementKind;

// Presses a palette whose every pixel is kPicked, with the option that leads to the target.
void Press(StylingBench& b, ColorTarget target) {
    ColorPanels& c = b.colors();
    PaletteSlot slot = PaletteSlot::Text;
    switch (target) {
        case ColorTarget::TextColor: c.colourTargets[0]->setChecked(true); break;
        case ColorTarget::TextBackground: c.colourTargets[1]->setChecked(true); break;
        case ColorTarget::ColorBlock: slot = PaletteSlot::ColorBlock; break;
        case ColorTarget::BorderColor: slot = PaletteSlot::Shape; c.lineOrFill[0]->setChecked(true); break;
        case ColorTarget::FillColor: slot = PaletteSlot::Shape; c.lineOrFill[1]->setChecked(true); break;
        case ColorTarget::CardBackground: slot = PaletteSlot::Background; c.colourTargets[2]->setChecked(true); break;
        case ColorTarget::GradientStart: slot = PaletteSlot::Background; c.colourTargets[3]->setChecked(true); break;
        case ColorTarget::GradientEnd: slot = PaletteSlot::Background; c.colourTargets[4]->setChecked(true); break;
    }
    QImage plain(123, 93, QImage::Format_RGB888);
    plain.fill(Ole::ToQColor(kPicked));
    c.ColorPicker[size_t(slot)]->SetPicture(plain);
    c.ColorPicker_MouseDown(slot, 10, 10);
    EXPECT_EQ(c.ShapeColor[size_t(slot)]->Color(), kPicked) << "the indicator takes the colour first";
}

bool TookColour(ColorTarget t, const Element& e) {
    switch (t) {
        case ColorTarget::TextColor: return e.ForeColor == kPicked;
        case ColorTarget::TextBackground:
        case ColorTarget::FillColor: return e.BackStyle == 1 && e.BackColor == kPicked;
        case ColorTarget::ColorBlock: return e.BackColor == kPicked;
        case ColorTarget::BorderColor: return e.BorderColor == kPicked;
        default: return false;
    }
}

enum class Sel { Nothing, Single, Group };
struct RouteCase {
    const char* name;
    ColorTarget target;
    Sel selection;
    std::vector<K> kinds;
    bool insideTransparent;
    std::vector<bool> changed;
    int undoSteps;
};

}  // namespace

TEST(ColorRouting, TargetBySelectionKind) {
    using T = ColorTarget;
    const RouteCase kCases[] = {
        {"text colour, one label", T::TextColor, Sel::Single, {K::TextLabel}, false, {true}, 1},
        {"text colour, a symbol field", T::TextColor, Sel::Single, {K::SymbolField}, false, {true}, 1},
        {"text colour, a line", T::TextColor, Sel::Single, {K::Line}, false, {false}, 0},
        {"text colour, nothing", T::TextColor, Sel::Nothing, {K::TextLabel}, false, {false}, 0},
        {"text colour, group", T::TextColor, Sel::Group, {K::TextLabel, K::Shape, K::ColorBlock}, false,
         {true, false, true}, 1},
        {"text background, one label", T::TextBackground, Sel::Single, {K::TextLabel}, false, {true}, 1},
        {"text background, a picture", T::TextBackground, Sel::Single, {K::Picture}, false, {false}, 0},
        {"colour block, one block", T::ColorBlock, Sel::Single, {K::ColorBlock}, false, {true}, 1},
        {"colour block, a label", T::ColorBlock, Sel::Single, {K::TextLabel}, false, {false}, 0},
        {"colour block, group", T::ColorBlock, Sel::Group, {K::TextLabel, K::ColorBlock}, false, {false, true}, 1},
        {"border, group", T::BorderColor, Sel::Group, {K::TextLabel, K::Shape, K::Line}, false, {false, true, true}, 1},
        {"border, a label", T::BorderColor, Sel::Single, {K::TextLabel}, false, {false}, 0},
        {"fill, one shape", T::FillColor, Sel::Single, {K::Shape}, false, {true}, 1},
        {"fill, one label", T::FillColor, Sel::Single, {K::TextLabel}, false, {true}, 1},
        {"fill, a line", T::FillColor, Sel::Single, {K::Line}, false, {false}, 0},
        {"fill, inside transparent, one shape", T::FillColor, Sel::Single, {K::Shape}, true, {false}, 0},
        {"fill, inside transparent, group", T::FillColor, Sel::Group, {K::Shape, K::Shape}, true, {false, false}, 1},
        {"card background, one label", T::CardBackground, Sel::Single, {K::TextLabel}, false, {false}, 0},
    };
    for (const RouteCase& c : kCases) {
        SCOPED_TRACE(c.name);
        StylingBench b;
        std::vector<Element*> elements;
        for (K k : c.kinds) elements.push_back(b.Add(k));
        if (c.selection == Sel::Single) b.SelectSingle(elements.front());
        if (c.selection == Sel::Group) b.SelectGroup(elements);
        b.colors().transparentInsideBox->setChecked(c.insideTransparent);
        const DesignerState before = b.S;
        b.StartClean();

        Press(b, c.target);

        for (size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(TookColour(c.target, *elements[i]), c.changed[i]) << i;
        EXPECT_EQ(b.undoSteps, c.undoSteps);
        EXPECT_FALSE(b.S.DocumentSaved) << "a palette press always marks the card";
        const bool any = std::find(c.changed.begin(), c.changed.end(), true) != c.changed.end();
        switch (c.target) {
            case T::TextColor:
                EXPECT_EQ(b.S.DefaultForeColor, any ? kPicked : before.DefaultForeColor);
                break;
            case T::TextBackground:
            case T::FillColor:
                // written first, whatever is selected
                EXPECT_EQ(b.S.DefaultBackColor, kPicked);
                EXPECT_EQ(b.S.DefaultShapeBackStyle, 1);
                break;
            case T::BorderColor: EXPECT_EQ(b.S.DefaultBorderColor, kPicked); break;
            default:
                EXPECT_EQ(b.S.DefaultBackColor, before.DefaultBackColor);
                EXPECT_EQ(b.S.DefaultForeColor, before.DefaultForeColor);
                break;
        }
    }
}

TEST(ColorRouting, BorderColourGivesAnOutlineToAShapeWithout) {
    StylingBench b;
    Element* shape = b.Add(K::Shape);
    shape->BorderStyle = 0;
    b.SelectSingle(shape);
    Press(b, ColorTarget::BorderColor);
    EXPECT_EQ(shape->BorderStyle, 1);
    EXPECT_EQ(b.colors().SwatchColor(ColorSwatch::BorderColor), kPicked);
}

TEST(ColorRouting, CardBackgroundAndGuides) {
    StylingBench b;
    b.card.Picture = QImage(10, 10, QImage::Format_RGB32);
    Press(b, ColorTarget::CardBackground);
    EXPECT_EQ(b.card.BackColor, kPicked);
    EXPECT_TRUE(b.card.Picture.isNull());
    EXPECT_EQ(b.card.GuideColor[0], ysqf(int32_t(kPicked)));
    EXPECT_EQ(b.card.GuideColor[1], ysqf(int32_t(kPicked)));
    EXPECT_EQ(b.colors().SwatchColor(ColorSwatch::CardBackground), kPicked);
    EXPECT_EQ(b.undoSteps, 0) << "the history holds elements only";
}

TEST(ColorRouting, DisabledTextBackgroundOptionPicksNothing) {
    StylingBench b;
    Element* label = b.Add(K::TextLabel);
    b.SelectSingle(label);
    b.text().transparentBox->setChecked(true);
    b.text().transparentBox_Click();  // transparent: "底色" and its swatch are disabled
    b.StartClean();
    Press(b, ColorTarget::TextBackground);
    EXPECT_FALSE(b.colors().TargetOf(PaletteSlot::Text).has_value());
    EXPECT_EQ(label->BackStyle, 0);
    EXPECT_EQ(b.undoSteps, 0);
    EXPECT_FALSE(b.S.DocumentSaved);
}

namespace {
// Answers the colour dialog with a colour, or cancels it when there is none.
struct ColorDialogScript {
    TestEnv env;
    std::optional<OleColor> answer;
    void Arm() {
        if (answer) env.desktop.answerColor(*answer);
        else env.desktop.cancelDialog();
    }
    int asked() const { return int(env.desktop.dialogs.size()); }
};
}  // namespace

TEST(ColorSwatches, CancelChangesNothingButTheFillSwatchReappliesTheDefaults) {
    for (int s : {0, 1, 3, 4, 5}) {
        SCOPED_TRACE(s);
        StylingBench b;
        ColorDialogScript dialog;
        Element* label = b.Add(K::TextLabel);
        b.SelectSingle(label);
        const Element keep = *label;
        const OleColor cardColour = b.card.BackColor;
        b.StartClean();
        dialog.Arm();
        b.colors().swatch_Click(ColorSwatch(s));
        ASSERT_EQ(dialog.asked(), 1);
        EXPECT_EQ(dialog.env.desktop.dialogs[0].kind, DialogRequest::Kind::Color);
        EXPECT_EQ(label->ForeColor, keep.ForeColor);
        EXPECT_EQ(label->BackColor, keep.BackColor);
        EXPECT_EQ(label->BackStyle, keep.BackStyle);
        EXPECT_EQ(b.card.BackColor, cardColour);
        EXPECT_EQ(b.undoSteps, 0);
        EXPECT_TRUE(b.S.DocumentSaved);
    }
    StylingBench b;
    ColorDialogScript dialog;
    Element* shape = b.Add(K::Shape);
    shape->BackStyle = 0;
    b.SelectSingle(shape);
    b.colors().lineOrFill[0]->setChecked(true);
    b.StartClean();
    dialog.Arm();
    b.colors().swatch_Click(ColorSwatch::FillColor);
    EXPECT_EQ(shape->BackStyle, 1);
    EXPECT_EQ(shape->BackColor, b.S.DefaultBackColor);
    EXPECT_EQ(b.undoSteps, 1);
    EXPECT_FALSE(b.S.DocumentSaved);
    EXPECT_TRUE(b.colors().lineOrFill[1]->isChecked());
}

TEST(ColorSwatches, ChosenColours) {
    {
        // A group keeps the text swatch: its members may differ.
        StylingBench b;
        ColorDialogScript dialog;
        dialog.answer = kPicked;
        Element* a = b.Add(K::TextLabel);
        Element* line = b.Add(K::Line);
        b.SelectGroup({a, line});
        dialog.Arm();
        b.colors().swatch_Click(ColorSwatch::TextColor);
        EXPECT_EQ(a->ForeColor, kPicked);
        EXPECT_EQ(b.S.DefaultForeColor, kPicked);
        EXPECT_EQ(b.colors().SwatchColor(ColorSwatch::TextColor), 0u);
        EXPECT_EQ(b.undoSteps, 1);
    }
    {
        // The text background swatch takes one step per label member.
        StylingBench b;
        ColorDialogScript dialog;
        dialog.answer = kPicked;
        Element* a = b.Add(K::TextLabel);
        Element* f = b.Add(K::SymbolField);
        Element* s = b.Add(K::Shape);
        b.SelectGroup({a, f, s});
        dialog.Arm();
        b.colors().swatch_Click(ColorSwatch::TextBackground);
        EXPECT_TRUE(TookColour(ColorTarget::TextBackground, *a));
        EXPECT_TRUE(TookColour(ColorTarget::TextBackground, *f));
        EXPECT_EQ(b.undoSteps, 2);
    }
    {
        // Nothing selected: the border swatch changes the sample and the default and picks its option.
        StylingBench b;
        ColorDialogScript dialog;
        dialog.answer = kPicked;
        b.colors().lineOrFill[1]->setChecked(true);
        dialog.Arm();
        b.colors().swatch_Click(ColorSwatch::BorderColor);
        EXPECT_EQ(b.S.DefaultBorderColor, kPicked);
        EXPECT_EQ(b.colors().SwatchColor(ColorSwatch::BorderColor), 0u);
        EXPECT_TRUE(b.colors().lineOrFill[0]->isChecked());
        EXPECT_EQ(b.colors().borderSample->BorderWidth, 2);
    }
}

TEST(Palettes, FiveSwitchesComeBackAndEachIsStored) {
    TestEnv env;
    StylingBench b;
    b.styling->Form_Load(1);
    const QImage first = b.colors().ColorPicker[0]->Picture();
    for (int i = 1; i <= 5; ++i) {
        b.colors().paletteSwitch_Click();
        const int expected = i % 5 + 1;
        EXPECT_EQ(b.colors().PaletteNumber, expected);
        EXPECT_EQ(Settings::GetSetting(QStringLiteral("tormel"), QStringLiteral("Options"), QStringLiteral("colorNO")),
                  QString::number(expected));
        for (PaletteBox* box : b.colors().ColorPicker) EXPECT_EQ(box->Picture(), PaletteImages::PalettePicture(expected));
    }
    EXPECT_EQ(b.colors().ColorPicker[3]->Picture(), first);
}

TEST(Palettes, AStoredNumberOutsideTheRangeKeepsTheFirstPalette) {
    StylingBench b;
    b.styling->Form_Load(0);
    EXPECT_EQ(b.colors().ColorPicker[2]->Picture(), PaletteImages::PalettePicture(1));
    b.colors().paletteSwitch_Click();
    EXPECT_EQ(b.colors().PaletteNumber, 1);
}
