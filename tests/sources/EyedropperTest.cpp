#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <functional>

#include "sources/PauseSeconds.h"
#include "sources/ScreenColorPicker.h"
#include "styling/ColorControls.h"
#include "styling/StylingBench.h"
#include "support/TestEnv.h"

namespace {

constexpr OleColor kScreenColour = 0x2080C0;  // the pixel at (300, 200) of the screen
using T = ColorTarget;

// A card with the styling panels, a designer window to minimise and bring back, and a
// 1024 x 768 screen that is white but for one pixel.
struct EyedropperBench : StylingBench {
    TestEnv env;
    QWidget designer;

    EyedropperBench() {
        env.desktop.screenSize = {1024, 768};
        env.desktop.screen = QImage(1024, 768, QImage::Format_RGB32);
        env.desktop.screen.fill(Qt::white);
        env.desktop.screen.setPixelColor(300, 200, Ole::ToQColor(kScreenColour));
        designer.show();
    }
    ~EyedropperBench() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The option of the target's panel checked, and the eyedropper icon of that panel clicked.
    QPointer<ScreenColorPicker> Open(T target) {
        ColorPanels& c = colors();
        PaletteSlot slot = PaletteSlot::Text;
        switch (target) {
            case T::TextColor: c.colourTargets[0]->setChecked(true); break;
            case T::TextBackground: c.colourTargets[1]->setChecked(true); break;
            case T::ColorBlock: slot = PaletteSlot::ColorBlock; break;
            case T::BorderColor: slot = PaletteSlot::Shape, c.lineOrFill[0]->setChecked(true); break;
            case T::FillColor: slot = PaletteSlot::Shape, c.lineOrFill[1]->setChecked(true); break;
            case T::CardBackground: slot = PaletteSlot::Background, c.colourTargets[2]->setChecked(true); break;
            case T::GradientStart: slot = PaletteSlot::Background, c.colourTargets[3]->setChecked(true); break;
            case T::GradientEnd: slot = PaletteSlot::Background, c.colourTargets[4]->setChecked(true); break;
        }
        return Eyedropper::OpenPicker(c, &designer, slot);
    }
    bool DesignerMaximised() const { return designer.windowState() & Qt::WindowMaximized; }
};

}  // namespace

TEST(Eyedropper, TheIconRecordsTheTargetOfItsPanelsCheckedOption) {
    struct Case {
        PaletteSlot slot;
        int checked;  // index into the panel's options; -1: none checked
        T expect;
    };
    // The text options are Option2(0..1), the background's Option2(2..4), the shape's Option4(0..1).
    const Case kCases[] = {
        {PaletteSlot::Background, 2, T::CardBackground}, {PaletteSlot::Background, 3, T::GradientStart},
        {PaletteSlot::Background, 4, T::GradientEnd},    {PaletteSlot::Background, -1, T::BorderColor},
        {PaletteSlot::ColorBlock, -1, T::ColorBlock},    {PaletteSlot::Text, 0, T::TextColor},
        {PaletteSlot::Text, 1, T::TextBackground},       {PaletteSlot::Shape, 0, T::BorderColor},
        {PaletteSlot::Shape, 1, T::FillColor},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << int(c.slot) << "/" << c.checked);
        StylingBench b;
        ColorPanels& colors = b.colors();
        colors.EyedropperTarget = T::BorderColor;  // what the previous pick left
        std::vector<QRadioButton*> options = c.slot == PaletteSlot::Shape ? std::vector<QRadioButton*>(colors.lineOrFill.begin(), colors.lineOrFill.end())
                                                                          : std::vector<QRadioButton*>(colors.colourTargets.begin(), colors.colourTargets.end());
        for (QRadioButton* o : options) {
            o->setAutoExclusive(false);
            o->setChecked(false);
        }
        if (c.checked >= 0) options[size_t(c.checked)]->setChecked(true);
        colors.colourTargets[1]->setEnabled(false);  // "底色" disabled still names its target
        colors.TakeEyedropperTarget(c.slot);
        EXPECT_EQ(colors.EyedropperTarget, c.expect);
    }
}

TEST(Eyedropper, APickAppliesTheScreenPixelToTheTarget) {
    struct Case {
        const char* name;
        T target;
        ElementKind selected;
        bool disableTextBackground;
        std::function<void(EyedropperBench&, Element&)> expect;
    };
    const Case kCases[] = {
        {"背景: the card colour", T::CardBackground, ElementKind::TextLabel, false,
         [](EyedropperBench& b, Element&) {
             EXPECT_EQ(b.card.BackColor, kScreenColour);
             EXPECT_EQ(b.colors().SwatchColor(ColorSwatch::CardBackground), kScreenColour);
             EXPECT_EQ(b.undoSteps, 0) << "the card background keeps no undo step";
         }},
        {"开始: the gradient's start, redrawn", T::GradientStart, ElementKind::TextLabel, false,
         [](EyedropperBench& b, Element&) {
             EXPECT_EQ(b.S.Gradient.GradientStartColor, kScreenColour);
             EXPECT_EQ(b.colors().SwatchColor(ColorSwatch::GradientStart), kScreenColour);
             ASSERT_FALSE(b.card.Picture.isNull()) << "the gradient is drawn as the card's picture";
         }},
        {"文本 of the selected label", T::TextColor, ElementKind::TextLabel, false,
         [](EyedropperBench& b, Element& e) {
             EXPECT_EQ(e.ForeColor, kScreenColour);
             EXPECT_EQ(b.S.DefaultForeColor, kScreenColour);
             EXPECT_EQ(b.undoSteps, 1);
         }},
        {"填充色 on a line: the step first, nothing filled", T::FillColor, ElementKind::Line, false,
         [](EyedropperBench& b, Element& e) {
             EXPECT_NE(e.BackColor, kScreenColour);
             EXPECT_EQ(b.undoSteps, 1) << "the pick records its step before looking at the kind";
         }},
        {"底色 while disabled: only the mark", T::TextBackground, ElementKind::TextLabel, true,
         [](EyedropperBench& b, Element& e) {
             EXPECT_NE(e.BackColor, kScreenColour);
             EXPECT_NE(b.S.DefaultBackColor, kScreenColour);
             EXPECT_NE(b.colors().ShapeColor[size_t(PaletteSlot::Text)]->Color(), kScreenColour);
             EXPECT_EQ(b.undoSteps, 0);
             EXPECT_TRUE(b.S.DocumentSaved);
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EyedropperBench b;
        Element* e = b.Add(c.selected);
        b.SelectSingle(e);
        b.colors().colourTargets[1]->setEnabled(!c.disableTextBackground);
        b.StartClean();

        QPointer<ScreenColorPicker> picker = b.Open(c.target);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->Picture().size(), QSize(1024, 768)) << "the photograph has the screen's pixel size";
        EXPECT_TRUE(picker->isVisible());
        EXPECT_TRUE(b.designer.windowState() & Qt::WindowMinimized);
        EXPECT_EQ(picker->cursor().pixmap().size(), QSize(32, 32));
        EXPECT_EQ(picker->cursor().hotSpot(), QPoint(16, 16));

        picker->screenShot_MouseDown(1, 0, 300, 200);

        EXPECT_EQ(b.colors().PickedColor, kScreenColour);
        const int panel = int(c.target) / 10 - 1;
        EXPECT_EQ(b.colors().eyedropperMarks[size_t(panel)]->Color(), kScreenColour) << "the panel's eyedropper mark";
        if (!c.disableTextBackground) {
            EXPECT_FALSE(b.S.DocumentSaved) << "every pick marks the card changed";
            const PaletteSlot slot = b.colors().ChosenTarget(PaletteSlot::Background) == c.target ? PaletteSlot::Background
                                     : panel == 2                                                ? PaletteSlot::Text
                                                                                                 : PaletteSlot::Shape;
            EXPECT_EQ(b.colors().ShapeColor[size_t(slot)]->Color(), kScreenColour) << "the palette's indicator";
        }
        c.expect(b, *e);
        EXPECT_TRUE(b.DesignerMaximised());
        EXPECT_FALSE(picker && picker->isVisible());
    }
}

TEST(Eyedropper, EscapeTakesNothing) {
    EyedropperBench b;
    Element* e = b.Add(ElementKind::Shape);
    b.SelectSingle(e);
    b.StartClean();
    const DesignerState before = b.S;
    const OleColor back = b.card.BackColor, fill = e->BackColor;
    std::vector<OleColor> marks;
    for (ColorBox* box : b.colors().eyedropperMarks) marks.push_back(box->Color());
    for (ColorBox* box : b.colors().swatches) marks.push_back(box->Color());
    for (ColorBox* box : b.colors().ShapeColor) marks.push_back(box->Color());

    QPointer<ScreenColorPicker> picker = b.Open(T::FillColor);
    ASSERT_TRUE(picker);
    picker->Form_KeyDown(27, 0);

    EXPECT_EQ(b.card.BackColor, back);
    EXPECT_EQ(e->BackColor, fill);
    EXPECT_EQ(b.S.DefaultBackColor, before.DefaultBackColor);
    EXPECT_EQ(b.S.Gradient.GradientStartColor, before.Gradient.GradientStartColor);
    std::vector<OleColor> after;
    for (ColorBox* box : b.colors().eyedropperMarks) after.push_back(box->Color());
    for (ColorBox* box : b.colors().swatches) after.push_back(box->Color());
    for (ColorBox* box : b.colors().ShapeColor) after.push_back(box->Color());
    EXPECT_EQ(after, marks);
    EXPECT_EQ(b.undoSteps, 0);
    EXPECT_TRUE(b.S.DocumentSaved);
    EXPECT_TRUE(b.DesignerMaximised());
    EXPECT_FALSE(picker && picker->isVisible());
}

TEST(Eyedropper, AScreenThatCannotBeReadIsSaidAndTheDesignerComesBack) {
    EyedropperBench b;
    b.env.desktop.screenReadable = false;
    b.StartClean();
    EXPECT_EQ(b.Open(T::CardBackground), nullptr);
    EXPECT_EQ(b.env.askedTexts(), QStringList{QStringLiteral("无法读取屏幕图像,屏幕取色器在此桌面上不可用.")});
    EXPECT_TRUE(b.DesignerMaximised());
    EXPECT_TRUE(b.S.DocumentSaved);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<ScreenColorPicker*>(w), nullptr);
}

TEST(Eyedropper, APauseEndsOnTimeOrWhenTheDayTurns) {
    struct Case {
        double start, seconds, now;
        bool over;
    };
    const Case kCases[] = {
        {100, 0.2, 100.1, false}, {100, 0.2, 100.2, true},       {86394.9, 0.2, 86395.0, false},
        {86394.9, 0.2, 86395.05, true}, {86399.9, 0.2, 0, true}, {86399.9, 0.2, 0.05, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.seconds << " at " << c.now);
        EXPECT_EQ(PauseOver(c.start, c.seconds, c.now), c.over);
    }
}
