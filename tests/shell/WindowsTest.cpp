#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <sys/stat.h>
#include <QLabel>
#include <QAbstractButton>

#include "platform/AppFolder.h"
#include "platform/Cp936.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "shell/AboutBox.h"
#include "shell/SplashWindow.h"
#include "support/FakeDesktop.h"
#include "shell/TipOfTheDay.h"
#include "support/TestEnv.h"

namespace {
void WriteTips(const QByteArray& bytes) {
    QFile f(AppFolder::File("TIPOFDAY.TXT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
}  // namespace

TEST(TipOfTheDay, SteppingFromTheStoredPosition) {
    struct Case { const char* stored; int lines; int shown; };
    const Case kCases[] = {
        {nullptr, 5, 2},  // nothing stored: the tip after the first
        {nullptr, 1, 1},
        {"4", 5, 1},      // the last tip was showing: wrap round
        {"2", 5, 4},
        {"-3", 5, 2},     // below 0 counts as 0
        {"x", 5, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << (c.stored ? c.stored : "(none)") << " lines " << c.lines);
        TestEnv env;
        QByteArray text;
        for (int i = 1; i <= c.lines; ++i) text += "tip" + QByteArray::number(i) + "\r\n";
        WriteTips(text);
        if (c.stored) Settings::SaveSetting("tormel", "Options", "YesNOTopsNUM", c.stored);
        TipOfTheDay w("tormel");
        w.Form_Load();
        EXPECT_EQ(w.TipCount, c.lines);
        EXPECT_EQ(w.CurrentTip, c.shown);
        EXPECT_EQ(w.TipText()->text(), QString("tip%1    ").arg(c.shown));
    }
}

TEST(TipOfTheDay, TheLastPositionsWrapInsteadOfReadingOutsideTheList) {
    // The settings of a user who closed the window on tip 32767 of a long file.
    struct Case { int lines; int shown; };
    for (const Case& c : {Case{5, 1}, Case{32767, 1}}) {
        SCOPED_TRACE(c.lines);
        TestEnv env;
        QFile::remove(env.settingsFolder() + "/tormel.ini");
        ASSERT_TRUE(QFile::copy(VEXMORA_SHELL_FIXTURES "/tip-32766.ini", env.settingsFolder() + "/tormel.ini"));
        QByteArray text;
        for (int i = 1; i <= c.lines; ++i) text += "tip" + QByteArray::number(i) + "\r\n";
        WriteTips(text);
        TipOfTheDay w("tormel");
        w.Form_Load();
        EXPECT_EQ(w.CurrentTip, c.shown);
        EXPECT_EQ(w.TipText()->text(), QString("tip%1    ").arg(c.shown));
        w.CommandButton_Click(2);  // back to the last tip, and on past it
        EXPECT_EQ(w.CurrentTip, c.lines);
        w.CommandButton_Click(1);
        EXPECT_EQ(w.CurrentTip, 1);
        w.CommandButton_Click(2);
        w.CommandButton_Click(0);  // the position stored is one the next opening can use
        TipOfTheDay again("tormel");
        again.Form_Load();
        EXPECT_EQ(again.CurrentTip, 1);
    }
    // Numbers no position can hold start from the beginning.
    for (const char* stored : {"32767", "70000", "1e300", "-1e300"}) {
        SCOPED_TRACE(stored);
        TestEnv env;
        WriteTips("tip1\r\ntip2\r\ntip3\r\n");
        Settings::SaveSetting("tormel", "Options", "YesNOTopsNUM", stored);
        TipOfTheDay w("tormel");
        w.Form_Load();
        EXPECT_EQ(w.CurrentTip, 2);
    }
}

TEST(TipOfTheDay, ButtonsWrapAndTheCloseButtonStores) {
    TestEnv env;
    WriteTips(Cp936::Encode(QString::fromUtf8("第一条\r\n\r\n第三条\r\n")));  // code page 936, an empty tip
    TipOfTheDay w("tormel");
    w.Form_Load();
    EXPECT_EQ(w.TipText()->text(), "    ");  // tip 2 is the empty line
    w.CommandButton_Click(2);
    EXPECT_EQ(w.TipText()->text(), QString::fromUtf8("第一条    "));
    w.CommandButton_Click(2);  // previous on the first goes to the last
    EXPECT_EQ(w.CurrentTip, 3);
    w.CommandButton_Click(1);  // next on the last goes to the first
    EXPECT_EQ(w.CurrentTip, 1);
    w.CommandButton_Click(0);
    EXPECT_EQ(Settings::GetSetting("tormel", "Options", "YesNOTopsNUM"), "0");
}

TEST(TipOfTheDay, MissingFileExplains) {
    TestEnv env;
    TipOfTheDay w("tormel");
    w.Form_Load();
    EXPECT_EQ(w.TipText()->text(), TipOfTheDay::MissingFileText());
    w.CommandButton_Click(1);
    w.CommandButton_Click(2);
    EXPECT_EQ(w.TipText()->text(), TipOfTheDay::MissingFileText());
    w.CommandButton_Click(0);
    EXPECT_EQ(Settings::GetSetting("tormel", "Options", "YesNOTopsNUM"), "1");
}

TEST(TipOfTheDay, AnEmptyFileHoldsNoTips) {
    TestEnv env;
    WriteTips({});
    TipOfTheDay w("tormel");
    w.Form_Load();
    EXPECT_EQ(w.TipCount, 0);
    EXPECT_TRUE(w.TipList.isEmpty());
    EXPECT_EQ(w.TipText()->text(), "");  // read, so no explanation; nothing to show either
    w.CommandButton_Click(1);
    EXPECT_EQ(w.TipText()->text(), "");
}

TEST(TipOfTheDay, ShippedTipsFileReads) {
    TestEnv env(true);
    TipOfTheDay w("tormel");
    w.Form_Load();
    EXPECT_GE(w.TipCount, 10);
    EXPECT_NE(w.TipText()->text(), TipOfTheDay::MissingFileText());
}

TEST(AboutBox, VersionAndLink) {
    FakeDesktop desktop;
    AboutBox w(1, 0, 3);
    EXPECT_EQ(w.windowTitle(), "关于");
    EXPECT_EQ(w.TitleLabel()->text(), "【Vexmora】");
    EXPECT_EQ(w.VersionLabel()->text(), "版本：1.0.3");
    w.label_MouseMove();
    EXPECT_TRUE(w.LinkLabel()->font().underline());
    w.Form_MouseMove();
    EXPECT_FALSE(w.LinkLabel()->font().underline());
    w.label_MouseDown();
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl(AboutBox::MakerAddress())});
}

TEST(Splash, VersionLineAndChineseFonts) {
    SplashWindow w(2, 0, 7);
    w.Form_Load();
    EXPECT_EQ(w.VersionLabel()->text(), "软件版本 : 2.0  修改次数:  7");
    EXPECT_EQ(w.ProductLabel()->text(), "Vexmora");
    EXPECT_EQ(SplashWindow::ChineseFontNames({"Arial", "宋体", "Noto Sans", "黑体"}), (QStringList{"宋体", "黑体"}));
    QStringList many;
    for (int i = 0; i < 400; ++i) many << QString::fromUtf8("字%1").arg(i);
    EXPECT_EQ(SplashWindow::ChineseFontNames(many).size(), 300);
    // The name takes one of the desktop's Chinese families.
    FakeDesktop desktop;
    desktop.fontFamilies = QStringList{"Arial", "黑体"};
    SplashWindow chosen(2, 0, 7);
    chosen.Form_Load();
    EXPECT_EQ(chosen.ProductLabel()->font().family(), QStringLiteral("黑体"));
}

TEST(Splash, TheBackgroundCoversThePictureBox) {
    SplashWindow w(1, 0, 0);
    w.Form_Load();
    // Picture1 is 5145 x 3105 twips, a little larger than the window it sits in.
    EXPECT_EQ(w.Background().size(), QSize(343, 207));
    EXPECT_EQ(w.ProductLabel()->x(), (343 - w.ProductLabel()->width()) / 2);
    EXPECT_EQ(w.ProductLabel()->y(), (207 - w.ProductLabel()->height()) / 2 - 20);
}

TEST(Splash, LightPointsKeepTheFirstRowAndColumnWhite) {
    // One source exactly on a cell corner must not divide by zero.
    const std::vector<LightSource> sources{{1, 1, 1}, {100, 60, 2}, {300, 180, 3}};
    const QImage img = SplashWindow::DrawLightPoints(342, 206, sources);
    ASSERT_EQ(img.size(), QSize(342, 206));
    for (int x = 0; x < img.width(); ++x) EXPECT_EQ(img.pixel(x, 0), qRgb(255, 255, 255));
    for (int y = 0; y < img.height(); ++y) EXPECT_EQ(img.pixel(0, y), qRgb(255, 255, 255));
    const QColor nearRed = img.pixelColor(6, 6);
    EXPECT_EQ(nearRed.red(), 255);  // capped
    const QColor corner = img.pixelColor(340, 204);
    EXPECT_GT(corner.blue(), corner.red());
    Runtime::Rnd::Seed(99);
    const auto random = SplashWindow::RandomLightSources(342, 206);
    EXPECT_GE(random.size(), 5u);
    EXPECT_LE(random.size(), 14u);
    for (const LightSource& s : random) {
        EXPECT_GE(s.channel, 1);
        EXPECT_LE(s.channel, 3);
        EXPECT_LT(s.x, 342);
        EXPECT_LT(s.y, 206);
    }
}

TEST(TipOfTheDay, AnEndlessOrHugeFileIsReadOnlyAsFarAsTheTipsKept) {
    TestEnv env;
    // a line without end keeps its start, cut before a character that would not fit
    WriteTips(QString(100000, QChar(0x63D0)).toUtf8() + "\n第二条\n");
    {
        TipOfTheDay w("tormel");
        w.Form_Load();
        ASSERT_EQ(w.TipCount, 2);
        EXPECT_EQ(w.TipList[0].size(), TipOfTheDay::MaxTipBytes / 3);
        EXPECT_TRUE(w.TipList[0] == QString(w.TipList[0].size(), QChar(0x63D0)));  // whole characters only
        EXPECT_EQ(w.TipList[1], "第二条");
        EXPECT_EQ(w.TipText()->text(), "第二条    ");
    }
    // a code page 936 tip of more than the bytes kept ends on a whole character, whatever its bytes
    for (const QString& tip : {QString(1500, QChar(0x554A)), QString(1500, QChar(0x4E2D)), u'x' + QString(1500, QChar(0x4E2D))}) {
        SCOPED_TRACE(tip.left(2).toStdString());
        WriteTips(Cp936::Encode(tip + QStringLiteral("\r\n第二条\r\n")));
        TipOfTheDay w("tormel");
        w.Form_Load();
        ASSERT_EQ(w.TipCount, 2);
        EXPECT_EQ(w.TipList[0], tip.left(tip.startsWith(u'x') ? 1 + 1023 : TipOfTheDay::MaxTipBytes / 2));
        EXPECT_EQ(w.TipList[1], "第二条");
    }
    // a pipe that never ends: the tips kept are read and shown
    const QString pipe = AppFolder::File("TIPOFDAY.TXT");
    QFile::remove(pipe);
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QProcess writer;
    writer.start("/bin/sh", {"-c", "yes 又一条提示 > \"$0\"", pipe});
    ASSERT_TRUE(writer.waitForStarted());
    {
        TipOfTheDay w("tormel");
        w.Form_Load();
        EXPECT_EQ(w.TipCount, TipOfTheDay::MaxTips);
        EXPECT_EQ(w.TipText()->text(), "又一条提示    ");
    }
    EXPECT_TRUE(writer.waitForFinished(10000));  // the reader is gone, so the writer ends
}
