#include "DocumentFixture.h"
#include "platform/Settings.h"

namespace {
QString Get(const QString& key) { return Settings::GetSetting("tormel", "DAVAFile", key, "<missing>"); }
}  // namespace

class RecentFileRing : public DocumentTest {
protected:
    RecentFiles ring{S.SettingsAppName};
    QStringList Shown() const {
        QStringList out;
        for (int i = 0; i < 9; ++i)
            if (ring.Menu.Visible[size_t(i)]) out << ring.Menu.Captions[size_t(i)];
        return out;
    }
    void Fill(int n) {
        for (int i = 1; i <= n; ++i) ring.AddRecentFile(QStringLiteral("/c/%1.jvk").arg(i));
    }
};

TEST_F(RecentFileRing, EmptyStoreHidesEverything) {
    ring.LoadRecentFiles();
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_FALSE(ring.Menu.BarVisible);
    EXPECT_EQ(ring.Menu.Captions[0], "无历史文件");
}

TEST_F(RecentFileRing, FirstFileGoesToSlotEight) {
    ring.AddRecentFile("/c/a.jvk");
    EXPECT_EQ(Get("FirstFile"), "8");
    EXPECT_EQ(Get("File8"), "/c/a.jvk");
    EXPECT_EQ(Shown(), QStringList{"&1 /c/a.jvk"});
    EXPECT_TRUE(ring.Menu.BarVisible);
    EXPECT_EQ(ring.FindRecentFile("/c/a.jvk"), 0);
    EXPECT_EQ(ring.PathAt(0), "/c/a.jvk");
}

TEST_F(RecentFileRing, TenthFileOverwritesTheOldest) {
    Fill(10);
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 9);
    EXPECT_EQ(shown.first(), "&1 /c/10.jvk");
    EXPECT_EQ(shown.last(), "&9 /c/2.jvk");
    EXPECT_EQ(ring.FindRecentFile("/c/1.jvk"), 10);
}

TEST_F(RecentFileRing, ReopeningTheHeadChangesNothing) {
    Fill(3);
    const QString before = Get("FirstFile") + Get("File6") + Get("File7") + Get("File8");
    ring.UpdateRecentFiles(ring.FindRecentFile("/c/3.jvk"));
    EXPECT_EQ(Get("FirstFile") + Get("File6") + Get("File7") + Get("File8"), before);
}

TEST_F(RecentFileRing, MovingAnEntryToTheHead) {
    Fill(9);  // 9 is newest at position 0, 1 oldest at position 8
    ring.UpdateRecentFiles(3);  // /c/6.jvk
    EXPECT_EQ(Shown().mid(0, 5), (QStringList{"&1 /c/6.jvk", "&2 /c/9.jvk", "&3 /c/8.jvk", "&4 /c/7.jvk", "&5 /c/5.jvk"}));
    const QString first = Get("FirstFile");
    ring.UpdateRecentFiles(8);  // the oldest: only the head moves back
    EXPECT_EQ(Get("FirstFile"), QString::number((first.toInt() + 8) % 9));
    EXPECT_EQ(Shown().first(), "&1 /c/1.jvk");
    EXPECT_EQ(Shown().size(), 9);
}

TEST_F(RecentFileRing, CaseDifferentPathsAndBlanks) {
    ring.AddRecentFile("/c/Card.jvk");
    EXPECT_EQ(ring.FindRecentFile("/c/card.jvk"), 10);
    ring.AddRecentFile("/c/card.jvk");
    EXPECT_EQ(Shown().size(), 2);
    ring.AddRecentFile("   ");
    ring.AddRecentFile("");
    EXPECT_EQ(Shown().size(), 2);
}

TEST_F(RecentFileRing, OnlyTheOpenDialogTouchesTheList) {
    Element* e = Make(ElementKind::TextLabel);
    e->Caption = "x";
    S.DocumentSaved = false;
    ASSERT_TRUE(SaveTo(env.tempPath("a.jvk")));
    EXPECT_EQ(Get("FirstFile"), "<missing>");  // saving leaves the list alone
    doc.LoadRecentFiles();
    AnswerFile(env.tempPath("a.jvk"));
    doc.OpenCardFile();
    EXPECT_EQ(doc.Recent.FindRecentFile(env.tempPath("a.jvk")), 0);
    // Opening from the list keeps its order.
    doc.Recent.AddRecentFile(env.tempPath("b.jvk"));
    doc.mLastFile_Click(1);
    EXPECT_EQ(S.CurrentFilePath, env.tempPath("a.jvk"));
    EXPECT_EQ(doc.Recent.FindRecentFile(env.tempPath("a.jvk")), 1);
    // A removed file: the message, and the entry keeps its place.
    doc.mLastFile_Click(0);
    ASSERT_FALSE(env.asked().empty());
    EXPECT_EQ(env.asked().back().text, "指定的文件不存在,可能已经被用户移除.");
    EXPECT_EQ(doc.Recent.FindRecentFile(env.tempPath("b.jvk")), 0);
}
