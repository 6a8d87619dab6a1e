#include <gtest/gtest.h>

#include <QString>
#include <iterator>

#include "imaging/editor/EffectPreviews.h"
#include "imaging/effects-colour/ColourPanelEffects.h"
#include "imaging/effects-geometry/GeometryEffectTable.h"
#include "imaging/pipeline/EffectPanelTable.h"

TEST(EffectPanelTable, EveryUsableCodeHasOneEntryAndReservedOnesNone) {
    for (int code = -1; code <= EffectCodeCount; ++code) {
        const EffectPanelEntry* e = FindEffectPanel(code);
        bool usable = code >= 0 && code < EffectCodeCount && !IsReservedEffectCode(code);
        ASSERT_EQ(e != nullptr, usable) << code;
        if (e) {
            EXPECT_EQ(int(e->code), code);
        }
    }
    for (size_t i = 1; i < std::size(EffectPanelTable); ++i)
        EXPECT_LT(int(EffectPanelTable[i - 1].code), int(EffectPanelTable[i].code));
}

TEST(EffectPanelTable, CaptionsAndAreasFollowTheMenuGroups) {
    struct Case {
        int first, last;
        const char* caption;
        EffectArea area;
    };
    const Case cases[] = {
        {0, 1, "颜色", EffectArea::Selection},      {3, 3, "颜色", EffectArea::Selection},
        {4, 7, "过滤", EffectArea::Selection},      {8, 14, "效果", EffectArea::Selection},
        {15, 25, "效果", EffectArea::WholePicture}, {26, 34, "边界效果", EffectArea::None},
        {35, 41, "填充颜色", EffectArea::None},     {42, 43, "变形", EffectArea::Selection},
        {44, 47, "变形", EffectArea::None},         {49, 49, "变形", EffectArea::None},
    };
    for (const Case& c : cases)
        for (int code = c.first; code <= c.last; ++code) {
            const EffectPanelEntry* e = FindEffectPanel(code);
            ASSERT_NE(e, nullptr) << code;
            EXPECT_EQ(QString::fromUtf8(e->caption), QString::fromUtf8(c.caption)) << code;
            EXPECT_EQ(e->area, c.area) << code;
        }
}

TEST(EffectPanelTable, MenuItemsOfSomeCodes) {
    struct Case {
        EffectCode code;
        const char* item;
    };
    const Case cases[] = {
        {EffectCode::ChannelLevels, "调整三基色..."},
        {EffectCode::Smoke, "增加烟雾..."},
        {EffectCode::GradientFill, "渐变填充 1"},
        {EffectCode::Mosaic, "马骞克1"},
        {EffectCode::WallTiles, "墙砖"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromUtf8(FindEffectPanel(int(c.code))->menuItem),
                  QString::fromUtf8(c.item));
}

TEST(EffectPanelTable, EveryRowGetsItsRoutineFromExactlyOneEffectLibrary) {
    for (const EffectPanelEntry& e : EffectPanelTable) {
        SCOPED_TRACE(int(e.code));
        PanelRoutine given = nullptr;
        int offered = 0;
        for (const PanelEffect& p : ColourPanelEffects)
            if (p.code == int(e.code)) ++offered, given = p.run;
        for (const PanelEffect& p : GeometryPanelEffects)
            if (p.code == int(e.code)) ++offered, given = p.run;
        EXPECT_EQ(offered, 1);
        EXPECT_EQ(PreviewOf(int(e.code)), given);
    }
    EXPECT_EQ(PreviewOf(2), nullptr);
    EXPECT_EQ(PreviewOf(48), nullptr);
}
