#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "card/CardSurface.h"

// A visible element on side 0, appended to the z-order list; the selection is left as it was.
// a..d are Left, Top, Width, Height, or for a line X1, Y1, X2, Y2.
inline Element* AddElement(CardSurface& card, ElementKind kind, float a, float b, float c, float d) {
    Element* e = card.LoadNext(kind);
    if (!e) return nullptr;
    e->Tag = "0";
    e->Visible = true;
    if (kind == ElementKind::Line) {
        e->X1 = a, e->Y1 = b, e->X2 = c, e->Y2 = d;
    } else {
        e->Left = a, e->Top = b, e->Width = c, e->Height = d;
    }
    if (IsLabelBased(kind)) e->LinkTimeout = int16_t(kind);
    const ElementRef keep = card.S.SelectedElement;
    card.S.SelectedElement = e->Ref();
    card.AddToZOrderList();
    card.S.SelectedElement = keep;
    return e;
}

// A card with recording hooks: every undo step (with the selection it would snapshot) and
// every designer command the card asks for.
struct CardBench {
    struct Step {
        UndoKind kind;
        UndoAction action;
        std::vector<ElementRef> snapshot;  // what the history would take a snapshot of
    };

    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};
    std::vector<Step> steps;
    std::vector<DesignCommand> commands;

    CardBench() {
        hooks.RecordUndoStep = [this](UndoKind k, UndoAction a) {
            Step s{k, a, {}};
            if (S.SingleSelected && !S.SelectedElement.isNull()) s.snapshot.push_back(S.SelectedElement);
            if (S.GroupSelected)
                for (const GroupMember& m : S.GroupSelection) s.snapshot.push_back(m.Element);
            steps.push_back(s);
        };
        hooks.RunDesignCommand = [this](DesignCommand c) { commands.push_back(c); };
        S.GroupLastIndex = -1;
    }

    Element* Make(ElementKind kind, float a, float b, float c, float d) { return AddElement(card, kind, a, b, c, d); }

    void SelectSingle(Element* e) {
        S.SelectedElement = e->Ref();
        S.SingleSelected = true;
        S.GroupSelected = false;
        card.StoreSelectionBounds();
    }

    // A group of the elements; the first is the current element and gives the reference box.
    void SelectGroup(const std::vector<Element*>& members) {
        S.GroupSelection.clear();
        for (Element* e : members) {
            GroupMember m;
            m.Element = e->Ref();
            S.GroupSelection.push_back(m);
        }
        S.GroupLastIndex = int16_t(members.size() - 1);
        S.GroupSelected = true;
        S.SingleSelected = false;
        S.SelectedElement = members.front()->Ref();
        card.StoreSelectionBounds();
    }

    std::vector<QString> ZOrderNames() const {
        std::vector<QString> out;
        for (int i = 0; i < card.ZOrderCount; ++i)
            out.push_back(card.ZOrderList[size_t(i)].Name + QString::number(card.ZOrderList[size_t(i)].Index));
        return out;
    }
};

class CardFixture : public testing::Test, public CardBench {};
