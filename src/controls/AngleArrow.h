#pragma once
#include <QImage>
#include <QPoint>
#include <span>

// The arrow that shows an angle.
namespace AngleArrow {

// A white arrow head with a black outline at the centre of the picture, turned by Angle degrees.
void DrawAngleArrow(QImage& Box, float Angle);
// Turns the points about Centre in place; a positive angle turns counter-clockwise on the screen.
void RotatePoints(QPoint Centre, std::span<QPoint> Points, float Angle);

}  // namespace AngleArrow
