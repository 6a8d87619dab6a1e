#pragma once
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "imaging/pipeline/PixelPipeline.h"

// The image window's own state besides the picture: the selection text, the five-step undo
// ring with its thumbnails and the picture information. The picture, the mask canvas and the
// selection numbers live in the pipeline; this class only keeps them in step.
class ImageState {
public:
    // What the window shows of this state; any may be left unset.
    struct Hooks {
        std::function<void(const QString&)> SetSelectionText;     // selection label
        std::function<void(const QString&)> SetPictureInfo;       // picture information label
        std::function<void(bool)> SetUndoEnabled;                 // undo item and button
        std::function<void(bool)> SetSelectAllEnabled;            // select-all item and button
        std::function<void()> HideSelectionMark;                  // the dragged rectangle
        std::function<void(int slot, const QImage&)> SetThumbnail;  // null image clears it
    };

    static constexpr int UndoSlots = 5;

    explicit ImageState(PixelPipeline& pipeline) : P(pipeline) {}

    PixelPipeline& P;
    Hooks hooks;

    // Slot 0 newest, slot 4 oldest; a null image is an empty slot.
    std::array<QImage, UndoSlots> UndoPictures;
    int16_t UndoCount = 0;

    // A fresh window: the whole picture selected, no undo step, empty thumbnails, info shown.
    void Open(const QImage& picture);

    // Shows left/width and top/height, then turns SelX2/SelY2 from width and height into
    // right and bottom. Returns false, leaving them as width and height, when the sum does
    // not fit 16 bits.
    bool ShowSelection();
    // Stores a new selection given as left, top, width, height and shows it.
    bool Select(int16_t left, int16_t top, int16_t width, int16_t height);
    // (0, 0) to (W - 1, H - 1); disables select-all.
    void SelectWholeImage();

    // Pushes a copy of the current picture as the newest step; the oldest beyond five drops.
    void PushImageUndo();
    // Puts the newest step back into the picture. Does nothing and returns false when no
    // step is held.
    bool PopImageUndo();
    void RefreshImageUndo();
    // Empties the five slots; the count is left to the caller.
    void ClearImageUndo();

    // Writes the size text and dimensions the colour planes afresh.
    void ShowPictureInfo();

    static QString SelectionText(int x1, int width, int y1, int height);
    static QString PictureInfoText(int width, int height);

private:
    QImage blankSquare(const QImage& made = QImage()) const;  // `made` when it has the size
};

// Scroll bar layout of the viewport for a picture: a bar is shown when the picture does not
// fit beside the other bar (counted whether that bar is shown or not); Max is 0 or negative.
struct ScrollBarLayout {
    bool HorizontalShown = false;
    bool VerticalShown = false;
    int16_t HorizontalMax = 0, HorizontalLargeChange = 0;
    int16_t VerticalMax = 0, VerticalLargeChange = 0;
};

// W, H: picture; VW, VH: viewport; SW: width of the vertical bar; SH: height of the
// horizontal bar. Fields of a hidden bar stay 0.
ScrollBarLayout LayoutScrollBars(int W, int H, int VW, int VH, int SW, int SH);
