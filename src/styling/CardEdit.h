#pragma once
#include <functional>
#include <vector>

class CardSurface;
struct Element;

// The few ways the styling panels touch the card: every panel change goes through these.
namespace CardEdit {

// SelectedElement while exactly one element is selected; null otherwise.
Element* Single(CardSurface& card);
// The members of a group selection in their order (empty unless a group is selected);
// members that are gone are left out.
std::vector<Element*> Group(CardSurface& card);
// The common shape of a styling change: the single selected element when `accepts` takes
// it, else every accepted member of a group selection, after one undo step (for a group
// always, for a single element only when it is accepted, unless singleStepTaken says the
// caller recorded it already). One change to the card, kept when an element took it;
// true then.
bool ApplyToSelection(CardSurface& card, const std::function<bool(const Element&)>& accepts,
                      const std::function<void(Element&)>& change, bool singleStepTaken = false);
// A text change of a group selection: after the group's step (unless stepTaken says the
// caller's earlier keystroke took it), every label-based member takes it, and each member it
// changed is refitted, the group's marks and bounds following; then the selection box is
// hidden. One change to the card, kept when it changed a member; true then.
bool ChangeGroupLabels(CardSurface& card, const std::function<void(Element&)>& change, bool stepTaken = false);
// Makes the change on the element; true when it changed anything an undo step keeps of it.
bool Changes(Element& e, const std::function<void(Element&)>& change);
// A label whose size follows its caption is fitted again after a text or font change.
void Refit(Element& e);
// The keyboard focus back to the card surface.
void FocusCard(CardSurface& card);

}  // namespace CardEdit
