#include <QCryptographicHash>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QDir>

#include "NetFixture.h"
#include <QNetworkAccessManager>

#include "online/Download.h"
#include "support/FileSizeLimit.h"
#include "online/UpdateWindow.h"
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
    std::unique_ptr<UpdateWindow> w;
    std::vector<QStringList> started;
    int ended = 0;

    void Load(const QVersionNumber& program = QVersionNumber(1, 0, 0)) {
        w = std::make_unique<UpdateWindow>(busy, program);
        w->StartDetached = [this](const QString& program, const QStringList& args) {
            started.push_back(QStringList{program} + args);
            return true;
        };
        w->EndProgram = [this] { ++ended; };
        w->Form_Load();
    }
    bool Settled() const {
        return w->State() != UpdateWindow::UpdateState::Checking && w->State() != UpdateWindow::UpdateState::Downloading;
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
    EXPECT_EQ(w->State(), UpdateWindow::UpdateState::Checking);  // loading returned before the answer came
    ASSERT_TRUE(WaitUntil([&] { return Settled(); }));
    EXPECT_EQ(w->State(), UpdateWindow::UpdateState::Installing);
    ASSERT_GE(env.asked().size(), 2u);
    EXPECT_EQ(env.asked()[0].text, "发现新版本 V1.2(当前版本 V1.0.0),是否现在下载并安装?\r\n\r\n新的模板");
    EXPECT_EQ(env.asked()[0].title, "软件升级");
    EXPECT_EQ(env.asked()[0].buttons, MsgButtons::YesNo);
    ASSERT_EQ(started.size(), 1u);
    const QStringList& s = started[0];
    const QString work = w->WorkFolder();
    ASSERT_FALSE(work.isEmpty());
    EXPECT_EQ(s[0], "/bin/sh");
    EXPECT_EQ(s.mid(1), UpdateWindow::InstallArguments(work + "/gxsj.sh", QCoreApplication::applicationPid(), work,
                                                "vexmora-setup-9.run", Sha256(installer),
                                                QCoreApplication::applicationFilePath(), AppFolder::Path()));
    QFile download(work + "/vexmora-setup.download");
    ASSERT_TRUE(download.open(QIODevice::ReadOnly));
    EXPECT_EQ(download.readAll(), installer);
    QFile script(work + "/gxsj.sh");
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(script.readAll()), UpdateWindow::InstallScriptText());
    // the program folder, which an installed program cannot write, holds nothing of the update
    for (const QString& name : UpdateWindow::LeftoverFiles()) EXPECT_FALSE(QFile::exists(AppFolder::File(name))) << name.toStdString();
    w.reset();  // the script, which never ran here, would remove the folder
    QDir(work).removeRecursively();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(busy);
}

TEST_F(Update, StartUpHoldsTheOfferUntilItsWindowsAreUp) {
    ServeRelease("1.2", "x", Sha256("x"));
    env.answer({MsgResult::No});
    w = std::make_unique<UpdateWindow>(busy, QVersionNumber(1, 0));
    w->HoldOfferUntilStartedUp();
    w->Form_Load();
    ASSERT_TRUE(WaitUntil([&] { return w->State() != UpdateWindow::UpdateState::Checking; }));
    EXPECT_EQ(w->State(), UpdateWindow::UpdateState::OfferHeld);
    EXPECT_TRUE(env.asked().empty());
    w->StartedUp();
    ASSERT_TRUE(WaitUntil([&] { return w->State() != UpdateWindow::UpdateState::OfferHeld; }));
    EXPECT_EQ(w->State(), UpdateWindow::UpdateState::Declined);
    EXPECT_EQ(env.asked().size(), 1u);
}

TEST_F(Update, TamperedDownloadIsRefusedAndDeleted) {
    ServeRelease("2.0", "#!/bin/sh\nrm -rf \"$HOME\"\n", Sha256("the installer that was published"));
    env.answer({MsgResult::Yes, MsgResult::OK});
    Load();
    ASSERT_TRUE(WaitUntil([&] { return Settled(); }));
    EXPECT_EQ(w->State(), UpdateWindow::UpdateState::Refused);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(QFile::exists(AppFolder::File("vexmora-setup.download")));
    EXPECT_FALSE(QFile::exists(AppFolder::File("gxsj.sh")));
    ASSERT_EQ(env.asked().size(), 2u);
    EXPECT_EQ(env.asked()[1].text, "下载的安装程序没有通过校验,可能已损坏或被篡改,已删除,没有运行。");
    EXPECT_FALSE(busy);
}

TEST_F(Update, NothingIsOfferedOrShownWithoutANewerVersion) {
    struct Case { const char* served; bool answer; UpdateWindow::UpdateState expect; };
    const Case kCases[] = {
        {"1.0.0", false, UpdateWindow::UpdateState::UpToDate},
        {"0.9.9", false, UpdateWindow::UpdateState::UpToDate},
        {"1.0.0.0", false, UpdateWindow::UpdateState::UpToDate},  // the same version, written longer
        {"1", false, UpdateWindow::UpdateState::UpToDate},
        {nullptr, false, UpdateWindow::UpdateState::CheckFailed},  // no version file on the host
        {"1.1", true, UpdateWindow::UpdateState::Declined},         // offered, the user says no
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
        UpdateWindow w(busy, QVersionNumber(1, 0));
        w.Form_Load();
        EXPECT_FALSE(busy);
        ASSERT_TRUE(WaitUntil([&] { return w.State() != UpdateWindow::UpdateState::Checking; }, UpdateWindow::CheckTimeoutMs + 5000));
        EXPECT_EQ(w.State(), UpdateWindow::UpdateState::CheckFailed);
    }
    EXPECT_TRUE(env.asked().empty());
}

// The install script itself, run as the update runs it on a program folder of the test's own,
// against stand-in installers.
TEST(InstallScript, RunsOnlyAVerifiedInstallerAndAlwaysLeavesAProgram) {
    struct Case {
        const char* name;
        const char* installerName;
        const char* body;  // the installer's work, "$1" is the program folder
        bool tampered;
        int exitCode;
        const char* programAfter;
    };
    const Case kCases[] = {
        {"verified", "setup.run", "printf 'new program' > \"$1/vexmora\"\n", false, 0, "new program"},
        {"tampered", "setup.run", "printf 'new program' > \"$1/vexmora\"\n", true, 1, "old program"},
        {"fails after writing", "setup.run", "printf half > \"$1/vexmora\"\nexit 3\n", false, 1, "old program"},
        {"fails without writing", "setup.run", "exit 3\n", false, 1, "old program"},
        {"ends well without a program", "setup.run", "true\n", false, 1, "old program"},
        {"deletes the program", "setup.run", "rm -f \"$1/vexmora\"\n", false, 1, "old program"},
        {"named as the backup", "vexmora.old", "printf 'new program' > \"$1/vexmora\"\n", false, 0, "new program"},
        {"named after a shipped file", "jobtitles.txt", "printf 'new program' > \"$1/vexmora\"\n", false, 0, "new program"},
        {"named after the script", "gxsj.sh", "printf 'new program' > \"$1/vexmora\"\nexit 3\n", false, 1, "old program"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TestEnv env;
        const QString folder = env.tempPath("program"), work = env.tempPath("work");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QDir().mkpath(work));
        const QString script = work + "/gxsj.sh", program = folder + "/vexmora", marker = env.tempPath("ran");
        auto write = [](const QString& path, const QByteArray& bytes) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        write(script, UpdateWindow::InstallScriptText().toUtf8());
        write(program, "old program");
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
        write(folder + "/jobtitles.txt", "经理\tManager\n");
        const QByteArray body = "#!/bin/sh\necho \"$1\" > '" + marker.toUtf8() + "'\n" + c.body;
        write(work + "/vexmora-setup.download", body);
        QProcess gone;  // a program that has already ended
        gone.start("/bin/true", {});
        const qint64 pid = gone.processId();
        ASSERT_TRUE(gone.waitForFinished());
        const QString digest = c.tampered ? Sha256("something else") : Sha256(body);
        QProcess run;
        run.start("/bin/sh", UpdateWindow::InstallArguments(script, pid, work, c.installerName, digest, program, folder));
        ASSERT_TRUE(run.waitForFinished(20000));
        EXPECT_EQ(run.exitCode(), c.exitCode);
        QFile p(program);
        ASSERT_TRUE(p.open(QIODevice::ReadOnly));
        EXPECT_EQ(p.readAll(), QByteArray(c.programAfter));
        EXPECT_TRUE(QFileInfo(program).isExecutable());
        EXPECT_EQ(QFile::exists(marker), !c.tampered);
        // nothing beside the program, the shipped file as it was, and the work folder gone
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  (QStringList{"jobtitles.txt", "vexmora"}));
        QFile shipped(folder + "/jobtitles.txt");
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        EXPECT_EQ(shipped.readAll(), QByteArray("经理\tManager\n"));
        EXPECT_FALSE(QFileInfo::exists(work));
    }
}

TEST_F(Update, AnInstallerNamedAfterAFileOfTheProgramOrOfTheScriptIsRefused) {
    QFile shipped(AppFolder::File("jobtitles.txt"));
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.close();
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    for (const QString& name : {QStringLiteral("vexmora.old"), QStringLiteral("jobtitles.txt"), QStringLiteral("gxsj.sh"),
                                QStringLiteral("vexmora-setup.download"), QStringLiteral("nuvoresk.txt"), executable}) {
        SCOPED_TRACE(name.toStdString());
        Serve("nuvoresk.txt", QStringLiteral("version=9.0\ninstaller=%1\nsha256=%2\n").arg(name, kDigest).toUtf8());
        Load();
        ASSERT_TRUE(WaitUntil([&] { return Settled(); }));
        EXPECT_EQ(w->State(), UpdateWindow::UpdateState::CheckFailed);
    }
    EXPECT_TRUE(env.asked().empty());
    EXPECT_TRUE(started.empty());
}

TEST_F(Update, AProgramThatCannotReplaceItselfLeavesTheUpdateToThePackageManager) {
    ServeRelease("1.2", "x", Sha256("x"));
    w = std::make_unique<UpdateWindow>(busy, QVersionNumber(1, 0, 0));
    w->CanInstall = [] { return false; };
    w->StartDetached = [this](const QString& program, const QStringList& args) {
        started.push_back(QStringList{program} + args);
        return true;
    };
    w->Form_Load();
    ASSERT_TRUE(WaitUntil([&] { return Settled(); }));
    EXPECT_EQ(w->State(), UpdateWindow::UpdateState::LeftToPackageManager);
    ASSERT_EQ(env.asked().size(), 1u);
    EXPECT_EQ(env.asked()[0].text, "发现新版本 V1.2(当前版本 V1.0.0)。程序所在的文件夹不能写入,请用系统的软件包管理器安装新版本。"
                                   "\r\n\r\n新的模板");
    EXPECT_EQ(env.asked()[0].buttons, MsgButtons::OK);
    EXPECT_TRUE(w->WorkFolder().isEmpty());  // nothing was downloaded
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(w->isVisible());
}

// A server that answers the version file whole, but for any other file sends the headers and the
// start of the body, then says nothing more.
class StallingServer : public QTcpServer {
public:
    explicit StallingServer(const QByteArray& versionFile) {
        connect(this, &QTcpServer::newConnection, this, [this, versionFile] {
            while (QTcpSocket* s = nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [s, versionFile] {
                    if (s->readAll().startsWith("GET /nuvoresk.txt "))
                        s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(versionFile.size()) +
                                 "\r\n\r\n" + versionFile);
                    else
                        s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nthe start");
                });
        });
        listen(QHostAddress::LocalHost);
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }
};

TEST(UpdateDownload, AStalledDownloadSaysWhyInChinese) {
    TestEnv env;
    StallingServer stalling(QStringLiteral("version=1.2\ninstaller=setup.run\nsha256=%1\n").arg(kDigest).toUtf8());
    Settings::SaveSetting("tormel", "Online", "UpdateUrl", stalling.Url());
    env.answer({MsgResult::Yes, MsgResult::OK});
    bool busy = false;
    UpdateWindow w(busy, QVersionNumber(1, 0));
    w.InstallerStallMs = 500;
    w.Form_Load();
    ASSERT_TRUE(WaitUntil([&] { return w.State() == UpdateWindow::UpdateState::DownloadFailed; }));
    ASSERT_EQ(env.asked().size(), 2u);
    EXPECT_EQ(env.asked()[1].text, "下载新版本失败:服务器长时间没有回答");
    EXPECT_FALSE(busy);
}

TEST(Download, TheReasonIsSaidInChinese) {
    TestEnv env;
    StallingServer stalling("");
    QTcpServer closing;  // takes the connection and drops it at once
    ASSERT_TRUE(closing.listen(QHostAddress::LocalHost));
    QObject::connect(&closing, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = closing.nextPendingConnection()) s->abort();
    });
    struct Case { QString url; const char* error; };
    const Case kCases[] = {
        {stalling.Url() + "setup.run", "服务器长时间没有回答"},
        {QStringLiteral("http://127.0.0.1:%1/setup.run").arg(ClosedPort()), "无法连接服务器"},
        {QStringLiteral("http://127.0.0.1:%1/setup.run").arg(closing.serverPort()), "服务器中断了连接"},
    };
    QNetworkAccessManager network;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.url.toStdString());
        Download d(network, QUrl(c.url), 1 << 20, 500);
        bool finished = false;
        QObject::connect(&d, &Download::Finished, [&] { finished = true; });
        d.Start();
        ASSERT_TRUE(WaitUntil([&] { return finished; }));
        EXPECT_FALSE(d.Succeeded());
        EXPECT_EQ(d.Error(), QString::fromUtf8(c.error));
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
    UpdateWindow w(busy, QVersionNumber(1, 0));
    w.show();
    busy = true;
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    busy = false;
    EXPECT_TRUE(w.close());
}
