#include "shell/AfterEditMarks.h"

#include "card/CardSurface.h"

void RunEditingFrame(CardSurface& card, const std::function<bool(const Element&)>& accepts,
                     const std::function<void(Element&)>& change, const EditingFrameMarks& marks) {
    DesignerState& S = card.S;
    CardChange edit(card);
    bool changed = false;
    if (S.SingleSelected) {
        edit.Record(UndoAction::Changed);
        Element* e = card.Selected();
        if (e && e->IsElement() && accepts(*e)) {
            change(*e);
            CardHooks::Call(marks.FitSelectBox);
            CardHooks::Call(marks.ShowGrips);
            changed = true;
        }
    }
    if (S.GroupSelected) {
        edit.Record(UndoAction::Changed);
        // By index: a change may not touch the list, but a member may appear twice or be gone.
        for (size_t i = 0; i < S.GroupSelection.size(); ++i) {
            Element* e = card.Find(S.GroupSelection[i].Element);
            if (!e || !e->IsElement() || !accepts(*e)) continue;
            change(*e);
            CardHooks::Call(marks.ReHiliteObjects);
            changed = true;
        }
    }
    // An edit that changed nothing takes its steps back and only repaints the marks.
    edit.Keep(changed);
    if (!changed) card.Repaint();
}
