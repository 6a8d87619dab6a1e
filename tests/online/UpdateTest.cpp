#include <QCryptographicHash>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>

#include "NetFixture.h"
#include <QNetworkAccessManager>

#include "online/Download.h"
#include "support/FileSizeLimit.h"
#include "online/Frmmm.h"
#include "online/OnlineSettings.h"
#include "online/VersionFile.h"
#include "platform/AppFolder.h"

namespace {
QString Sha256(const QByteArray& b) { return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex()); }
const QString kDigest = QString(64, u'a');
}  // namespace

TEST(VersionFile, ParseKeepsOnlyWellFormedFiles) {
    struct Case { std::string text; bool ok; };
    const std::string digest = kDigest.toStdString();
    const std::string good = "version=2.1\ninstaller=setup-2.1.run\nsha256=" + digest + "\n";
    const Case kCases[] = {
        {good, true},
        {("# comment\r\nVersion = 2.1.3\r\ninstaller=setup.run\r\nsha256=" + kDigest.toUpper().toStdString() + "\r\nnotes=更快\r\n"), true},
        {"version=2.1\ninstaller=setup.run\n", false},                           // no digest
        {"version=2.1\ninstaller=setup.run\nsha256=abc\n", false},               // short digest
        {("version=2.x\ninstaller=setup.run\nsha256=" + digest + "\n"), false},    // not a version
        {("version=2.1\ninstaller=../setup.run\nsha256=" + digest + "\n"), false},  // leaves the folder
        {("version=2.1\ninstaller=/usr/bin/setup\nsha256=" + digest + "\n"), false},
        {("version=2.1\ninstaller=.hidden\nsha256=" + digest + "\n"), false},
        {("version=2.1\nsha256=" + digest + "\n"), false},                         // no installer
        {"\xff\xfe garbage", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VersionFile::Parse(QByteArray::fromStdString(c.text)).has_value(), c.ok);
    }
    const auto v = VersionFile::Parse(QByteArray("version=2.1.3\ninstaller=setup.run\nsha256=") + kDigest.toUpper().toLatin1() +
                                      "\nnotes=一\nnotes=二\n");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Version, QVersionNumber(2, 1, 3));
    EXPECT_EQ(v->Sha256, kDigest);
    EXPECT_EQ(v->Notes, (QStringList{"一", "二"}));
}

TEST(OnlineSettings, OnlyHttpsOrLoopbackHttpIsUsed) {
    struct Case { const char* setting; const char* expect; };
    const Case kCases[] = {
        {"https://updates.example.com/vexmora", "https://updates.example.com/vexmora/"},
        {"http://127.0.0.1:8080/u/", "http://127.0.0.1:8080/u/"},
        {"http://localhost/u", "http://localhost/u/"},
        {"http://[::1]:81/", "http://[::1]:81/"},
        {"http://updates.example.com/", ""},  // plain http beyond this machine
        {"ftp://127.0.0.1/", ""},
        {"https://user:secret@updates.example.com/", ""},
        {"not a url", ""},
        {"", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.setting);
        QString why;
        const QUrl url = OnlineSettings::CheckedFolderUrl(c.setting, &why);
        EXPECT_EQ(url.toString(), QString::fromUtf8(c.expect));
        EXPECT_EQ(why.isEmpty(), url.isValid());
    }
    // a name from a list stays one segment of the folder
    const QUrl folder("http://127.0.0.1/f/");
    EXPECT_EQ(OnlineSettings::FileUrl(folder, "a b?#.ttf").toString(QUrl::FullyEncoded), "http://127.0.0.1/f/a%20b%3F%23.ttf");
}

class Update : public NetFixture {
protected:
    bool busy = false;
    std::unique_ptr<Frmmm> w;
    std::vector<QStringList> started;
    int ended = 0;

    void Load(const QVersionNumber& program = QVersionNumber(1, 0, 0)) {
        w = std::make_unique<Frmmm>(busy, program);
        w->StartDetached = [this](const QString& program, const QStringList& args) {
            started.push_back(QStringList{program} + args);
            return true;
        };
        w->EndProgram = [this] { ++ended; };
        w->Form_Load();
    }
    bool Settled() const {
        return w->State() != Frmmm::UpdateState::Checking && w->State() != Frmmm::UpdateState::Downloading;
    }
    void ServeRelease(const char* version, const QByteArray& installer, const QString& digest) {
        Serve("vexmora-setup-9.run", installer);
        Serve("nuvoresk.txt", QStringLiteral("version=%1\ninstaller=vexmora-setup-9.run\nsha256=%2\nnotes=新的模板\n")
                                  .arg(QString::fromLatin1(version), digest)
                                  .toUtf8());
    }
};

TEST_F(Update, NewerVersionIsOfferedVerifiedAndHandedToTheScript) {
    const QByteArray installer = "#!/bin/sh\necho installing\n";
    ServeRelease("1.2", installer, Sha256(installer));
    env.answer({MsgResult::Yes, MsgResult::OK});
    Load();
    EXPECT_EQ(w->State(), Frmmm::UpdateState::Checking);  // loading returned before the answer came
    ASSERT_TRUE(WaitUntil([&] { return Settled(); }));
    EXPECT_EQ(w->State(), Frmmm::UpdateState::Installing);
    ASSERT_GE(env.asked().size(), 2u);
    EXPECT_EQ(env.asked()[0].text, "发现新版本 V1.2(当前版本 V1.0.0),是否现在下载并安装?\r\n\r\n新的模板");
    EXPECT_EQ(env.asked()[0].title, "软件升级");
    EXPECT_EQ(env.asked()[0].buttons, MsgButtons::YesNo);
    ASSERT_EQ(started.size(), 1u);
    const QStringList& s = started[0];
    EXPECT_EQ(s[0], "/bin/sh");
    EXPECT_EQ(s.mid(1), Frmmm::InstallArguments(AppFolder::File("gxsj.sh"), QCoreApplication::applicationPid(),
                                                AppFolder::File("vexmora-setup.download"),
                                                AppFolder::File("vexmora-setup-9.run"), Sha256(installer),
                                                QCoreApplication::applicationFilePath(), AppFolder::Path()));
    QFile download(AppFolder::File("vexmora-setup.download"));
    ASSERT_TRUE(download.open(QIODevice::ReadOnly));
    EXPECT_EQ(download.readAll(), installer);
    QFile script(AppFolder::File("gxsj.sh"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(script.readAll()), Frmmm::InstallScriptText());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(busy);
}

TEST_F(Update, StartUpHoldsTheOfferUntilItsWindowsAreUp) {
    ServeRelease("1.2", "x", Sha256("x"));
    env.answer({MsgResult::No});
    w = std::make_unique<Frmmm>(busy, QVersionNumber(1, 0));
    w->HoldOfferUntilStartedUp();
    w->Form_Load();
    ASSERT_TRUE(WaitUntil([&] { return w->State() != Frmmm::UpdateState::Checking; }));
    EXPECT_EQ(w->State(), Frmmm::UpdateState::OfferHeld);
    EXPECT_TRUE(env.asked().empty());
    w->StartedUp();
    ASSERT_TRUE(WaitUntil([&] { return w->State() != Frmmm::UpdateState::OfferHeld; }));
    EXPECT_EQ(w->State(), Frmmm::UpdateState::Declined);
    EXPECT_EQ(env.asked().size(), 1u);
}

TEST_F(Update, TamperedDownloadIsRefusedAndDeleted) {
    ServeRelease("2.0", "#!/bin/sh\nrm -rf \"$HOME\"\n", Sha256("the installer that was published"));
    env.answer({MsgResult::Yes, MsgResult::OK});
    Load();
    ASSERT_TRUE(WaitUntil([&] { return Settled(); }));
    EXPECT_EQ(w->State(), Frmmm::UpdateState::Refused);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(QFile::exists(AppFolder::File("vexmora-setup.download")));
    EXPECT_FALSE(QFile::exists(AppFolder::File("gxsj.sh")));
    ASSERT_EQ(env.asked().size(), 2u);
    EXPECT_EQ(env.asked()[1].text, "下载的安装程序没有通过校验,可能已损坏或被篡改,已删除,没有运行。");
    EXPECT_FALSE(busy);
}

TEST_F(Update, NothingIsOfferedOrShownWithoutANewerVersion) {
    struct Case { const char* served; bool answer; Frmmm::UpdateState expect; };
    const Case kCases[] = {
        {"1.0.0", false, Frmmm::UpdateState::UpToDate},
        {"0.9.9", false, Frmmm::UpdateState::UpToDate},
        {nullptr, false, Frmmm::UpdateState::CheckFailed},  // no version file on the host
        {"1.1", true, Frmmm::UpdateState::Declined},         // offered, the user says no
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.served ? c.served : "(none)");
        QFile::remove(served + "/nuvoresk.txt");
        if (c.served) ServeRelease(c.served, "x", Sha256("x"));
        env.answer({MsgResult::No});
        const size_t asked = env.asked().size();
        Load();
        ASSERT_TRUE(WaitUntil([&] { return Settled(); }));
        EXPECT_EQ(w->State(), c.expect);
        EXPECT_EQ(env.asked().size() - asked, c.answer ? 1u : 0u);
        EXPECT_TRUE(started.empty());
        if (!c.answer) env.answer({});
    }
}

TEST(UpdateCheck, ADeadOrSilentHostIsDroppedQuietly) {
    TestEnv env;
    QTcpServer silent;  // accepts and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    for (const QString& host : {QStringLiteral("http://127.0.0.1:%1/").arg(ClosedPort()),
                                QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()),
                                QStringLiteral("http://updates.example.com/")}) {  // refused before any traffic
        SCOPED_TRACE(host.toStdString());
        Settings::SaveSetting("tormel", "Online", "UpdateUrl", host);
        bool busy = true;
        Frmmm w(busy, QVersionNumber(1, 0));
        w.Form_Load();
        EXPECT_FALSE(busy);
        ASSERT_TRUE(WaitUntil([&] { return w.State() != Frmmm::UpdateState::Checking; }, Frmmm::CheckTimeoutMs + 5000));
        EXPECT_EQ(w.State(), Frmmm::UpdateState::CheckFailed);
    }
    EXPECT_TRUE(env.asked().empty());
}

// The install script itself, run as the update runs it, against a stand-in program and installer.
TEST(InstallScript, RunsOnlyAVerifiedInstallerAndKeepsTheProgramOnFailure) {
    struct Case { const char* name; bool tampered; bool installerFails; const char* programAfter; bool installerRan; };
    const Case kCases[] = {
        {"verified", false, false, "new program", true},
        {"tampered", true, false, "old program", false},
        {"installer fails", false, true, "old program", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TestEnv env;
        const QString folder = AppFolder::Path();
        const QString script = folder + "/gxsj.sh", download = folder + "/vexmora-setup.download";
        const QString installer = folder + "/setup.run", program = folder + "/vexmora", marker = env.tempPath("ran");
        auto write = [](const QString& path, const QByteArray& bytes) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        write(script, Frmmm::InstallScriptText().toUtf8());
        write(program, "old program");
        const QByteArray body = "#!/bin/sh\necho \"$1\" > '" + marker.toUtf8() + "'\n" +
                                (c.installerFails ? "exit 3\n" : "printf 'new program' > \"$1/vexmora\"\n");
        write(download, body);
        QProcess gone;  // a program that has already ended
        gone.start("/bin/true", {});
        const qint64 pid = gone.processId();
        ASSERT_TRUE(gone.waitForFinished());
        const QString digest = c.tampered ? Sha256("something else") : Sha256(body);
        QProcess run;
        run.start("/bin/sh", Frmmm::InstallArguments(script, pid, download,
                                                     installer, digest, program, folder));
        ASSERT_TRUE(run.waitForFinished(20000));
        EXPECT_EQ(run.exitCode(), c.installerRan && !c.installerFails ? 0 : 1);
        QFile p(program);
        ASSERT_TRUE(p.open(QIODevice::ReadOnly));
        EXPECT_EQ(p.readAll(), QByteArray(c.programAfter));
        EXPECT_EQ(QFile::exists(marker), c.installerRan);
        EXPECT_FALSE(QFile::exists(download));
        EXPECT_FALSE(QFile::exists(installer));
        EXPECT_FALSE(QFile::exists(program + ".old"));
    }
}

class Downloads : public NetFixture {};

TEST_F(Downloads, AnOversizedOrMissingFileLeavesNothingBehind) {
    Serve("big.bin", QByteArray(100000, 'x'));
    Serve("small.bin", "hello");
    struct Case { const char* name; qint64 limit; bool ok; const char* error; };
    const Case kCases[] = {
        {"small.bin", 1000, true, ""},
        {"big.bin", 1000, false, "文件太大"},
        {"none.bin", 1000, false, "服务器回答 404"},
    };
    QNetworkAccessManager network;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QString target = env.tempPath(QString::fromLatin1(c.name));
        Download d(network, OnlineSettings::FileUrl(QUrl(url), QString::fromLatin1(c.name)), c.limit, 5000);
        d.SetTargetFile(target);
        bool finished = false;
        QObject::connect(&d, &Download::Finished, [&] { finished = true; });
        d.Start();
        ASSERT_TRUE(WaitUntil([&] { return finished; }));
        EXPECT_EQ(d.Succeeded(), c.ok);
        EXPECT_EQ(d.Error(), QString::fromUtf8(c.error));
        EXPECT_EQ(QFile::exists(target), c.ok);
        if (c.ok) {
            EXPECT_EQ(d.Sha256(), Sha256("hello"));
        }
    }
}

TEST_F(Downloads, AFullDiskFailsEvenASmallDownload) {
    Serve("small.bin", QByteArray(200, 'y'));  // small enough to wait in the file's buffer
    QNetworkAccessManager network;
    const QString target = env.tempPath(QStringLiteral("small.bin"));
    Download d(network, OnlineSettings::FileUrl(QUrl(url), QStringLiteral("small.bin")), 1000, 5000);
    d.SetTargetFile(target);
    bool finished = false;
    QObject::connect(&d, &Download::Finished, [&] { finished = true; });
    {
        FileSizeLimit full(64);
        d.Start();
        ASSERT_TRUE(WaitUntil([&] { return finished; }));
    }
    EXPECT_FALSE(d.Succeeded());
    EXPECT_EQ(d.Error(), QStringLiteral("无法写入文件 %1").arg(target));
    EXPECT_FALSE(QFile::exists(target));
}

TEST(UpdateWindow, RefusesToCloseWhileBusy) {
    TestEnv env;
    bool busy = false;
    Frmmm w(busy, QVersionNumber(1, 0));
    w.show();
    busy = true;
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    busy = false;
    EXPECT_TRUE(w.close());
}
