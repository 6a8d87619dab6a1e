#include "document/UndoHistory.h"

#include "card/DesignerState.h"
#include "card/picSection.h"

namespace {

constexpr int kMaxEntries = 32767;  // step numbers and snapshot indexes are 16-bit

int16_t SideOf(const Element& e) { return int16_t(e.Tag.toShort()); }

void SetBox(Element& e, const ElementRecord& r) {
    e.Left = r.Left;
    e.Top = r.Top;
    e.Width = r.Width;
    e.Height = r.Height;
}

void BoxOf(const Element& e, ElementRecord& r) {
    r.Left = e.Left;
    r.Top = e.Top;
    r.Width = e.Width;
    r.Height = e.Height;
}

void SetEnds(Element& e, const ElementRecord& r) {
    e.X1 = r.X1;
    e.Y1 = r.Y1;
    e.X2 = r.X2;
    e.Y2 = r.Y2;
}

// Puts a Moved, Resized or Changed snapshot back onto its element.
void Restore(Element& e, const ElementRecord& r, UndoAction action) {
    if (e.Kind == ElementKind::Line) {
        SetEnds(e, r);
        if (action == UndoAction::Changed) {
            e.BorderWidth = r.BorderWidth;
            e.BorderStyle = r.BorderStyle;
            e.BorderColor = r.BorderColor;
        }
        return;
    }
    if (action == UndoAction::Moved) {
        e.Left = r.Left;
        e.Top = r.Top;
        return;
    }
    if (action == UndoAction::Changed && e.Kind == ElementKind::Shape) {
        e.BorderWidth = r.BorderWidth;
        e.BorderStyle = r.BorderStyle;
        e.BorderColor = r.BorderColor;
        e.BackStyle = r.BackStyle;
        SetBox(e, r);
        e.BackColor = r.BackColor;
        e.Shape = r.Shape;
        return;
    }
    if (action == UndoAction::Changed && IsLabelBased(e.Kind)) {
        e.Caption = r.Caption;
        e.FontName = r.FontName;
        e.FontSize = r.FontSize;
        // A colour block is its back colour: it is never left transparent.
        e.BackStyle = e.Kind == ElementKind::ColorBlock ? int16_t(1) : r.BackStyle;
        e.BackColor = r.BackColor;
        e.ForeColor = r.ForeColor;
        e.FontBold = r.FontBold;
        e.FontItalic = r.FontItalic;
        e.FontUnderline = r.FontUnderline;
    }
    SetBox(e, r);
}

}  // namespace

UndoHistory::UndoHistory(DesignerState& state, picSection& card) : S(state), Card(card) {}

void UndoHistory::ClearUndoHistory() {
    UndoSteps.assign(1, UndoStep{});
    UndoSnapshots.assign(1, UndoSnapshot{});
    UndoPosition = 0;
}

void UndoHistory::RecordUndoStep(UndoKind kind, UndoAction action) {
    for (size_t i = 0; i < UndoSnapshots.size(); ++i) {
        if (UndoSnapshots[i].Step > UndoPosition) {
            UndoSnapshots.resize(i);
            break;
        }
    }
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
            UndoSnapshots.push_back(UndoSnapshot{UndoPosition, {}});
            CaptureElementState(Card.Find(ref), int16_t(UndoSnapshots.size() - 1));
        }
    }
    UndoPending = true;
    LastUndoAction = action;
}

void UndoHistory::CaptureElementState(const Element* e, int16_t index) {
    if (!e || index <= 0 || size_t(index) >= UndoSnapshots.size()) return;
    ElementRecord& r = UndoSnapshots[size_t(index)].Element;
    r.Name = e->Name();
    r.Index = e->Index;
    r.Side = SideOf(*e);
    switch (e->Kind) {
        case ElementKind::Line:
            r.Kind = int16_t(ElementKind::Line);
            r.X1 = e->X1;
            r.Y1 = e->Y1;
            r.X2 = e->X2;
            r.Y2 = e->Y2;
            r.BorderColor = e->BorderColor;
            r.BorderStyle = e->BorderStyle;
            r.BorderWidth = e->BorderWidth;
            break;
        case ElementKind::Shape:
            r.Kind = int16_t(ElementKind::Shape);
            BoxOf(*e, r);
            r.BackColor = e->BackColor;
            r.BackStyle = e->BackStyle;
            r.BorderColor = e->BorderColor;
            r.BorderStyle = e->BorderStyle;
            r.BorderWidth = e->BorderWidth;
            r.Shape = e->Shape;
            break;
        case ElementKind::Picture:
            r.Kind = int16_t(ElementKind::Picture);
            BoxOf(*e, r);
            break;
        case ElementKind::SymbolField:
        case ElementKind::TextLabel:
        case ElementKind::ColorBlock:
            BoxOf(*e, r);
            r.Caption = e->Caption;
            r.Alignment = e->Alignment;
            r.BorderStyle = e->BorderStyle;
            r.BackColor = e->BackColor;
            r.BackStyle = e->BackStyle;
            r.FontName = e->FontName;
            r.FontBold = e->FontBold;
            r.FontItalic = e->FontItalic;
            r.FontUnderline = e->FontUnderline;
            r.FontSize = e->FontSize;
            r.ForeColor = e->ForeColor;
            r.DataField = e->DataField;
            r.Kind = e->LinkTimeout;  // the kind the element carries, as creation set it
            break;
        case ElementKind::None:
            r = ElementRecord{};
            break;
    }
}

void UndoHistory::ApplyUndoRedo(int16_t direction) {
    // The group selection doubles as the element clipboard: both are emptied.
    S.GroupSelection.assign(1, GroupMember{});
    S.GroupLastIndex = -1;
    S.GroupSelected = false;

    const bool undo = direction != 0;
    if (undo) {
        if (UndoPosition > 0) --UndoPosition;
    } else {
        if (UndoPosition >= UpperBound()) return;
        if (UndoSteps[size_t(UndoPosition)].Action != UndoAction::Added) ++UndoPosition;
    }

    const UndoStep step = UndoSteps[size_t(UndoPosition)];
    if (step.Kind == UndoKind::Elements) {
        for (size_t i = 1; i < UndoSnapshots.size(); ++i) {
            const UndoSnapshot& snap = UndoSnapshots[i];
            if (snap.Step != UndoPosition) continue;
            const ElementRecord& r = snap.Element;
            if (!undo && step.Action == UndoAction::Added) {
                RecreateElement(r);
                continue;
            }
            const ElementKind kind = KindOfArray(r.Name);
            if (kind == ElementKind::None || r.Index <= 0 || r.Index > kMaxEntries) continue;
            Element* e = Card.Find(ElementRef{kind, int16_t(r.Index)});
            bool sideOk = false;
            if (!e || !e->IsElement() || e->Tag.toInt(&sideOk) != r.Side || !sideOk) continue;
            if (step.Action == UndoAction::Added)
                Card.Unload(e->Ref());
            else
                Restore(*e, r, step.Action);
        }
    }
    if (!undo && step.Action == UndoAction::Added) ++UndoPosition;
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
    const QString side = QString::number(r.Side);
    switch (kind) {
        case ElementKind::SymbolField:
        case ElementKind::TextLabel:
        case ElementKind::ColorBlock:
            SetBox(*e, r);
            e->BorderStyle = r.BorderStyle;
            e->BackStyle = kind == ElementKind::ColorBlock ? int16_t(1) : r.BackStyle;
            e->BackColor = r.BackColor;
            e->FontName = r.FontName;
            e->ForeColor = r.ForeColor;
            e->FontSize = r.FontSize;
            e->FontBold = r.FontBold;
            e->FontItalic = r.FontItalic;
            e->FontUnderline = r.FontUnderline;
            e->Alignment = r.Alignment;
            e->Tag = side;
            e->Caption = r.Caption;
            e->DataField = r.DataField;
            // It carries its kind again, so later snapshots of it can bring it back too.
            e->LinkTimeout = r.Kind;
            break;
        case ElementKind::Line:
            SetEnds(*e, r);
            e->BorderColor = r.BorderColor;
            e->BorderStyle = r.BorderStyle;
            e->BorderWidth = r.BorderWidth;
            e->Tag = side;
            break;
        case ElementKind::Shape:
            SetBox(*e, r);
            e->BorderColor = r.BorderColor;
            e->BorderStyle = r.BorderStyle;
            e->BorderWidth = r.BorderWidth;
            e->BackColor = r.BackColor;
            e->BackStyle = r.BackStyle;
            e->Tag = side;
            e->Shape = r.Shape;
            break;
        case ElementKind::Picture:
            SetBox(*e, r);  // the snapshot holds no image: the template's stays
            e->Tag = side;
            break;
        case ElementKind::None:
            break;
    }
    e->Visible = true;
}

void UndoHistory::mnuUndo_Click() {
    if (UndoPending) RecordUndoStep(UndoKind::Elements, LastUndoAction);
    ApplyUndoRedo(-1);
    Card.HideSelectionMarks();
    S.SingleSelected = false;
    CardHooks::Call(Card.Hooks.UpdateCommandStates);
    S.DocumentSaved = false;
}

void UndoHistory::mnuRedo_Click() {
    ApplyUndoRedo(0);
    CardHooks::Call(Card.Hooks.UpdateCommandStates);
    S.DocumentSaved = false;
}

void UndoHistory::InstallInto(CardHooks& hooks) {
    hooks.RecordUndoStep = [this](UndoKind kind, UndoAction action) { RecordUndoStep(kind, action); };
}
