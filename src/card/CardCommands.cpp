#include <algorithm>
#include <cmath>

#include "card/picSection.h"

// The geometry commands of the designer on the selection. A command has a pass for the
// single selection and one for the group; each records its undo step before it changes
// anything. Lengths are those on the surface (zoomed while the card is zoomed).

namespace {

constexpr double kStep = 56.7 / 2;  // half a millimetre
constexpr double kLineInset = 56.7;  // a single line stops 1 mm inside the right or bottom edge

bool IsLine(const Element& e) { return e.Kind == ElementKind::Line; }

float Plus(float v, double d) { return float(double(v) + d); }

void RecordChanged(CardHooks& hooks) { CardHooks::Call(hooks.RecordUndoStep, UndoKind::Elements, UndoAction::Changed); }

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

std::vector<Element*> picSection::GroupElements() {
    std::vector<Element*> out;
    for (const GroupMember& m : S.GroupSelection)
        if (Element* e = Find(m.Element)) out.push_back(e);
    return out;
}

void picSection::RefreshSingleMarks() {
    FitSelectBox();
    if (const Element* e = Selected()) ShowGrips(e->Tag.toShort());
}

void picSection::SizeCommand(int index) {
    const bool width = index == 20 || index == 21;
    const bool grow = index == 20 || index == 22;
    auto change = [&](Element& e) {
        float& p = width ? e.Width : e.Height;
        if (grow)
            p = Plus(p, kStep);
        else if (p > float(kStep))  // in single precision, so one step itself is kept
            p = Plus(p, -kStep);
    };
    if (S.SingleSelected) {
        RecordChanged(Hooks);
        Element* e = Selected();
        if (e && !IsLine(*e)) {
            change(*e);
            RefreshSingleMarks();
            S.DocumentSaved = false;
        }
    }
    if (S.GroupSelected) {
        RecordChanged(Hooks);
        for (Element* e : GroupElements()) {
            if (IsLine(*e)) continue;
            change(*e);
            S.DocumentSaved = false;
        }
        ReHiliteObjects(-1);
    }
    StoreSelectionBounds();
    Repaint();
}

void picSection::NudgeCommand(int index) {
    const bool vertical = index == 24 || index == 25;
    const double d = (index == 24 || index == 26) ? -kStep : kStep;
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
        S.DocumentSaved = false;
    };
    if (S.SingleSelected) {
        RecordChanged(Hooks);
        if (Element* e = Selected()) {
            move(*e);
            RefreshSingleMarks();
        }
    }
    if (S.GroupSelected) {
        RecordChanged(Hooks);
        for (Element* e : GroupElements()) move(*e);
    }
    ReHiliteObjects(-1);
    Repaint();
}

void picSection::StretchCommand(int index) {
    auto stretch = [&](Element& e) {
        if (index == 61) {
            e.Left = 0;
            e.Width = Width;
        } else {
            e.Top = 0;
            e.Height = Height;
        }
        S.DocumentSaved = false;
    };
    if (S.SingleSelected) {
        Element* e = Selected();
        if (e && IsLabelBased(e->Kind)) {
            RecordChanged(Hooks);
            stretch(*e);
            ShowGrips(e->Tag.toShort());
        }
    } else if (S.GroupSelected) {
        RecordChanged(Hooks);
        for (Element* e : GroupElements())
            if (IsLabelBased(e->Kind)) stretch(*e);
    }
    FitSelectBox();
    Repaint();
}

void picSection::AlignCommand(int index) {
    if (S.GroupSelected) {
        RecordChanged(Hooks);
        // The reference box is read as last stored and not renewed during the loop.
        const float left = S.SelectionLeft, right = S.SelectionRight;
        const float top = S.SelectionTop, bottom = S.SelectionBottom;
        for (Element* e : GroupElements()) {
            if (IsLine(*e)) {
                float offset = 0;
                switch (index) {
                    case 28: offset = left - std::min(e->X1, e->X2); break;
                    case 38: offset = right - std::max(e->X1, e->X2); break;
                    case 39: offset = top - std::min(e->Y1, e->Y2); break;
                    default: offset = bottom - std::max(e->Y1, e->Y2); break;
                }
                ShiftLine(*e, index == 28 || index == 38, offset);
            } else {
                switch (index) {
                    case 28: e->Left = left; break;
                    case 38: e->Left = right - e->Width; break;
                    case 39: e->Top = top; break;
                    default: e->Top = bottom - e->Height; break;
                }
            }
            S.DocumentSaved = false;
        }
    }
    ReHiliteObjects(-1);
    Repaint();
}

void picSection::CenterCommand(int index) {
    const bool horizontal = index == 43;
    const float W = Width, H = Height;
    auto centreBox = [&](Element& e) {
        if (horizontal)
            e.Left = float((W - e.Width) / 2.0);
        else
            e.Top = float((H - e.Height) / 2.0);
    };
    if (S.SingleSelected) {
        RecordChanged(Hooks);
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
            S.DocumentSaved = false;
            RefreshSingleMarks();
        }
    }
    if (S.GroupSelected) {
        RecordChanged(Hooks);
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
        S.DocumentSaved = false;
    }
    ReHiliteObjects(-1);
    Repaint();
}

void picSection::SameSizeCommand(int index) {
    if (S.GroupSelected) {
        // One step before the change, so the members' old sizes can be put back.
        RecordChanged(Hooks);
        for (Element* e : GroupElements()) {
            if (IsLine(*e)) continue;
            if (index == 45)
                e->Width = S.SelectionRight - S.SelectionLeft;
            else
                e->Height = S.SelectionBottom - S.SelectionTop;
            S.DocumentSaved = false;
        }
    }
    ReHiliteObjects(-1);
    Repaint();
}

void picSection::StraightenLines(int16_t mode) {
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

void picSection::StraightenCommand(int index) {
    // Without a selection there is nothing to straighten and nothing to show grips on.
    if (!S.SingleSelected && !S.GroupSelected) return;
    RecordChanged(Hooks);
    StraightenLines(index == 29 ? 0 : 1);
    RefreshSingleMarks();
    SelectBox.Visible = false;
    StoreSelectionBounds();
    S.DocumentSaved = false;
    Repaint();
}

void picSection::MoveToEdgeCommand(int index) {
    const bool horizontal = index == 47 || index == 48;
    const bool toLow = index == 47 || index == 49;  // the left or top edge
    const float W = Width, H = Height;
    auto boxRule = [&](Element& e) {
        switch (index) {
            case 47: e.Left = 0; break;
            case 48: e.Left = W - e.Width; break;
            case 49: e.Top = 0; break;
            default: e.Top = H - e.Height; break;
        }
    };
    auto lineRule = [&](Element& e, bool member) {
        float& a1 = horizontal ? e.X1 : e.Y1;
        float& a2 = horizontal ? e.X2 : e.Y2;
        double target = 0;
        if (index == 48) target = W - kLineInset;
        if (index == 50) target = member ? double(H) : H - kLineInset;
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
        S.DocumentSaved = false;
    };
    if (S.SingleSelected) {
        RecordChanged(Hooks);
        if (Element* e = Selected()) {
            place(*e, false);
            RefreshSingleMarks();
        }
    }
    if (S.GroupSelected) {
        RecordChanged(Hooks);
        for (Element* e : GroupElements()) place(*e, true);
    }
    ReHiliteObjects(-1);
    Repaint();
}

namespace {

struct CommandName {
    int index;
    const char* name;
};

// The designer's command indexes that act on the card, by their names.
const CommandName kCardCommands[] = {
    {9, "Cut"},
    {10, "Copy"},
    {11, "Paste"},
    {12, "BringToFront"},
    {13, "SendToBack"},
    {14, "Delete"},
    {20, "Wider"},
    {21, "Narrower"},
    {22, "Taller"},
    {23, "Shorter"},
    {24, "NudgeUp"},
    {25, "NudgeDown"},
    {26, "NudgeLeft"},
    {27, "NudgeRight"},
    {28, "AlignLeft"},
    {29, "LineHorizontal"},
    {30, "LineVertical"},
    {38, "AlignRight"},
    {39, "AlignTop"},
    {40, "AlignBottom"},
    {43, "CenterHorizontally"},
    {44, "CenterVertically"},
    {45, "SameWidth"},
    {46, "SameHeight"},
    {47, "MoveToLeftEdge"},
    {48, "MoveToRightEdge"},
    {49, "MoveToTopEdge"},
    {50, "MoveToBottomEdge"},
    {61, "StretchToCardWidth"},
    {62, "StretchToCardHeight"},
    {70, "ZoomOriginal"},
    {71, "ZoomIn"},
};

}  // namespace

int picSection::CardCommandIndex(const QString& name) {
    for (const CommandName& c : kCardCommands)
        if (name == QLatin1String(c.name)) return c.index;
    return -1;
}

bool picSection::RunCardCommand(const QString& name) {
    const int index = CardCommandIndex(name);
    return index >= 0 && RunCardCommand(index);
}

bool picSection::RunCardCommand(int index) {
    switch (index) {
        case 9: CutObj_Click(); return true;
        case 10: CopyObj_Click(); return true;
        case 11: PasteObj_Click(); return true;
        case 12: BringFront_Click(); return true;
        case 13: SendBack_Click(); return true;
        case 14: DelObj_Click(); return true;
        case 20: case 21: case 22: case 23: SizeCommand(index); return true;
        case 24: case 25: case 26: case 27: NudgeCommand(index); return true;
        case 28: case 38: case 39: case 40: AlignCommand(index); return true;
        case 29: case 30: StraightenCommand(index); return true;
        case 43: case 44: CenterCommand(index); return true;
        case 45: case 46: SameSizeCommand(index); return true;
        case 47: case 48: case 49: case 50: MoveToEdgeCommand(index); return true;
        case 61: case 62: StretchCommand(index); return true;
        case 70: ysdxxs_Click(); return true;
        case 71: fdxsmpk_Click(); return true;
        default: return false;
    }
}
