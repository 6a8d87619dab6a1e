#include "styling/CardEdit.h"

#include "card/picSection.h"

namespace CardEdit {

void RecordUndo(picSection& card) { card.RecordStep(UndoAction::Changed); }

void Modified(picSection& card) { card.Changed(); }

Element* Single(picSection& card) {
    if (!card.S.SingleSelected) return nullptr;
    Element* e = card.Selected();
    return e && e->IsElement() ? e : nullptr;
}

std::vector<Element*> Group(picSection& card) {
    std::vector<Element*> out;
    if (!card.S.GroupSelected) return out;
    for (const GroupMember& m : card.S.GroupSelection)
        if (Element* e = card.Find(m.Element); e && e->IsElement()) out.push_back(e);
    return out;
}

void ApplyToSelection(picSection& card, const std::function<bool(const Element&)>& accepts,
                      const std::function<void(Element&)>& change, bool singleStepTaken) {
    if (Element* e = Single(card)) {
        if (!accepts(*e)) return;
        if (!singleStepTaken) RecordUndo(card);
        change(*e);
    } else if (card.S.GroupSelected) {
        RecordUndo(card);
        for (Element* m : Group(card))
            if (accepts(*m)) change(*m);
    }
}

void Refit(Element& e) {
    if (e.AutoSize && IsLabelBased(e.Kind)) e.FitToCaption();
}

void FocusCard(picSection& card) { CardHooks::Call(card.Hooks.FocusCard); }

}  // namespace CardEdit
