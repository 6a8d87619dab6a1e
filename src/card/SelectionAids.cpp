#include <cmath>

#include "card/picSection.h"

namespace {

// The inverse of a colour's three low bytes, so the grips stand out on any card colour.
OleColor InverseColor(OleColor c) {
    return Ole::RGB(255 - Ole::Red(c), 255 - Ole::Green(c), 255 - Ole::Blue(c));
}

void CentreOn(OverlayBox& box, double x, double y) {
    box.Left = float(x - box.Width / 2.0);
    box.Top = float(y - box.Height / 2.0);
}

void AddMark(std::vector<QRectF>& marks, double x, double y, double size = 30) {
    marks.emplace_back(x, y, size, size);
}

void AddMarksOf(std::vector<QRectF>& marks, const Element& e) {
    if (e.Kind == ElementKind::Line) {
        AddMark(marks, e.X1 - 15.0, e.Y1 - 15.0);
        AddMark(marks, e.X2 - 15.0, e.Y2 - 15.0);
        return;
    }
    const double L = e.Left, T = e.Top, W = e.Width, H = e.Height;
    // Just outside the left and top edges, overlapping the right and bottom ones by 5 twips.
    AddMark(marks, L - 30, T - 30);
    AddMark(marks, L + W - 5, T - 30);
    AddMark(marks, L + W - 5, T + H - 5);
    AddMark(marks, L - 30, T + H - 5);
    AddMark(marks, L + W / 2 - 15, T - 30);
    AddMark(marks, L + W - 5, T + H / 2 - 15);
    AddMark(marks, L + W / 2 - 15, T + H - 5);
    AddMark(marks, L - 30, T + H / 2 - 15);
}

}  // namespace

void picSection::ShowGrips(int16_t side) {
    (void)side;  // one card side: the grips always live on this surface
    for (OverlayBox& g : Grip) g.OnCard = true;
    GripColor = InverseColor(BackColor);
    CardHooks::Call(Hooks.UpdateCommandStates);
    const Element* e = Selected();
    if (!e) return;
    if (e->Kind == ElementKind::Line) {
        CentreOn(Grip[0], e->X1, e->Y1);
        CentreOn(Grip[1], e->X2, e->Y2);
        Grip[0].Visible = Grip[1].Visible = true;
        Repaint();
        return;
    }
    const double L = e->Left, T = e->Top, W = e->Width, H = e->Height;
    const double points[8][2] = {{L, T},         {L + W, T},         {L + W, T + H},     {L, T + H},
                                 {L + W / 2, T}, {L + W, T + H / 2}, {L + W / 2, T + H}, {L, T + H / 2}};
    for (size_t i = 0; i < Grip.size(); ++i) {
        CentreOn(Grip[i], points[i][0], points[i][1]);
        Grip[i].Visible = true;
    }
    Repaint();
}

void picSection::ReHiliteObjects(int16_t GetSec) {
    if (GetSec < 0) {
        if (!S.GroupSelected) return;
        ClearDrawing();
    }
    for (const Element* e : GroupElements()) AddMarksOf(GroupMarks, *e);
    StoreSelectionBounds();
    Repaint();
}

void picSection::StoreSelectionBounds() {
    const Element* e = Selected();
    if (!e) return;
    if (e->Kind == ElementKind::Line) {
        S.SelectionLeft = e->X1 < e->X2 ? e->X1 : e->X2;
        S.SelectionRight = S.SelectionLeft + std::fabs(e->X2 - e->X1);
        S.SelectionTop = e->Y1 < e->Y2 ? e->Y1 : e->Y2;
        S.SelectionBottom = S.SelectionTop + std::fabs(e->Y2 - e->Y1);
        return;
    }
    S.SelectionLeft = e->Left;
    S.SelectionRight = e->Left + e->Width;
    S.SelectionTop = e->Top;
    S.SelectionBottom = e->Top + e->Height;
}

void picSection::FitSelectBox() {
    const Element* e = Selected();
    if (!e) return;
    // A line has no box of its own: the dotted box keeps its last geometry.
    if (e->Kind != ElementKind::Line) {
        SelectBox.Left = e->Left;
        SelectBox.Top = e->Top;
        SelectBox.Width = e->Width;
        SelectBox.Height = e->Height;
    }
    SelectBox.OnCard = true;
    SelectBox.Visible = true;
    Repaint();
}

float picSection::SnapToGridValue(float value) {
    constexpr double step = 1.0;
    const double v = value;
    const double r = v - std::floor(v / step) * step;
    return float(r <= step / 2 ? v - r : v - r + step);
}

float picSection::ClampToLimit(float value, float limit) {
    if (value < 0) return 0;
    if (value > limit) return limit;
    return value;
}

void picSection::ResetToolAndPanels() {
    CardHooks::Call(Hooks.HideAllPanels);
    S.PreviousEditState = S.CurrentEditState;
    S.CurrentEditState = S.PreviousEditState = S.ToolEditState = EditState::Idle;
    CardHooks::Call(Hooks.SelectPointerTool);
}
