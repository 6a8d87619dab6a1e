#include <algorithm>

#include "card/ElementFields.h"
#include "card/CardSurface.h"

// The element clipboard is GroupSelection itself: its marked entries refer to live elements,
// so a paste copies each source as it is at the moment of the paste.

namespace {

constexpr float kLineOffset = Units::TwipsPerMm;  // a pasted line lies 1 mm right of and below its source

double Shifted(float v) { return double(v) + double(kLineOffset); }

// Sets the copy's properties from the source; the copy keeps its template's values otherwise.
void CopyProperties(const CardSurface& card, Element& copy, const Element& src, bool atAnchor, float anchorX, float anchorY) {
    ElementFields::Copy(copy, src, FieldUse::Paste);
    if (src.Kind == ElementKind::Line) {
        copy.X1 = float(Shifted(src.X1));
        copy.Y1 = float(Shifted(src.Y1));
        copy.X2 = float(Shifted(src.X2));
        copy.Y2 = float(Shifted(src.Y2));
        return;
    }
    if (atAnchor) {
        copy.Left = anchorX;
        copy.Top = anchorY;
    } else {
        copy.Left = card.SnapToGridValue(float(double(src.Left) + 0.1));
        copy.Top = card.SnapToGridValue(float(double(src.Top) + 0.1));
    }
    // Every label-based element carries its kind, so undo and the menus can tell it.
    if (IsLabelBased(src.Kind)) copy.LinkTimeout = int16_t(src.Kind);
}

}  // namespace

bool CardSurface::OnClipboard(ElementRef ref) const {
    return std::any_of(S.GroupSelection.begin(), S.GroupSelection.end(),
                       [&](const GroupMember& m) { return m.Marked && m.Element == ref; });
}

void CardSurface::ForgetElement(ElementRef ref) {
    if (ref.isNull()) return;
    if (S.SelectedElement == ref) S.SelectedElement = {};
    if (S.ScanControl == ref) S.ScanControl = {};
    for (GroupMember& m : S.GroupSelection)
        if (m.Element == ref) m.Element = {};
}

// Each of the Edit menu's commands marks the card unsaved, copying as well.
void CardSurface::CopyObj_Click() {
    CardChange change(*this);
    CopySelection();
}

void CardSurface::CutObj_Click() {
    CardChange change(*this);
    CutSelection();
}

void CardSurface::PasteObj_Click() {
    CardChange change(*this);  // the paste records its Added step once the copies exist
    PasteSelection();
}

void CardSurface::DelObj_Click() {
    CardChange change(*this);  // deletion records no undo step
    DeleteSelectedCtlObject();
    S.ClipboardFilled = false;
    DeselectAll();
    DeselectAll();
}

void CardSurface::CopySelection() {
    S.ClipboardFilled = true;
    S.Gesture.MouseIsDown = false;
    if (S.GroupSelected) {
        for (GroupMember& m : S.GroupSelection) m.Marked = true;
    } else if (S.SingleSelected) {
        GroupMember only;
        only.Element = S.SelectedElement;
        only.Marked = true;
        S.GroupSelection.assign(1, only);
    }
    DeselectAll();
    // The panel of what was selected goes with it: nothing it could edit is selected now.
    CardHooks::Call(Hooks.ShowPanelForSelection);
}

void CardSurface::CutSelection() {
    S.ClipboardFilled = true;
    S.Gesture.MouseIsDown = false;
    HideSelectionMarks();
    if (S.GroupSelected) {
        for (GroupMember& m : S.GroupSelection) {
            if (Element* e = Find(m.Element)) e->Visible = false;
            m.Marked = true;
        }
        ResetToolAndPanels();
    } else if (S.SingleSelected) {
        if (Element* e = Selected()) e->Visible = false;
        GroupMember only;
        only.Element = S.SelectedElement;
        only.Marked = true;
        S.GroupSelection.assign(1, only);
        ResetToolAndPanels();
    }
    DeselectAll();
}

void CardSurface::PasteSelection() {
    CardChange change(*this);
    HideSelectionMarks();
    if (S.ClipboardFilled) {
        const bool atAnchor = S.SingleSelected;
        std::vector<ElementRef> copies;
        // Walk a copy of the entries: loading elements must not disturb the walk.
        const std::vector<GroupMember> entries = S.GroupSelection;
        for (const GroupMember& m : entries) {
            if (!m.Marked) continue;
            const Element* found = Find(m.Element);
            if (!found) continue;  // its element is gone: nothing to copy
            const Element src = *found;
            Element* copy = LoadNext(src.Kind);
            if (!copy) continue;
            CopyProperties(*this, *copy, src, atAnchor, S.Gesture.AnchorX, S.Gesture.AnchorY);
            copy->Tag = QString::number(S.CurrentSide);
            copy->Visible = true;
            S.SelectedElement = copy->Ref();
            AddToZOrderList();
            copies.push_back(copy->Ref());
        }
        // The Added step holds the new copies, so undoing it takes them off the card again.
        const std::vector<GroupMember> savedGroup = S.GroupSelection;
        const int16_t savedLast = S.GroupLastIndex;
        const bool savedSingle = S.SingleSelected, savedGroupSelected = S.GroupSelected;
        S.SingleSelected = copies.size() == 1;
        S.GroupSelected = copies.size() > 1;
        if (S.GroupSelected) {
            S.GroupSelection.clear();
            for (ElementRef r : copies) {
                GroupMember g;
                g.Element = r;
                S.GroupSelection.push_back(g);
            }
            S.GroupLastIndex = int16_t(copies.size() - 1);
        }
        change.Record(UndoAction::Added);
        S.GroupSelection = savedGroup;
        S.GroupLastIndex = savedLast;
        S.SingleSelected = savedSingle;
        S.GroupSelected = savedGroupSelected;
    }
    PurgeHiddenElements();
    Repaint();
}

void CardSurface::PurgeHiddenElements() {
    std::vector<Element*> all = AllElements();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Element* e = *it;
        if (!e->IsElement() || e->Visible) continue;
        const ElementRef ref = e->Ref();
        // An entry that holds no element cannot be told apart, so it keeps every hidden one.
        const bool referred = std::any_of(S.GroupSelection.begin(), S.GroupSelection.end(), [&](const GroupMember& m) {
            return m.Element.isNull() || m.Element == ref;
        });
        if (referred) continue;
        // A purged element leaves the z-order list too, so no entry names an unloaded element.
        RemoveFromZOrderList(ref);
        Unload(ref);
    }
}

void CardSurface::DeleteSelectedCtlObject() {
    // The Delete key deletes only: the buttons keep the states they had.
    CardChange change(*this);
    change.KeepCommandStates();
    if (S.GroupSelected) {
        ClearDrawing();
        for (size_t i = 0; i < S.GroupSelection.size(); ++i) {
            const ElementRef ref = S.GroupSelection[i].Element;
            Element* e = Find(ref);
            if (!e) continue;  // gone already, or listed twice
            RemoveFromZOrderList(ref);
            e->Visible = false;
            // A member still on the clipboard stays loaded and hidden, so a paste can copy it.
            if (!OnClipboard(ref)) Unload(ref);
        }
        S.GroupSelected = false;
        ResetToolAndPanels();
    } else if (S.SingleSelected) {
        if (Element* e = Selected()) {
            const ElementRef ref = e->Ref();
            RemoveFromZOrderList(ref);
            if (OnClipboard(ref))
                e->Visible = false;
            else
                Unload(ref);
            ResetToolAndPanels();
            HideSelectionMarks();
            S.SingleSelected = false;
        }
    }
    S.Gesture.MouseIsDown = false;
    S.CurrentEditState = EditState::Idle;
}
