#pragma once
#include <cstdint>

#include "card/CardTypes.h"

struct Element;
struct ElementRecord;

// The roads an element's properties travel. Each property of each kind is listed once, in the
// field table, with the roads it takes; the card file, the undo history and paste all walk it.
enum class FieldUse : uint8_t {
    FileWrite,     // element into a card file's record (lengths and font sizes unzoomed)
    FileRead,      // a card file's record onto a new element (lengths and font sizes zoomed)
    UndoCapture,   // element into an undo snapshot
    UndoMoved,     // a Moved snapshot back onto its element
    UndoResized,   // a Resized snapshot back onto its element
    UndoChanged,   // a Changed snapshot back onto its element
    UndoRecreate,  // an Added snapshot onto the element it brings back
    Paste,         // a source element onto its pasted copy (positions are the paste's own)
};
inline constexpr int FieldUseCount = 8;

namespace ElementFields {

// The fields `use` takes for the element's kind, from the element into the record; every
// length and font size divided by `divisor`.
void ToRecord(const Element& e, ElementRecord& r, FieldUse use, float divisor = 1);
// The fields `use` takes for the element's kind, from the record onto the element; every
// length and font size times `factor`.
void ToElement(Element& e, const ElementRecord& r, FieldUse use, float factor = 1);
// The fields `use` takes for the source's kind, from one element onto another.
void Copy(Element& to, const Element& from, FieldUse use);

// The undo road of a restore for its step's action.
FieldUse RestoreUse(UndoAction action);

}  // namespace ElementFields
