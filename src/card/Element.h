#pragma once
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "card/CardTypes.h"
#include "platform/OleColor.h"

// One element control on the card surface. Every kind carries every property, as the
// card file's element record does; each kind uses its own subset. Lengths are twips.
struct Element {
    ElementKind Kind = ElementKind::None;  // the kind of its array
    int16_t Index = 0;                     // its index in that array
    QString Tag;                           // the card side as text; empty for a template
    bool Visible = false;

    // Box of every kind but a line.
    float Left = 0, Top = 0, Width = 0, Height = 0;
    // End points of a line.
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

    // Line and shape outline.
    int16_t BorderWidth = 1;
    int32_t BorderStyle = 0;  // line/shape: 0 none, 1 solid … 5 dash-dot-dot; label: 0 none, 1 single
    OleColor BorderColor = 0;
    int16_t BackStyle = 0;    // 0 transparent, 1 opaque
    OleColor BackColor = 0x00FFFFFF;
    OleColor ForeColor = 0;
    int16_t FillStyle = 1;    // shape fill pattern; 1 transparent
    int16_t Shape = 0;        // shape outline 0 … 5

    // Label-based kinds.
    QString FontName = QStringLiteral("宋体");
    float FontSize = 9;
    bool FontBold = false, FontItalic = false, FontUnderline = false;
    int32_t Alignment = 0;    // 0 left, 1 right, 2 centre
    QString Caption;
    bool AutoSize = false;
    bool WordWrap = false;
    int16_t LinkTimeout = 0;  // a label-based element's ElementKind
    QString DataField;
    QString ToolTipText;

    // Picture elements: the picture, stretched to the control.
    QImage Picture;
    bool Stretch = false;

    ElementRef Ref() const { return {Kind, Index}; }
    QString Name() const { return ArrayName(Kind); }
    bool IsElement() const { return !Tag.isEmpty(); }

    // The label's size from its caption and font, as AutoSize keeps it.
    void FitToCaption();
};

// A control array: index 0 is the hidden template, the others are loaded on demand.
class ElementArray {
public:
    explicit ElementArray(ElementKind kind);

    ElementKind kind() const { return kind_; }
    Element& Template() { return *items_[0]; }
    const Element& Template() const { return *items_[0]; }

    // Loads index as a hidden copy of the template; false when it is loaded already or out of range.
    bool Load(int16_t index);
    void Unload(int16_t index);
    bool IsLoaded(int16_t index) const;
    Element* At(int16_t index);
    const Element* At(int16_t index) const;
    // The loaded members above the template, by index.
    std::vector<Element*> Loaded();
    std::vector<const Element*> Loaded() const;
    void UnloadAll();
    int16_t UpperBound() const { return int16_t(items_.size() - 1); }

private:
    ElementKind kind_;
    std::vector<std::unique_ptr<Element>> items_;
};
