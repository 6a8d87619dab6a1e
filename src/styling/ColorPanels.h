#pragma once
#include <QObject>
#include <array>
#include <functional>
#include <optional>

#include "card/CardTypes.h"
#include "styling/ColorTypes.h"

class ColorBox;
class IconLabel;
class PaletteBox;
class QCheckBox;
class QRadioButton;
class QWidget;
class SampleShape;
class CardSurface;
struct Element;

// The colour controls of the four colour panels: palettes, indicators, swatches, target
// options, samples and icons, and the routing of a picked colour to its target.
class ColorPanels : public QObject {
    Q_OBJECT
public:
    // panels: the five property panels Picture10(0) .. (4), by PropertyPanel.
    ColorPanels(CardSurface& card, const std::array<QWidget*, PropertyPanelCount>& panels, QObject* parent = nullptr);

    CardSurface& Card;
    int16_t PaletteNumber = 1;

    std::array<PaletteBox*, PaletteSlotCount> ColorPicker{};
    std::array<ColorBox*, PaletteSlotCount> ShapeColor{};
    std::array<ColorBox*, ColorSwatchCount> swatches{};
    std::array<ColorBox*, PaletteSlotCount> eyedropperMarks{};  // eyedropper marks: 0 background, 1 colour block, 2 text, 3 line and shape
    std::array<IconLabel*, PaletteSlotCount> paletteSwitches{};  // "更多色板": the palette switch
    std::array<IconLabel*, PaletteSlotCount> eyedroppers{};  // "屏幕取色器": the eyedropper
    std::array<QRadioButton*, 5> colourTargets{};  // 0 文本, 1 底色 (text panel); 2 背景, 3 开始, 4 结束 (background panel)
    std::array<QRadioButton*, 2> lineOrFill{};  // 0 边线色, 1 填充色
    QCheckBox* transparentInsideBox = nullptr;             // "内部透明"
    SampleShape* borderSample = nullptr;           // border sample
    SampleShape* fillSample = nullptr;           // fill sample

    // Draws the card's two-colour gradient from GradientStartColor and GradientEndColor as
    // its picture; the background panel supplies it.
    std::function<void()> RedrawGradient;
    // The eyedropper icon of a panel was clicked; the eyedropper supplies it.
    std::function<void(PaletteSlot)> EyedropperRequested;

    // The target of the next eyedropper pick; it keeps its value between picks.
    std::optional<ColorTarget> EyedropperTarget;
    // The colour the last eyedropper pick took.
    OleColor PickedColor = 0;

    // The designer's loading: the stored palette number's picture in all four boxes.
    void LoadPalette(int16_t paletteNumber);

    // Handlers.
    void ColorPicker_MouseDown(PaletteSlot slot, int x, int y);
    void swatch_Click(ColorSwatch swatch);
    void paletteSwitch_Click();
    void colourTarget_Click(int index);
    void lineOrFill_Click(int index);

    // The target a press on the palette goes to, by the panel's option; none when the
    // text palette's "底色" is chosen but disabled.
    std::optional<ColorTarget> TargetOf(PaletteSlot slot) const;
    // The target the panel's checked option names, enabled or not; none when no option of
    // the panel is checked.
    std::optional<ColorTarget> ChosenTarget(PaletteSlot slot) const;
    // The eyedropper's click on the icon of a panel: the target its checked option names
    // becomes EyedropperTarget (none checked: the target stays).
    void TakeEyedropperTarget(PaletteSlot slot);
    // A colour taken from the screen, applied to EyedropperTarget: the routing of the palettes,
    // with the undo step of a single selection taken first, and the panel's indicator and
    // eyedropper mark painted.
    void ApplyPickedColor(OleColor c);
    // Applies a colour to a target: the selection's matching elements, the defaults, the
    // swatches and samples, as a palette press does.
    void ApplyColorTarget(ColorTarget target, OleColor c);

    OleColor SwatchColor(ColorSwatch s) const;
    void SetSwatch(ColorSwatch s, OleColor c);
    bool FillTransparent() const;

private:
    // A styling change on the selection; skips the single element's undo step when the
    // eyedropper has taken it already.
    void ApplyToSelection(const std::function<bool(const Element&)>& accepts, const std::function<void(Element&)>& change);
    bool singleStepTaken_ = false;
    void Build(const std::array<QWidget*, PropertyPanelCount>& panels);
    void SetCardBackground(OleColor c);
    void SetGradientColor(ColorSwatch swatch, OleColor c);
    void ApplyBorderColor(OleColor c);
    void ApplyTextColor(OleColor c);
    void ApplyColorBlock(OleColor c);
    void ApplyFillDefaults();
    void SetBorderSample(OleColor c, bool colour);
    bool ChooseColor(OleColor& c);
};
