#pragma once
#include <QPolygon>
#include <QRegion>

#include "controls/ShapedButton_Types.h"

// The window outline of the shaped button for the shapes that do not come from the picture.
namespace ShapedButton_Region {

// Slanted shapes need the width to exceed the slant run (SH + 1) by at least 5.
int SlantWidth(int SW, int SH);

struct Outline {
    QRegion window;
    QPolygon polygon;            // the four points of a slanted shape
    bool hasInsets = false;      // round shapes: insets 1 and 2 pixels in
    QRegion inset1, inset2;
    int SlantInsetLeft = 0;
    int SlantRightStart = 0;
};

// The outline of shapes 0 to 6 on a SW x SH control (already widened for slants).
Outline BuildOutline(ButtonShape shape, ButtonStyle style, bool enabled, int SW, int SH);

}  // namespace ShapedButton_Region
