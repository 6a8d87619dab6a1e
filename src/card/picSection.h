#pragma once
#include <QImage>
#include <QRectF>
#include <array>
#include <vector>

#include "card/CardHooks.h"
#include "card/DesignerState.h"
#include "card/Element.h"

// A small box of the selection aids: a grip, SelectBox, a guide.
struct OverlayBox {
    float Left = 0, Top = 0, Width = 75, Height = 75;
    bool Visible = false;
    bool OnCard = false;  // moved into the card surface (otherwise out of sight in its holder)
    QRectF Rect() const { return QRectF(Left, Top, Width, Height); }
};

// The card surface: the card's size, colour and background and every element control on it.
// The designer has one, side 0. The card in memory is this object; records are built from it
// only to save a card and to take undo snapshots.
class picSection {
public:
    picSection(DesignerState& state, CardHooks& hooks);

    DesignerState& S;
    CardHooks& Hooks;

    // The card itself.
    float Width = 5103.0f;
    float Height = 3061.8f;
    OleColor BackColor = 0x00FFFFFF;
    QImage Picture;          // background as shown (at the displayed size while zoomed)
    QImage OriginalPicture;  // the background as set, kept so zooming never resamples twice
    bool Visible = true;
    int16_t Side = 0;

    // The six element arrays, each with its template at index 0.
    ElementArray Field{ElementKind::SymbolField};
    ElementArray Label{ElementKind::TextLabel};
    ElementArray Lin{ElementKind::Line};
    ElementArray Shape{ElementKind::Shape};
    ElementArray Img{ElementKind::Picture};
    ElementArray BoundImg{ElementKind::ColorBlock};

    // Selection aids.
    std::array<OverlayBox, 8> Grip{};
    OverlayBox SelectBox{0, 0, 0, 0, false, false};
    std::vector<QRectF> GroupMarks;  // drawn on the card; cleared with the card's drawing

    ElementArray& Array(ElementKind kind);
    const ElementArray& Array(ElementKind kind) const;
    Element* Find(ElementRef ref);
    const Element* Find(ElementRef ref) const;
    // The element of a z-order entry, when one is loaded and is an element.
    Element* Find(const ZOrderEntry& entry);
    const Element* Find(const ZOrderEntry& entry) const;
    Element* Selected() { return Find(S.SelectedElement); }

    // Every loaded element (Tag not empty), in z-order from back to front; elements
    // without an entry follow at the front.
    std::vector<Element*> ElementsInZOrder();
    std::vector<const Element*> ElementsInZOrder() const;
    std::vector<Element*> AllElements();

    // Loads the next index of the kind's array (counter + 1); null when the array is full.
    Element* LoadNext(ElementKind kind);
    // Loads a given index (the reader and redo); null when taken or out of range.
    Element* LoadAt(ElementKind kind, int16_t index);
    void Unload(ElementRef ref);
    // Unloads every control whose Tag is not empty.
    void UnloadAllElements();

    // Element model routines.
    void ResetElementDefaults();
    void AddToZOrderList();
    void ClearZOrderList();
    void ClearDrawing() { GroupMarks.clear(); }

    // Hides the eight grips, the group marks and SelectBox.
    void HideSelectionMarks();
    // Deselects everything; SelectedElement and GroupSelection are left as they are.
    void wxz();

    // The card's size in twips at zoom 1.
    float UnzoomedWidth() const { return S.Zoomed ? Width / S.ZoomFactor : Width; }
    float UnzoomedHeight() const { return S.Zoomed ? Height / S.ZoomFactor : Height; }

    void Repaint() { CardHooks::Call(Hooks.Repaint); }
};
