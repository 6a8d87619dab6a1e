#pragma once
#include <functional>

class CardSurface;
struct Element;

// How a command that changes elements refreshes the marks after a change.
struct EditingFrameMarks {
    std::function<void()> FitSelectBox;     // around the current element
    std::function<void()> ShowGrips;        // of the current element, on its side
    std::function<void()> ReHiliteObjects;  // the group marks
};

// The common frame of the commands that change elements: a pass over the current element
// when one is selected singly, then a pass over the group when a group is selected (both
// when both flags are set). Each pass records one undo step before it looks at any element;
// every changed element clears DocumentSaved and refreshes its marks. Elements of kinds the
// command does not accept, and members that are gone, are left alone.
void RunEditingFrame(CardSurface& card, const std::function<bool(const Element&)>& accepts,
                     const std::function<void(Element&)>& change, const EditingFrameMarks& marks);
