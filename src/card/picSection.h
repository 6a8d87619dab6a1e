#pragma once
#include <QImage>
#include <QRectF>
#include <QString>
#include <Qt>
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

    // Selection aids (shared)
    // Places the grips around SelectedElement on the card of that side (a line: grips 0 and 1).
    void ShowGrips(int16_t side);
    // -1: clears the drawing and marks every member of a group; a side: marks every member there.
    void ReHiliteObjects(int16_t GetSec);
    void StoreSelectionBounds();
    void FitSelectBox();
    // Rounds to the 1-twip grid, an exact half down.
    static float SnapToGridValue(float value);
    static float ClampToLimit(float value, float limit);
    // Hides the property panels and chooses the pointer tool.
    void ResetToolAndPanels();
    OleColor GripColor = 0;  // the grips' fill and border: the card colour's inverse

    // Element clipboard and deletion (the clipboard is GroupSelection's marked entries).
    void CopyObj_Click();
    void CutObj_Click();
    void PasteObj_Click();
    void DelObj_Click();
    void CopySelection();
    void CutSelection();
    void PasteSelection();
    void PurgeHiddenElements();
    void DeleteSelectedCtlObject();
    // Takes every entry of the element out of the z-order list, keeping the others in order.
    void RemoveFromZOrderList(ElementRef ref);
    // Clears every reference to an element that is about to be unloaded.
    void ForgetElement(ElementRef ref);

    // Z-order of the current element.
    void BringFront_Click();
    void SendBack_Click();

    // Geometry commands on the selection, by their command index.
    void SizeCommand(int index);        // 20 wider, 21 narrower, 22 taller, 23 shorter
    void NudgeCommand(int index);       // 24 up, 25 down, 26 left, 27 right
    void StretchCommand(int index);     // 61 card width, 62 card height
    void AlignCommand(int index);       // 28 left, 38 right, 39 top, 40 bottom
    void CenterCommand(int index);      // 43 horizontally, 44 vertically
    void SameSizeCommand(int index);    // 45 width, 46 height
    void StraightenCommand(int index);  // 29 horizontal, 30 vertical
    void StraightenLines(int16_t mode);
    void MoveToEdgeCommand(int index);  // 47 left, 48 right, 49 top, 50 bottom
    // Runs the card's command of a designer command index; false when the index is not one of them.
    bool RunCardCommand(int index);
    // The same by the command's name ("Wider", "AlignLeft" ...).
    bool RunCardCommand(const QString& name);
    static int CardCommandIndex(const QString& name);

    // Keys on the card: Windows key code and the mask Shift 1, Ctrl 2, Alt 4.
    void picSection_KeyDown(int KeyCode, int Shift);
    static int VirtualKeyFromQt(int qtKey);
    static int ShiftMaskFromQt(Qt::KeyboardModifiers modifiers);

    // Zoom: every length and font size on the card is scaled; no view transform.
    void fdxsmpk_Click();  // zoom in by 1.5
    void ysdxxs_Click();   // back to the original size
    // Sizes the background for the card at its size times (true) or divided by (false) ZoomFactor.
    void tdsf(bool sfm);
    // Shows the card's background at the given displayed size, stretched from the background
    // as set (OriginalPicture), so repeated resizing never resamples a resampled picture.
    void FitBackgroundTo(float width, float height);
    // The pointer markers on the rulers for the element under the pointer (HoverX, HoverY inside it).
    void ydyd(ElementRef kj);
    // A position on the card in twips as the marker's millimetre on a ruler whose zero is at zeroMm.
    static double MarkerMm(double twips, double zeroMm) { return twips / 56.7 + (zeroMm - 1); }

private:
    // The live elements of GroupSelection in its order (an element listed twice comes twice).
    std::vector<Element*> GroupElements();
    void ScaleForZoom(bool zoomIn);
    void RefreshSingleMarks();
    bool OnClipboard(ElementRef ref) const;
};
