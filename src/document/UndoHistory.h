#pragma once
#include <cstdint>
#include <vector>

#include "card/CardHooks.h"
#include "card/CardTypes.h"
#include "document/CardRecord.h"

class CardSurface;
struct DesignerState;
struct Element;

// One step of the history.
struct UndoStep {
    UndoKind Kind = UndoKind::None;
    UndoAction Action = UndoAction::None;
};

// The state of one element at the time of a step: Element as it was before the step's change
// (for an Added step, as it was made), After as the change left it, which redo puts back.
struct UndoSnapshot {
    int32_t Step = 0;
    ElementRecord Element;
    ElementRecord After;
};

// The undo history of element edits (the module mUndo): steps with snapshots of the
// elements they concern, taken from the card surface and put back onto it. Elements are
// found again by array name, index and side, so a snapshot of an element that is gone
// restores nothing. Undo puts back the states before a step's change, redo the states after
// it, so undoing everything and redoing everything returns the card the undos started from.
class UndoHistory {
public:
    UndoHistory(DesignerState& state, CardSurface& card);

    // Entry 0 of both arrays is never a step or a snapshot.
    std::vector<UndoStep> UndoSteps = std::vector<UndoStep>(1);
    std::vector<UndoSnapshot> UndoSnapshots = std::vector<UndoSnapshot>(1);
    int16_t UndoPosition = 0;
    bool UndoPending = false;
    UndoAction LastUndoAction = UndoAction::None;

    void ClearUndoHistory();
    // Records one step with snapshots of the selection: the single element, else the group.
    void RecordUndoStep(UndoKind kind, UndoAction action);
    // Fills snapshot `index` from the element; an unknown or missing element leaves only its Step.
    void CaptureElementState(const Element* element, int16_t index);

    // direction -1 undoes, 0 redoes (any other non-zero value undoes).
    void ApplyUndoRedo(int16_t direction);
    // Brings back an element of an Added step unless its array index is loaded.
    void RecreateElement(const ElementRecord& record);

    // The Undo and Redo commands of the Edit menu and the toolbar.
    void mnuUndo_Click();
    void mnuRedo_Click();
    bool UndoEnabled() const { return UndoPosition > 0; }
    bool RedoEnabled() const { return UndoPosition < UpperBound(); }
    int16_t UpperBound() const { return int16_t(UndoSteps.size() - 1); }

    // The changes the card has open (CardChange), innermost last: when one ends having
    // changed nothing, the steps recorded since it opened are withdrawn, newest first, and
    // the redo steps they cut off come back, as if it had never been. When the outermost
    // ends having changed the card, the card as it is becomes the after-state of the steps.
    void OpenChange();
    void CloseChange(bool withdraw);

    // Makes the card's commands record their steps here.
    void InstallInto(CardHooks& hooks);

private:
    // What one step recorded within an open change replaced.
    struct Withdrawal {
        int16_t Position = 0;
        bool Pending = false;
        UndoAction LastAction = UndoAction::None;
        size_t SnapshotCount = 0;  // the snapshots kept when the redo steps were cut off
        std::vector<UndoStep> StepsCut;
        std::vector<UndoSnapshot> SnapshotsCut;
    };
    void AppendStep(UndoKind kind, UndoAction action, Withdrawal* before);
    void Withdraw(Withdrawal& w);
    void Capture(const Element* e, ElementRecord& r) const;
    // The loaded element a snapshot was taken of, if it is still there.
    Element* Match(const ElementRecord& r) const;
    // Each element's state now becomes the after-state of the latest step done that concerns it.
    void TakeAfterStates();

    DesignerState& S;
    CardSurface& Card;
    std::vector<Withdrawal> withdrawals_;  // the steps of the open changes, oldest first
    std::vector<size_t> changeMarks_;      // withdrawals_.size() as each open change began
    bool retraced_ = false;                // an undo or redo ran within the open change
};
