#include "card/CardSurface.h"

void CardSurface::optAction_Click(int16_t index) {
    S.ChosenTool = ElementKind(index);
    if (index != 0) S.CurrentKind = ElementKind(index);
    const EditState state = index != 0 ? EditState::Insert : EditState::Idle;
    S.CurrentEditState = S.PreviousEditState = S.ToolEditState = state;
    UpdatePointer(0);
    CardHooks::Call(Hooks.ToolChanged);
}

// The tool is armed on the press already; the click that follows arms it again.
void CardSurface::optAction_MouseDown(int16_t index) { optAction_Click(index); }

void CardSurface::ChoosePointerTool() {
    if (S.ChosenTool != ElementKind::None) optAction_Click(0);
}

void CardSurface::SetPointer(PointerShape shape) {
    Pointer = shape;
    CardHooks::Call(Hooks.SetPointer, shape, S.CurrentKind);
}

void CardSurface::UpdatePointer(int16_t side) {
    (void)side;
    switch (S.CurrentEditState) {
        case EditState::Idle: SetPointer(PointerShape::Default); break;
        case EditState::Insert: SetPointer(PointerShape::Tool); break;
        case EditState::OverElement: SetPointer(PointerShape::SizeAll); break;
        case EditState::Resize:
            switch (S.ActiveGrip) {
                case GripPosition::TopLeft:
                case GripPosition::BottomRight: SetPointer(PointerShape::SizeNWSE); break;
                case GripPosition::TopRight:
                case GripPosition::BottomLeft: SetPointer(PointerShape::SizeNESW); break;
                case GripPosition::Top:
                case GripPosition::Bottom: SetPointer(PointerShape::SizeNS); break;
                case GripPosition::Right:
                case GripPosition::Left: SetPointer(PointerShape::SizeWE); break;
            }
            break;
        case EditState::CardBottomEdge: SetPointer(PointerShape::SizeNS); break;
        case EditState::CardRightEdge: SetPointer(PointerShape::SizeWE); break;
        case EditState::Move:
        case EditState::BandSelect: break;
    }
}
