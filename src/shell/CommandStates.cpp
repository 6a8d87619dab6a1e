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

std::optional<bool> CommandStates::Button(int index) const {
    for (const auto& [i, on] : Buttons)
        if (i == index) return on;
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
    auto buttons = [&](std::initializer_list<int> indexes, bool on) {
        for (int i : indexes) out.Buttons.emplace_back(i, on);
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
    buttons({7}, undo);
    buttons({8}, redo);
    buttons({9, 10}, anySelection);
    buttons({11}, pastePossible);
    buttons({12, 13, 14}, anySelection);
    buttons({20, 21}, sizeable);
    buttons({22, 23}, sizeable);
    buttons({24, 25, 26, 27}, sizeable);
    buttons({28, 38, 39, 40}, align);
    buttons({43, 44}, sizeable);
    buttons({45, 46}, in.GroupSelected);
    buttons({47, 48, 49, 50}, sizeable);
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
