#include "card/CardSurface.h"

void CardSurface::DrawBand(int16_t side, float X, float Y) {
    (void)side;
    if (!S.Gesture.DragStarted) S.Gesture.DragStarted = true;  // the band is drawn over every element from here on
    S.GroupSelected = false;
    S.GroupLastIndex = -1;
    auto span = [](float anchor, float to, float& start, float& length) {
        start = to >= anchor ? anchor : to;
        length = to >= anchor ? to - anchor : anchor - to;
    };
    span(S.Gesture.AnchorX, X, SelectBox.Left, SelectBox.Width);
    span(S.Gesture.AnchorY, Y, SelectBox.Top, SelectBox.Height);
    SelectBox.Visible = true;
    Repaint();
}

void CardSurface::SelectInBand(int16_t side) {
    S.GroupLastIndex = -1;
    // Array by array, each in index order: a stable order that stands for the window's controls.
    for (Element* e : AllElements()) {
        S.ScanControl = e->Ref();
        if (SideOfTag(e->Tag) != side || !e->Visible) continue;
        IntersectsBand();
        if (BandHit) {
            S.GroupSelected = true;
            AppendGroupMember(e->Ref());
        }
        BandHit = false;
    }
    StoreSelectionBounds();
}

void CardSurface::IntersectsBand() {
    const Element* c = Find(S.ScanControl);
    if (!c) return;
    const float bl = SelectBox.Left, br = bl + SelectBox.Width;
    const float bt = SelectBox.Top, bb = bt + SelectBox.Height;
    float minX, maxX, minY, maxY;
    if (c->Kind == ElementKind::Line) {
        minX = c->X1 < c->X2 ? c->X1 : c->X2;
        maxX = minX + std::abs(c->X2 - c->X1);
        minY = c->Y1 < c->Y2 ? c->Y1 : c->Y2;
        maxY = minY + std::abs(c->Y2 - c->Y1);
    } else {
        minX = c->Left;
        maxX = c->Left + c->Width;
        minY = c->Top;
        maxY = c->Top + c->Height;
    }
    const bool across = (bl < minX && minX < br) || (minX < bl && bl < maxX);
    const bool down = (bt < minY && minY < bb) || (minY < bt && bt < maxY);
    if (across && down) BandHit = true;
}
