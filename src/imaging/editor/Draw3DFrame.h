#pragma once
#include <QImage>
#include <QRect>
#include <cstdint>

#include "platform/OleColor.h"

// An OLE colour as plain RGB; system colours are looked up, a colour that is neither gives 0.
OleColor TranslateColor(OleColor colour);

// A bevelled frame drawn on a container's image around a control at `control` (container
// pixels). style: 0..4, above 4 as 3, negative all black; band: a solid outer band instead of
// one outer line. Points outside the image are left out.
void Draw3DFrame(QImage& container, OleColor containerBackColor, const QRect& control,
                 int16_t width, int32_t style = 0, int32_t band = 0);
