#include "online/UpdateWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <unistd.h>
#include <utility>

#include "online/Download.h"
#include "online/OnlineSettings.h"
#include "platform/AppFolder.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "platform/UserFolder.h"
#include "platform/WholeFile.h"

namespace {
const QString kTitle = QStringLiteral("软件升级");
constexpr qint64 kVersionFileLimit = 64 * 1024;
constexpr qint64 kInstallerLimit = qint64(1) << 30;

// A distribution's build turns self-update off: the program then only says that a newer version exists.
#ifdef VEXMORA_NO_SELF_UPDATE
constexpr bool kSelfUpdate = false;
#else
constexpr bool kSelfUpdate = true;
#endif

QString ExecutableName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }
QString ExecutableFolder() { return QFileInfo(QCoreApplication::applicationFilePath()).absolutePath(); }

// The message for what the install script reported, "version=" and "reason=" lines.
QString FailedInstallText(const QByteArray& report, const QVersionNumber& program) {
    QString version, reason;
    for (const QByteArray& line : report.split('\n')) {
        if (line.startsWith("version=")) version = QString::fromUtf8(line.mid(8)).trimmed().left(32);
        else if (line.startsWith("reason=")) reason = QString::fromUtf8(line.mid(7)).trimmed();
    }
    const QString why = reason == QLatin1String("checksum")     ? QStringLiteral("下载的安装程序没有通过校验")
                        : reason == QLatin1String("cannot-run") ? QStringLiteral("安装程序无法运行")
                                                                : QStringLiteral("安装程序没有装好可以运行的新程序");
    return QStringLiteral("上次升级到新版本 V%1 没有成功:%2。程序仍是原来的版本 V%3。").arg(version, why, program.toString());
}
}  // namespace

UpdateWindow::UpdateWindow(bool& updateBusy, const QVersionNumber& programVersion, QWidget* parent)
    : QWidget(parent), UpdateBusy(updateBusy), programVersion_(programVersion) {
    setObjectName(QStringLiteral("Frmmm"));
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    cancel_ = new QPushButton(QStringLiteral("取消升级"), this);
    cancel_->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(label_);
    layout->addWidget(progress_);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    resize(420, 120);
    connect(cancel_, &QPushButton::clicked, this, &UpdateWindow::cancelButton_Click);

    StartDetached = [](const QString& program, const QStringList& arguments) {
        return Desktop::Current().StartTool(program, arguments);
    };
    EndProgram = [] { QTimer::singleShot(0, qApp, [] { QApplication::closeAllWindows(); }); };
    WorkPlaces = {QDir::tempPath(), UserFolder::Path()};
    LeftToPackageManagerBecause = [] {
        if (!kSelfUpdate) return QStringLiteral("请用系统的软件包管理器安装新版本。");
        const QString folder = ExecutableFolder();
        if (IsSystemInstall(folder, !AppFolder::InstalledContent().isEmpty(), QDir::homePath(), QFileInfo(folder).ownerId(),
                            uint(::getuid())))
            return QStringLiteral("程序安装在系统文件夹中,请用系统的软件包管理器安装新版本。");
        if (!QFileInfo(AppFolder::Path()).isWritable() || !QFileInfo(folder).isWritable() ||
            !QFileInfo(QCoreApplication::applicationFilePath()).isWritable())
            return QStringLiteral("程序所在的文件夹不能写入,请用系统的软件包管理器安装新版本。");
        return QString();
    };
}

UpdateWindow::~UpdateWindow() = default;

bool UpdateWindow::IsSystemInstall(const QString& executableFolder, bool installedLayout, const QString& home,
                                   uint folderOwner, uint user) {
    if (!installedLayout) return false;
    const QString folder = QDir::cleanPath(executableFolder);
    const QString h = QDir::cleanPath(home);
    const bool underHome = !h.isEmpty() && h != u"/" && (folder == h || folder.startsWith(h + u'/'));
    return !underHome && (user == 0 || folderOwner != user);
}

QStringList UpdateWindow::LeftoverFiles() { return {VersionFileName(), ScriptName(), DownloadName()}; }

bool UpdateWindow::InstallerNameClashes(const QString& name) {
    const QStringList own = {VersionFileName(), ScriptName(), DownloadName(), BackupName(), ExecutableName()};
    return own.contains(name, Qt::CaseInsensitive) || QFileInfo::exists(AppFolder::File(name)) ||
           QFileInfo::exists(ExecutableFolder() + u'/' + name);
}

QString UpdateWindow::WorkFolder() const { return work_ ? work_->path() : QString(); }

void UpdateWindow::SetState(UpdateState s) {
    state_ = s;
    emit StateChanged(s);
}

void UpdateWindow::Form_Load() {
    hide();
    UpdateBusy = false;
    for (const QString& name : LeftoverFiles()) QFile::remove(AppFolder::File(name));
    // told once, when start-up has its windows up
    QFile report(UserFolder::File(ReportName()));
    if (report.open(QIODevice::ReadOnly)) {
        failedInstall_ = FailedInstallText(report.read(4096), programVersion_);
        report.close();
        report.remove();
        if (!holdOffer_) TellFailedInstall();
    }
    // A check that cannot start or fails is dropped silently: start-up reports nothing.
    folder_ = OnlineSettings::CheckedFolderUrl(OnlineSettings::UpdateUrl());
    if (!folder_.isValid()) {
        SetState(UpdateState::CheckFailed);
        return;
    }
    SetState(UpdateState::Checking);
    if (holdCheck_) checkWaiting_ = true;
    else PostCheck();
}

void UpdateWindow::DesignerShown() {
    holdCheck_ = false;
    if (!checkWaiting_) return;
    checkWaiting_ = false;
    PostCheck();
}

void UpdateWindow::PostCheck() {
    // The network and TLS stack load when the event loop next runs, so the window being shown
    // never waits for them.
    QTimer::singleShot(0, this, [this] {
        if (state_ != UpdateState::Checking || download_) return;
        network_ = std::make_unique<QNetworkAccessManager>();
        download_ = std::make_unique<Download>(*network_, OnlineSettings::FileUrl(folder_, VersionFileName()),
                                               kVersionFileLimit, CheckTimeoutMs);
        connect(download_.get(), &Download::Finished, this, &UpdateWindow::OnVersionFile);
        download_->Start();
    });
}

void UpdateWindow::OnVersionFile() {
    const bool ok = download_->Succeeded();
    const std::optional<VersionFile> v = ok ? VersionFile::Parse(download_->Data()) : std::nullopt;
    download_.release()->deleteLater();
    if (!v || InstallerNameClashes(v->Installer)) {
        SetState(UpdateState::CheckFailed);
        return;
    }
    // "1.0.0.0" is the same version as 1.0.0, not a newer one
    if (v->Version.normalized() <= programVersion_.normalized()) {
        SetState(UpdateState::UpToDate);
        return;
    }
    offered_ = v;
    if (holdOffer_) {
        offerWaiting_ = true;
        SetState(UpdateState::OfferHeld);
        return;
    }
    Offer();
}

void UpdateWindow::StartedUp() {
    holdOffer_ = false;
    const bool offer = offerWaiting_;
    offerWaiting_ = false;
    if (!offer && failedInstall_.isEmpty()) return;
    QTimer::singleShot(0, this, [this, offer] {  // after the window being shown is on screen
        TellFailedInstall();
        if (offer) Offer();
    });
}

void UpdateWindow::TellFailedInstall() {
    if (failedInstall_.isEmpty()) return;
    const QString text = std::exchange(failedInstall_, QString());
    MessageBox(text, MsgButtons::OK, MsgIcon::Exclamation, kTitle);
}

void UpdateWindow::Offer() {
    const std::optional<VersionFile>& v = offered_;
    QString text = QStringLiteral("发现新版本 V%1(当前版本 V%2),是否现在下载并安装?")
                       .arg(v->Version.toString(), programVersion_.toString());
    const QString notes = v->Notes.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + v->Notes.join(QStringLiteral("\r\n"));
    if (const QString why = LeftToPackageManagerBecause ? LeftToPackageManagerBecause() : QString(); !why.isEmpty()) {
        // an installed program is replaced by the package that installed it, never by itself
        SetState(UpdateState::LeftToPackageManager);
        MessageBox(QStringLiteral("发现新版本 V%1(当前版本 V%2)。").arg(v->Version.toString(), programVersion_.toString()) +
                       why + notes,
                   MsgButtons::OK, MsgIcon::Information, kTitle);
        return;
    }
    text += notes;
    if (MessageBox(text, MsgButtons::YesNo, MsgIcon::Question, kTitle) != MsgResult::Yes) {
        SetState(UpdateState::Declined);
        return;
    }
    StartInstallerDownload();
}

void UpdateWindow::StartInstallerDownload() {
    // Said now, before anything is downloaded or the program closes: the installer could not run.
    work_ = RunnableFolder(WorkPlaces);
    if (!work_) {
        SetState(UpdateState::NowhereToRun);
        MessageBox(QStringLiteral("无法安装新版本:临时文件夹和数据文件夹都不能存放并运行安装程序,升级没有进行。"), MsgButtons::OK,
                   MsgIcon::Exclamation, kTitle);
        return;
    }
    UpdateBusy = true;
    label_->setText(QStringLiteral("正在下载新版本 V%1 …").arg(offered_->Version.toString()));
    progress_->setRange(0, 0);
    show();
    download_ = std::make_unique<Download>(*network_, OnlineSettings::FileUrl(folder_, offered_->Installer),
                                           kInstallerLimit, InstallerStallMs);
    download_->SetTargetFile(work_->filePath(DownloadName()));
    connect(download_.get(), &Download::Progress, this, [this](qint64 received, qint64 total) {
        if (total > 0) {
            progress_->setRange(0, 1000);
            progress_->setValue(int(received * 1000 / total));
        }
    });
    connect(download_.get(), &Download::Finished, this, &UpdateWindow::OnInstallerDownloaded);
    SetState(UpdateState::Downloading);
    download_->Start();
}

void UpdateWindow::cancelButton_Click() {
    if (state_ != UpdateState::Downloading) return;
    download_.reset();
    work_.reset();
    UpdateBusy = false;
    hide();
    SetState(UpdateState::Declined);
}

void UpdateWindow::OnInstallerDownloaded() {
    const bool ok = download_->Succeeded();
    const QString error = download_->Error();
    const QString digest = download_->Sha256();
    download_.release()->deleteLater();
    UpdateBusy = false;
    hide();
    if (!ok) {
        work_.reset();
        SetState(UpdateState::DownloadFailed);
        MessageBox(QStringLiteral("下载新版本失败:%1").arg(error), MsgButtons::OK, MsgIcon::Exclamation, kTitle);
        return;
    }
    if (digest != offered_->Sha256) {
        // nothing that failed the check is kept, let alone run
        work_.reset();
        SetState(UpdateState::Refused);
        MessageBox(QStringLiteral("下载的安装程序没有通过校验,可能已损坏或被篡改,已删除,没有运行。"), MsgButtons::OK,
                   MsgIcon::Critical, kTitle);
        return;
    }
    if (!Install()) {
        work_.reset();
        SetState(UpdateState::DownloadFailed);
        MessageBox(QStringLiteral("无法启动安装程序,升级没有进行。"), MsgButtons::OK, MsgIcon::Exclamation, kTitle);
        return;
    }
    work_->setAutoRemove(false);  // the script removes it once the installer has run
    SetState(UpdateState::Installing);
    MessageBox(QStringLiteral("新版本已下载并通过校验。程序关闭后将开始安装。"), MsgButtons::OK, MsgIcon::Information, kTitle);
    if (EndProgram) EndProgram();
}

QString UpdateWindow::InstallScriptText() {
    // Everything variable arrives as a quoted argument; nothing is pasted into the script.
    // The installer runs from a folder of its own, so no name it may have meets the script's files.
    return QStringLiteral(R"script(#!/bin/sh
# Installs a downloaded update of Vexmora once the program has ended. Whatever the installer does,
# a program that runs is left at the program's path, and a failure is written down for the next start.
pid=$1 work=$2 installer=$3 digest=$4 executable=$5 folder=$6 version=$7 report=$8
download=$work/vexmora-setup.download backup=$work/vexmora.old run=$work/run/$installer
finish() {
  rm -f -- "$download" "$run" "$backup" "$work/answer" "$work/gxsj.sh"
  rmdir -- "$work/run" "$work" 2>/dev/null
  exit "$1"
}
fail() {
  printf 'version=%s\nreason=%s\n' "$version" "$1" > "$report"
  finish 1
}
# a version without leading zeros and trailing ".0"s; nothing when it is not one
normal() {
  printf '%s\n' "$1" | awk -F. '/^[0-9]+(\.[0-9]+)*$/ { n = NF; while (n > 1 && $n + 0 == 0) n--
    v = $1 + 0; for (i = 2; i <= n; i++) v = v "." ($i + 0); print v }'
}
# the program at the path runs and answers the version offered
new_runs() {
  [ -f "$executable" ] && [ -x "$executable" ] || return 1
  # into a file, not a pipe: something the program leaves running cannot hold the answer open
  timeout -k 2 10 "$executable" --version </dev/null >"$work/answer" 2>/dev/null
  said=$(normal "$(awk 'NR == 1 { print $NF }' "$work/answer")")
  [ -n "$said" ] && [ "$said" = "$(normal "$version")" ]
}
# the program at the path is the old one, as it was
old_back() {
  [ -f "$executable" ] && [ ! -L "$executable" ] && [ -x "$executable" ] && cmp -s -- "$executable" "$backup"
}
while kill -0 "$pid" 2>/dev/null; do sleep 1; done
printf '%s  %s\n' "$digest" "$download" | sha256sum -c --status - || fail checksum
mkdir -p -- "$work/run" && mv -f -- "$download" "$run" && chmod u+x -- "$run" || fail cannot-run
# the old program is copied, not moved: whatever the installer does, it can be put back
cp -p -- "$executable" "$backup" || fail failed
# The installer runs in a session, so a process group, of its own: what it leaves running gets a
# little time and is then ended, so nothing of it changes the program once it has been judged.
setsid "$run" "$folder" </dev/null >/dev/null 2>&1 &
group=$!
wait "$group"
status=$?
waited=0
while kill -0 -"$group" 2>/dev/null && [ "$waited" -lt 30 ]; do sleep 1; waited=$((waited + 1)); done
for signal in TERM KILL; do
  kill -0 -"$group" 2>/dev/null || break
  kill -"$signal" -"$group" 2>/dev/null
  sleep 1
done
if [ "$status" -eq 0 ] && new_runs; then
  rm -f -- "$report"
  finish 0
fi
reason=failed
if [ "$status" -eq 126 ] || [ "$status" -eq 127 ]; then reason=cannot-run; fi
# whatever stands at the program's path (a folder, a link, a broken file) makes way for the old one
if ! old_back; then
  rm -rf -- "$executable"
  cp -p -- "$backup" "$executable"
fi
if old_back; then fail "$reason"; fi
# should even that fail, the old program stays in the work folder rather than nowhere
printf 'version=%s\nreason=not-restored\nbackup=%s\n' "$version" "$backup" > "$report"
exit 2
)script");
}

QStringList UpdateWindow::InstallArguments(const QString& script, qint64 pid, const QString& workFolder, const QString& installer,
                                    const QString& sha256, const QString& executable, const QString& programFolder,
                                    const QString& version, const QString& report) {
    return {script, QString::number(pid), workFolder, installer, sha256, executable, programFolder, version, report};
}

std::unique_ptr<QTemporaryDir> UpdateWindow::RunnableFolder(const QStringList& places) {
    for (const QString& place : places) {
        if (place.isEmpty() || !QDir().mkpath(place)) continue;
        auto dir = std::make_unique<QTemporaryDir>(place + QStringLiteral("/vexmora-update-XXXXXX"));
        if (!dir->isValid()) continue;
        // tried, not guessed from the mount options: whatever refuses it, the installer would meet too
        const QString probe = dir->filePath(QStringLiteral("probe"));
        if (!WholeFile::Save(probe, "#!/bin/sh\nexit 0\n")) continue;
        QFile::setPermissions(probe, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcess run;
        run.start(probe, {});
        const bool ran = run.waitForFinished(5000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
        QFile::remove(probe);
        if (ran) return dir;
    }
    return nullptr;
}

bool UpdateWindow::Install() {
    const QString script = work_->filePath(ScriptName());
    if (!WholeFile::Save(script, InstallScriptText().toUtf8())) return false;
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString report = UserFolder::File(ReportName());
    QDir().mkpath(QFileInfo(report).absolutePath());
    const QStringList args = InstallArguments(script, QCoreApplication::applicationPid(), work_->path(),
                                              offered_->Installer, offered_->Sha256,
                                              QCoreApplication::applicationFilePath(), AppFolder::Path(),
                                              offered_->Version.toString(), report);
    return StartDetached && StartDetached(QStringLiteral("/bin/sh"), args);
}

void UpdateWindow::closeEvent(QCloseEvent* e) {
    if (UpdateBusy) e->ignore();
    else e->accept();
}
