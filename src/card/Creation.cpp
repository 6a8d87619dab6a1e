#include "card/CardSurface.h"

#include <algorithm>

namespace {

// Grips placed by a creator have their corner on the point.
constexpr float GripCornerShift = 0.04f;

}  // namespace

namespace {

// Per kind: the grip the rest of the drag pulls, the creator and the panel shown.
struct InsertRow {
    ElementKind kind;
    GripPosition grip;
    void (CardSurface::*create)(int16_t side);  // null for a line, which takes the pointer too
    PropertyPanel panel;
};
const InsertRow kInsertRows[] = {
    {ElementKind::Line, GripPosition::TopLeft, nullptr, PropertyPanel::LineShape},
    {ElementKind::Shape, GripPosition::BottomRight, &CardSurface::CreateShape, PropertyPanel::LineShape},
    {ElementKind::TextLabel, GripPosition::BottomRight, &CardSurface::CreateLabel, PropertyPanel::Text},
    {ElementKind::SymbolField, GripPosition::BottomRight, &CardSurface::CreateField, PropertyPanel::Text},
    {ElementKind::Picture, GripPosition::BottomRight, &CardSurface::CreatePicture, PropertyPanel::Logo},
    {ElementKind::ColorBlock, GripPosition::BottomRight, &CardSurface::CreateColorBlock, PropertyPanel::ColorBlock},
};

}  // namespace

void CardSurface::InsertStep(int16_t side, float X, float Y) {
    // The new element's Added step is recorded at the release, after the symbol dialog.
    CardChange change(*this);
    HideSelectionMarks();
    for (const InsertRow& row : kInsertRows) {
        if (row.kind != S.CurrentKind) continue;
        S.ActiveGrip = row.grip;
        if (row.create) (this->*row.create)(side);
        else CreateLine(side, X, Y);
        CardHooks::Call(Hooks.ShowPanel, row.panel);
        if (row.kind == ElementKind::Picture) CardHooks::Call(Hooks.RefreshLogoPreview);
        if (row.kind == ElementKind::ColorBlock)
            if (const Element* e = Selected()) CardHooks::Call(Hooks.SetColorBlockSwatch, e->BackColor);
        return;
    }
}

// Every creator loads the next index of its array and makes it the current element ...
Element* CardSurface::BeginCreate(ElementKind kind) {
    Element* e = LoadNext(kind);
    if (e) S.SelectedElement = e->Ref();
    return e;
}

// ... and ends with it selected alone, resizing, frontmost.
void CardSurface::FinishCreate() {
    S.SingleSelected = true;
    S.CurrentEditState = EditState::Resize;
    AddToZOrderList();
    Repaint();
}

void CardSurface::CreateField(int16_t side) {
    Element* e = BeginCreate(ElementKind::SymbolField);
    if (!e) return;
    e->FontName = S.DefaultFontName;
    e->FontSize = S.DefaultFontSize;
    e->FontBold = S.DefaultFontBold;
    e->Alignment = S.DefaultAlignment;
    e->BorderStyle = S.DefaultLabelBorderStyle;
    e->BackColor = S.DefaultBackColor;
    e->ForeColor = S.DefaultForeColor;
    e->LinkTimeout = int16_t(ElementKind::SymbolField);
    e->Tag = QString::number(side);
    e->AutoSize = S.DefaultAutoSize;
    e->Left = S.Gesture.AnchorX;
    e->Top = S.Gesture.AnchorY;
    e->Caption = QStringLiteral("☆");
    if (e->AutoSize) e->FitToCaption();
    e->ToolTipText = QStringLiteral("特殊符号");
    e->Visible = true;
    ShowGrips(side);
    S.NewSymbolField = true;
    FinishCreate();
}

void CardSurface::CreateLabel(int16_t side) {
    Element* e = BeginCreate(ElementKind::TextLabel);
    if (!e) return;
    e->BackStyle = S.DefaultLabelBackStyle;
    e->FontName = S.DefaultFontName;
    e->FontSize = S.DefaultFontSize;
    e->FontBold = e->FontItalic = e->FontUnderline = false;
    e->Alignment = S.DefaultAlignment;
    e->BackColor = S.DefaultBackColor;
    e->ForeColor = S.DefaultForeColor;
    e->BorderStyle = S.DefaultLabelBorderStyle;
    e->LinkTimeout = int16_t(ElementKind::TextLabel);
    e->Tag = QString::number(side);
    e->AutoSize = S.DefaultAutoSize;
    e->Left = S.Gesture.AnchorX;
    e->Top = S.Gesture.AnchorY;
    e->Caption = QStringLiteral("新标签") + QString::number(e->Index);
    if (e->AutoSize) e->FitToCaption();
    e->Visible = true;
    ShowGrips(side);
    CardHooks::Call(Hooks.GetTextFormat);
    FinishCreate();
}

void CardSurface::CreateLine(int16_t side, float X, float Y) {
    Element* e = BeginCreate(ElementKind::Line);
    if (!e) return;
    e->Tag = QString::number(side);
    e->X1 = S.Gesture.AnchorX;
    e->Y1 = S.Gesture.AnchorY;
    e->X2 = X;
    e->Y2 = LimitTo(Y, Height);
    e->BorderWidth = S.DefaultBorderWidth;
    e->BorderColor = S.DefaultBorderColor;
    e->BorderStyle = S.DefaultLineStyle + 1;
    e->Visible = true;
    Grip[0].OnCard = Grip[1].OnCard = true;
    Grip[0].Left = S.Gesture.AnchorX - GripCornerShift;
    Grip[0].Top = S.Gesture.AnchorY - GripCornerShift;
    Grip[1].Left = X - GripCornerShift;
    Grip[1].Top = Y - GripCornerShift;
    Grip[0].Visible = Grip[1].Visible = true;
    FinishCreate();
}

void CardSurface::CreateShape(int16_t side) {
    Element* e = BeginCreate(ElementKind::Shape);
    if (!e) return;
    e->Shape = S.DefaultShapeKind;
    e->Tag = QString::number(side);
    e->Left = S.Gesture.AnchorX;
    e->Top = S.Gesture.AnchorY;
    e->BorderStyle = S.DefaultLineStyle + 1;
    e->BorderWidth = S.DefaultBorderWidth;
    e->BorderColor = S.DefaultBorderColor;
    e->BackStyle = S.DefaultShapeBackStyle;
    e->BackColor = S.DefaultBackColor;
    e->Visible = true;
    for (OverlayBox& g : Grip) {
        g.Left = S.Gesture.AnchorX - GripCornerShift;
        g.Top = S.Gesture.AnchorY - GripCornerShift;
        g.Visible = true;
    }
    FinishCreate();
}

void CardSurface::CreatePicture(int16_t side) {
    Element* e = BeginCreate(ElementKind::Picture);
    if (!e) return;
    e->BorderStyle = 0;
    e->Tag = QString::number(side);
    e->Left = S.Gesture.AnchorX;
    e->Top = S.Gesture.AnchorY;
    e->Visible = true;
    ShowGrips(side);
    S.NewPicture = true;
    FinishCreate();
}

void CardSurface::CreateColorBlock(int16_t side) {
    Element* e = BeginCreate(ElementKind::ColorBlock);
    if (!e) return;
    e->LinkTimeout = int16_t(ElementKind::ColorBlock);
    e->Alignment = 0;
    e->FontName = QStringLiteral("宋体");
    e->FontSize = 10;
    e->Tag = QString::number(side);
    e->Caption = QStringLiteral(" ");
    e->Left = S.Gesture.AnchorX;
    e->Top = S.Gesture.AnchorY;
    e->Visible = true;
    ShowGrips(side);
    S.NewColorBlock = true;
    FinishCreate();
}
