#include "card/ElementFields.h"

#include <array>

#include "card/Element.h"
#include "card/ElementRecord.h"

namespace ElementFields {
namespace {

using KindMask = uint8_t;
constexpr KindMask Of(ElementKind k) { return KindMask(1u << unsigned(k)); }

constexpr KindMask F = Of(ElementKind::SymbolField), L = Of(ElementKind::TextLabel), Ln = Of(ElementKind::Line),
                   Sh = Of(ElementKind::Shape), P = Of(ElementKind::Picture), B = Of(ElementKind::ColorBlock);
constexpr KindMask Labels = F | L | B;                // the label-based kinds
constexpr KindMask Boxed = F | L | Sh | P | B;        // every kind but a line
constexpr KindMask All = Boxed | Ln;

// The kinds each road takes a field for; 0 where the road leaves it alone.
struct Uses {
    KindMask write = 0, read = 0, capture = 0, moved = 0, resized = 0, changed = 0, recreate = 0, paste = 0;

    KindMask operator[](FieldUse use) const {
        switch (use) {
            case FieldUse::FileWrite: return write;
            case FieldUse::FileRead: return read;
            case FieldUse::UndoCapture: return capture;
            case FieldUse::UndoMoved: return moved;
            case FieldUse::UndoResized: return resized;
            case FieldUse::UndoChanged: return changed;
            case FieldUse::UndoRecreate: return recreate;
            case FieldUse::Paste: return paste;
        }
        return 0;
    }
};

using ToRecordFn = void (*)(const Element&, ElementRecord&, float divisor);
using ToElementFn = void (*)(Element&, const ElementRecord&, float factor, bool fromFile);
using CopyFn = void (*)(Element&, const Element&);

struct Row {
    const char* name;  // the property, for a reader of the table
    Uses uses;
    ToRecordFn toRecord;  // null: the field is never put into a record
    ToElementFn toElement;
    CopyFn copy;
};

enum class Scale { None, Zoom };  // Zoom: a length or font size, unzoomed in files
enum class Width { Same, Narrow };  // Narrow: the file holds 32 bits of a 16-bit property

template <auto EM, auto RM, Scale scale>
void ToRec(const Element& e, ElementRecord& r, float divisor) {
    if constexpr (scale == Scale::Zoom)
        r.*RM = e.*EM / divisor;
    else
        r.*RM = e.*EM;
}

template <auto EM, auto RM, Scale scale, Width width>
void ToEl(Element& e, const ElementRecord& r, float factor, bool fromFile) {
    if constexpr (scale == Scale::Zoom) {
        e.*EM = r.*RM * factor;
    } else if constexpr (width == Width::Narrow) {
        // A value a 16-bit property cannot hold leaves the property as it was.
        const auto v = r.*RM;
        if (!fromFile || (v >= -32768 && v <= 32767)) e.*EM = v;
    } else {
        e.*EM = r.*RM;
    }
}

template <auto EM>
void Cp(Element& to, const Element& from) {
    to.*EM = from.*EM;
}

template <auto EM, auto RM, Scale scale = Scale::None, Width width = Width::Same>
constexpr Row Field(const char* name, Uses uses) {
    return {name, uses, &ToRec<EM, RM, scale>, &ToEl<EM, RM, scale, width>, &Cp<EM>};
}

// The kind a record carries: the array's own, whatever the element says.
void KindOfArray(const Element& e, ElementRecord& r, float) { r.Kind = int16_t(e.Kind); }
// A colour block is its back colour: an undo step never leaves it transparent.
void SolidBack(Element& e, const ElementRecord&, float, bool) { e.BackStyle = 1; }
void CopyPicture(Element& to, const Element& from) { to.Picture = from.Picture; }

using E = Element;
using R = ElementRecord;
constexpr Scale Z = Scale::Zoom;

// Every property of every kind, and the roads it takes. A kind missing from a road is a
// property that road leaves alone; the irregular ones are the card file's and undo's own.
const Row kRows[] = {
    Field<&E::Left, &R::Left, Z>("Left", {.write = Boxed, .read = Boxed, .capture = Boxed, .moved = Boxed,
                                          .resized = Boxed, .changed = Boxed, .recreate = Boxed}),
    Field<&E::Top, &R::Top, Z>("Top", {.write = Boxed, .read = Boxed, .capture = Boxed, .moved = Boxed,
                                       .resized = Boxed, .changed = Boxed, .recreate = Boxed}),
    Field<&E::Width, &R::Width, Z>("Width", {.write = Boxed, .read = Boxed, .capture = Boxed, .resized = Boxed,
                                             .changed = Boxed, .recreate = Boxed, .paste = Boxed}),
    Field<&E::Height, &R::Height, Z>("Height", {.write = Boxed, .read = Boxed, .capture = Boxed, .resized = Boxed,
                                                .changed = Boxed, .recreate = Boxed, .paste = Boxed}),
    // A line's ends travel every road but paste, which shifts them.
    Field<&E::X1, &R::X1, Z>("X1", {.write = Ln, .read = Ln, .capture = Ln, .moved = Ln, .resized = Ln,
                                    .changed = Ln, .recreate = Ln}),
    Field<&E::Y1, &R::Y1, Z>("Y1", {.write = Ln, .read = Ln, .capture = Ln, .moved = Ln, .resized = Ln,
                                    .changed = Ln, .recreate = Ln}),
    Field<&E::X2, &R::X2, Z>("X2", {.write = Ln, .read = Ln, .capture = Ln, .moved = Ln, .resized = Ln,
                                    .changed = Ln, .recreate = Ln}),
    Field<&E::Y2, &R::Y2, Z>("Y2", {.write = Ln, .read = Ln, .capture = Ln, .moved = Ln, .resized = Ln,
                                    .changed = Ln, .recreate = Ln}),
    Field<&E::BorderWidth, &R::BorderWidth>("BorderWidth", {.write = Ln | Sh, .read = Ln | Sh, .capture = Ln | Sh,
                                                            .changed = Ln | Sh, .recreate = Ln | Sh, .paste = Ln | Sh}),
    // A picture's border is read but never written; a shape's is not pasted.
    Field<&E::BorderStyle, &R::BorderStyle>("BorderStyle",
                                            {.write = Ln | Sh | Labels, .read = Sh | F | L | P,
                                             .capture = Ln | Sh | Labels, .changed = Ln | Sh,
                                             .recreate = Ln | Sh | Labels, .paste = Ln | Labels | P}),
    Field<&E::BorderStyle, &R::BorderStyle, Scale::None, Width::Narrow>("BorderStyle", {.read = Ln}),
    Field<&E::BorderColor, &R::BorderColor>("BorderColor", {.write = Ln | Sh, .read = Ln | Sh, .capture = Ln | Sh,
                                                            .changed = Ln | Sh, .recreate = Ln | Sh, .paste = Ln | Sh}),
    // Labels keep their template's back style when pasted; a colour block's is read from no file.
    Field<&E::BackStyle, &R::BackStyle>("BackStyle", {.write = Sh | Labels, .read = Sh | F | L,
                                                      .capture = Sh | Labels, .changed = Sh | F | L,
                                                      .recreate = Sh | F | L, .paste = Sh}),
    {"BackStyle", {.changed = B, .recreate = B}, nullptr, &SolidBack, nullptr},
    Field<&E::BackColor, &R::BackColor>("BackColor", {.write = Sh | Labels, .read = Sh | Labels, .capture = Sh | Labels,
                                                      .changed = Sh | Labels, .recreate = Sh | Labels,
                                                      .paste = Sh | Labels}),
    // A colour block's text properties are written to files but read back from none.
    Field<&E::ForeColor, &R::ForeColor>("ForeColor", {.write = Labels, .read = F | L, .capture = Labels,
                                                      .changed = Labels, .recreate = Labels, .paste = Labels}),
    Field<&E::FontName, &R::FontName>("FontName", {.write = Labels, .read = F | L, .capture = Labels,
                                                   .changed = Labels, .recreate = Labels, .paste = Labels}),
    Field<&E::FontSize, &R::FontSize, Z>("FontSize", {.write = Labels, .read = F | L, .capture = Labels,
                                                      .changed = Labels, .recreate = Labels, .paste = Labels}),
    Field<&E::FontBold, &R::FontBold>("FontBold", {.write = Labels, .read = F | L, .capture = Labels,
                                                   .changed = Labels, .recreate = Labels, .paste = Labels}),
    Field<&E::FontItalic, &R::FontItalic>("FontItalic", {.write = Labels, .read = F | L, .capture = Labels,
                                                         .changed = Labels, .recreate = Labels, .paste = Labels}),
    Field<&E::FontUnderline, &R::FontUnderline>("FontUnderline", {.write = Labels, .read = F | L, .capture = Labels,
                                                                  .changed = Labels, .recreate = Labels,
                                                                  .paste = Labels}),
    // Captured, but a Changed step does not put the alignment back.
    Field<&E::Alignment, &R::Alignment, Scale::None, Width::Narrow>(
        "Alignment", {.write = Labels, .read = F | L, .capture = Labels, .recreate = Labels, .paste = Labels}),
    Field<&E::Caption, &R::Caption>("Caption", {.write = Labels, .read = F | L, .capture = Labels, .changed = Labels,
                                                .recreate = Labels, .paste = Labels}),
    Field<&E::DataField, &R::DataField>("DataField", {.capture = Labels, .recreate = Labels}),
    // Whether a label's caption keeps to one line goes back and forth with its text and font,
    // so a label undone and redone lays out its caption as it did.
    Field<&E::AutoSize, &R::AutoSize>("AutoSize", {.capture = F | L, .changed = F | L, .recreate = F | L}),
    Field<&E::FillStyle, &R::FillStyle>("FillStyle", {.write = Sh, .read = Sh}),
    Field<&E::Shape, &R::Shape>("Shape", {.write = Sh, .read = Sh, .capture = Sh, .changed = Sh, .recreate = Sh,
                                          .paste = Sh}),
    {"Kind", {.write = All, .capture = Ln | Sh | P}, &KindOfArray, nullptr, nullptr},
    // A label-based element carries its kind, so undo and the menus can tell it.
    Field<&E::LinkTimeout, &R::Kind>("LinkTimeout", {.read = Labels, .capture = Labels, .recreate = Labels}),
    {"Picture", {.paste = P}, nullptr, nullptr, &CopyPicture},
};

bool Takes(const Row& row, FieldUse use, ElementKind kind) { return (row.uses[use] & Of(kind)) != 0; }

}  // namespace

void ToRecord(const Element& e, ElementRecord& r, FieldUse use, float divisor) {
    for (const Row& row : kRows)
        if (row.toRecord && Takes(row, use, e.Kind)) row.toRecord(e, r, divisor);
}

void ToElement(Element& e, const ElementRecord& r, FieldUse use, float factor) {
    const bool fromFile = use == FieldUse::FileRead;
    for (const Row& row : kRows)
        if (row.toElement && Takes(row, use, e.Kind)) row.toElement(e, r, factor, fromFile);
}

void Copy(Element& to, const Element& from, FieldUse use) {
    for (const Row& row : kRows)
        if (row.copy && Takes(row, use, from.Kind)) row.copy(to, from);
}

FieldUse RestoreUse(UndoAction action) {
    switch (action) {
        case UndoAction::Moved: return FieldUse::UndoMoved;
        case UndoAction::Changed: return FieldUse::UndoChanged;
        default: return FieldUse::UndoResized;
    }
}

}  // namespace ElementFields
