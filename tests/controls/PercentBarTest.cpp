#include <gtest/gtest.h>

#include <QImage>

#include "controls/PercentBar.h"

using namespace PercentBar;

namespace {
int CountPixels(const QImage& img, QRgb colour, int fromX = 0, int toX = -1) {
    if (toX < 0) toX = img.width();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = fromX; x < toX; ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}
}  // namespace

TEST(PercentBar, PercentBarAtNoneHalfAndFull) {
    EXPECT_EQ(PercentText(0), "%");
    EXPECT_EQ(PercentText(50), "50%");
    EXPECT_EQ(PercentText(99.5), "100%");
    EXPECT_EQ(PercentText(100), "100%");

    const QRgb white = qRgb(255, 255, 255);
    const QRgb blue = qRgb(0, 0, 0xC0);  // &HC00000
    QImage box(200, 20, QImage::Format_RGB32);

    DrawPercentBar(box, 0xFFFFFF, 0xC00000, 0);
    const int textPixels = CountPixels(box, blue);
    EXPECT_GT(textPixels, 0);                                    // the "%" is there
    EXPECT_EQ(CountPixels(box, white) + textPixels, 200 * 20);  // and no bar

    DrawPercentBar(box, 0xFFFFFF, 0xC00000, 100);
    EXPECT_GT(CountPixels(box, white), 0);  // white text on the bar
    EXPECT_EQ(CountPixels(box, blue) + CountPixels(box, white), 200 * 20);
    EXPECT_EQ(box.pixel(0, 0) & 0xFFFFFF, blue & 0xFFFFFF);
    EXPECT_EQ(box.pixel(199, 19) & 0xFFFFFF, blue & 0xFFFFFF);

    DrawPercentBar(box, 0xFFFFFF, 0xC00000, 50);
    for (int y : {0, 19}) {  // the text keeps to the middle rows: the bar covers the left half
        for (int x = 0; x < 200; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(box.pixel(x, y) & 0xFFFFFF, (x < 100 ? blue : white) & 0xFFFFFF);
        }
    }
    EXPECT_GT(CountPixels(box, white, 0, 100), 0);    // text white over the bar
    EXPECT_GT(CountPixels(box, blue, 100, 200), 0);   // text blue beside it

    // the image window's colours: the bar is not-xor of back and fore
    DrawPercentBar(box, 0xFBDBC4, 0xFF0000, 100);
    EXPECT_EQ(box.pixel(0, 0) & 0xFFFFFF, qRgb(0x3B, 0x24, 0xFB) & 0xFFFFFF);
}
