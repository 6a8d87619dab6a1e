#include "card/CardSurface.h"

#include "platform/Units.h"

namespace {

const QString kCardStatus = QStringLiteral(
    "在名片空白处按下鼠标移动可实现多个元素的同时选中，也可以按着键盘上Shift键不放，逐个点击实现多选。");

// Edge tests stand just inside the card's size.
constexpr float CardEdge = 0.08f;

}  // namespace

void CardSurface::picSection_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y) {
    if (S.CurrentSide != Index) S.CurrentSide = Index;
    S.Gesture.AnchorX = X;
    S.Gesture.AnchorY = Y;
    if (Button == RightButton) return;  // the right release opens the element menu
    S.Gesture.MouseIsDown = true;
    switch (S.CurrentEditState) {
        case EditState::Insert: S.Gesture.CreatingElement = true; break;
        case EditState::Resize:
            S.Gesture.CreatingElement = false;
            // The step of a resize by a grip is taken at the press (of the selection as it is
            // before the grip's element is chosen); the drag's moves announce the change.
            RecordGestureStep(UndoAction::Resized);
            if (S.OverElementEdge) {
                S.SelectedElement = S.ScanControl;
                StoreGrabOffsets(X, Y);
                S.Gesture.GrabOffsetX = S.Gesture.AnchorX;
                S.Gesture.GrabOffsetY = S.Gesture.AnchorY;
            }
            return;  // grabbing a grip keeps the selection
        case EditState::OverElement:
            CardHooks::Call(Hooks.ShowPanel, PropertyPanel::LineShape);
            S.CurrentEditState = EditState::Move;
            SelectBox.Visible = false;
            break;
        default:
            S.CurrentEditState = EditState::BandSelect;
            SelectBox.OnCard = true;
            break;
    }
    DeselectAll();
    if (S.OverElement) {
        if (Shift == ShiftMask) AddShiftMember(S.ScanControl, false);
        S.SelectedElement = S.ScanControl;
        StoreGrabOffsets(X, Y);
        if (!S.GroupSelected) {
            S.SingleSelected = true;
            ShowGrips(Index);
        }
    } else {
        S.GroupLastIndex = -1;
        S.GroupSelected = false;
    }
    if (S.GroupLastIndex >= 0) ReHiliteObjects(-1);
    UpdatePointer(Index);
}

void CardSurface::picSection_MouseMove(int16_t Index, int16_t Button, int16_t Shift, float X, float Y) {
    (void)Shift;
    Marks.PointerLeftMm = X / Units::TwipsPerMm + 8;
    Marks.PointerTopMm = Y / Units::TwipsPerMm + 4;
    Marks.PointerShown = true;
    CardHooks::Call(Hooks.RulerMarkersChanged);
    if (S.Gesture.MouseIsDown) {
        if (Button == LeftButton) DragOnCard(Index, S.CurrentEditState, X, Y);
        else if (Button == RightButton) return;
    } else {
        for (size_t i = 0; i < Grip.size(); ++i) {
            const OverlayBox& g = Grip[i];
            if (g.Visible && S.CurrentSide == Index && X > g.Left && X < g.Left + g.Width && Y > g.Top &&
                Y < g.Top + g.Height) {
                S.ActiveGrip = GripPosition(i);
                S.CurrentEditState = EditState::Resize;
                UpdatePointer(Index);
                return;
            }
        }
        if (Y > Height - CardEdge) {
            if (S.CurrentEditState != EditState::Resize) S.CurrentEditState = EditState::CardBottomEdge;
        } else if (X > Width - CardEdge) {
            if (S.CurrentEditState != EditState::Resize) S.CurrentEditState = EditState::CardRightEdge;
        } else {
            S.CurrentEditState = S.ToolEditState;
        }
        if (S.CurrentEditState != EditState::Insert && S.CurrentEditState != EditState::Resize)
            HoverHitTest(Index, X, Y);
    }
    UpdatePointer(Index);
    CardHooks::Call(Hooks.SetStatusText, kCardStatus);
    S.ToolTipShown = false;
}

void CardSurface::picSection_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y) {
    (void)Shift;
    (void)X;
    (void)Y;
    S.Gesture.MouseIsDown = false;
    if (Button == RightButton) {
        const Element* e = S.SingleSelected ? Selected() : nullptr;
        ShowElementMenu(e ? e->Kind : ElementKind::None);
        return;
    }
    if (S.SingleSelected && S.CurrentSide == Index) ShowGrips(Index);
    switch (S.CurrentEditState) {
        case EditState::Resize:
            CardHooks::Call(Hooks.GetTextFormat);
            S.NewPicture = false;
            if (S.NewSymbolField) {
                const Element* e = Selected();
                if (e && e->LinkTimeout == int16_t(ElementKind::SymbolField)) CardHooks::Call(Hooks.ShowSymbolDialog);
                S.NewSymbolField = false;
            } else {
                S.NewColorBlock = false;
            }
            if (S.Gesture.CreatingElement) {
                // After the symbol dialog, so the step holds the chosen symbol.
                CardChange change(*this, UndoAction::Added);
                S.Gesture.CreatingElement = false;
            }
            break;
        case EditState::BandSelect:
            if (SelectBox.Visible) {
                SelectBox.Visible = false;
                SelectInBand(Index);
                if (S.GroupLastIndex >= 0) ReHiliteObjects(-1);
            }
            S.CurrentEditState = EditState::Idle;
            break;
        case EditState::Move:
            S.CurrentEditState = EditState::Idle;
            SelectBox.Visible = false;
            if (S.GroupSelected) ReHiliteObjects(-1);
            break;
        default: break;
    }
    S.Gesture.DragStarted = false;
    UpdatePointer(Index);
    ChoosePointerTool();
    CardHooks::Call(Hooks.UpdateCommandStates);
    if (S.SingleSelected) {
        if (Element* e = Selected()) {
            if (IsLabelBased(e->Kind) && Hooks.AutoSizeTicked && Hooks.AutoSizeTicked()) {
                if (S.CurrentKind == ElementKind::TextLabel || S.CurrentKind == ElementKind::SymbolField) {
                    e->AutoSize = true;
                    e->FitToCaption();
                }
                FitSelectBox();
            }
            if (e->Kind == ElementKind::Line || e->Kind == ElementKind::Shape)
                CardHooks::Call(Hooks.GetLineShapeFormat);
            ShowGrips(SideOfTag(e->Tag));
        }
    }
    CardHooks::Call(Hooks.ShowPanelForSelection);
    StoreSelectionBounds();
    Repaint();
}

void CardSurface::picSection_DblClick(int16_t Index) {
    (void)Index;
    CardHooks::Call(Hooks.ShowCardSizeDialog);
}

void CardSurface::DragOnCard(int16_t side, EditState state, float X, float Y) {
    switch (state) {
        case EditState::Idle: SetPointer(PointerShape::Default); break;
        case EditState::Insert: InsertStep(side, X, Y); break;
        case EditState::Resize: {
            CardChange change(*this);  // the press on the grip recorded the step
            const Element* e = Selected();
            if (S.SingleSelected) {
                if (e && e->Kind == ElementKind::Line) DragLineEnd(side, X, Y);
                else ResizeByGrip(side, X, Y);
            } else if (S.GroupSelected) {
                SelectBox.Visible = false;
                ResizeGroup(X, Y);
            }
            break;
        }
        case EditState::Move: {
            CardChange change(*this);  // the first move records the step
            if (S.GroupSelected) MoveGroup(side, X, Y);
            else MoveLineOrShape(side, X, Y);
            break;
        }
        case EditState::BandSelect: DrawBand(side, X, Y); break;
        default: break;
    }
}

void CardSurface::ShowElementMenu(ElementKind kind) {
    CardHooks::Call(Hooks.UpdateCommandStates);
    S.ZOrderItemsVisible = true;
    const bool overLineOrShape = kind == ElementKind::None || kind == ElementKind::Line || kind == ElementKind::Shape;
    S.ZOrderItemsEnabled = overLineOrShape ? S.OverElement : true;
    if (S.GroupSelected) {
        S.SingleSelected = false;
        ReHiliteObjects(-1);
    } else if (S.SingleSelected) {
        if (const Element* e = Selected()) ShowGrips(SideOfTag(e->Tag));
    }
    CardHooks::Call(Hooks.ShowElementMenu, kind);
    S.Gesture.MouseIsDown = false;
}
