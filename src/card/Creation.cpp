#include "card/picSection.h"

#include <algorithm>

namespace {

// Grips placed by a creator have their corner on the point.
constexpr float GripCornerShift = 0.04f;

}  // namespace

void picSection::InsertStep(int16_t side, float X, float Y) {
    S.DocumentSaved = false;
    HideSelectionMarks();
    switch (S.CurrentKind) {
        case ElementKind::Line:
            S.ActiveGrip = GripPosition::TopLeft;
            CreateLine(side, X, Y);
            CardHooks::Call(Hooks.ShowPanel, PropertyPanel::LineShape);
            break;
        case ElementKind::Shape:
            S.ActiveGrip = GripPosition::BottomRight;
            CreateShape(side);
            CardHooks::Call(Hooks.ShowPanel, PropertyPanel::LineShape);
            break;
        case ElementKind::TextLabel:
            S.ActiveGrip = GripPosition::BottomRight;
            CreateLabel(side);
            CardHooks::Call(Hooks.ShowPanel, PropertyPanel::Text);
            break;
        case ElementKind::SymbolField:
            S.ActiveGrip = GripPosition::BottomRight;
            CreateField(side);
            CardHooks::Call(Hooks.ShowPanel, PropertyPanel::Text);
            break;
        case ElementKind::Picture:
            S.ActiveGrip = GripPosition::BottomRight;
            CreatePicture(side);
            CardHooks::Call(Hooks.ShowPanel, PropertyPanel::Logo);
            CardHooks::Call(Hooks.RefreshLogoPreview);
            break;
        case ElementKind::ColorBlock:
            S.ActiveGrip = GripPosition::BottomRight;
            CreateColorBlock(side);
            CardHooks::Call(Hooks.ShowPanel, PropertyPanel::ColorBlock);
            if (const Element* e = Selected()) CardHooks::Call(Hooks.SetColorBlockSwatch, e->BackColor);
            break;
        case ElementKind::None: break;
    }
}

void picSection::CreateField(int16_t side) {
    Element* e = LoadNext(ElementKind::SymbolField);
    if (!e) return;
    S.SelectedElement = e->Ref();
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
    e->Left = S.AnchorX;
    e->Top = S.AnchorY;
    e->Caption = QStringLiteral("☆");
    if (e->AutoSize) e->FitToCaption();
    e->ToolTipText = QStringLiteral("特殊符号");
    e->Visible = true;
    ShowGrips(side);
    S.SingleSelected = true;
    S.NewSymbolField = true;
    S.CurrentEditState = EditState::Resize;
    AddToZOrderList();
}

void picSection::CreateLabel(int16_t side) {
    Element* e = LoadNext(ElementKind::TextLabel);
    if (!e) return;
    S.SelectedElement = e->Ref();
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
    e->Left = S.AnchorX;
    e->Top = S.AnchorY;
    e->Caption = QStringLiteral("新标签") + QString::number(e->Index);
    if (e->AutoSize) e->FitToCaption();
    e->Visible = true;
    ShowGrips(side);
    CardHooks::Call(Hooks.GetTextFormat);
    S.SingleSelected = true;
    S.CurrentEditState = EditState::Resize;
    AddToZOrderList();
}

void picSection::CreateLine(int16_t side, float X, float Y) {
    Element* e = LoadNext(ElementKind::Line);
    if (!e) return;
    S.SelectedElement = e->Ref();
    e->Tag = QString::number(side);
    e->X1 = S.AnchorX;
    e->Y1 = S.AnchorY;
    e->X2 = X;
    e->Y2 = LimitTo(Y, Height);
    e->BorderWidth = S.DefaultBorderWidth;
    e->BorderColor = S.DefaultBorderColor;
    e->BorderStyle = S.DefaultLineStyle + 1;
    e->Visible = true;
    Grip[0].OnCard = Grip[1].OnCard = true;
    Grip[0].Left = S.AnchorX - GripCornerShift;
    Grip[0].Top = S.AnchorY - GripCornerShift;
    Grip[1].Left = X - GripCornerShift;
    Grip[1].Top = Y - GripCornerShift;
    Grip[0].Visible = Grip[1].Visible = true;
    S.SingleSelected = true;
    S.CurrentEditState = EditState::Resize;
    AddToZOrderList();
    Repaint();
}

void picSection::CreateShape(int16_t side) {
    Element* e = LoadNext(ElementKind::Shape);
    if (!e) return;
    S.SelectedElement = e->Ref();
    e->Shape = S.DefaultShapeKind;
    e->Tag = QString::number(side);
    e->Left = S.AnchorX;
    e->Top = S.AnchorY;
    e->BorderStyle = S.DefaultLineStyle + 1;
    e->BorderWidth = S.DefaultBorderWidth;
    e->BorderColor = S.DefaultBorderColor;
    e->BackStyle = S.DefaultShapeBackStyle;
    e->BackColor = S.DefaultBackColor;
    e->Visible = true;
    for (OverlayBox& g : Grip) {
        g.Left = S.AnchorX - GripCornerShift;
        g.Top = S.AnchorY - GripCornerShift;
        g.Visible = true;
    }
    S.SingleSelected = true;
    S.CurrentEditState = EditState::Resize;
    AddToZOrderList();
    Repaint();
}

void picSection::CreatePicture(int16_t side) {
    Element* e = LoadNext(ElementKind::Picture);
    if (!e) return;
    S.SelectedElement = e->Ref();
    e->BorderStyle = 0;
    e->Tag = QString::number(side);
    e->Left = S.AnchorX;
    e->Top = S.AnchorY;
    e->Visible = true;
    ShowGrips(side);
    S.SingleSelected = true;
    S.NewPicture = true;
    S.CurrentEditState = EditState::Resize;
    AddToZOrderList();
}

void picSection::CreateColorBlock(int16_t side) {
    Element* e = LoadNext(ElementKind::ColorBlock);
    if (!e) return;
    S.SelectedElement = e->Ref();
    e->LinkTimeout = int16_t(ElementKind::ColorBlock);
    e->Alignment = 0;
    e->FontName = QStringLiteral("宋体");
    e->FontSize = 10;
    e->Tag = QString::number(side);
    e->Caption = QStringLiteral(" ");
    e->Left = S.AnchorX;
    e->Top = S.AnchorY;
    e->Visible = true;
    ShowGrips(side);
    S.SingleSelected = true;
    S.NewColorBlock = true;
    S.CurrentEditState = EditState::Resize;
    AddToZOrderList();
}
