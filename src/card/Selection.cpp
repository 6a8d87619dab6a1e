#include "card/CardSurface.h"

#include "platform/Units.h"

namespace {

// The inverse of the card colour, so grips stand out on any card.
OleColor InverseColor(OleColor c) { return 0x00FFFFFF - (Ole::ResolveColor(c) & 0x00FFFFFF); }

void CentreOn(OverlayBox& g, float x, float y) {
    g.Left = x - g.Width / 2;
    g.Top = y - g.Height / 2;
}

}  // namespace

int16_t SideOfTag(const QString& tag) {
    bool ok = false;
    const int side = tag.trimmed().toInt(&ok);
    return ok && side >= 0 && side < 32768 ? int16_t(side) : int16_t(-1);
}

void CardSurface::ShowGrips(int16_t side) {
    (void)side;  // there is one card surface; the grips live on it
    for (OverlayBox& g : Grip) g.OnCard = true;
    GripColor = InverseColor(BackColor);
    CardHooks::Call(Hooks.UpdateCommandStates);
    const Element* e = Selected();
    if (!e) {
        Repaint();
        return;
    }
    if (e->Kind == ElementKind::Line) {
        CentreOn(Grip[0], e->X1, e->Y1);
        CentreOn(Grip[1], e->X2, e->Y2);
        Grip[0].Visible = Grip[1].Visible = true;
        Repaint();
        return;
    }
    const float L = e->Left, T = e->Top, W = e->Width, H = e->Height;
    const float points[8][2] = {{L, T},         {L + W, T},         {L + W, T + H}, {L, T + H},
                                {L + W / 2, T}, {L + W, T + H / 2}, {L + W / 2, T + H}, {L, T + H / 2}};
    for (size_t i = 0; i < Grip.size(); ++i) {
        CentreOn(Grip[i], points[i][0], points[i][1]);
        Grip[i].Visible = true;
    }
    Repaint();
}

void CardSurface::HideGrips() {
    for (OverlayBox& g : Grip) g.Visible = false;
    Repaint();
}

std::vector<QRectF> CardSurface::GroupMarksOf(const Element& e) {
    auto box = [](float x0, float x1, float y0, float y1) { return QRectF(QPointF(x0, y0), QPointF(x1, y1)); };
    if (e.Kind == ElementKind::Line)
        return {box(e.X1 - 15, e.X1 + 15, e.Y1 - 15, e.Y1 + 15), box(e.X2 - 15, e.X2 + 15, e.Y2 - 15, e.Y2 + 15)};
    const float L = e.Left, T = e.Top, W = e.Width, H = e.Height;
    return {
        box(L - 30, L, T - 30, T),
        box(L + W - 5, L + W + 25, T - 30, T),
        box(L + W - 5, L + W + 25, T + H - 5, T + H + 25),
        box(L - 30, L, T + H - 5, T + H + 25),
        box(L + W / 2 - 15, L + W / 2 + 15, T - 30, T),
        box(L + W - 5, L + W + 25, T + H / 2 - 15, T + H / 2 + 15),
        box(L + W / 2 - 15, L + W / 2 + 15, T + H - 5, T + H + 25),
        box(L - 30, L, T + H / 2 - 15, T + H / 2 + 15),
    };
}

void CardSurface::ReHiliteObjects(int16_t GetSec) {
    if (GetSec < 0) {
        if (!S.GroupSelected) return;
        ClearDrawing();
    }
    for (const GroupMember& m : S.GroupSelection) {
        const Element* e = Find(m.Element);
        if (!e || !e->IsElement()) continue;  // a member unloaded meanwhile has no marks
        for (const QRectF& r : GroupMarksOf(*e)) GroupMarks.push_back(r);
    }
    StoreSelectionBounds();
    Repaint();
}

void CardSurface::FitSelectBox() {
    const Element* e = Selected();
    if (e && e->Kind != ElementKind::Line) {
        SelectBox.Left = e->Left;
        SelectBox.Top = e->Top;
        SelectBox.Width = e->Width;
        SelectBox.Height = e->Height;
    }
    SelectBox.OnCard = true;
    SelectBox.Visible = true;
    Repaint();
}

void CardSurface::StoreSelectionBounds() {
    const Element* e = Selected();
    if (!e) return;
    if (e->Kind == ElementKind::Line) {
        S.SelectionLeft = e->X1 < e->X2 ? e->X1 : e->X2;
        S.SelectionRight = S.SelectionLeft + std::abs(e->X2 - e->X1);
        S.SelectionTop = e->Y1 < e->Y2 ? e->Y1 : e->Y2;
        S.SelectionBottom = S.SelectionTop + std::abs(e->Y2 - e->Y1);
        return;
    }
    S.SelectionLeft = e->Left;
    S.SelectionRight = e->Left + e->Width;
    S.SelectionTop = e->Top;
    S.SelectionBottom = e->Top + e->Height;
}

void CardSurface::ShowGuides(const OverlayBox& c) {
    Guide[0].Visible = Guide[1].Visible = true;
    Guide[1].Left = c.Left;
    Guide[0].Top = c.Top + c.Height - 30;
    Marks.GuidesShown = true;
    Marks.GuideLeftMm = Guide[1].Left / Units::TwipsPerMm + 8;
    Marks.GuideTopMm = Guide[0].Top / Units::TwipsPerMm + 4;
    Marks.PointerShown = false;
    CardHooks::Call(Hooks.RulerMarkersChanged);
    Repaint();
}

void CardSurface::HideGuides() {
    Guide[0].Visible = Guide[1].Visible = false;
    Marks.GuidesShown = false;
    CardHooks::Call(Hooks.RulerMarkersChanged);
    Repaint();
}

void CardSurface::ResetToolAndPanels() {
    CardHooks::Call(Hooks.HideAllPanels);
    ChoosePointerTool();
}

void CardSurface::AppendGroupMember(ElementRef e) {
    if (S.GroupLastIndex >= 32767) return;
    ++S.GroupLastIndex;
    const size_t n = size_t(S.GroupLastIndex) + 1;
    if (n == 1 && !S.GroupSelection.empty()) {
        // The entry is reused: it keeps its offsets but is no clipboard entry any more.
        S.GroupSelection.resize(1);
        S.GroupSelection[0].Marked = false;
    } else {
        S.GroupSelection.resize(n - 1);
        S.GroupSelection.resize(n);
    }
    S.GroupSelection[n - 1].Element = e;
}

void CardSurface::AddShiftMember(ElementRef added, bool hideGripsWhenStarting) {
    if (S.GroupLastIndex == -1) {
        // The element selected so far starts the group, unless it is gone.
        const Element* first = Find(S.SelectedElement);
        if (first && first->IsElement()) AppendGroupMember(first->Ref());
        if (hideGripsWhenStarting) HideGrips();
    }
    AppendGroupMember(added);
    S.GroupSelected = true;
}

float CardSurface::ClampToLimit(float value, float limit) {
    if (value < 0) return 0;
    if (value > limit) return limit;
    return value;
}
