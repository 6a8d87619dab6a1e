#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QString>
#include <map>
#include <set>

#include "EditorFixture.h"
#include "imaging/pipeline/EffectPanelTable.h"
#include "imaging/editor/EffectPreviews.h"

TEST(EffectMenuTable, EveryPanelCodeIsOpenedByOneItemOfItsOwnCaption) {
    std::map<int, int> opened;
    for (const EffectMenuItem& item : EffectMenuItems()) {
        if (item.kind != EffectMenuKind::ColourPanel) continue;
        ++opened[item.code];
        const EffectPanelEntry* entry = FindEffectPanel(item.code);
        ASSERT_NE(entry, nullptr) << item.code;
        EXPECT_EQ(QString::fromUtf8(item.caption), QString::fromUtf8(entry->menuItem)) << item.code;
    }
    for (int code = 0; code < EffectCodeCount; ++code)
        EXPECT_EQ(opened[code], IsReservedEffectCode(code) ? 0 : 1) << code;
}

TEST(EffectMenuTable, IndicesRunWithoutGapsAndEverySubmenuHasItems) {
    std::set<std::string> arrays;
    for (const EffectMenuItem& item : EffectMenuItems()) arrays.insert(item.array);
    for (const std::string& a : arrays) {
        const auto items = ItemsOf(a.c_str());
        for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->index, int(i)) << a;
        for (const EffectMenuItem* item : items) {
            if (item->kind != EffectMenuKind::Submenu) continue;
            EXPECT_FALSE(ItemsOf(item->submenu).empty()) << item->submenu;
        }
    }
    for (const EffectMenu& m : EffectMenus()) EXPECT_FALSE(ItemsOf(m.items).empty()) << m.control;
}

TEST(EffectMenus, ItemsAreEnabledExactlyWhenTheirEffectExists) {
    Editor e;
    for (const EffectMenuItem& item : EffectMenuItems()) {
        QAction* a = e.w->MenuItem(QStringLiteral("%1(%2)").arg(QLatin1String(item.array)).arg(item.index));
        ASSERT_NE(a, nullptr) << item.array << item.index;
        if (item.kind == EffectMenuKind::Direct) {
            EXPECT_EQ(a->isEnabled(), item.run != nullptr) << item.caption;
        } else if (item.kind == EffectMenuKind::ColourPanel) {
            EXPECT_EQ(a->isEnabled(), PreviewOf(item.code) != nullptr) << item.caption;
        }
    }
    // Every colour and neighbourhood effect is there, directly or through its panel.
    for (const char* array : {"mnuCol", "mnuKill", "mnuSwap", "mnuInv", "mnuFilter", "mnuEmbossSpecial", "mnuBW",
                              "mnuSoft", "mnuHard", "mnuSpFil"})
        for (const EffectMenuItem* item : ItemsOf(array)) {
            if (item->kind == EffectMenuKind::Separator) continue;
            EXPECT_TRUE(e.w->MenuItem(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(item->index))->isEnabled())
                << item->caption;
        }
}

TEST(EffectMenus, EveryDirectEffectLeavesExactlyOneUndoStep) {
    Editor e;
    int ran = 0;
    for (const EffectMenuItem& item : EffectMenuItems()) {
        if (item.kind != EffectMenuKind::Direct || !item.run) continue;
        SCOPED_TRACE(item.caption);
        e.OpenBackground();
        const QImage before = e.w->P.Picture.copy();
        e.w->RunMenuItem(item);
        EXPECT_EQ(e.w->State.UndoCount, 1);
        EXPECT_EQ(e.w->State.UndoPictures[0], before);
        EXPECT_EQ(e.w->StatusLabel()->text(), QStringLiteral("完毕"));
        EXPECT_FALSE(e.w->Busy());
        ++ran;
    }
    EXPECT_EQ(ran, 76);  // 52 colour and filter items, 6 flips and mirrors, 18 edge items
}

TEST(EffectMenus, SubmenuTitlesDoNothing) {
    Editor e;
    e.OpenBackground();
    e.Click("mnuCol", 2);
    e.Click("mnuFilter", 1);
    EXPECT_EQ(e.w->State.UndoCount, 0);
}
