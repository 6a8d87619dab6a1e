#pragma once
#include <QImage>
#include <QRegion>
#include <QSize>

#include "controls/ShapedButton_Canvas.h"

// Preparing and drawing a button's picture: the key colour of a bitmap, its transparent copy
// and the greyed look of a disabled button.
namespace ShapedButton_Picture {

// Red, green and blue each within 3 of the key.
bool NearKey(QRgb pixel, QRgb key);

// The bitmap stretched to width x height with every near-key pixel set to exactly the key
// (its top-left pixel).
QImage PreparePicture(const QImage& bitmap, int width, int height);

// What the key-colour runs of a prepared picture cut out of a custom window: each run of
// near-key pixels is removed from the region, grown by 1 from the first inset and by 2 from
// the second.
struct KeyCut {
    QRegion region, inset1, inset2;
};
KeyCut CutKeyRuns(const QImage& prepared, const QRegion& region, int SW, int SH);

// Copies the picture to the top-left of dest at width x height (shrunk to fit dest when larger;
// the size used is handed back), its exact key colour leaving what was under it.
QSize BlitTransparent(ShapedButton_Canvas& target, const ButtonRect& dest, const QImage& prepared, int width, int height);

// An icon drawn with its own transparency at the rectangle's size.
void DrawIcon(ShapedButton_Canvas& target, const ButtonRect& dest, const QImage& icon);

// The disabled look: where the scratch image (the picture over white) is 1 the face stays,
// where it is 0 the bit of &H808080 is taken, bit by bit.
void ApplyDisabledLook(ShapedButton_Canvas& target, int left, int top, const QImage& scratch);

}  // namespace ShapedButton_Picture
