#include "styling/CardEdit.h"

#include "card/CardSurface.h"
#include "card/ElementFields.h"
#include "card/ElementRecord.h"

namespace CardEdit {

Element* Single(CardSurface& card) {
    if (!card.S.SingleSelected) return nullptr;
    Element* e = card.Selected();
    return e && e->IsElement() ? e : nullptr;
}

std::vector<Element*> Group(CardSurface& card) {
    std::vector<Element*> out;
    if (!card.S.GroupSelected) return out;
    for (const GroupMember& m : card.S.GroupSelection)
        if (Element* e = card.Find(m.Element); e && e->IsElement()) out.push_back(e);
    return out;
}

bool ApplyToSelection(CardSurface& card, const std::function<bool(const Element&)>& accepts,
                      const std::function<void(Element&)>& change, bool singleStepTaken) {
    CardChange edit(card);
    bool changed = false;
    if (Element* e = Single(card)) {
        if (accepts(*e)) {
            if (!singleStepTaken) edit.Record(UndoAction::Changed);
            change(*e);
            changed = true;
        }
    } else if (card.S.GroupSelected) {
        edit.Record(UndoAction::Changed);
        for (Element* m : Group(card)) {
            if (!accepts(*m)) continue;
            change(*m);
            changed = true;
        }
    }
    edit.Keep(changed);
    return changed;
}

bool ChangeGroupLabels(CardSurface& card, const std::function<void(Element&)>& change, bool stepTaken) {
    CardChange edit(card);
    if (!stepTaken) edit.Record(UndoAction::Changed);
    bool changed = false;
    for (Element* m : Group(card)) {
        if (!IsLabelBased(m->Kind) || !Changes(*m, change)) continue;
        Refit(*m);
        changed = true;
        card.ReHiliteObjects(-1);
        card.StoreSelectionBounds();
    }
    card.SelectBox.Visible = false;
    card.Repaint();
    edit.Keep(changed);
    return changed;
}

bool Changes(Element& e, const std::function<void(Element&)>& change) {
    ElementRecord before, after;
    ElementFields::ToRecord(e, before, FieldUse::UndoCapture);
    change(e);
    ElementFields::ToRecord(e, after, FieldUse::UndoCapture);
    return after != before;
}

void Refit(Element& e) {
    if (e.AutoSize && IsLabelBased(e.Kind)) e.FitToCaption();
}

void FocusCard(CardSurface& card) { CardHooks::Call(card.Hooks.FocusCard); }

}  // namespace CardEdit
