#include <gtest/gtest.h>

#include "styling/ColorTypes.h"
#include "styling/PaletteImages.h"

TEST(ColorRoutines, InverseColour) {
    struct Case { int32_t in; OleColor out; };
    const Case kCases[] = {
        {0xFFFFFF, 0x000000}, {0x000000, 0xFFFFFF}, {0x00FF00, 0xFF00FF}, {0x123456, 0xEDCBA9},
        {int32_t(0x80000005), 0xFFFFFF},  // a system colour splits into nothing
        {0x1000000, 0xFFFFFF},            // above &HFFFFFF likewise
        {-1, 0xFFFFFF},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ysqf(c.in), c.out);
    }
}

TEST(ColorRoutines, SplitIntoBytesLowestFirstAndSkipsWhatDoesNotFit) {
    std::vector<uint8_t> b;
    SplitIntoBytes(0x00332211, 3, b, true);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[1], 0x11);
    EXPECT_EQ(b[2], 0x22);
    EXPECT_EQ(b[3], 0x33);
    SplitIntoBytes(0x01020304, 4, b, true);
    EXPECT_EQ((std::vector<uint8_t>{0, 4, 3, 2, 1}), b);
    // Without re-dimensioning, a byte that cannot be stored keeps what it held.
    b = {0, 7, 7, 7};
    SplitIntoBytes(0x1000000, 3, b, false);
    EXPECT_EQ((std::vector<uint8_t>{0, 7, 7, 7}), b);
}

TEST(ColorRoutines, PixelValueToPickedColour) {
    struct Case { int32_t pixel; OleColor picked; };
    const Case kCases[] = {
        {0x0000FF, 0x0000FF}, {0x00FF00, 0x00FF00}, {0xFF0000, 0xFF0000}, {0x80C040, 0x80C040},
        {-1, 0x00FF00},  // an unreadable pixel gives R 0, G 256 → 255, B 0
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pixel);
        EXPECT_EQ(PickedColorFromPixel(c.pixel), c.picked);
    }
}

TEST(ColorRoutines, FivePalettePicturesOfTheirSize) {
    for (int n = 1; n <= PaletteCount; ++n) {
        SCOPED_TRACE(n);
        const QImage img = PaletteImages::PalettePicture(n);
        EXPECT_EQ(img.size(), QSize(123, 93));
        EXPECT_EQ(img.depth(), 24);
    }
    EXPECT_TRUE(PaletteImages::PalettePicture(0).isNull());
    EXPECT_TRUE(PaletteImages::PalettePicture(6).isNull());
}
