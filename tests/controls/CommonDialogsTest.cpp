#include <gtest/gtest.h>

#include "controls/CommonDialogs.h"
#include "support/FakeDesktop.h"

namespace {
// Answers every dialog with `next` and remembers what it was asked.
struct ScriptedDialogs : FakeDesktop {
    std::vector<DialogRequest>& asked = dialogs;
    DialogAnswer next;
    DialogAnswer AskDialog(const DialogRequest& r) override {
        dialogs.push_back(r);
        return next;
    }
};
}  // namespace

TEST(CommonDialogs, FilterIsStoredInThePlatformForm) {
    CommonDialogs d;
    d.setFilter(QStringLiteral("名片文件 (*.jvk)|*.jvk"));
    EXPECT_EQ(d.Filter(), QStringLiteral("名片文件 (*.jvk)") + QChar(0) + "*.jvk" + QChar(0));
    d.setFilter(QStringLiteral("位图文件(*.bmp)|*.bmp|图片|*.bmp;*.jpg"));
    const auto pairs = d.FilterPairs();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1].first, QStringLiteral("图片"));
    EXPECT_EQ(pairs[1].second, "*.bmp;*.jpg");
    d.setFilterIndex("2");
    EXPECT_EQ(d.FilterIndex(), "2");
}

TEST(CommonDialogs, OpenAndSavePassTheSettingsAndReturnTheBufferForm) {
    ScriptedDialogs script;
    CommonDialogs d;
    d.setFilter("A|*.a|B|*.b");
    d.Flags = CommonDialogs::StandardFileFlags;
    d.InitDir = "/tmp/cards";
    d.DialogTitle = QStringLiteral("打开名片");
    d.setFilterIndex("2");
    script.next = {true, "/tmp/cards/one.jvk", 0};
    ASSERT_TRUE(d.ShowOpen());
    ASSERT_EQ(script.asked.size(), 1u);
    const DialogRequest& open = script.asked[0];
    EXPECT_EQ(open.kind, DialogRequest::Kind::Open);
    EXPECT_EQ(open.filterIndex, 1);  // open always starts at the first filter
    EXPECT_EQ(open.initDir, "/tmp/cards");
    EXPECT_EQ(open.title, QStringLiteral("打开名片"));
    EXPECT_EQ(open.flags, 526340);
    EXPECT_EQ(open.filters.size(), 2u);
    EXPECT_EQ(d.filename.size(), 256);
    EXPECT_EQ(d.filename.section(QChar(0), 0, 0), "/tmp/cards/one.jvk");
    EXPECT_EQ(d.filename.at(18), QChar(0));
    EXPECT_EQ(d.filename.at(19), QChar(' '));
    EXPECT_EQ(d.FilePath(), "/tmp/cards/one.jvk");
    EXPECT_EQ(d.FileTitle.section(QChar(0), 0, 0), "one.jvk");

    script.next = {true, "/tmp/cards/two.bmp", 0};
    ASSERT_TRUE(d.ShowSave());
    EXPECT_EQ(script.asked[1].kind, DialogRequest::Kind::Save);
    EXPECT_EQ(script.asked[1].filterIndex, 2);
    EXPECT_EQ(d.FilePath(), "/tmp/cards/two.bmp");

    script.next = {false, {}, 0};
    EXPECT_FALSE(d.ShowOpen());
    EXPECT_EQ(d.FilePath(), "/tmp/cards/two.bmp");  // cancelling keeps the previous choice
}

TEST(CommonDialogs, ColourStartsFromBlackAndFindShowsNothing) {
    ScriptedDialogs script;
    CommonDialogs d;
    d.Color = 0x123456;
    script.next = {true, {}, 0x00FF00};
    ASSERT_TRUE(d.ShowColor());
    EXPECT_EQ(script.asked[0].startColor, 0u);
    EXPECT_EQ(d.Color, 0x00FF00u);
    script.next = {false, {}, 0xFFFFFF};
    EXPECT_FALSE(d.ShowColor());
    EXPECT_EQ(d.Color, 0x00FF00u);
    EXPECT_FALSE(d.ShowFind());
    EXPECT_EQ(script.asked.size(), 2u);
}
