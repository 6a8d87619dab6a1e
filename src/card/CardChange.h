#pragma once
#include "card/CardTypes.h"

class CardSurface;

// One change to the card, from the command's first line to its last. On entry it records the
// undo step of the change (with the selection as it is then); on exit the history takes the
// elements as the change left them, for redo, and the change is announced through the card's
// funnel (not saved, repainted, command states). A command that finds it
// changed nothing says so with Cancel(): the steps it recorded are taken back out of the
// history and nothing is announced, so the card stays saved.
//
//     CardChange change(card, UndoAction::Changed);
//     if (!anythingToDo) return change.Cancel();
//
// Changes inside a change (a command that runs another) are announced once, by the outermost;
// a kept inner change makes the outer one a change too, so no step of it is ever withdrawn.
class CardChange {
public:
    // A change whose undo step is recorded now.
    CardChange(CardSurface& card, UndoAction action);
    // A change that marks the card without an undo step of its own (or records it later, with
    // Record, once the selection its snapshots are taken of is in place).
    explicit CardChange(CardSurface& card);
    ~CardChange();
    CardChange(const CardChange&) = delete;
    CardChange& operator=(const CardChange&) = delete;

    // One more undo step within this change.
    void Record(UndoAction action);
    // The command changed nothing after all: the steps recorded within the change are
    // withdrawn and nothing is announced, unless a change made within this one was kept.
    void Cancel() { cancelled_ = true; }
    // Cancel() unless `changed`.
    void Keep(bool changed) { cancelled_ = cancelled_ || !changed; }
    // The change leaves the command buttons as they are (the Delete key deletes only).
    void KeepCommandStates() { refreshStates_ = false; }
    bool Cancelled() const { return cancelled_; }

private:
    CardSurface& card_;
    CardChange* outer_;
    bool cancelled_ = false;
    bool refreshStates_ = true;
    bool innerChanged_ = false;    // a change inside this one was kept
    bool innerRefreshes_ = false;  // ... and wants the command states refreshed
};
