#include "shell/CommandStates.h"

#include "card/DesignerState.h"

CommandStateInput CommandStateInput::From(const DesignerState& s, int undoPosition, int undoUpperBound) {
    CommandStateInput in;
    in.SingleSelected = s.SingleSelected;
    in.GroupSelected = s.GroupSelected;
    in.ClipboardSpare = s.ClipboardSpare;
    in.ClipboardFilled = s.ClipboardFilled;
    in.UndoPosition = undoPosition;
    in.UndoUpperBound = undoUpperBound;
    return in;
}

std::optional<bool> CommandStates::MenuItem(const QString& name) const {
    for (const auto& [n, on] : MenuItems)
        if (n == name) return on;
    return std::nullopt;
}

std::optional<bool> CommandStates::Button(DesignCommand command) const {
    for (const auto& [c, on] : Buttons)
        if (c == command) return on;
    return std::nullopt;
}

CommandStates ComputeCommandStates(const CommandStateInput& in) {
    const bool anySelection = in.SingleSelected || in.GroupSelected;
    const bool pastePossible = in.ClipboardSpare || in.ClipboardFilled;
    const bool sizeable = in.SingleSelected || in.GroupSelected;
    const bool align = true;
    const bool undo = in.UndoPosition > 0;
    const bool redo = in.UndoPosition < in.UndoUpperBound;

    CommandStates out;
    auto menu = [&](const char* name, bool on) { out.MenuItems.emplace_back(QString::fromLatin1(name), on); };
    using D = DesignCommand;
    auto buttons = [&](std::initializer_list<D> commands, bool on) {
        for (D c : commands) out.Buttons.emplace_back(c, on);
    };
    menu("CutObj", anySelection);
    menu("CopyObj", anySelection);
    menu("PasteObj", pastePossible);
    menu("DelObj", anySelection);
    menu("kd", sizeable);
    menu("gd", sizeable);
    menu("dq", align);
    menu("jz", sizeable);
    menu("tycc", in.GroupSelected);
    menu("mnuUndo", undo);
    menu("mnuRedo", redo);
    buttons({D::Undo}, undo);
    buttons({D::Redo}, redo);
    buttons({D::Cut, D::Copy}, anySelection);
    buttons({D::Paste}, pastePossible);
    buttons({D::BringToFront, D::SendToBack, D::Delete}, anySelection);
    buttons({D::Wider, D::Narrower}, sizeable);
    buttons({D::Taller, D::Shorter}, sizeable);
    buttons({D::NudgeUp, D::NudgeDown, D::NudgeLeft, D::NudgeRight}, sizeable);
    buttons({D::AlignLeft, D::AlignRight, D::AlignTop, D::AlignBottom}, align);
    buttons({D::CenterHorizontally, D::CenterVertically}, sizeable);
    buttons({D::SameWidth, D::SameHeight}, in.GroupSelected);
    buttons({D::MoveToLeftEdge, D::MoveToRightEdge, D::MoveToTopEdge, D::MoveToBottomEdge}, sizeable);
    return out;
}

std::optional<PropertyPanel> ChoosePanel(bool singleSelected, ElementKind selectedArray, ElementKind currentKind) {
    if (!singleSelected) return PropertyPanel::Background;
    if (selectedArray == ElementKind::Line || currentKind == ElementKind::Line || selectedArray == ElementKind::Shape)
        return PropertyPanel::LineShape;
    switch (currentKind) {
        case ElementKind::Picture: return PropertyPanel::Logo;
        case ElementKind::ColorBlock: return PropertyPanel::ColorBlock;
        case ElementKind::TextLabel: return PropertyPanel::Text;
        default: return std::nullopt;
    }
}
