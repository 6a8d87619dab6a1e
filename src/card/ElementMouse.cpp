#include "card/CardSurface.h"

#include "platform/Runtime.h"
#include "platform/Units.h"

namespace {

const QString kElementStatus = QStringLiteral(
    "按下鼠标移动(或键盘方向键)可更改元素的位置；点击某元素后,把鼠标移到周围的控制点上,当出现双箭头时,按下鼠标拉动,可调整其大小。");

PropertyPanel PanelOf(ElementKind k) {
    switch (k) {
        case ElementKind::Picture: return PropertyPanel::Logo;
        case ElementKind::ColorBlock: return PropertyPanel::ColorBlock;
        default: return PropertyPanel::Text;
    }
}

}  // namespace

// Press on a label, symbol field, colour block or picture; the kinds differ in a few steps.
void CardSurface::ElementPress(Element& e, int16_t Button, int16_t Shift, float X, float Y) {
    const ElementKind kind = e.Kind;
    CardHooks::Call(Hooks.ShowPanel, PanelOf(kind));
    if (kind == ElementKind::ColorBlock) CardHooks::Call(Hooks.SetColorBlockSwatch, e.BackColor);
    S.CurrentSide = SideOfTag(e.Tag);
    S.Gesture.MouseIsDown = true;
    if (Button == RightButton) {
        S.SelectedElement = e.Ref();
        ShowElementMenu(kind);
        return;
    }
    if (kind == ElementKind::ColorBlock) ClearDrawing();  // stale marks; a group's come back below
    const bool field = kind == ElementKind::SymbolField;
    if (!field) {
        S.Gesture.AnchorX = e.Left;
        S.Gesture.AnchorY = e.Top;
    }
    if (Shift == ShiftMask) AddShiftMember(e.Ref(), true);
    S.SelectedElement = e.Ref();
    if (field) {
        ClearDrawing();
        S.Gesture.AnchorX = e.Left;
        S.Gesture.AnchorY = e.Top;
    }
    S.Gesture.GrabOffsetX = X;
    S.Gesture.GrabOffsetY = Y;
    FitSelectBox();
    if (S.GroupSelected) {
        S.SingleSelected = false;
        ReHiliteObjects(-1);
        StoreGrabOffsets(S.Gesture.AnchorX + S.Gesture.GrabOffsetX, S.Gesture.AnchorY + S.Gesture.GrabOffsetY);
    } else {
        S.SingleSelected = true;
    }
    const bool autoSize = Hooks.AutoSizeTicked && Hooks.AutoSizeTicked();
    CardChange change(*this);  // a label fitted to its caption by the press, with no undo step
    bool resized = false;
    switch (kind) {
        case ElementKind::Picture: CardHooks::Call(Hooks.RefreshLogoPreview); break;
        case ElementKind::TextLabel:
        case ElementKind::SymbolField:
            if (autoSize) {
                const QSizeF before(e.Width, e.Height);
                e.AutoSize = true;
                e.FitToCaption();
                resized = QSizeF(e.Width, e.Height) != before;
            }
            if (field) CardHooks::Call(Hooks.GetTextFormat);
            break;
        default: break;
    }
    EndCommand(change, resized);
}

void CardSurface::ElementMove(Element& e, int16_t Button, float X, float Y) {
    if (Button != LeftButton) {
        S.Gesture.HoverX = float(Runtime::RoundHalfEven(X));
        S.Gesture.HoverY = float(Runtime::RoundHalfEven(Y));
        ydyd(e.Ref());
    }
    DragElement(X, Y);
    CardHooks::Call(Hooks.SetStatusText, kElementStatus);
}

void CardSurface::ElementRelease(Element& e) {
    CardChange change(*this);  // the drag recorded its step as it started
    S.Gesture.MouseIsDown = false;
    // Only a drop that moved something changes the card; a plain click leaves it saved.
    const bool moved = S.Gesture.DragStarted || e.Left != SelectBox.Left || e.Top != SelectBox.Top;
    e.Left = SelectBox.Left;
    e.Top = SelectBox.Top;
    e.Visible = true;
    S.Gesture.DragStarted = false;
    S.SelectedElement = e.Ref();
    UpdatePointer(0);
    if (S.GroupSelected) {
        if (S.CurrentEditState == EditState::Move || S.CurrentEditState == EditState::Resize) ReHiliteObjects(-1);
    } else if (S.SingleSelected) {
        if (e.Kind == ElementKind::TextLabel) CardHooks::Call(Hooks.GetTextFormat);
        ShowGrips(SideOfTag(e.Tag));
    }
    S.CurrentEditState = e.Kind == ElementKind::SymbolField ? S.PreviousEditState : EditState::OverElement;
    HideGuides();
    StoreSelectionBounds();
    S.CurrentKind = e.Kind;
    CardHooks::Call(Hooks.FocusCard);
    EndCommand(change, moved);
}

void CardSurface::DragElement(float X, float Y) {
    S.PreviousEditState = S.CurrentEditState;
    S.CurrentEditState = EditState::OverElement;
    SetPointer(PointerShape::SizeAll);
    if (!S.Gesture.MouseIsDown) return;
    S.CurrentEditState = EditState::Move;
    if (S.SingleSelected) {
        if (!S.Gesture.DragStarted) {
            CardChange change(*this, UndoAction::Moved);
            HideSelectionMarks();
            S.Gesture.DragStarted = true;
        }
        SelectBox.Left = X - S.Gesture.GrabOffsetX + S.Gesture.AnchorX;
        SelectBox.Top = Y - S.Gesture.GrabOffsetY + S.Gesture.AnchorY;
        SelectBox.Visible = true;
        ShowGuides(SelectBox);
    }
    if (S.GroupSelected) {
        if (!S.Gesture.DragStarted) {
            CardChange change(*this, UndoAction::Moved);
            S.Gesture.DragStarted = true;
        }
        SelectBox.Left = X - S.Gesture.GrabOffsetX + S.Gesture.AnchorX;
        SelectBox.Top = Y - S.Gesture.GrabOffsetY + S.Gesture.AnchorY;
        const Element* e = Selected();
        ClearDrawing();
        MoveGroup(e ? SideOfTag(e->Tag) : S.CurrentSide, SelectBox.Left + S.Gesture.GrabOffsetX, SelectBox.Top + S.Gesture.GrabOffsetY);
    }
    Repaint();
}

void CardSurface::ydyd(ElementRef kj) {
    const Element* e = Find(kj);
    if (!e) return;
    Marks.PointerLeftMm = (e->Left + S.Gesture.HoverX) / Units::TwipsPerMm + 8;
    Marks.PointerTopMm = (e->Top + S.Gesture.HoverY) / Units::TwipsPerMm + 4;
    Marks.PointerShown = true;
    CardHooks::Call(Hooks.RulerMarkersChanged);
}

// Each array's three mouse handlers, named for the array so the view and tests call them by name.
#define ELEMENT_EVENTS(Array)                                                                   \
    void CardSurface::Array##_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y) { \
        if (Element* e = this->Array.At(Index)) ElementPress(*e, Button, Shift, X, Y);         \
    }                                                                                           \
    void CardSurface::Array##_MouseMove(int16_t Index, int16_t Button, int16_t Shift, float X, float Y) { \
        (void)Shift;                                                                            \
        if (Element* e = this->Array.At(Index)) ElementMove(*e, Button, X, Y);                 \
    }                                                                                           \
    void CardSurface::Array##_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y) {   \
        (void)Button; (void)Shift; (void)X; (void)Y;                                             \
        if (Element* e = this->Array.At(Index)) ElementRelease(*e);                            \
    }
ELEMENT_EVENTS(Label)
ELEMENT_EVENTS(Img)
ELEMENT_EVENTS(BoundImg)
ELEMENT_EVENTS(Field)
#undef ELEMENT_EVENTS

namespace {

using Handler = void (CardSurface::*)(int16_t, int16_t, int16_t, float, float);
struct ElementEvents {
    ElementKind kind;
    Handler down, move, up;
};
const ElementEvents kElementEvents[] = {
    {ElementKind::TextLabel, &CardSurface::Label_MouseDown, &CardSurface::Label_MouseMove, &CardSurface::Label_MouseUp},
    {ElementKind::Picture, &CardSurface::Img_MouseDown, &CardSurface::Img_MouseMove, &CardSurface::Img_MouseUp},
    {ElementKind::ColorBlock, &CardSurface::BoundImg_MouseDown, &CardSurface::BoundImg_MouseMove,
     &CardSurface::BoundImg_MouseUp},
    {ElementKind::SymbolField, &CardSurface::Field_MouseDown, &CardSurface::Field_MouseMove, &CardSurface::Field_MouseUp},
};

const ElementEvents* EventsOf(ElementKind kind) {
    for (const ElementEvents& row : kElementEvents)
        if (row.kind == kind) return &row;
    return nullptr;  // lines and shapes have none
}

}  // namespace

void CardSurface::ElementMouseDown(ElementRef r, int16_t Button, int16_t Shift, float X, float Y) {
    if (const ElementEvents* ev = EventsOf(r.kind)) (this->*ev->down)(r.index, Button, Shift, X, Y);
}

void CardSurface::ElementMouseMove(ElementRef r, int16_t Button, int16_t Shift, float X, float Y) {
    if (const ElementEvents* ev = EventsOf(r.kind)) (this->*ev->move)(r.index, Button, Shift, X, Y);
}

void CardSurface::ElementMouseUp(ElementRef r, int16_t Button, int16_t Shift, float X, float Y) {
    if (const ElementEvents* ev = EventsOf(r.kind)) (this->*ev->up)(r.index, Button, Shift, X, Y);
}

ElementRef CardSurface::MouseTargetAt(int16_t side, float x, float y) const {
    const std::vector<const Element*> order = ElementsInZOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Element* e = *it;
        if (!EventsOf(e->Kind)) continue;  // lines and shapes: the card sees the pointer
        if (!e->Visible || SideOfTag(e->Tag) != side) continue;
        if (x >= e->Left && x < e->Left + e->Width && y >= e->Top && y < e->Top + e->Height) return e->Ref();
    }
    return {};
}
