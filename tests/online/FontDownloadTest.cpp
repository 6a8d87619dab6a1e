#include <QDir>
#include <QFontDatabase>
#include <optional>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "NetFixture.h"
#include "online/FontList.h"
#include "online/UserFonts.h"
#include "online/FontDownloadWindow.h"

namespace {
// A font as a Debian package ships it (fonts-liberation2).
const QString kShippedFont = QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf");
}  // namespace

class Fonts : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        if (IsSkipped()) return;
        UserFonts::SetFolder(env.tempPath("fonts"));
    }
    void TearDown() override {
        UserFonts::SetFolder({});
        NetFixture::TearDown();
    }
};

TEST(FontList, NamesThatLeaveTheFontFolderAreRefused) {
    TestEnv env;
    UserFonts::SetFolder(env.tempPath("fonts"));
    const FontList list = FontList::Parse(QByteArray(
        "# 字体\n"
        "思源宋体|SourceSerif.otf\n"
        "Liberation|LiberationSerif-Italic.ttf\r\n"
        "上级|../evil.ttf\n"
        "绝对|/etc/fonts/evil.ttf\n"
        "子目录|sub/evil.ttf\n"
        "反斜杠|..\\evil.ttf\n"
        "隐藏|.evil.ttf\n"
        "程序|evil.sh\n"
        "nameless.ttc\n"));
    ASSERT_EQ(list.Entries.size(), 3u);
    EXPECT_EQ(list.Entries[0].Name, "思源宋体");
    EXPECT_EQ(list.Entries[0].File, "SourceSerif.otf");
    EXPECT_EQ(list.Entries[1].File, "LiberationSerif-Italic.ttf");
    EXPECT_EQ(list.Entries[2].Name, "nameless.ttc");
    EXPECT_EQ(list.Refused, 6);
    for (const char* bad : {"../evil.ttf", "/etc/fonts/evil.ttf", "a/../../evil.ttf", "..", ""})
        EXPECT_TRUE(UserFonts::PathFor(bad).isEmpty()) << bad;
    EXPECT_EQ(UserFonts::PathFor("a.ttf"), env.tempPath("fonts") + "/a.ttf");
    UserFonts::SetFolder({});
}

TEST_F(Fonts, AFontInstallsAndItsFamilyIsListed) {
    QFile font(kShippedFont);
    ASSERT_TRUE(font.open(QIODevice::ReadOnly)) << "fonts-liberation2 is in scripts/packages.txt";
    Serve("LiberationSerif-Italic.ttf", font.readAll());
    Serve("broken.ttf", "this is not a font");
    Serve("fontlist.txt", "Liberation Serif 斜体|LiberationSerif-Italic.ttf\n坏的|broken.ttf\n上级|../../escape.ttf\n");
    FontDownloadWindow w;
    QStringList told;
    w.FontsInstalled = [&](const QStringList& families) { told = families; };
    bool listed = false;
    QObject::connect(&w, &FontDownloadWindow::ListRead, [&] { listed = true; });
    w.Form_Load();
    ASSERT_TRUE(WaitUntil([&] { return listed; }));
    ASSERT_EQ(w.FontTable()->topLevelItemCount(), 2);
    EXPECT_EQ(w.FontTable()->topLevelItem(0)->text(0), "Liberation Serif 斜体");
    EXPECT_EQ(w.StatusLabel()->text(), "共有 2 种字体可以下载。另有 1 个条目不是安全的字体文件名,已忽略。");

    bool finished = false, ok = false;
    QObject::connect(&w, &FontDownloadWindow::InstallFinished, [&](bool result) { finished = true; ok = result; });
    w.Install(0);
    ASSERT_TRUE(WaitUntil([&] { return finished; }));
    EXPECT_TRUE(ok);
    const QString installed = env.tempPath("fonts") + "/LiberationSerif-Italic.ttf";
    EXPECT_TRUE(QFile::exists(installed));
    EXPECT_TRUE(told.contains("Liberation Serif"));
    EXPECT_TRUE(QFontDatabase::families().contains("Liberation Serif"));
    EXPECT_EQ(w.FontTable()->topLevelItem(0)->text(2), "已安装");
    EXPECT_EQ(w.StatusLabel()->text(), "字体 Liberation Serif 已安装。");

    // a file that is no font is not left in the font folder
    finished = false;
    w.Install(1);
    ASSERT_TRUE(WaitUntil([&] { return finished; }));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(QFile::exists(env.tempPath("fonts") + "/broken.ttf"));
    EXPECT_EQ(env.askedTexts().back(), "下载的文件 broken.ttf 不是可用的字体,没有安装。");
    EXPECT_FALSE(QFile::exists(served + "/../../escape.ttf"));
}

TEST_F(Fonts, AUsersFontOfTheSameNameIsReplacedOnlyWhenTheUserSaysSo) {
    QFile font(kShippedFont);
    ASSERT_TRUE(font.open(QIODevice::ReadOnly));
    const QByteArray fontBytes = font.readAll();
    Serve("LiberationSerif-Italic.ttf", fontBytes);
    Serve("broken.ttf", "this is not a font");
    Serve("fontlist.txt", "Liberation Serif 斜体|LiberationSerif-Italic.ttf\n坏的|broken.ttf\n丢失|missing.ttf\n");
    struct Case { const char* name; int row; const char* file; std::optional<MsgResult> answer; bool replaced; const char* said; };
    const Case kCases[] = {
        {"a font, the user keeps his own", 0, "LiberationSerif-Italic.ttf", MsgResult::No, false,
         "字体文件夹里已经有文件 LiberationSerif-Italic.ttf。是否用下载的字体 Liberation Serif 斜体 替换它?"},
        {"a font, the user agrees", 0, "LiberationSerif-Italic.ttf", MsgResult::Yes, true,
         "字体文件夹里已经有文件 LiberationSerif-Italic.ttf。是否用下载的字体 Liberation Serif 斜体 替换它?"},
        {"no font", 1, "broken.ttf", std::nullopt, false, "下载的文件 broken.ttf 不是可用的字体,没有安装。"},
        {"not on the server", 2, "missing.ttf", std::nullopt, false, "下载字体 丢失 失败:服务器回答 404"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QString path = env.tempPath("fonts") + "/" + c.file;
        ASSERT_TRUE(QDir().mkpath(env.tempPath("fonts")));
        {
            QFile own(path);
            ASSERT_TRUE(own.open(QIODevice::WriteOnly));
            own.write("the user's own font");
        }
        FontDownloadWindow w;
        bool listed = false;
        QObject::connect(&w, &FontDownloadWindow::ListRead, [&] { listed = true; });
        w.Form_Load();
        ASSERT_TRUE(WaitUntil([&] { return listed; }));
        EXPECT_EQ(w.FontTable()->topLevelItem(c.row)->text(2), "已安装");
        const size_t asked = env.asked().size();
        env.answer({c.answer.value_or(MsgResult::OK)});
        bool finished = false, ok = false;
        QObject::connect(&w, &FontDownloadWindow::InstallFinished, [&](bool result) { finished = true; ok = result; });
        w.Install(c.row);
        ASSERT_TRUE(WaitUntil([&] { return finished; }));
        EXPECT_EQ(ok, c.replaced);
        ASSERT_EQ(env.asked().size(), asked + 1);
        EXPECT_EQ(env.askedTexts().back(), QString::fromUtf8(c.said));
        QFile after(path);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), c.replaced ? fontBytes : QByteArray("the user's own font"));
        // no download is left beside the user's fonts
        EXPECT_EQ(QDir(env.tempPath("fonts")).entryList(QDir::Files | QDir::Hidden), QStringList{c.file});
        QFile::remove(path);
    }
}

TEST_F(Fonts, AMissingListOrFontSaysSo) {
    FontDownloadWindow w;
    bool listed = false;
    QObject::connect(&w, &FontDownloadWindow::ListRead, [&] { listed = true; });
    w.Form_Load();
    ASSERT_TRUE(WaitUntil([&] { return listed; }));
    EXPECT_EQ(w.FontTable()->topLevelItemCount(), 0);
    EXPECT_TRUE(w.StatusLabel()->text().startsWith("无法读取字体列表:服务器回答 404")) << w.StatusLabel()->text().toStdString();
    EXPECT_FALSE(w.InstallButton()->isEnabled());

    Serve("fontlist.txt", "丢失|missing.ttf\n");
    listed = false;
    w.Form_Load();
    ASSERT_TRUE(WaitUntil([&] { return listed; }));
    bool finished = false;
    QObject::connect(&w, &FontDownloadWindow::InstallFinished, [&](bool) { finished = true; });
    w.Install(0);
    ASSERT_TRUE(WaitUntil([&] { return finished; }));
    EXPECT_EQ(env.askedTexts().back(), "下载字体 丢失 失败:服务器回答 404");
    EXPECT_FALSE(QFile::exists(env.tempPath("fonts") + "/missing.ttf"));
}
