#include "styling/ColorPanels.h"

#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <cmath>
#include <vector>

#include "card/CardSurface.h"
#include "controls/CommonDialogs.h"
#include "platform/Settings.h"
#include "platform/Units.h"
#include "styling/CardEdit.h"
#include "styling/ColorControls.h"
#include "styling/PanelLayout.h"
#include "styling/PaletteImages.h"

namespace {

template <typename... A> void Place(QWidget* w, A... a) { PlacePanel(w, float(a)...); }

bool IsLabel(const Element& e) { return IsLabelBased(e.Kind); }
bool IsColorBlock(const Element& e) { return e.Kind == ElementKind::ColorBlock; }
bool IsLineOrShape(const Element& e) { return e.Kind == ElementKind::Line || e.Kind == ElementKind::Shape; }
bool IsFillable(const Element& e) { return e.Kind == ElementKind::Shape || IsLabelBased(e.Kind); }

// "更多色板": two arrows pointing right.
QPixmap SwitchIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x50, 0xA0), 2));
    for (int x : {3, 8}) {
        p.drawLine(x, 4, x + 4, 8);
        p.drawLine(x + 4, 8, x, 12);
    }
    return pm;
}

// "屏幕取色器": a small pipette.
QPixmap EyedropperIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(3, 13, 10, 6);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QPointF(11.5, 4.5), 2.5, 2.5);
    return pm;
}

struct SwatchRow {
    const char* tip;
    OleColor start;
};
const SwatchRow kSwatches[ColorSwatchCount] = {
    {"设置标签文本前景颜色", 0x000000}, {"边线色", 0x000000},         {"填充色", 0xFFFFFF},
    {"设置背景颜色", 0xFFFFFF},         {"设置线条/色块颜色", 0xFFFFFF}, {"设置标签文本背景颜色", 0xFFFFFF},
    {"设置渐变开始颜色", 0xFFFFFF},     {"设置渐变终止颜色", 0xFFFFFF},
};

struct OptionRow {
    const char* caption;
    const char* tip;
};
const OptionRow kOption2[5] = {{"文本", "设置标签文本前景颜色"}, {"底色", "设置标签文本背景颜色"},
                               {"背景", "设置背景颜色"},         {"开始", "设置渐变开始颜色"},
                               {"结束", "设置渐变终止颜色"}};

// The rows of the background panel's options, where its eyedropper icon moves to.
constexpr float kBackgroundOptionTop[3] = {2730, 3120, 3480};

}  // namespace

ColorPanels::ColorPanels(CardSurface& card, const std::array<QWidget*, PropertyPanelCount>& panels, QObject* parent)
    : QObject(parent), Card(card) {
    Build(panels);
}

void ColorPanels::Build(const std::array<QWidget*, PropertyPanelCount>& panels) {
    QWidget* text = panels[size_t(PropertyPanel::Text)];
    QWidget* line = panels[size_t(PropertyPanel::LineShape)];
    QWidget* back = panels[size_t(PropertyPanel::Background)];
    QWidget* block = panels[size_t(PropertyPanel::ColorBlock)];
    // Palette slot -> its panel.
    const std::array<QWidget*, PaletteSlotCount> slotPanel{text, block, back, line};

    for (int i = 0; i < ColorSwatchCount; ++i) {
        QWidget* parent = i == 0 || i == 5 ? text : i == 1 || i == 2 ? line : i == 4 ? block : back;
        auto* box = new ColorBox(kSwatches[i].start, parent);
        box->setObjectName(QStringLiteral("Picture3(%1)").arg(i));
        box->setToolTip(QString::fromUtf8(kSwatches[i].tip));
        box->resize(PanelPx(375), PanelPx(255));
        connect(box, &ColorBox::clicked, this, [this, i] { swatch_Click(ColorSwatch(i)); });
        swatches[size_t(i)] = box;
    }
    const QImage first = PaletteImages::PalettePicture(1);
    for (int s = 0; s < PaletteSlotCount; ++s) {
        QWidget* parent = slotPanel[size_t(s)];
        auto* palette = new PaletteBox(parent);
        palette->setObjectName(QStringLiteral("ColorPicker(%1)").arg(s));
        palette->setAccessibleName(QStringLiteral("调色板"));
        palette->SetPicture(first);
        connect(palette, &PaletteBox::pressed, this, [this, s](int x, int y) { ColorPicker_MouseDown(PaletteSlot(s), x, y); });
        ColorPicker[size_t(s)] = palette;

        auto* indicator = new ColorBox(0x00FFFFFF, parent);
        indicator->setObjectName(QStringLiteral("ShapeColor(%1)").arg(s));
        if (s != int(PaletteSlot::ColorBlock)) indicator->setToolTip(QStringLiteral("颜色指示器"));
        indicator->setCursor(Qt::ArrowCursor);
        indicator->resize(PanelPx(600), PanelPx(300));
        ShapeColor[size_t(s)] = indicator;

        auto* more = new IconLabel(SwitchIcon(), parent);
        more->setToolTip(QStringLiteral("更多色板"));
        connect(more, &IconLabel::clicked, this, &ColorPanels::paletteSwitch_Click);
        auto* dropper = new IconLabel(EyedropperIcon(), parent);
        dropper->setToolTip(QStringLiteral("屏幕取色器"));
        connect(dropper, &IconLabel::clicked, this, [this, s] {
            if (EyedropperRequested) EyedropperRequested(PaletteSlot(s));
        });
        // The icons carry the indexes of their panels, not of the palette slots.
        const int icon = s == 0 ? 3 : s == 1 ? 1 : s == 2 ? 0 : 2;
        const int dropperIndex = s == 0 ? 2 : s == 1 ? 1 : s == 2 ? 0 : 3;
        more->setObjectName(QStringLiteral("Image1(%1)").arg(icon));
        dropper->setObjectName(QStringLiteral("Image2(%1)").arg(dropperIndex));
        paletteSwitches[size_t(icon)] = more;
        eyedroppers[size_t(dropperIndex)] = dropper;
        auto* mark = new ColorBox(0x00FFFFFF, parent);
        mark->setObjectName(QStringLiteral("Shape4(%1)").arg(dropperIndex));
        mark->setCursor(Qt::ArrowCursor);
        mark->resize(PanelPx(105), PanelPx(165));
        eyedropperMarks[size_t(dropperIndex)] = mark;
    }
    for (int i = 0; i < 5; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(kOption2[i].caption), i < 2 ? text : back);
        o->setObjectName(QStringLiteral("Option2(%1)").arg(i));
        o->setToolTip(QString::fromUtf8(kOption2[i].tip));
        o->adjustSize();
        connect(o, &QRadioButton::clicked, this, [this, i] { colourTarget_Click(i); });
        colourTargets[size_t(i)] = o;
    }
    colourTargets[0]->setChecked(true);
    colourTargets[2]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(i == 0 ? QStringLiteral("边线色") : QStringLiteral("填充色"), line);
        o->setObjectName(QStringLiteral("Option4(%1)").arg(i));
        o->setToolTip(o->text());
        o->adjustSize();
        connect(o, &QRadioButton::clicked, this, [this, i] { lineOrFill_Click(i); });
        lineOrFill[size_t(i)] = o;
    }
    lineOrFill[0]->setChecked(true);
    transparentInsideBox = new QCheckBox(QStringLiteral("内部透明"), line);
    transparentInsideBox->setObjectName(QStringLiteral("Check4"));
    transparentInsideBox->setToolTip(QStringLiteral("内部透明/不透明"));
    transparentInsideBox->adjustSize();
    borderSample = new SampleShape(line);
    borderSample->setObjectName(QStringLiteral("Shape1"));
    fillSample = new SampleShape(line);
    fillSample->setObjectName(QStringLiteral("Shape2"));
    fillSample->Border = false;

    // Text panel: the colour group below "标签颜色".
    Place(colourTargets[0], 120, 4080);
    Place(colourTargets[1], 930, 4080);
    Place(swatches[0], 1860, 4080);
    Place(swatches[5], 2400, 4080);
    Place(ColorPicker[0], 120, 4440);
    Place(ShapeColor[0], 2100, 4440);
    Place(paletteSwitches[3], 2100, 4860);
    Place(eyedroppers[2], 2100, 5280);
    Place(eyedropperMarks[2], 2460, 5280);

    // Line and shape panel.
    Place(transparentInsideBox, 120, 330);
    Place(lineOrFill[0], 120, 960);
    Place(lineOrFill[1], 1050, 960);
    Place(swatches[1], 2100, 960);
    Place(swatches[2], 2640, 960);
    Place(ColorPicker[3], 120, 1320);
    Place(ShapeColor[3], 2100, 1320);
    Place(borderSample, 2100, 1710, 600, 300);
    Place(fillSample, 2100, 2100, 600, 300);
    Place(paletteSwitches[2], 2100, 2490);
    Place(eyedroppers[3], 2460, 2490);
    Place(eyedropperMarks[3], 2820, 2490);

    // Background panel: the option rows the eyedropper icon follows, the palette below.
    for (int i = 0; i < 3; ++i) {
        Place(colourTargets[size_t(2 + i)], 120, kBackgroundOptionTop[i]);
        Place(swatches[size_t(i == 0 ? 3 : 5 + i)], 1050, kBackgroundOptionTop[i]);
    }
    Place(eyedroppers[0], 1560, kBackgroundOptionTop[0]);
    Place(eyedropperMarks[0], 1860, kBackgroundOptionTop[0] + 210);
    Place(ColorPicker[2], 120, 3900);
    Place(ShapeColor[2], 2100, 3900);
    Place(paletteSwitches[0], 2100, 4320);

    // Colour-block panel.
    Place(ColorPicker[1], 120, 600);
    Place(ShapeColor[1], 2100, 600);
    Place(swatches[4], 2100, 1020);
    Place(paletteSwitches[1], 2100, 1440);
    Place(eyedroppers[1], 2100, 1860);
    Place(eyedropperMarks[1], 2460, 1860);
}

void ColorPanels::LoadPalette(int16_t paletteNumber) {
    PaletteNumber = paletteNumber;
    // A number outside 1 .. 5 leaves the boxes with the first palette until the next switch.
    if (paletteNumber < 1 || paletteNumber > PaletteCount) return;
    const QImage picture = PaletteImages::PalettePicture(paletteNumber);
    for (PaletteBox* box : ColorPicker) box->SetPicture(picture);
}

OleColor ColorPanels::SwatchColor(ColorSwatch s) const { return swatches[size_t(s)]->Color(); }
void ColorPanels::SetSwatch(ColorSwatch s, OleColor c) { swatches[size_t(s)]->SetColor(c); }
bool ColorPanels::FillTransparent() const { return transparentInsideBox->isChecked(); }

std::optional<ColorTarget> ColorPanels::ChosenTarget(PaletteSlot slot) const {
    using T = ColorTarget;
    struct Choice {
        QRadioButton* option;
        T target;
    };
    std::vector<Choice> choices;
    switch (slot) {
        case PaletteSlot::Text: choices = {{colourTargets[0], T::TextColor}, {colourTargets[1], T::TextBackground}}; break;
        case PaletteSlot::ColorBlock: return T::ColorBlock;
        case PaletteSlot::Background:
            choices = {{colourTargets[2], T::CardBackground}, {colourTargets[3], T::GradientStart}, {colourTargets[4], T::GradientEnd}};
            break;
        case PaletteSlot::Shape: choices = {{lineOrFill[0], T::BorderColor}, {lineOrFill[1], T::FillColor}}; break;
    }
    for (const Choice& c : choices)
        if (c.option->isChecked()) return c.target;
    return std::nullopt;
}

std::optional<ColorTarget> ColorPanels::TargetOf(PaletteSlot slot) const {
    const std::optional<ColorTarget> chosen = ChosenTarget(slot);
    switch (slot) {
        case PaletteSlot::Text:
            if (chosen == ColorTarget::TextBackground && !colourTargets[1]->isEnabled()) return std::nullopt;
            return chosen;
        case PaletteSlot::Background: return chosen.value_or(ColorTarget::GradientEnd);
        case PaletteSlot::Shape: return chosen.value_or(ColorTarget::FillColor);
        case PaletteSlot::ColorBlock: return chosen;
    }
    return std::nullopt;
}

void ColorPanels::TakeEyedropperTarget(PaletteSlot slot) {
    if (const std::optional<ColorTarget> t = ChosenTarget(slot)) EyedropperTarget = t;
}

void ColorPanels::ApplyPickedColor(OleColor c) {
    PickedColor = c;
    if (!EyedropperTarget) return;
    const ColorTarget target = *EyedropperTarget;
    const int panel = int(target) / 10;  // 1 background, 2 colour block, 3 text, 4 line and shape
    if (panel < 1 || panel > 4) return;
    eyedropperMarks[size_t(panel - 1)]->SetColor(c);
    // A disabled "底色" takes nothing but the mark.
    if (target == ColorTarget::TextBackground && !colourTargets[1]->isEnabled()) return;
    constexpr PaletteSlot kSlotOfPanel[4] = {PaletteSlot::Background, PaletteSlot::ColorBlock, PaletteSlot::Text,
                                             PaletteSlot::Shape};
    ShapeColor[size_t(kSlotOfPanel[panel - 1])]->SetColor(c);
    // A pick for an element panel records the single selection's step before its kind is
    // looked at, so also when the element takes no colour.
    CardChange change(Card);  // a pick marks the card, whatever took the colour
    singleStepTaken_ = panel != 1 && CardEdit::Single(Card);
    if (singleStepTaken_) change.Record(UndoAction::Changed);
    ApplyColorTarget(target, c);
    singleStepTaken_ = false;
}

void ColorPanels::ApplyToSelection(const std::function<bool(const Element&)>& accepts,
                                   const std::function<void(Element&)>& change) {
    CardEdit::ApplyToSelection(Card, accepts, change, singleStepTaken_);
}

void ColorPanels::ColorPicker_MouseDown(PaletteSlot slot, int x, int y) {
    const OleColor c = PickedColorFromPixel(ColorPicker[size_t(slot)]->PixelAt(x, y));
    {
        CardChange change(Card);
        ShapeColor[size_t(slot)]->SetColor(c);
        if (const std::optional<ColorTarget> target = TargetOf(slot)) ApplyColorTarget(*target, c);
    }
    CardEdit::FocusCard(Card);
}

void ColorPanels::SetCardBackground(OleColor c) {
    Card.ClearBackground();
    Card.BackColor = c;
    const OleColor guide = ysqf(int32_t(c));
    Card.GuideColor = {guide, guide};
    SetSwatch(ColorSwatch::CardBackground, c);
}

void ColorPanels::SetGradientColor(ColorSwatch swatch, OleColor c) {
    (swatch == ColorSwatch::GradientStart ? Card.S.Gradient.GradientStartColor : Card.S.Gradient.GradientEndColor) = c;
    SetSwatch(swatch, c);
    Card.ClearBackground();
    if (RedrawGradient) RedrawGradient();
}

void ColorPanels::ApplyColorBlock(OleColor c) {
    auto change = [&](Element& e) {
        e.BackColor = c;
        SetSwatch(ColorSwatch::ColorBlock, c);
    };
    ApplyToSelection(IsColorBlock, change);
}

void ColorPanels::ApplyTextColor(OleColor c) {
    ApplyToSelection(IsLabel, [&](Element& e) {
        e.ForeColor = c;
        Card.S.DefaultForeColor = c;
        // A group leaves the swatch as it was: its members may differ.
        if (Card.S.SingleSelected) SetSwatch(ColorSwatch::TextColor, c);
    });
}

void ColorPanels::SetBorderSample(OleColor c, bool colour) {
    borderSample->BorderStyle = 1;
    borderSample->BorderWidth = 2;
    if (colour) borderSample->BorderColor = c;
    borderSample->update();
}

void ColorPanels::ApplyBorderColor(OleColor c) {
    auto change = [&](Element& e) {
        e.BorderColor = c;
        if (e.Kind == ElementKind::Shape && e.BorderStyle == 0) e.BorderStyle = 1;
        SetSwatch(ColorSwatch::BorderColor, c);
        SetBorderSample(c, true);
    };
    ApplyToSelection(IsLineOrShape, change);
}

void ColorPanels::ApplyColorTarget(ColorTarget target, OleColor c) {
    DesignerState& S = Card.S;
    switch (target) {
        case ColorTarget::CardBackground: SetCardBackground(c); break;
        case ColorTarget::GradientStart: SetGradientColor(ColorSwatch::GradientStart, c); break;
        case ColorTarget::GradientEnd: SetGradientColor(ColorSwatch::GradientEnd, c); break;
        case ColorTarget::ColorBlock: ApplyColorBlock(c); break;
        case ColorTarget::TextColor: ApplyTextColor(c); break;
        case ColorTarget::TextBackground: {
            S.DefaultShapeBackStyle = 1;
            S.DefaultBackColor = c;
            auto change = [&](Element& e) {
                e.BackStyle = S.DefaultShapeBackStyle;
                e.BackColor = S.DefaultBackColor;
                SetSwatch(ColorSwatch::TextBackground, c);
            };
            ApplyToSelection(IsLabel, change);
            break;
        }
        case ColorTarget::BorderColor:
            S.DefaultBorderColor = c;
            SetBorderSample(c, false);
            ApplyBorderColor(c);
            break;
        case ColorTarget::FillColor: {
            S.DefaultShapeBackStyle = 1;
            S.DefaultBackColor = c;
            fillSample->FillStyle = 1;
            fillSample->BackColor = c;
            fillSample->update();
            const bool transparent = FillTransparent();
            auto change = [&](Element& e) {
                e.BackStyle = S.DefaultShapeBackStyle;
                e.BackColor = S.DefaultBackColor;
                SetSwatch(ColorSwatch::FillColor, c);
            };
            // A transparent fill still takes a group's step.
            CardEdit::ApplyToSelection(
                Card, [&](const Element& e) { return !transparent && IsFillable(e); }, change, singleStepTaken_);
            break;
        }
    }
    Card.Repaint();
}

bool ColorPanels::ChooseColor(OleColor& c) {
    CommonDialogs dialog;
    dialog.hwnd = swatches[0]->window();
    if (!dialog.ShowColor()) return false;
    c = dialog.Color;
    return true;
}

void ColorPanels::ApplyFillDefaults() {
    DesignerState& S = Card.S;
    auto change = [&](Element& e) {
        e.BackStyle = S.DefaultShapeBackStyle;
        e.BackColor = S.DefaultBackColor;
        SetSwatch(ColorSwatch::FillColor, S.DefaultBackColor);
    };
    ApplyToSelection(IsFillable, change);
}

void ColorPanels::swatch_Click(ColorSwatch swatch) {
    DesignerState& S = Card.S;
    OleColor c = 0;
    // A chosen colour marks the card, whatever took it; a cancelled dialog changes nothing.
    switch (swatch) {
        case ColorSwatch::TextColor: {
            if (!ChooseColor(c)) break;
            CardChange change(Card);
            ApplyTextColor(c);
            break;
        }
        case ColorSwatch::BorderColor: {
            if (!ChooseColor(c)) break;
            {
                CardChange change(Card);
                SetBorderSample(c, false);
                S.DefaultBorderColor = c;
                ApplyBorderColor(c);
            }
            lineOrFill[0]->setChecked(true);
            break;
        }
        case ColorSwatch::FillColor:
            // A cancelled dialog still applies the current fill defaults (marking the card
            // only when an element takes them).
            if (ChooseColor(c)) {
                CardChange change(Card);
                fillSample->FillStyle = 1;
                fillSample->BackColor = c;
                fillSample->update();
                S.DefaultShapeBackStyle = 1;
                S.DefaultBackColor = c;
            }
            ApplyFillDefaults();
            lineOrFill[1]->setChecked(true);
            break;
        case ColorSwatch::CardBackground: {
            if (!ChooseColor(c)) break;
            CardChange change(Card);
            SetCardBackground(c);
            break;
        }
        case ColorSwatch::ColorBlock: {
            if (!ChooseColor(c)) break;
            CardChange change(Card);
            ApplyColorBlock(c);
            break;
        }
        case ColorSwatch::TextBackground: {
            if (!ChooseColor(c)) break;
            CardChange change(Card);
            S.DefaultShapeBackStyle = 1;
            S.DefaultBackColor = c;
            if (Element* e = CardEdit::Single(Card)) {
                if (IsLabelBased(e->Kind)) {
                    change.Record(UndoAction::Changed);
                    e->BackStyle = 1;
                    e->BackColor = c;
                    SetSwatch(ColorSwatch::TextBackground, c);
                }
            } else if (S.GroupSelected) {
                for (Element* m : CardEdit::Group(Card)) {
                    if (!IsLabelBased(m->Kind)) continue;
                    change.Record(UndoAction::Changed);
                    m->BackColor = c;
                    m->BackStyle = 1;
                    SetSwatch(ColorSwatch::TextBackground, c);
                }
            }
            break;
        }
        case ColorSwatch::GradientStart:
        case ColorSwatch::GradientEnd: {
            CardChange change(Card);
            const bool start = swatch == ColorSwatch::GradientStart;
            c = start ? Card.S.Gradient.GradientStartColor : Card.S.Gradient.GradientEndColor;
            ChooseColor(c);  // a cancel keeps the colour the gradient had
            colourTargets[start ? 3 : 4]->setChecked(true);
            colourTarget_Click(start ? 3 : 4);
            SetGradientColor(swatch, c);
            return;  // the focus stays where it is
        }
    }
    Card.Repaint();
    CardEdit::FocusCard(Card);
}

void ColorPanels::paletteSwitch_Click() {
    PaletteNumber = int16_t(PaletteNumber + 1);
    if (PaletteNumber > PaletteCount || PaletteNumber < 1) PaletteNumber = 1;
    const QImage picture = PaletteImages::PalettePicture(PaletteNumber);
    for (PaletteBox* box : ColorPicker) box->SetPicture(picture);
    Settings::SaveSetting(Card.S.SettingsAppName, QStringLiteral("Options"), QStringLiteral("colorNO"),
                          QString::number(PaletteNumber));
    CardEdit::FocusCard(Card);
}

void ColorPanels::colourTarget_Click(int index) {
    if (index >= 2 && index <= 4) {
        const float top = kBackgroundOptionTop[index - 2];
        eyedroppers[0]->move(eyedroppers[0]->x(), PanelPx(top));
        eyedropperMarks[0]->move(eyedropperMarks[0]->x(), PanelPx(top + 210));
    }
    CardEdit::FocusCard(Card);
}

void ColorPanels::lineOrFill_Click(int) { CardEdit::FocusCard(Card); }
