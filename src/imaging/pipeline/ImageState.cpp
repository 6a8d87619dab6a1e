#include "imaging/pipeline/ImageState.h"
#include "imaging/pipeline/EffectSliders.h"
#include "imaging/pipeline/HookCall.h"

#include <QColor>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Runtime.h"

namespace {

bool FitsInt16(int v) {
    return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

int16_t ToInt16(double v) {
    double r = Runtime::RoundHalfEven(v);
    return int16_t(std::clamp(r, double(std::numeric_limits<int16_t>::min()),
                              double(std::numeric_limits<int16_t>::max())));
}

}  // namespace

QString ImageState::SelectionText(int x1, int width, int y1, int height) {
    const QChar cr(13);
    const QString by = QStringLiteral(" X ");
    return QStringLiteral("选 择") + cr + cr + PaddedNumber(x1, 3) + by + PaddedNumber(width, 3) +
           cr + PaddedNumber(y1, 3) + by + PaddedNumber(height, 3);
}

QString ImageState::PictureInfoText(int width, int height) {
    const QChar cr(13);
    return QStringLiteral("图片信息") + cr + cr + QStringLiteral("宽: ") + QString::number(width) +
           cr + QStringLiteral("高: ") + QString::number(height) + cr;
}

void ImageState::Open(const QImage& picture) {
    P.SetPicture(picture);
    ShowPictureInfo();
    SelectWholeImage();
    UndoCount = 0;
    CallHook(hooks.SetUndoEnabled, false);
    ClearImageUndo();
}

bool ImageState::ShowSelection() {
    CallHook(hooks.SetSelectionText, SelectionText(P.SelX1, P.SelX2, P.SelY1, P.SelY2));
    const int right = int(P.SelX2) + int(P.SelX1);
    const int bottom = int(P.SelY2) + int(P.SelY1);
    // An overflow must not wrap into a selection on the other side of the picture.
    if (!FitsInt16(right) || !FitsInt16(bottom)) return false;
    P.SelX2 = int16_t(right);
    P.SelY2 = int16_t(bottom);
    return true;
}

bool ImageState::Select(int16_t left, int16_t top, int16_t width, int16_t height) {
    P.SelX1 = left;
    P.SelY1 = top;
    P.SelX2 = width;
    P.SelY2 = height;
    return ShowSelection();
}

void ImageState::SelectWholeImage() {
    CallHook(hooks.HideSelectionMark);
    Select(0, 0, ToInt16(P.Width() - 1), ToInt16(P.Height() - 1));
    CallHook(hooks.SetSelectAllEnabled, false);
}

QImage ImageState::blankSquare(const QImage& made) const {
    // The scratch canvas without a picture shows only its white background at its size.
    QSize size = P.TempMem.isNull() ? P.Picture.size() : P.TempMem.size();
    if (!made.isNull() && made.size() == size) return made;
    QImage blank(size, QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}

void ImageState::PushImageUndo() {
    // The step falling off the ring lends its memory to the new one when nothing else holds it:
    // copying into pages already in use costs far less than a fresh allocation of the picture.
    QImage dropped = std::move(UndoPictures[UndoSlots - 1]);
    // The empty slots of one step share one white square: a full-size fill for each would cost
    // the first effects after opening more than the effects themselves.
    QImage blank;
    for (int i = UndoSlots - 1; i >= 1; --i) {
        if (UndoPictures[size_t(i - 1)].isNull()) {
            blank = blankSquare(blank);
            P.TempMem = blank;
        } else {
            P.TempMem = UndoPictures[size_t(i - 1)];
        }
        UndoPictures[size_t(i)] = P.TempMem;
    }
    // The newest step shares Picture's pixels: QImage copies on write, so drawing on Picture or
    // TempMem later leaves the slot alone. The first write to Picture goes into the step that fell
    // off the ring, whose memory is already in use: far cheaper than a fresh allocation, and an
    // effect that recolours each pixel from its old value makes the copy within its own pass.
    P.TempMem = P.Picture;
    P.Spare = std::move(dropped);
    UndoPictures[0] = P.TempMem;
    UndoCount = int16_t(std::min<int>(UndoCount + 1, UndoSlots));
    RefreshImageUndo();
}

bool ImageState::PopImageUndo() {
    // The ring holds blank squares beyond the last real step; they are never restored.
    if (UndoCount <= 0 || UndoPictures[0].isNull()) return false;
    P.Picture = UndoPictures[0].convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < UndoSlots - 1; ++i) UndoPictures[size_t(i)] = UndoPictures[size_t(i + 1)];
    UndoPictures[UndoSlots - 1] = QImage();
    UndoCount = int16_t(UndoCount - 1);
    RefreshImageUndo();
    ShowPictureInfo();
    return true;
}

void ImageState::RefreshImageUndo() {
    // Nothing runs between the thumbnails and the end state, so undo is only switched off
    // when it stays off: each switch redraws the button at once.
    const bool undo = UndoCount > 0;
    if (!undo) CallHook(hooks.SetUndoEnabled, false);
    for (int i = 0; i < UndoSlots; ++i) CallHook(hooks.SetThumbnail, i, UndoPictures[size_t(i)]);
    if (undo) CallHook(hooks.SetUndoEnabled, true);
}

void ImageState::ClearImageUndo() {
    for (QImage& slot : UndoPictures) slot = QImage();
    RefreshImageUndo();
}

void ImageState::ShowPictureInfo() {
    CallHook(hooks.SetPictureInfo, PictureInfoText(P.Width(), P.Height()));
    P.DimensionPlanes();
}

ScrollBarLayout LayoutScrollBars(int W, int H, int VW, int VH, int SW, int SH) {
    ScrollBarLayout L;
    L.HorizontalShown = VW - SW < W;
    L.VerticalShown = VH - SH < H;
    if (L.VerticalShown) {
        L.VerticalMax = ToInt16(VH - SH - H);
        L.VerticalLargeChange = ToInt16(H / 10.0);
    }
    if (L.HorizontalShown) {
        L.HorizontalMax = ToInt16(VW - SW - W);
        L.HorizontalLargeChange = ToInt16(W / 10.0);
    }
    return L;
}
