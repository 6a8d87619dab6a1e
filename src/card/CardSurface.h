#pragma once
#include <QImage>
#include <QRectF>
#include <QString>
#include <Qt>
#include <array>
#include <vector>

#include "card/CardChange.h"
#include "card/CardHooks.h"
#include "card/DesignerState.h"
#include "card/Element.h"
#include "platform/Units.h"

// How a picture covers the card as its background.
enum class BackgroundFit { Stretch, Tile };
// A background set as an edit of the card, or as part of reading, resetting or previewing one
// (which leaves the saved flag and the command states alone).
enum class BackgroundChange { Edit, Load };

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
class CardSurface {
public:
    CardSurface(DesignerState& state, CardHooks& hooks);

    DesignerState& S;
    CardHooks& Hooks;

    // The card itself.
    float Width = DefaultCardWidth;
    float Height = DefaultCardHeight;
    OleColor BackColor = 0x00FFFFFF;
    // The background. Only SetBackground, ClearBackground, the zoom and a new card size write these.
    QImage Picture;          // background as shown (at the displayed size while zoomed)
    QImage OriginalPicture;  // the background as kept and saved, at its own resolution
    QImage BackgroundTile;   // the picture a tiled background is tiled from; null when stretched
    bool Visible = true;
    int16_t Side = 0;

    // The six element arrays, each with its template at index 0.
    ElementArray Field{ElementKind::SymbolField};
    ElementArray Label{ElementKind::TextLabel};
    ElementArray Lin{ElementKind::Line};
    ElementArray Shape{ElementKind::Shape};
    ElementArray Img{ElementKind::Picture};
    ElementArray BoundImg{ElementKind::ColorBlock};

    // Back to front: the stacking order of the elements.
    std::vector<ZOrderEntry> ZOrderList = std::vector<ZOrderEntry>(1);
    int16_t ZOrderCount = 0;
    // Element counters: the highest index loaded into each array.
    int16_t LinCount = 0, ShapeCount = 0, LabelCount = 0, FieldCount = 0, ImgCount = 0, BoundImgCount = 0;
    int16_t& CounterOf(ElementKind kind);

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
    // The picture elements a new picture goes into: the single selection when it is one, and
    // every picture element of a group selection.
    std::vector<Element*> SelectedPictures();
    // The most pixels a picture element's picture keeps: what a print of the whole card at the
    // finest resolution printing uses (600 dpi) can show, 2126 x 1276 on a 90 x 54 mm card.
    QSize PicturePixelBound() const;
    // A picture as a picture element keeps it: scaled down, its proportions kept, to fit within
    // PicturePixelBound(); a picture within it as it is. Every road that gives a picture
    // element a picture takes it through this.
    QImage WithinPictureBound(const QImage& picture) const;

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
    void DeselectAll();

    // The card's size in twips at zoom 1.
    float UnzoomedWidth() const { return S.Zoomed ? Width / S.ZoomFactor : Width; }
    float UnzoomedHeight() const { return S.Zoomed ? Height / S.ZoomFactor : Height; }

    // The card's look changed (marks, guides, a drag in progress): the view repaints.
    void Repaint() { CardHooks::Call(Hooks.Repaint); }
    // Every change to the card is a CardChange (card/CardChange.h): its undo step recorded
    // before it, and at its end the one road of a change: DocumentSaved cleared, the view
    // repainted and the command states refreshed (unless the change's own command leaves them
    // as they were).
    enum class CommandStatesAfter { Refreshed, Kept };
    // The funnel itself, which CardChange calls as a change ends.
    void Changed(CommandStatesAfter states = CommandStatesAfter::Refreshed);
    // How many changes the funnel has announced, so a long gesture can tell whether anything
    // besides its own changes happened during it.
    int ChangesAnnounced() const { return changesAnnounced_; }
    // The undo step of a gesture whose change comes in later events, each a CardChange of its
    // own: a press on a grip takes it before the drag (and so before any change).
    void RecordGestureStep(UndoAction action) { CardHooks::Call(Hooks.RecordUndoStep, UndoKind::Elements, action); }

    // ---- Editing with the mouse ----------------------------------------------------------
    // Mouse buttons and the shift mask as the handlers receive them.
    static constexpr int16_t LeftButton = 1, RightButton = 2, MiddleButton = 4;
    static constexpr int16_t ShiftMask = 1, CtrlMask = 2, AltMask = 4;

    // The two dotted guide lines Label3(0) (horizontal) and Label3(1) (vertical) on the card.
    std::array<OverlayBox, 2> Guide{OverlayBox{0, 0, 7680, 45, false, true}, OverlayBox{0, 0, 60, 8040, false, true}};
    std::array<OleColor, 2> GuideColor{0x00FF0000, 0x00C00000};
    OleColor GripColor = 0;  // the grips' fill and border
    // The ruler markers, in the rulers' millimetres: Label5 follows the guides, Label6 the pointer.
    struct RulerMarks {
        float GuideLeftMm = 0, GuideTopMm = 0;
        bool GuidesShown = false;
        float PointerLeftMm = 0, PointerTopMm = 0;
        bool PointerShown = false;
    } Marks;
    bool BandHit = false;
    PointerShape Pointer = PointerShape::Default;

    // Selection aids (Selection.cpp).
    void ShowGrips(int16_t side);
    void HideGrips();
    void ReHiliteObjects(int16_t GetSec);
    void FitSelectBox();
    void StoreSelectionBounds();
    void ShowGuides(const OverlayBox& c);
    void HideGuides();
    void ResetToolAndPanels();
    // The marks of one group member, in drawing order.
    static std::vector<QRectF> GroupMarksOf(const Element& e);
    // A Shift press: the group starts from SelectedElement when empty, then takes `added`.
    void AddShiftMember(ElementRef added, bool hideGripsWhenStarting);
    // Appends one member (raises GroupLastIndex, keeps the earlier ones).
    void AppendGroupMember(ElementRef e);

    // Tool palette and pointer (ToolChoice.cpp).
    void optAction_Click(int16_t index);
    void optAction_MouseDown(int16_t index);
    void ChoosePointerTool();  // the palette's pointer button, running its Click only when it changes
    void UpdatePointer(int16_t side = 0);
    void SetPointer(PointerShape shape);

    // Creation (Creation.cpp).
    void InsertStep(int16_t side, float X, float Y);
    void CreateField(int16_t side);
    void CreateLabel(int16_t side);
    void CreateLine(int16_t side, float X, float Y);
    void CreateShape(int16_t side);
    void CreatePicture(int16_t side);
    void CreateColorBlock(int16_t side);

    // Moving and resizing (MoveResize.cpp).
    void StoreGrabOffsets(float X, float Y);
    void MoveGroup(int16_t side, float X, float Y);
    void MoveLineOrShape(int16_t side, float X, float Y);
    void DragLineEnd(int16_t side, float X, float Y);
    void ResizeByGrip(int16_t side, float X, float Y);
    void ResizeGroup(float X, float Y);

    // Rubber band (Band.cpp).
    void DrawBand(int16_t side, float X, float Y);
    void SelectInBand(int16_t side);
    void IntersectsBand();

    // Lines and shapes under the pointer (HoverHitTest.cpp).
    void HoverHitTest(int16_t Index, float x, float y);
    float SnapToGridValue(float v) const;

    // The card surface's own events (CardMouse.cpp).
    void picSection_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void picSection_MouseMove(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void picSection_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void picSection_DblClick(int16_t Index);
    void DragOnCard(int16_t side, EditState state, float X, float Y);
    void ShowElementMenu(ElementKind kind);

    // Elements with mouse events of their own (ElementMouse.cpp); X, Y relative to the element.
    void Label_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Label_MouseMove(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Label_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_MouseMove(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void BoundImg_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void BoundImg_MouseMove(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void BoundImg_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Field_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Field_MouseMove(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Field_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void DragElement(float X, float Y);
    void ydyd(ElementRef kj);
    // Routing: the events of whichever element array `e` belongs to.
    void ElementMouseDown(ElementRef e, int16_t Button, int16_t Shift, float X, float Y);
    void ElementMouseMove(ElementRef e, int16_t Button, int16_t Shift, float X, float Y);
    void ElementMouseUp(ElementRef e, int16_t Button, int16_t Shift, float X, float Y);
    // The frontmost visible element of `side` with mouse events of its own under (x, y); null when none.
    ElementRef MouseTargetAt(int16_t side, float x, float y) const;


    // ---- Commands on the selection ------------------------------------------------------
    static float ClampToLimit(float value, float limit);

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

    // Geometry commands on the selection.
    void SizeCommand(DesignCommand command);        // Wider, Narrower, Taller, Shorter
    void NudgeCommand(DesignCommand command);       // NudgeUp, NudgeDown, NudgeLeft, NudgeRight
    void StretchCommand(DesignCommand command);     // StretchToCardWidth, StretchToCardHeight
    void AlignCommand(DesignCommand command);       // AlignLeft, AlignRight, AlignTop, AlignBottom
    void CenterCommand(DesignCommand command);      // CenterHorizontally, CenterVertically
    void SameSizeCommand(DesignCommand command);    // SameWidth, SameHeight
    void StraightenCommand(DesignCommand command);  // LineHorizontal, LineVertical
    void StraightenLines(int16_t mode);
    void MoveToEdgeCommand(DesignCommand command);  // MoveToLeftEdge … MoveToBottomEdge
    // Runs the card's own work of a designer command; false when it is not one of the card's.
    bool RunCardCommand(DesignCommand command);
    // The same by the command's name ("Wider", "AlignLeft" ...).
    bool RunCardCommand(const QString& name);

    // Keys on the card: Windows key code and the mask Shift 1, Ctrl 2, Alt 4.
    void picSection_KeyDown(int KeyCode, int Shift);
    static int VirtualKeyFromQt(int qtKey);
    static int ShiftMaskFromQt(Qt::KeyboardModifiers modifiers);

    // Zoom: every length and font size on the card is scaled; no view transform.
    void ZoomIn_Click();  // zoom in by 1.5
    void ActualSize_Click();   // back to the original size
    // Sizes the background for the card at its size times (true) or divided by (false) ZoomFactor.
    void FitBackgroundToZoom(bool sfm);
    // Shows the card's background at the given displayed size, stretched from the background
    // as kept (OriginalPicture), so repeated resizing never resamples a resampled picture.
    void FitBackgroundTo(float width, float height);
    // After the card's size has changed: a tiled background is tiled anew over the new size, its
    // tiles keeping their size; a stretched one is stretched again from the pixels it keeps.
    void FitBackgroundToNewSize();
    // Makes a picture the card's background, tiled from the corner or stretched to the card, and
    // shows it fitted to the card as displayed; an edit marks the card changed. A stretched picture
    // keeps its own pixels, within PicturePixelBound(), so that print shows what it holds; a tiled
    // one is tiled into the card's zoom-1 size (UnzoomedPixelSize), which holds all a tile shows.
    // A null picture changes nothing.
    void SetBackground(const QImage& picture, BackgroundFit fit, BackgroundChange change = BackgroundChange::Edit);
    // The card without a background picture (its colour stays); an edit marks the card changed.
    void ClearBackground(BackgroundChange change = BackgroundChange::Edit);
    // The card's size in whole pixels at zoom 1: the size its drawn backgrounds are made at.
    QSize UnzoomedPixelSize() const;
    // The background as the card keeps, saves and edits it, at its own resolution (the card shows
    // it stretched over the card); null without one.
    QImage StoredBackground() const;
    // Where the tiles of a picture of the given pixel size lie on a card of the given size, in twips.
    static std::vector<QRectF> BackgroundTiles(float cardWidth, float cardHeight, QSize picturePixels);
    // A position on the card in twips as the marker's millimetre on a ruler whose zero is at zeroMm.
    static double MarkerMm(double twips, double zeroMm) { return twips / Units::TwipsPerMmDouble + (zeroMm - 1); }

private:
    friend class CardChange;
    CardChange* openChange_ = nullptr;  // the change in progress, innermost
    int changesAnnounced_ = 0;
    // The end of a geometry command: its change kept when it changed the card, else withdrawn
    // and only its marks repainted.
    void EndCommand(CardChange& change, bool changed);

    // The live elements of GroupSelection in its order (an element listed twice comes twice).
    std::vector<Element*> GroupElements();
    void ScaleForZoom(bool zoomIn);
    // A picture tiled over the card at its zoom-1 pixel size, on white.
    QImage TiledBackground(const QImage& tile) const;
    void RefreshSingleMarks();
    bool OnClipboard(ElementRef ref) const;
    Element* BeginCreate(ElementKind kind);
    void FinishCreate();
    void ElementPress(Element& e, int16_t Button, int16_t Shift, float X, float Y);
    void ElementMove(Element& e, int16_t Button, float X, float Y);
    void ElementRelease(Element& e);
};

// A card side from an element's Tag; -1 when the Tag is no number.
int16_t SideOfTag(const QString& tag);
// A length held to 0 .. limit, as line ends and grips are held to the card.
inline float LimitTo(float v, float limit) { return v < 0 ? 0 : (v > limit ? limit : v); }
