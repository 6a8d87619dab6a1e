#include "card/picSection.h"

#include <algorithm>

namespace {

// The grip across the vertical or the horizontal middle of the box.
GripPosition MirrorHorizontally(GripPosition g) {
    switch (g) {
        case GripPosition::TopLeft: return GripPosition::TopRight;
        case GripPosition::TopRight: return GripPosition::TopLeft;
        case GripPosition::BottomRight: return GripPosition::BottomLeft;
        case GripPosition::BottomLeft: return GripPosition::BottomRight;
        case GripPosition::Right: return GripPosition::Left;
        case GripPosition::Left: return GripPosition::Right;
        default: return g;
    }
}

GripPosition MirrorVertically(GripPosition g) {
    switch (g) {
        case GripPosition::TopLeft: return GripPosition::BottomLeft;
        case GripPosition::TopRight: return GripPosition::BottomRight;
        case GripPosition::BottomRight: return GripPosition::TopRight;
        case GripPosition::BottomLeft: return GripPosition::TopLeft;
        case GripPosition::Top: return GripPosition::Bottom;
        case GripPosition::Bottom: return GripPosition::Top;
        default: return g;
    }
}

bool PullsLeftEdge(GripPosition g) {
    return g == GripPosition::TopLeft || g == GripPosition::BottomLeft || g == GripPosition::Left;
}
bool PullsRightEdge(GripPosition g) {
    return g == GripPosition::TopRight || g == GripPosition::BottomRight || g == GripPosition::Right;
}
bool PullsTopEdge(GripPosition g) {
    return g == GripPosition::TopLeft || g == GripPosition::TopRight || g == GripPosition::Top;
}
bool PullsBottomEdge(GripPosition g) {
    return g == GripPosition::BottomLeft || g == GripPosition::BottomRight || g == GripPosition::Bottom;
}

}  // namespace

void picSection::StoreGrabOffsets(float X, float Y) {
    if (const Element* e = Selected()) {
        if (e->Kind == ElementKind::Line) {
            S.GrabOffsetX = X - e->X1;
            S.GrabOffsetY = Y - e->Y1;
            S.GrabOffsetX2 = X - e->X2;
            S.GrabOffsetY2 = Y - e->Y2;
        } else {
            S.GrabOffsetX = X - e->Left;
            S.GrabOffsetY = Y - e->Top;
        }
    }
    if (!S.GroupSelected || S.GroupLastIndex < 0) return;
    for (GroupMember& m : S.GroupSelection) {
        if (const Element* e = Find(m.Element)) {
            if (e->Kind == ElementKind::Line) {
                m.OffsetX1 = X - e->X1;
                m.OffsetY1 = Y - e->Y1;
                m.OffsetX2 = X - e->X2;
                m.OffsetY2 = Y - e->Y2;
            } else {
                m.OffsetX1 = X - e->Left;
                m.OffsetY1 = Y - e->Top;
            }
        }
        m.Grip = S.ActiveGrip;
    }
}

void picSection::MoveGroup(int16_t side, float X, float Y) {
    (void)side;
    if (!S.DragStarted) {
        CardHooks::Call(Hooks.RecordUndoStep, UndoKind::Elements, UndoAction::Moved);
        S.DragStarted = true;
    }
    const Element* current = Selected();
    const bool byShape = current && current->Kind == ElementKind::Shape;
    for (const GroupMember& m : S.GroupSelection) {
        Element* e = Find(m.Element);
        if (!e) continue;
        if (e->Kind == ElementKind::Line) {
            e->X1 = X - m.OffsetX1;
            e->X2 = X - m.OffsetX2;
            e->Y1 = Y - m.OffsetY1;
            e->Y2 = Y - m.OffsetY2;
        } else if (byShape || (e->Visible && e->Ref() != S.SelectedElement)) {
            // The element whose outline is being dragged takes the outline's place at the release.
            e->Left = X - m.OffsetX1;
            e->Top = Y - m.OffsetY1;
        }
    }
    StoreSelectionBounds();
    Repaint();
}

void picSection::MoveLineOrShape(int16_t side, float X, float Y) {
    (void)side;
    if (!S.DragStarted) {
        CardHooks::Call(Hooks.RecordUndoStep, UndoKind::Elements, UndoAction::Moved);
        HideSelectionMarks();
        S.DragStarted = true;
    }
    Element* e = Selected();
    if (!e) return;
    if (e->Kind == ElementKind::Line) {
        e->X1 = X - S.GrabOffsetX;
        e->X2 = X - S.GrabOffsetX2;
        const float y1 = Y - S.GrabOffsetY, y2 = Y - S.GrabOffsetY2;
        if (y1 >= 0 && y1 <= Height && y2 >= 0 && y2 <= Height) {
            e->Y1 = y1;
            e->Y2 = y2;
        }
    } else if (e->Kind == ElementKind::Shape) {
        e->Left = X - S.GrabOffsetX;
        const float top = Y - S.GrabOffsetY;
        if (top >= 0 && top + e->Height <= Height) e->Top = top;
    }
    Repaint();
}

void picSection::DragLineEnd(int16_t side, float X, float Y) {
    (void)side;
    Element* e = Selected();
    const float y = LimitTo(Y, Height);
    if (e && e->Kind == ElementKind::Line) {
        if (int(S.ActiveGrip) < 1) {
            e->X1 = X;
            e->Y1 = y;
        } else {
            e->X2 = X;
            e->Y2 = y;
        }
    }
    const int g = int(S.ActiveGrip);
    if (g >= 0 && g < int(Grip.size())) {
        Grip[size_t(g)].Left = X - 0.04f;
        Grip[size_t(g)].Top = y - 0.04f;
    }
    Repaint();
}

void picSection::ResizeByGrip(int16_t side, float X, float Y) {
    Element* e = Selected();
    if (e && e->Kind != ElementKind::Line) {
        const float x = LimitTo(X, Width), y = LimitTo(Y, Height);
        const GripPosition g = S.ActiveGrip;
        // The left-pulling grips (and Top) test the pointer itself, the others the limited one.
        if (PullsLeftEdge(g)) {
            const float test = g == GripPosition::BottomLeft ? x : X;
            if (e->Left + e->Width > test) {
                e->Width = (e->Left + e->Width) - x;
                e->Left = x;
            } else {
                S.ActiveGrip = MirrorHorizontally(g);
            }
        } else if (PullsRightEdge(g)) {
            if (x > e->Left) e->Width = x - e->Left;
            else S.ActiveGrip = MirrorHorizontally(g);
        }
        if (PullsTopEdge(g)) {
            const float test = g == GripPosition::TopRight ? y : Y;
            if (e->Top + e->Height > test) {
                e->Height = (e->Top + e->Height) - y;
                e->Top = y;
            } else {
                S.ActiveGrip = MirrorVertically(g);
            }
        } else if (PullsBottomEdge(g)) {
            if (y > e->Top) e->Height = y - e->Top;
            else S.ActiveGrip = MirrorVertically(g);
        }
    }
    FitSelectBox();
    S.SingleSelected = true;
    ShowGrips(side);
}

void picSection::ResizeGroup(float X, float Y) {
    const float dx = X - S.GrabOffsetX, dy = Y - S.GrabOffsetY;
    S.GrabOffsetX2 = dx;
    S.GrabOffsetY2 = dy;
    std::vector<const Element*> done;
    for (GroupMember& m : S.GroupSelection) {
        Element* e = Find(m.Element);
        // A member listed twice is stretched once.
        if (!e || std::find(done.begin(), done.end(), e) != done.end()) continue;
        done.push_back(e);
        const GripPosition g = m.Grip;
        if (e->Kind == ElementKind::Line) {
            switch (g) {
                case GripPosition::TopLeft: e->X1 += dx; e->Y1 += dy; break;
                case GripPosition::TopRight:
                case GripPosition::BottomRight:
                case GripPosition::BottomLeft: e->X2 += dx; e->Y2 += dy; break;
                case GripPosition::Top: e->Y1 += dy; break;
                case GripPosition::Right: e->X1 += dx; break;
                case GripPosition::Bottom: e->Y2 += dy; break;
                case GripPosition::Left: e->X2 += dx; break;
            }
            continue;
        }
        if (PullsLeftEdge(g)) {
            if (e->Width - dx > 0) {
                e->Left += dx;
                e->Width -= dx;
            } else {
                m.Grip = MirrorHorizontally(g);
            }
        } else if (PullsRightEdge(g)) {
            if (e->Width + dx > 0) e->Width += dx;
            else m.Grip = MirrorHorizontally(g);
        }
        if (PullsTopEdge(g)) {
            if (e->Height - dy > 0) {
                e->Top += dy;
                e->Height -= dy;
            } else {
                m.Grip = MirrorVertically(g);
            }
        } else if (PullsBottomEdge(g)) {
            if (e->Height + dy > 0) e->Height += dy;
            else m.Grip = MirrorVertically(g);
        }
    }
    S.GrabOffsetX = X;
    S.GrabOffsetY = Y;
    ReHiliteObjects(-1);
    Repaint();
}
