#include "card/CardChange.h"

#include "card/CardSurface.h"

CardChange::CardChange(CardSurface& card) : card_(card), outer_(card.openChange_) {
    card_.openChange_ = this;
    CardHooks::Call(card_.Hooks.OpenUndoChange);
}

CardChange::CardChange(CardSurface& card, UndoAction action) : CardChange(card) { Record(action); }

void CardChange::Record(UndoAction action) {
    CardHooks::Call(card_.Hooks.RecordUndoStep, UndoKind::Elements, action);
}

CardChange::~CardChange() {
    card_.openChange_ = outer_;
    // A change made within this one is a change of the card even when this command's own
    // work came to nothing; then every step stays.
    const bool changed = !cancelled_ || innerChanged_;
    CardHooks::Call(card_.Hooks.CloseUndoChange, !changed);
    if (!changed) return;
    const bool refresh = (!cancelled_ && refreshStates_) || innerRefreshes_;
    if (outer_) {
        // The outermost change announces once, for everything done within it.
        outer_->innerChanged_ = true;
        outer_->innerRefreshes_ = outer_->innerRefreshes_ || refresh;
        return;
    }
    card_.Changed(refresh ? CardSurface::CommandStatesAfter::Refreshed : CardSurface::CommandStatesAfter::Kept);
}
