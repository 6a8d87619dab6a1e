#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "card/CardTypes.h"

struct DesignerState;

// What the enabled states of the Edit and Format commands depend on.
struct CommandStateInput {
    bool SingleSelected = false;
    bool GroupSelected = false;
    bool ClipboardSpare = false;
    bool ClipboardFilled = false;
    int UndoPosition = 0;
    int UndoUpperBound = 0;  // the upper bound of the undo steps: the number of the last step

    static CommandStateInput From(const DesignerState& s, int undoPosition, int undoUpperBound);
};

// The enabled states that UpdateCommandStates gives, in the order it gives them.
struct CommandStates {
    std::vector<std::pair<QString, bool>> MenuItems;  // by object name
    std::vector<std::pair<DesignCommand, bool>> Buttons;  // by button of cool

    std::optional<bool> MenuItem(const QString& name) const;
    std::optional<bool> Button(DesignCommand command) const;
};

CommandStates ComputeCommandStates(const CommandStateInput& in);

// The property panel that fits the selection; none for a single symbol field.
std::optional<PropertyPanel> ChoosePanel(bool singleSelected, ElementKind selectedArray, ElementKind currentKind);
