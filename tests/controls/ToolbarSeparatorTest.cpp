#include <gtest/gtest.h>

#include "controls/ToolbarSeparator.h"

TEST(ToolbarSeparator, LinesSpanTheHeightLessTwentyTwips) {
    struct Case { int heightPx; float y2; };
    const Case cases[] = {{21, 295}, {663, 9925}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heightPx);
        ToolbarSeparator line;
        line.resize(7, c.heightPx);
        for (const auto& line2 : {line.LineV_LFT(), line.LineV_RGT()}) {
            const auto* l = &line2;
            EXPECT_FLOAT_EQ(l->Y1, 20);
            EXPECT_FLOAT_EQ(l->Y2, c.y2);
            EXPECT_FLOAT_EQ(l->X1, 30);
        }
        EXPECT_EQ(line.LineV_LFT().BorderColor, 0x80000005u);
        EXPECT_EQ(line.LineV_RGT().BorderColor, 0xDF996Fu);
        EXPECT_EQ(line.LineV_RGT().BorderWidth, 2);
    }
}
