#include "controls/AngleArrow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"

namespace AngleArrow {

void DrawAngleArrow(QImage& Box, float Angle) {
    if (Box.isNull()) return;
    const double w = Box.width(), h = Box.height();
    const int r = int(Runtime::Int(std::min(w, h) / 3.14159265358979));
    const QPoint c(int(Runtime::RoundHalfEven(w / 2)), int(Runtime::RoundHalfEven(h / 2)));
    QPoint points[4] = {c, QPoint(c.x() - r, c.y() - r), QPoint(c.x() + r, c.y()), QPoint(c.x() - r, c.y() + r)};
    RotatePoints(c, points, Angle);
    QPainter p(&Box);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(points, 4);
}

void RotatePoints(QPoint Centre, std::span<QPoint> Points, float Angle) {
    const float a = float(double(Angle) * 0.017453292519943278);
    const double sinA = std::sin(double(a)), cosA = std::cos(double(a));
    for (QPoint& pt : Points) {
        const float dx = float(pt.x() - Centre.x());
        const float dy = float(pt.y() - Centre.y());
        const auto x = Runtime::CLng(dy * sinA + dx * cosA + Centre.x());
        const auto y = Runtime::CLng(Centre.y() - (dx * sinA - dy * cosA));
        if (x && y) pt = QPoint(*x, *y);
    }
}

}  // namespace AngleArrow
