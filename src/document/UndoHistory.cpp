#include "document/UndoHistory.h"

#include <set>
#include <tuple>

#include "card/DesignerState.h"
#include "card/ElementFields.h"
#include "card/CardSurface.h"

namespace {

constexpr int kMaxEntries = 32767;  // step numbers and snapshot indexes are 16-bit

int16_t SideOf(const Element& e) { return int16_t(e.Tag.toShort()); }

}  // namespace

UndoHistory::UndoHistory(DesignerState& state, CardSurface& card) : S(state), Card(card) {}

void UndoHistory::ClearUndoHistory() {
    UndoSteps.assign(1, UndoStep{});
    UndoSnapshots.assign(1, UndoSnapshot{});
    UndoPosition = 0;
    withdrawals_.clear();  // what they would put back is gone
}

void UndoHistory::RecordUndoStep(UndoKind kind, UndoAction action) {
    if (changeMarks_.empty()) return AppendStep(kind, action, nullptr);
    Withdrawal before;
    AppendStep(kind, action, &before);
    withdrawals_.push_back(std::move(before));
}

void UndoHistory::AppendStep(UndoKind kind, UndoAction action, Withdrawal* before) {
    if (before) {
        before->Position = UndoPosition;
        before->Pending = UndoPending;
        before->LastAction = LastUndoAction;
        if (UndoSteps.size() > size_t(UndoPosition) + 1)
            before->StepsCut.assign(UndoSteps.begin() + UndoPosition + 1, UndoSteps.end());
    }
    for (size_t i = 0; i < UndoSnapshots.size(); ++i) {
        if (UndoSnapshots[i].Step > UndoPosition) {
            if (before) before->SnapshotsCut.assign(UndoSnapshots.begin() + ptrdiff_t(i), UndoSnapshots.end());
            UndoSnapshots.resize(i);
            break;
        }
    }
    if (before) before->SnapshotCount = UndoSnapshots.size();
    if (UndoPosition >= kMaxEntries) return;  // the step number would overflow: no recording
    ++UndoPosition;
    UndoSteps.resize(size_t(UndoPosition) + 1);
    UndoSteps[size_t(UndoPosition)] = UndoStep{kind, action};

    if (kind == UndoKind::Elements) {
        std::vector<ElementRef> refs;
        if (S.SingleSelected)
            refs.push_back(S.SelectedElement);
        else if (S.GroupSelected)
            for (const GroupMember& m : S.GroupSelection) refs.push_back(m.Element);
        for (const ElementRef& ref : refs) {
            if (UndoSnapshots.size() > size_t(kMaxEntries)) return;
            UndoSnapshots.push_back(UndoSnapshot{UndoPosition, {}, {}});
            CaptureElementState(Card.Find(ref), int16_t(UndoSnapshots.size() - 1));
            // Until its change ends, a step has changed nothing.
            UndoSnapshots.back().After = UndoSnapshots.back().Element;
        }
    }
    UndoPending = true;
    LastUndoAction = action;
}

void UndoHistory::CaptureElementState(const Element* e, int16_t index) {
    if (index <= 0 || size_t(index) >= UndoSnapshots.size()) return;
    Capture(e, UndoSnapshots[size_t(index)].Element);
}

void UndoHistory::Capture(const Element* e, ElementRecord& r) const {
    if (!e) return;
    if (e->Kind == ElementKind::None) {
        r = ElementRecord{};
        return;
    }
    r.Name = e->Name();
    r.Index = e->Index;
    r.Side = SideOf(*e);
    ElementFields::ToRecord(*e, r, FieldUse::UndoCapture);
}

Element* UndoHistory::Match(const ElementRecord& r) const {
    const ElementKind kind = KindOfArray(r.Name);
    if (kind == ElementKind::None || r.Index <= 0 || r.Index > kMaxEntries) return nullptr;
    Element* e = Card.Find(ElementRef{kind, int16_t(r.Index)});
    bool sideOk = false;
    if (!e || !e->IsElement() || e->Tag.toInt(&sideOk) != r.Side || !sideOk) return nullptr;
    return e;
}

void UndoHistory::TakeAfterStates() {
    // With an edit pending the card shows what step UndoPosition led to; after an undo or a
    // redo it shows the state before that step, which is what the steps below it led to.
    const int32_t done = UndoPending ? UndoPosition : UndoPosition - 1;
    std::set<std::tuple<QString, int32_t, int16_t>> seen;
    for (size_t i = UndoSnapshots.size(); i-- > 1;) {
        UndoSnapshot& snap = UndoSnapshots[i];
        if (snap.Step > done) continue;
        const ElementRecord& r = snap.Element;
        if (!seen.emplace(r.Name, r.Index, r.Side).second) continue;
        if (const Element* e = Match(r)) Capture(e, snap.After);
    }
}

void UndoHistory::Withdraw(Withdrawal& w) {
    UndoSteps.resize(size_t(w.Position) + 1);
    UndoSteps.insert(UndoSteps.end(), w.StepsCut.begin(), w.StepsCut.end());
    UndoSnapshots.resize(w.SnapshotCount);
    UndoSnapshots.insert(UndoSnapshots.end(), std::make_move_iterator(w.SnapshotsCut.begin()),
                         std::make_move_iterator(w.SnapshotsCut.end()));
    UndoPosition = w.Position;
    UndoPending = w.Pending;
    LastUndoAction = w.LastAction;
}

void UndoHistory::OpenChange() { changeMarks_.push_back(withdrawals_.size()); }

void UndoHistory::CloseChange(bool withdraw) {
    if (changeMarks_.empty()) return;
    const size_t mark = changeMarks_.back();
    changeMarks_.pop_back();
    while (withdraw && withdrawals_.size() > mark) {
        Withdraw(withdrawals_.back());
        withdrawals_.pop_back();
    }
    if (!changeMarks_.empty()) return;
    withdrawals_.clear();
    // Undo and redo only retrace states the history already holds.
    if (!withdraw && !retraced_) TakeAfterStates();
    retraced_ = false;
}

void UndoHistory::ApplyUndoRedo(int16_t direction) {
    withdrawals_.clear();  // an undo or redo within a change is kept, and so is what came before it
    if (!changeMarks_.empty()) retraced_ = true;
    // The group selection doubles as the element clipboard: both are emptied.
    S.GroupSelection.assign(1, GroupMember{});
    S.GroupLastIndex = -1;
    S.GroupSelected = false;

    // Undo arrives at a step and puts back the states before its change; redo leaves a step
    // and puts back the states after it, so each redo retraces one undo.
    const bool undo = direction != 0;
    if (undo) {
        if (UndoPosition > 0) --UndoPosition;
    } else if (UndoPosition >= UpperBound()) {
        return;
    }

    const UndoStep step = UndoSteps[size_t(UndoPosition)];
    if (step.Kind == UndoKind::Elements) {
        for (size_t i = 1; i < UndoSnapshots.size(); ++i) {
            const UndoSnapshot& snap = UndoSnapshots[i];
            if (snap.Step != UndoPosition) continue;
            const ElementRecord& r = undo ? snap.Element : snap.After;
            if (!undo && step.Action == UndoAction::Added) {
                RecreateElement(r);
                continue;
            }
            Element* e = Match(r);
            if (!e) continue;
            if (step.Action == UndoAction::Added)
                Card.Unload(e->Ref());
            else
                ElementFields::ToElement(*e, r, ElementFields::RestoreUse(step.Action));
        }
    }
    if (!undo) ++UndoPosition;
    UndoPending = false;
    Card.Repaint();
}

void UndoHistory::RecreateElement(const ElementRecord& r) {
    if (r.Index <= 0 || r.Index > kMaxEntries) return;
    const int16_t index = int16_t(r.Index);
    const ElementKind named = KindOfArray(r.Name);
    if (named != ElementKind::None && Card.Array(named).IsLoaded(index)) return;
    const auto kind = ElementKind(r.Kind);
    if (kind != ElementKind::SymbolField && kind != ElementKind::TextLabel && kind != ElementKind::ColorBlock &&
        kind != ElementKind::Line && kind != ElementKind::Shape && kind != ElementKind::Picture)
        return;
    Element* e = Card.LoadAt(kind, index);
    if (!e) return;
    e->Tag = QString::number(r.Side);
    // A picture's snapshot holds no image: the template's stays.
    ElementFields::ToElement(*e, r, FieldUse::UndoRecreate);
    e->Visible = true;
}

void UndoHistory::mnuUndo_Click() {
    // An edit not yet in the history becomes a step of its own, so redo can return to it.
    if (UndoPending) {
        TakeAfterStates();
        RecordUndoStep(UndoKind::Elements, LastUndoAction);
    }
    CardChange change(Card);
    ApplyUndoRedo(-1);
    Card.HideSelectionMarks();
    S.SingleSelected = false;
    CardHooks::Call(Card.Hooks.ShowPanelForSelection);  // nothing is selected: no element's panel stays
}

void UndoHistory::mnuRedo_Click() {
    CardChange change(Card);
    ApplyUndoRedo(0);
}

void UndoHistory::InstallInto(CardHooks& hooks) {
    hooks.RecordUndoStep = [this](UndoKind kind, UndoAction action) { RecordUndoStep(kind, action); };
    hooks.OpenUndoChange = [this] { OpenChange(); };
    hooks.CloseUndoChange = [this](bool withdraw) { CloseChange(withdraw); };
}
