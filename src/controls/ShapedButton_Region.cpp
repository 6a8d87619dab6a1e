#include "controls/ShapedButton_Region.h"

namespace ShapedButton_Region {
namespace {

QRegion Triangle(int x1, int y1, int x2, int y2, int x3, int y3) {
    return QRegion(QPolygon({QPoint(x1, y1), QPoint(x2, y2), QPoint(x3, y3)}), Qt::WindingFill);
}

enum Corner { TopLeft = 1, BottomLeft = 2, TopRight = 4, BottomRight = 8 };

void CutCorners(QRegion& region, ButtonStyle style, bool enabled, int corners, int SW, int SH) {
    switch (style) {
    case ButtonStyle::Framed3D:
        if (corners & TopLeft) region -= QRegion(0, 0, 1, 1);
        if (corners & BottomLeft) region -= QRegion(0, SH - 1, 1, 1);
        if (corners & TopRight) region -= QRegion(SW - 1, 0, 1, 1);
        if (corners & BottomRight) region -= QRegion(SW - 1, SH - 1, 1, 1);
        break;
    case ButtonStyle::ShadedRound:
    case ButtonStyle::BlackRounded:
        if (corners & TopLeft) region -= Triangle(0, 0, 2, 0, 0, 2);
        if (corners & BottomLeft) region -= Triangle(0, SH, 3, SH, 0, SH - 3);
        if (corners & TopRight) region -= Triangle(SW, 0, SW - 2, 0, SW, 2);
        if (corners & BottomRight) region -= Triangle(SW, SH, SW - 3, SH, SW, SH - 3);
        break;
    case ButtonStyle::DarkOutline:
        // only two corners, and only while the button can be pressed
        if (!enabled) break;
        if (corners & BottomLeft) region -= QRegion(0, SH - 1, 1, 1);
        if (corners & TopRight) region -= QRegion(SW - 1, 0, 1, 1);
        break;
    default:
        break;
    }
}

}  // namespace

int SlantWidth(int SW, int SH) {
    const int D = SH + 1;
    int W = SW;
    while (W - D < 5) W += 5;
    return W;
}

Outline BuildOutline(ButtonShape shape, ButtonStyle style, bool enabled, int SW, int SH) {
    Outline o;
    o.SlantRightStart = SW;
    switch (shape) {
    case ButtonShape::Rectangle:
        o.window = QRegion(0, 0, SW + 1, SH + 1);
        CutCorners(o.window, style, enabled, TopLeft | BottomLeft | TopRight | BottomRight, SW, SH);
        break;
    case ButtonShape::LeftSlant:
    case ButtonShape::RightSlant:
    case ButtonShape::Parallelogram: {
        const int D = SH + 1;
        const bool left = shape != ButtonShape::RightSlant;
        const bool right = shape != ButtonShape::LeftSlant;
        if (left) o.SlantInsetLeft = D;
        if (right) o.SlantRightStart = SW - D;
        o.polygon = QPolygon({QPoint(0, 0), QPoint(left ? D : 0, SH + 1), QPoint(SW + 1, SH + 1),
                              QPoint(right ? SW - SH : SW + 1, 0)});
        o.window = QRegion(o.polygon, Qt::WindingFill);
        if (shape == ButtonShape::LeftSlant) CutCorners(o.window, style, enabled, TopRight | BottomRight, SW, SH);
        if (shape == ButtonShape::RightSlant) CutCorners(o.window, style, enabled, TopLeft | BottomLeft, SW, SH);
        break;
    }
    default:
        o.window = QRegion(0, 0, SW, SH, QRegion::Ellipse);
        o.hasInsets = true;
        o.inset1 = QRegion(1, 1, SW - 2, SH - 2, QRegion::Ellipse);
        o.inset2 = QRegion(2, 2, SW - 4, SH - 4, QRegion::Ellipse);
        break;
    }
    return o;
}

}  // namespace ShapedButton_Region
