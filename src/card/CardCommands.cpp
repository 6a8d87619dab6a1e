#include <algorithm>
#include <cmath>

#include "card/CardSurface.h"
#include "platform/Units.h"

// The geometry commands of the designer on the selection. A command is one change to the
// card with a pass for the single selection and one for the group; each pass records its
// undo step before it changes anything, and a command that moved nothing takes it back. Lengths are those on the surface (zoomed while the card is zoomed).

namespace {

constexpr double kStep = Units::TwipsPerMmDouble / 2;  // half a millimetre
constexpr double kLineInset = Units::TwipsPerMmDouble;  // a single line stops 1 mm inside the right or bottom edge

bool IsLine(const Element& e) { return e.Kind == ElementKind::Line; }

float Plus(float v, double d) { return float(double(v) + d); }

// Moves both ends of a line by the same offset along one axis.
void ShiftLine(Element& e, bool horizontal, float offset) {
    if (horizontal) {
        e.X1 = e.X1 + offset;
        e.X2 = e.X2 + offset;
    } else {
        e.Y1 = e.Y1 + offset;
        e.Y2 = e.Y2 + offset;
    }
}

}  // namespace

std::vector<Element*> CardSurface::GroupElements() {
    std::vector<Element*> out;
    for (const GroupMember& m : S.GroupSelection)
        if (Element* e = Find(m.Element)) out.push_back(e);
    return out;
}

std::vector<Element*> CardSurface::SelectedPictures() {
    std::vector<Element*> out;
    if (S.SingleSelected) {
        if (Element* e = Selected(); e && e->IsElement()) {
            if (e->Kind == ElementKind::Picture) out.push_back(e);
            return out;
        }
    }
    if (S.GroupSelected)
        for (Element* e : GroupElements())
            if (e->IsElement() && e->Kind == ElementKind::Picture) out.push_back(e);
    return out;
}

void CardSurface::RefreshSingleMarks() {
    FitSelectBox();
    if (const Element* e = Selected()) ShowGrips(e->Tag.toShort());
}

void CardSurface::SizeCommand(DesignCommand command) {
    CardChange change(*this);
    bool changed = false;
    using D = DesignCommand;
    const bool width = command == D::Wider || command == D::Narrower;
    const bool grow = command == D::Wider || command == D::Taller;
    auto resize = [&](Element& e) {
        float& p = width ? e.Width : e.Height;
        if (grow)
            p = Plus(p, kStep);
        else if (p > float(kStep))  // in single precision, so one step itself is kept
            p = Plus(p, -kStep);
    };
    if (S.SingleSelected) {
        change.Record(UndoAction::Changed);
        Element* e = Selected();
        if (e && !IsLine(*e)) {
            resize(*e);
            RefreshSingleMarks();
            changed = true;
        }
    }
    if (S.GroupSelected) {
        change.Record(UndoAction::Changed);
        for (Element* e : GroupElements()) {
            if (IsLine(*e)) continue;
            resize(*e);
            changed = true;
        }
        ReHiliteObjects(-1);
    }
    StoreSelectionBounds();
    EndCommand(change, changed);
}

void CardSurface::NudgeCommand(DesignCommand command) {
    CardChange change(*this);
    bool changed = false;
    using D = DesignCommand;
    const bool vertical = command == D::NudgeUp || command == D::NudgeDown;
    const double d = (command == D::NudgeUp || command == D::NudgeLeft) ? -kStep : kStep;
    auto move = [&](Element& e) {
        if (IsLine(e)) {
            if (vertical) {
                e.Y1 = Plus(e.Y1, d);
                e.Y2 = Plus(e.Y2, d);
            } else {
                e.X1 = Plus(e.X1, d);
                e.X2 = Plus(e.X2, d);
            }
        } else {
            float& p = vertical ? e.Top : e.Left;
            p = Plus(p, d);
        }
        changed = true;
    };
    if (S.SingleSelected) {
        change.Record(UndoAction::Changed);
        if (Element* e = Selected()) {
            move(*e);
            RefreshSingleMarks();
        }
    }
    if (S.GroupSelected) {
        change.Record(UndoAction::Changed);
        for (Element* e : GroupElements()) move(*e);
    }
    ReHiliteObjects(-1);
    EndCommand(change, changed);
}

void CardSurface::StretchCommand(DesignCommand command) {
    CardChange change(*this);
    bool changed = false;
    auto stretch = [&](Element& e) {
        if (command == DesignCommand::StretchToCardWidth) {
            e.Left = 0;
            e.Width = Width;
        } else {
            e.Top = 0;
            e.Height = Height;
        }
        changed = true;
    };
    if (S.SingleSelected) {
        Element* e = Selected();
        if (e && IsLabelBased(e->Kind)) {
            change.Record(UndoAction::Changed);
            stretch(*e);
            ShowGrips(e->Tag.toShort());
        }
    } else if (S.GroupSelected) {
        change.Record(UndoAction::Changed);
        for (Element* e : GroupElements())
            if (IsLabelBased(e->Kind)) stretch(*e);
    }
    FitSelectBox();
    EndCommand(change, changed);
}

void CardSurface::AlignCommand(DesignCommand command) {
    CardChange change(*this);
    bool changed = false;
    using D = DesignCommand;
    if (S.GroupSelected) {
        change.Record(UndoAction::Changed);
        // The reference box is read as last stored and not renewed during the loop.
        const float left = S.SelectionLeft, right = S.SelectionRight;
        const float top = S.SelectionTop, bottom = S.SelectionBottom;
        for (Element* e : GroupElements()) {
            if (IsLine(*e)) {
                float offset = 0;
                switch (command) {
                    case D::AlignLeft: offset = left - std::min(e->X1, e->X2); break;
                    case D::AlignRight: offset = right - std::max(e->X1, e->X2); break;
                    case D::AlignTop: offset = top - std::min(e->Y1, e->Y2); break;
                    default: offset = bottom - std::max(e->Y1, e->Y2); break;
                }
                ShiftLine(*e, command == D::AlignLeft || command == D::AlignRight, offset);
            } else {
                switch (command) {
                    case D::AlignLeft: e->Left = left; break;
                    case D::AlignRight: e->Left = right - e->Width; break;
                    case D::AlignTop: e->Top = top; break;
                    default: e->Top = bottom - e->Height; break;
                }
            }
            changed = true;
        }
    }
    ReHiliteObjects(-1);
    EndCommand(change, changed);
}

void CardSurface::CenterCommand(DesignCommand command) {
    CardChange change(*this);
    bool changed = false;
    const bool horizontal = command == DesignCommand::CenterHorizontally;
    const float W = Width, H = Height;
    auto centreBox = [&](Element& e) {
        if (horizontal)
            e.Left = float((W - e.Width) / 2.0);
        else
            e.Top = float((H - e.Height) / 2.0);
    };
    if (S.SingleSelected) {
        change.Record(UndoAction::Changed);
        if (Element* e = Selected()) {
            if (IsLine(*e)) {
                // A selected line's reference box is its own extent.
                const float extent = horizontal ? S.SelectionRight - S.SelectionLeft : S.SelectionBottom - S.SelectionTop;
                const float start = float(((horizontal ? W : H) - extent) / 2.0);
                const float offset = start - (horizontal ? std::min(e->X1, e->X2) : std::min(e->Y1, e->Y2));
                ShiftLine(*e, horizontal, offset);
            } else {
                centreBox(*e);
            }
            changed = true;
            RefreshSingleMarks();
        }
    }
    if (S.GroupSelected) {
        change.Record(UndoAction::Changed);
        for (Element* e : GroupElements()) {
            if (IsLine(*e)) {
                const float extent = horizontal ? std::fabs(e->X2 - e->X1) : std::fabs(e->Y2 - e->Y1);
                const float low = horizontal ? std::min(e->X1, e->X2) : std::min(e->Y1, e->Y2);
                const float offset = float(((horizontal ? W : H) - extent) / 2.0 - low);
                ShiftLine(*e, horizontal, offset);
            } else {
                centreBox(*e);
            }
        }
        changed = true;
    }
    ReHiliteObjects(-1);
    EndCommand(change, changed);
}

void CardSurface::SameSizeCommand(DesignCommand command) {
    CardChange change(*this);
    bool changed = false;
    if (S.GroupSelected) {
        // One step before the change, so the members' old sizes can be put back.
        change.Record(UndoAction::Changed);
        for (Element* e : GroupElements()) {
            if (IsLine(*e)) continue;
            if (command == DesignCommand::SameWidth)
                e->Width = S.SelectionRight - S.SelectionLeft;
            else
                e->Height = S.SelectionBottom - S.SelectionTop;
            changed = true;
        }
    }
    ReHiliteObjects(-1);
    EndCommand(change, changed);
}

void CardSurface::StraightenLines(int16_t mode) {
    auto straighten = [mode](Element& e) {
        if (!IsLine(e) || (mode != 0 && mode != 1)) return;
        const float dx = e.X1 - e.X2, dy = e.Y1 - e.Y2;
        const float sum = dx * dx + dy * dy;
        const double h = std::sqrt(double(sum)) / 2;
        const float mx = (e.X1 + e.X2) / 2, my = (e.Y1 + e.Y2) / 2;
        float x1, y1, x2, y2;
        if (mode == 0) {
            x1 = float(mx + h), y1 = my, x2 = float(mx - h), y2 = my;
        } else {
            x1 = mx, y1 = float(my + h), x2 = mx, y2 = float(my - h);
        }
        e.X1 = x1, e.Y1 = y1, e.X2 = x2, e.Y2 = y2;
    };
    if (S.SingleSelected)
        if (Element* e = Selected()) straighten(*e);
    if (S.GroupSelected)
        for (Element* e : GroupElements()) straighten(*e);
    HideSelectionMarks();
}

void CardSurface::StraightenCommand(DesignCommand command) {
    // Without a selection there is nothing to straighten and nothing to show grips on.
    if (!S.SingleSelected && !S.GroupSelected) return;
    CardChange change(*this, UndoAction::Changed);
    StraightenLines(command == DesignCommand::LineHorizontal ? 0 : 1);
    RefreshSingleMarks();
    SelectBox.Visible = false;
    StoreSelectionBounds();
}

void CardSurface::MoveToEdgeCommand(DesignCommand command) {
    CardChange change(*this);
    bool changed = false;
    using D = DesignCommand;
    const bool horizontal = command == D::MoveToLeftEdge || command == D::MoveToRightEdge;
    const bool toLow = command == D::MoveToLeftEdge || command == D::MoveToTopEdge;  // the left or top edge
    const float W = Width, H = Height;
    auto boxRule = [&](Element& e) {
        switch (command) {
            case D::MoveToLeftEdge: e.Left = 0; break;
            case D::MoveToRightEdge: e.Left = W - e.Width; break;
            case D::MoveToTopEdge: e.Top = 0; break;
            default: e.Top = H - e.Height; break;
        }
    };
    auto lineRule = [&](Element& e, bool member) {
        float& a1 = horizontal ? e.X1 : e.Y1;
        float& a2 = horizontal ? e.X2 : e.Y2;
        double target = 0;
        if (command == D::MoveToRightEdge) target = W - kLineInset;
        if (command == D::MoveToBottomEdge) target = member ? double(H) : H - kLineInset;
        const float T = float(target);
        const float d = std::fabs(a1 - a2);
        if (a1 == a2) {
            a1 = a2 = T;
        } else if ((a1 < a2) == toLow) {
            // a1 is the end that goes against the edge
            a1 = T;
            a2 = toLow ? T + d : T - d;
        } else {
            a2 = T;
            a1 = toLow ? T + d : T - d;
        }
    };
    auto place = [&](Element& e, bool member) {
        if (IsLine(e))
            lineRule(e, member);
        else
            boxRule(e);
        changed = true;
    };
    if (S.SingleSelected) {
        change.Record(UndoAction::Changed);
        if (Element* e = Selected()) {
            place(*e, false);
            RefreshSingleMarks();
        }
    }
    if (S.GroupSelected) {
        change.Record(UndoAction::Changed);
        for (Element* e : GroupElements()) place(*e, true);
    }
    ReHiliteObjects(-1);
    EndCommand(change, changed);
}

bool CardSurface::RunCardCommand(const QString& name) {
    const std::optional<DesignCommand> command = DesignCommandNamed(name);
    return command && RunCardCommand(*command);
}

bool CardSurface::RunCardCommand(DesignCommand command) {
    using D = DesignCommand;
    switch (command) {
        case D::Cut: CutObj_Click(); return true;
        case D::Copy: CopyObj_Click(); return true;
        case D::Paste: PasteObj_Click(); return true;
        case D::BringToFront: BringFront_Click(); return true;
        case D::SendToBack: SendBack_Click(); return true;
        case D::Delete: DelObj_Click(); return true;
        case D::Wider: case D::Narrower: case D::Taller: case D::Shorter: SizeCommand(command); return true;
        case D::NudgeUp: case D::NudgeDown: case D::NudgeLeft: case D::NudgeRight: NudgeCommand(command); return true;
        case D::AlignLeft: case D::AlignRight: case D::AlignTop: case D::AlignBottom: AlignCommand(command); return true;
        case D::LineHorizontal: case D::LineVertical: StraightenCommand(command); return true;
        case D::CenterHorizontally: case D::CenterVertically: CenterCommand(command); return true;
        case D::SameWidth: case D::SameHeight: SameSizeCommand(command); return true;
        case D::MoveToLeftEdge: case D::MoveToRightEdge: case D::MoveToTopEdge: case D::MoveToBottomEdge:
            MoveToEdgeCommand(command);
            return true;
        case D::StretchToCardWidth: case D::StretchToCardHeight: StretchCommand(command); return true;
        case D::ZoomOriginal: ActualSize_Click(); return true;
        case D::ZoomIn: ZoomIn_Click(); return true;
        default: return false;
    }
}
