#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include "sources/JobTitles.h"
#include "sources/JobTitleWindow.h"
#include "support/TestEnv.h"

TEST(JobTitles, ShippedTableIsRealAndSearchable) {
    TestEnv env(true);
    JobTitles titles;
    ASSERT_TRUE(titles.Load(JobTitles::DefaultPath()));
    EXPECT_GE(titles.Entries().size(), 300u);
    for (const JobTitles::Entry& e : titles.Entries()) {
        EXPECT_FALSE(e.Chinese.isEmpty());
        EXPECT_FALSE(e.English.isEmpty()) << e.Chinese.toStdString();
        EXPECT_FALSE(e.Initials.isEmpty()) << e.Chinese.toStdString();
    }

    const auto found = titles.Search(QStringLiteral("xsjl"));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front()->Chinese, QStringLiteral("销售经理"));
    EXPECT_EQ(found.front()->English, QStringLiteral("Sales Manager"));
    for (const JobTitles::Entry* e : found) EXPECT_TRUE(e->Initials.contains(QStringLiteral("xsjl")));

    // Initials that start the title come before those inside it.
    const auto managers = titles.Search(QStringLiteral("ZJL"));
    ASSERT_GE(managers.size(), 2u);
    EXPECT_EQ(managers.front()->Chinese, QStringLiteral("总经理"));
    EXPECT_TRUE(managers.back()->Initials.indexOf(QStringLiteral("zjl")) > 0 ||
                managers.back()->Initials.startsWith(QStringLiteral("zjl")));
    // Chinese and English text are found too; an empty search lists everything.
    EXPECT_EQ(titles.Search(QStringLiteral("销售经理")).front()->Chinese, QStringLiteral("销售经理"));
    EXPECT_FALSE(titles.Search(QStringLiteral("Accountant")).empty());
    EXPECT_EQ(titles.Search(QString()).size(), titles.Entries().size());
    EXPECT_TRUE(titles.Search(QStringLiteral("qqqqq")).empty());
}

TEST(JobTitles, AMissingTableIsSaidAndTheWindowStillOpens) {
    TestEnv env;  // a program folder without the table
    JobTitles titles;
    EXPECT_FALSE(titles.Load(JobTitles::DefaultPath()));
    JobTitleWindow window(QStringLiteral("总经理"));
    EXPECT_EQ(env.askedTexts(), QStringList{QStringLiteral("职务对照表文件丢失,请重新安装软件.")});
    EXPECT_EQ(window.ChineseList()->count(), 0);
}

TEST(JobTitles, WindowOpensOnTheInitialsAndADoubleClickWritesBack) {
    TestEnv env(true);
    JobTitleWindow window(QStringLiteral("总经理"));
    EXPECT_EQ(window.SearchBox()->text(), QStringLiteral("zjl"));
    ASSERT_GT(window.ChineseList()->count(), 0);
    EXPECT_EQ(window.ChineseList()->item(0)->text(), QStringLiteral("总经理"));
    EXPECT_EQ(window.EnglishList()->item(0)->text(), QStringLiteral("General Manager"));

    window.SearchBox()->setText(QStringLiteral("xsjl"));
    ASSERT_GT(window.ChineseList()->count(), 0);
    QString written;
    window.TitleChosen = [&](const QString& t) { written = t; };
    window.List_DblClick(false, 0);
    EXPECT_EQ(written, QStringLiteral("销售经理"));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    window.List_DblClick(true, 0);
    EXPECT_EQ(written, QStringLiteral("Sales Manager"));
}

TEST(JobTitles, AnEmptyTextListsEveryTitle) {
    TestEnv env(true);
    JobTitleWindow window{QString()};
    EXPECT_EQ(size_t(window.ChineseList()->count()), window.Titles().Entries().size());
}

TEST(JobTitles, AHugeTableOrAnEndlessLineIsReadOnlyAsFarAsKept) {
    TestEnv env;
    const QString path = env.tempPath("jobtitles.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("经理\t" + QByteArray(5'000'000, 'M') + "\n");  // a line without a sensible end
        for (int i = 0; i < JobTitles::MaxLines + 5000; ++i) f.write("主任\tDirector\n");
    }
    JobTitles titles;
    ASSERT_TRUE(titles.Load(path));
    ASSERT_EQ(titles.Entries().size(), size_t(JobTitles::MaxLines));
    EXPECT_EQ(titles.Entries()[0].Chinese, "经理");
    EXPECT_EQ(titles.Entries()[0].English.size(), JobTitles::MaxLineBytes - 7);  // the line's kept bytes, after 经理 and the tab
    EXPECT_EQ(titles.Entries()[1].English, "Director");
}
