#include "card/CardSurface.h"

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

// One axis of a grip resize: a start-pulling grip moves Left (Top) to the limited pointer,
// an end-pulling one sets the size; false when the pointer reached the other edge.
bool PullAxis(float& start, float& size, float limited, float test, bool pullsStart) {
    if (pullsStart) {
        if (!(start + size > test)) return false;
        size = (start + size) - limited;
        start = limited;
        return true;
    }
    if (!(limited > start)) return false;
    size = limited - start;
    return true;
}

// One axis of a group resize, as a movement d; false when the size would reach 0.
bool StretchAxis(float& start, float& size, float d, bool pullsStart) {
    if (pullsStart) {
        if (!(size - d > 0)) return false;
        start += d;
        size -= d;
        return true;
    }
    if (!(size + d > 0)) return false;
    size += d;
    return true;
}

}  // namespace

namespace {

// Press point minus the element's start point (x1, y1 or Left, Top) and, for a line, its end point.
void OffsetsFrom(const Element& e, float X, float Y, float& x1, float& y1, float& x2, float& y2) {
    const bool line = e.Kind == ElementKind::Line;
    x1 = X - (line ? e.X1 : e.Left);
    y1 = Y - (line ? e.Y1 : e.Top);
    if (line) {
        x2 = X - e.X2;
        y2 = Y - e.Y2;
    }
}

}  // namespace

void CardSurface::StoreGrabOffsets(float X, float Y) {
    if (const Element* e = Selected()) OffsetsFrom(*e, X, Y, S.Gesture.GrabOffsetX, S.Gesture.GrabOffsetY, S.Gesture.GrabOffsetX2, S.Gesture.GrabOffsetY2);
    if (!S.GroupSelected || S.GroupLastIndex < 0) return;
    for (GroupMember& m : S.GroupSelection) {
        if (const Element* e = Find(m.Element)) OffsetsFrom(*e, X, Y, m.OffsetX1, m.OffsetY1, m.OffsetX2, m.OffsetY2);
        m.Grip = S.ActiveGrip;
    }
}

void CardSurface::MoveGroup(int16_t side, float X, float Y) {
    (void)side;
    if (!S.Gesture.DragStarted) {
        CardChange change(*this, UndoAction::Moved);
        S.Gesture.DragStarted = true;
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

void CardSurface::MoveLineOrShape(int16_t side, float X, float Y) {
    (void)side;
    if (!S.Gesture.DragStarted) {
        CardChange change(*this, UndoAction::Moved);
        HideSelectionMarks();
        S.Gesture.DragStarted = true;
    }
    Element* e = Selected();
    if (!e) return;
    if (e->Kind == ElementKind::Line) {
        e->X1 = X - S.Gesture.GrabOffsetX;
        e->X2 = X - S.Gesture.GrabOffsetX2;
        const float y1 = Y - S.Gesture.GrabOffsetY, y2 = Y - S.Gesture.GrabOffsetY2;
        if (y1 >= 0 && y1 <= Height && y2 >= 0 && y2 <= Height) {
            e->Y1 = y1;
            e->Y2 = y2;
        }
    } else if (e->Kind == ElementKind::Shape) {
        e->Left = X - S.Gesture.GrabOffsetX;
        const float top = Y - S.Gesture.GrabOffsetY;
        if (top >= 0 && top + e->Height <= Height) e->Top = top;
    }
    Repaint();
}

void CardSurface::DragLineEnd(int16_t side, float X, float Y) {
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

void CardSurface::ResizeByGrip(int16_t side, float X, float Y) {
    Element* e = Selected();
    if (e && e->Kind != ElementKind::Line) {
        const float x = LimitTo(X, Width), y = LimitTo(Y, Height);
        const GripPosition g = S.ActiveGrip;
        // TopLeft, Left and Top test the pointer itself; the others the limited one.
        const bool left = PullsLeftEdge(g), top = PullsTopEdge(g);
        if ((left || PullsRightEdge(g)) &&
            !PullAxis(e->Left, e->Width, x, g == GripPosition::BottomLeft ? x : X, left))
            S.ActiveGrip = MirrorHorizontally(g);
        if ((top || PullsBottomEdge(g)) &&
            !PullAxis(e->Top, e->Height, y, g == GripPosition::TopRight ? y : Y, top))
            S.ActiveGrip = MirrorVertically(g);
    }
    FitSelectBox();
    S.SingleSelected = true;
    ShowGrips(side);
}

void CardSurface::ResizeGroup(float X, float Y) {
    const float dx = X - S.Gesture.GrabOffsetX, dy = Y - S.Gesture.GrabOffsetY;
    S.Gesture.GrabOffsetX2 = dx;
    S.Gesture.GrabOffsetY2 = dy;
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
        const bool left = PullsLeftEdge(g), top = PullsTopEdge(g);
        if ((left || PullsRightEdge(g)) && !StretchAxis(e->Left, e->Width, dx, left)) m.Grip = MirrorHorizontally(g);
        if ((top || PullsBottomEdge(g)) && !StretchAxis(e->Top, e->Height, dy, top)) m.Grip = MirrorVertically(g);
    }
    S.Gesture.GrabOffsetX = X;
    S.Gesture.GrabOffsetY = Y;
    ReHiliteObjects(-1);
    Repaint();
}
