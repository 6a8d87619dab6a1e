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
#include "platform/UserFolder.h"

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
                                                QCoreApplication::applicationFilePath(), AppFolder::Path(), "1.2",
                                                UserFolder::File("update-result.txt")));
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
// against stand-in installers; the programs are scripts that answer --version.
namespace {
const QByteArray kOldProgram = "#!/bin/sh\necho Vexmora 1.0.0\n", kNewProgram = "#!/bin/sh\necho Vexmora 1.2.0\n";
const std::string kLayNew = "printf '#!/bin/sh\\necho Vexmora 1.2.0\\n' > \"$1/vexmora\"\nchmod +x \"$1/vexmora\"\n";

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct ScriptRun {
    QString folder, work, program, marker, report;
    int exitCode = -1;
};
// Lays the old program and a shipped file in a program folder, the download in `work` (a folder
// of the case's own when empty), and runs the script to its end for version 1.2. The installer's
// work is `body`: "$1" is the program folder.
ScriptRun RunInstallScript(const TestEnv& env, const std::string& body, const QString& installerName = "setup.run",
                           bool tampered = false, const QString& work = {}) {
    ScriptRun r{env.tempPath("program"), work.isEmpty() ? env.tempPath("work") : work, {}, env.tempPath("ran"),
                UserFolder::File(UpdateWindow::ReportName())};
    r.program = r.folder + "/vexmora";
    if (!QDir().mkpath(r.folder) || !QDir().mkpath(r.work)) return r;
    const QString script = r.work + "/gxsj.sh";
    WriteFile(script, UpdateWindow::InstallScriptText().toUtf8());
    WriteFile(r.program, kOldProgram);
    QFile::setPermissions(r.program, QFile::permissions(r.program) | QFileDevice::ExeOwner);
    WriteFile(r.folder + "/jobtitles.txt", "经理\tManager\n");
    const QByteArray installer = "#!/bin/sh\necho \"$1\" > '" + r.marker.toUtf8() + "'\n" + QByteArray::fromStdString(body);
    WriteFile(r.work + "/vexmora-setup.download", installer);
    QProcess gone;  // a program that has already ended
    gone.start("/bin/true", {});
    const qint64 pid = gone.processId();
    gone.waitForFinished();
    const QString digest = tampered ? Sha256("something else") : Sha256(installer);
    QProcess run;
    run.start("/bin/sh", UpdateWindow::InstallArguments(script, pid, r.work, installerName, digest, r.program, r.folder,
                                                        "1.2", r.report));
    if (run.waitForFinished(60000)) r.exitCode = run.exitCode();
    return r;
}
}  // namespace

TEST(InstallScript, RunsOnlyAVerifiedInstallerAndAlwaysLeavesAProgramThatRuns) {
    struct Case {
        const char* name;
        const char* installerName;
        std::string body;
        bool tampered;
        int exitCode;
        QByteArray programAfter;
        const char* reported;  // the reason left for the next start, none when installed
    };
    const Case kCases[] = {
        {"verified", "setup.run", kLayNew, false, 0, kNewProgram, nullptr},
        {"tampered", "setup.run", kLayNew, true, 1, kOldProgram, "checksum"},
        {"fails after writing", "setup.run", kLayNew + "exit 3\n", false, 1, kOldProgram, "failed"},
        {"fails without writing", "setup.run", "exit 3\n", false, 1, kOldProgram, "failed"},
        {"ends well without a program", "setup.run", "true\n", false, 1, kOldProgram, "failed"},
        {"deletes the program", "setup.run", "rm -f \"$1/vexmora\"\n", false, 1, kOldProgram, "failed"},
        {"named as the backup", "vexmora.old", kLayNew, false, 0, kNewProgram, nullptr},
        {"named after a shipped file", "jobtitles.txt", kLayNew, false, 0, kNewProgram, nullptr},
        {"named after the script", "gxsj.sh", kLayNew + "exit 3\n", false, 1, kOldProgram, "failed"},
        {"puts a folder where the program was", "setup.run",
         "rm -f \"$1/vexmora\"\nmkdir \"$1/vexmora\"\nprintf x > \"$1/vexmora/x\"\n", false, 1, kOldProgram, "failed"},
        {"ends well while a child it started deletes the new program", "setup.run",
         kLayNew + "(sleep 1; rm -f \"$1/vexmora\") &\n", false, 1, kOldProgram, "failed"},
        {"leaves a link to the shell", "setup.run", "rm -f \"$1/vexmora\"\nln -s /bin/sh \"$1/vexmora\"\n", false, 1,
         kOldProgram, "failed"},
        {"leaves four junk bytes", "setup.run", "printf 'junk' > \"$1/vexmora\"\n", false, 1, kOldProgram, "failed"},
        {"lays a program of another version", "setup.run",
         "printf '#!/bin/sh\\necho Vexmora 1.1\\n' > \"$1/vexmora\"\n", false, 1, kOldProgram, "failed"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TestEnv env;
        const ScriptRun r = RunInstallScript(env, c.body, c.installerName, c.tampered);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(QFileInfo(r.program).isFile() && !QFileInfo(r.program).isSymLink());
        EXPECT_EQ(ReadFile(r.program), c.programAfter);
        EXPECT_TRUE(QFileInfo(r.program).isExecutable());
        EXPECT_EQ(QFile::exists(r.marker), !c.tampered);
        // nothing beside the program, the shipped file as it was, and the work folder gone
        EXPECT_EQ(QDir(r.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  (QStringList{"jobtitles.txt", "vexmora"}));
        EXPECT_EQ(ReadFile(r.folder + "/jobtitles.txt"), QByteArray("经理\tManager\n"));
        EXPECT_FALSE(QFileInfo::exists(r.work));
        EXPECT_EQ(ReadFile(r.report), c.reported ? "version=1.2\nreason=" + QByteArray(c.reported) + "\n" : QByteArray());
    }
}

TEST(UpdateWindow, AFailedInstallIsToldOnceWhenTheNextStartIsUp) {
    TestEnv env;
    ASSERT_EQ(RunInstallScript(env, "exit 3\n").exitCode, 1);
    bool busy = false;
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        UpdateWindow w(busy, QVersionNumber(1, 0, 0));
        w.HoldOfferUntilStartedUp();
        w.Form_Load();
        EXPECT_EQ(env.asked().size(), size_t(start - 1));  // nothing interrupts start-up
        w.StartedUp();
        WaitUntil([&] { return env.asked().size() == size_t(start); }, start == 1 ? 15000 : 500);
        ASSERT_EQ(env.asked().size(), 1u);  // the second start has nothing to tell
        EXPECT_EQ(env.asked()[0].text, "上次升级到新版本 V1.2 没有成功:安装程序没有装好可以运行的新程序。程序仍是原来的版本 V1.0.0。");
        EXPECT_EQ(env.asked()[0].title, "软件升级");
    }
}

// A temporary folder mounted noexec, as hardened systems mount it. The case runs once more in a
// user and mount namespace of its own, where such a folder is mounted for it; it is skipped on a
// system that allows no such namespace.
TEST_F(Update, AFolderWhereNothingRunsIsPassedOverOrSaidBeforeClosing) {
    const QString noexec = qEnvironmentVariable("VEXMORA_NOEXEC_FOLDER");
    if (noexec.isEmpty()) {
        QProcess probe;
        probe.start("unshare", {"-rm", "true"});
        if (!probe.waitForFinished() || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            GTEST_SKIP() << "needs unprivileged user and mount namespaces to mount a noexec folder";
        const QString mount = env.tempPath("noexec");
        ASSERT_TRUE(QDir().mkpath(mount));
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("VEXMORA_NOEXEC_FOLDER", mount);
        QProcess inner;
        inner.setProcessEnvironment(e);
        inner.setProcessChannelMode(QProcess::MergedChannels);
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        inner.start("unshare", {"-rm", "/bin/sh", "-c",
                                "mount -t tmpfs -o noexec vexmora-noexec \"$0\" && exec \"$1\" --gtest_filter=\"$2\"", mount,
                                QCoreApplication::applicationFilePath(),
                                QStringLiteral("%1.%2").arg(info->test_suite_name(), info->name())});
        ASSERT_TRUE(inner.waitForFinished(120000));
        const std::string out = inner.readAll().toStdString();
        EXPECT_EQ(inner.exitCode(), 0) << out;
        EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
        return;
    }
    // nothing runs in the noexec folder, so the next place is taken; with no other, none is
    const QString runnable = env.tempPath("runnable");
    const std::unique_ptr<QTemporaryDir> dir = UpdateWindow::RunnableFolder({noexec, runnable});
    ASSERT_TRUE(dir);
    EXPECT_TRUE(dir->path().startsWith(runnable + "/"));
    EXPECT_FALSE(UpdateWindow::RunnableFolder({noexec}));
    // with nowhere to run the installer the user is told at once: nothing is downloaded, the program stays open
    const QByteArray installer = "#!/bin/sh\n";
    ServeRelease("1.2", installer, Sha256(installer));
    env.answer({MsgResult::Yes, MsgResult::OK});
    w = std::make_unique<UpdateWindow>(busy, QVersionNumber(1, 0, 0));
    w->WorkPlaces = {noexec};
    w->StartDetached = [this](const QString& program, const QStringList& args) {
        started.push_back(QStringList{program} + args);
        return true;
    };
    w->EndProgram = [this] { ++ended; };
    w->Form_Load();
    ASSERT_TRUE(WaitUntil([&] { return Settled(); }));
    EXPECT_EQ(w->State(), UpdateWindow::UpdateState::NowhereToRun);
    ASSERT_EQ(env.asked().size(), 2u);
    EXPECT_EQ(env.asked()[1].text, "无法安装新版本:临时文件夹和数据文件夹都不能存放并运行安装程序,升级没有进行。");
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(busy);
    EXPECT_TRUE(QDir(noexec).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // an install script whose folder cannot run the installer keeps the old program and says why
    const ScriptRun r = RunInstallScript(env, kLayNew, "setup.run", false, noexec + "/work");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(ReadFile(r.program), kOldProgram);
    EXPECT_FALSE(QFile::exists(r.marker));
    EXPECT_EQ(ReadFile(r.report), "version=1.2\nreason=cannot-run\n");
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
    w->LeftToPackageManagerBecause = [] { return QStringLiteral("程序所在的文件夹不能写入,请用系统的软件包管理器安装新版本。"); };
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

TEST(UpdateWindow, OnlyAProgramInTheUsersOwnFolderReplacesItself) {
    struct Case { const char* folder; bool installed; const char* home; uint owner, user; bool system; };
    const Case cases[] = {
        {"/usr/local/bin", true, "/root", 0, 0, true},         // root over a system-wide install
        {"/usr/bin", true, "/home/ann", 0, 1000, true},
        {"/opt/vexmora/bin", true, "/home/ann", 1000, 1000, false},  // a prefix the user owns
        {"/opt/vexmora/bin", true, "/root", 0, 0, true},       // root owns every system folder
        {"/home/ann/.local/bin", true, "/home/ann", 1000, 1000, false},
        {"/root/.local/bin", true, "/root", 0, 0, false},
        {"/home/annex/bin", true, "/home/ann", 0, 1000, true},  // beside the home, not in it
        {"/usr/local/src/vexmora/build/bin", false, "/root", 0, 0, false},  // a build tree
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(UpdateWindow::IsSystemInstall(QString::fromLatin1(c.folder), c.installed, QString::fromLatin1(c.home),
                                                c.owner, c.user),
                  c.system);
    }
}
