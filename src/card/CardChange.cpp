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
    CardHooks::Call(card_.Hooks.CloseUndoChange, cancelled_);
    if (cancelled_) return;
    if (outer_) {
        // The outermost change announces once, for everything done within it.
        outer_->innerChanged_ = true;
        outer_->innerRefreshes_ = outer_->innerRefreshes_ || refreshStates_ || innerRefreshes_;
        return;
    }
    const bool refresh = refreshStates_ || (innerChanged_ && innerRefreshes_);
    card_.Changed(refresh ? CardSurface::CommandStatesAfter::Refreshed : CardSurface::CommandStatesAfter::Kept);
}
