#include <gtest/gtest.h>

#include "GeometryHelpers.h"
#include "imaging/pipeline/EffectPanelTable.h"

TEST(GeometryTable, EveryGeometryPanelCodeHasItsRoutine) {
    for (const EffectPanelEntry& e : EffectPanelTable) {
        SCOPED_TRACE(e.menuItem);
        const bool geometry = int(e.code) >= 8;
        EXPECT_EQ(FindGeometryPanelEffect(int(e.code)) != nullptr, geometry);
    }
    EXPECT_EQ(FindGeometryPanelEffect(48), nullptr);
    EXPECT_EQ(FindGeometryPanelEffect(50), nullptr);
    EXPECT_EQ(FindGeometryMenuItem("mnuPic", 2), nullptr);   // separator
    EXPECT_EQ(FindGeometryMenuItem("mnuEdge", 2), nullptr);  // submenu title
    EXPECT_STREQ(FindGeometryMenuItem("mnuPEdge", 20)->caption, "上下 2");
}

TEST(GeometryTable, PanelCodesReadTheirOwnControls) {
    // code 9 reads HScroll4(5) and Check1: columns 0..3 of a stripe of 4, reversed
    {
        EffectRun run(8, 2, Rgb(200, 200, 200));
        run.P.SelectWholeImage();
        FakePanel panel;
        panel.values[{"HScroll4", 5}] = 4;
        panel.checks["Check1"] = true;
        FindGeometryPanelEffect(9)->run(run.P, panel.Controls());
        EXPECT_EQ(R(run.P, 0, 0), 50);
        EXPECT_EQ(R(run.P, 3, 0), 200);
    }
    // code 36 reads HScroll9(10), Ficolor(6), SColor(6) and Check3(0): vertical
    {
        EffectRun run(4, 11, 0);
        FakePanel panel;
        panel.values[{"HScroll9", 10}] = 10;
        panel.colours[{"Ficolor", 6}] = Rgb(0, 0, 20);
        panel.colours[{"SColor", 6}] = Rgb(0, 0, 220);
        panel.checks["Check3(0)"] = true;
        FindGeometryPanelEffect(36)->run(run.P, panel.Controls());
        EXPECT_EQ(B(run.P, 3, 0), 20);
        EXPECT_EQ(B(run.P, 0, 5), 120);
        EXPECT_EQ(B(run.P, 2, 10), 220);
    }
    // code 27 reads HScroll8(1), HScroll9(1), Label9(15) and shrinks
    {
        EffectRun run(20, 20, Rgb(0, 250, 0));
        FakePanel panel;
        panel.values[{"HScroll8", 1}] = 3;
        panel.values[{"HScroll9", 1}] = 10;
        panel.colours[{"Label9", 15}] = Rgb(250, 0, 0);
        FindGeometryPanelEffect(27)->run(run.P, panel.Controls());
        EXPECT_EQ(run.P.GetPixel(1, 10), Rgb(250, 0, 0));
        EXPECT_EQ(run.P.GetPixel(10, 10), Rgb(0, 250, 0));
    }
    // code 49 reads HScroll14(6) and (7)
    {
        EffectRun run(9, 4, 0);
        run.P.SetPicture(MakePicture(9, 4, {Rgb(255, 0, 0)}));  // red top left corner on black
        FakePanel panel;
        panel.values[{"HScroll14", 6}] = 3;
        panel.values[{"HScroll14", 7}] = 1;
        FindGeometryPanelEffect(49)->run(run.P, panel.Controls());
        EXPECT_GT(R(run.P, 3, 0), 0);  // the corner of the second cell across
        EXPECT_GT(R(run.P, 6, 0), 0);
    }
}
