#include <gtest/gtest.h>

#include <QPalette>
#include <QWidget>

#include "controls/WindowPictures.h"

using namespace WindowPictures;

TEST(WindowPictures, WindowPictureIsRenderedFromTheWidget) {
    QWidget w;
    w.resize(40, 30);
    w.setAutoFillBackground(true);
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, QColor(10, 200, 30));
    w.setPalette(pal);
    // never shown: a screen grab could not see it
    const QImage pic = CopyWindowToPicture(&w, true, 5, 5, 20, 10);
    ASSERT_EQ(pic.size(), QSize(20, 10));
    EXPECT_EQ(pic.pixel(0, 0), qRgb(10, 200, 30));
    EXPECT_EQ(pic.pixel(19, 9), qRgb(10, 200, 30));
    EXPECT_TRUE(CopyWindowToPicture(&w, true, 0, 0, 0, 10).isNull());
    EXPECT_TRUE(CopyWindowToPicture(nullptr, true, 0, 0, 10, 10).isNull());
}
