#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>

#include "controls/AngleArrow.h"

using namespace AngleArrow;

TEST(AngleArrow, RotatePointsTurnsCounterClockwiseOnTheScreen) {
    const QPoint c(50, 40);
    QPoint pts[] = {QPoint(60, 40), QPoint(50, 40), QPoint(50, 30)};
    RotatePoints(c, pts, 90);
    EXPECT_EQ(pts[0], QPoint(50, 30));
    EXPECT_EQ(pts[1], QPoint(50, 40));
    EXPECT_EQ(pts[2], QPoint(40, 40));
    QPoint back[] = {QPoint(60, 40)};
    RotatePoints(c, back, 180);
    EXPECT_EQ(back[0], QPoint(40, 40));
}

TEST(AngleArrow, AngleArrowPointsTheWayOfTheAngle) {
    QImage box(64, 64, QImage::Format_RGB32);
    box.fill(Qt::gray);
    DrawAngleArrow(box, 0);
    // r = Int(64 / pi) = 20: the head reaches the right to x = 52, not the left beyond 12
    EXPECT_EQ(box.pixel(48, 32), qRgb(255, 255, 255));
    EXPECT_EQ(box.pixel(8, 32), QColor(Qt::gray).rgb());
    box.fill(Qt::gray);
    DrawAngleArrow(box, 90);
    EXPECT_EQ(box.pixel(32, 16), qRgb(255, 255, 255));
    EXPECT_EQ(box.pixel(32, 56), QColor(Qt::gray).rgb());
}
