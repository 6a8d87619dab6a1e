#include "online/UpdateWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include "online/Download.h"
#include "online/OnlineSettings.h"
#include "platform/AppFolder.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "platform/WholeFile.h"

namespace {
const QString kTitle = QStringLiteral("软件升级");
constexpr qint64 kVersionFileLimit = 64 * 1024;
constexpr qint64 kInstallerLimit = qint64(1) << 30;

QString ExecutableName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }
QString ExecutableFolder() { return QFileInfo(QCoreApplication::applicationFilePath()).absolutePath(); }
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
    CanInstall = [] {
        return QFileInfo(AppFolder::Path()).isWritable() && QFileInfo(ExecutableFolder()).isWritable() &&
               QFileInfo(QCoreApplication::applicationFilePath()).isWritable();
    };
}

UpdateWindow::~UpdateWindow() = default;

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
    if (!offerWaiting_) return;
    offerWaiting_ = false;
    QTimer::singleShot(0, this, &UpdateWindow::Offer);  // after the window being shown is on screen
}

void UpdateWindow::Offer() {
    const std::optional<VersionFile>& v = offered_;
    QString text = QStringLiteral("发现新版本 V%1(当前版本 V%2),是否现在下载并安装?")
                       .arg(v->Version.toString(), programVersion_.toString());
    const QString notes = v->Notes.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + v->Notes.join(QStringLiteral("\r\n"));
    if (CanInstall && !CanInstall()) {
        // an installed program is replaced by the package that installed it, never by itself
        SetState(UpdateState::LeftToPackageManager);
        MessageBox(QStringLiteral("发现新版本 V%1(当前版本 V%2)。程序所在的文件夹不能写入,请用系统的软件包管理器安装新版本。")
                           .arg(v->Version.toString(), programVersion_.toString()) +
                       notes,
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
    work_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vexmora-update-XXXXXX"));
    if (!work_->isValid()) {
        work_.reset();
        SetState(UpdateState::DownloadFailed);
        MessageBox(QStringLiteral("下载新版本失败:无法创建临时文件夹"), MsgButtons::OK, MsgIcon::Exclamation, kTitle);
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
    return QStringLiteral(R"(#!/bin/sh
# Installs a downloaded update of Vexmora once the program has ended.
pid=$1 work=$2 installer=$3 digest=$4 executable=$5 folder=$6
download=$work/vexmora-setup.download backup=$work/vexmora.old run=$work/run/$installer
finish() {
  rm -f -- "$download" "$run" "$backup" "$work/gxsj.sh"
  rmdir -- "$work/run" "$work" 2>/dev/null
  exit "$1"
}
while kill -0 "$pid" 2>/dev/null; do sleep 1; done
printf '%s  %s\n' "$digest" "$download" | sha256sum -c --status - || finish 1
mkdir -p -- "$work/run" && mv -f -- "$download" "$run" && chmod u+x -- "$run" || finish 1
# the old program is copied, not moved: whatever the installer does, it can be put back
cp -p -- "$executable" "$backup" || finish 1
if "$run" "$folder" && [ -f "$executable" ] && [ -x "$executable" ] && ! cmp -s -- "$executable" "$backup"; then
  finish 0
fi
# the installer failed or laid no new program: the old one goes back as it was
if ! cmp -s -- "$executable" "$backup" || [ ! -x "$executable" ]; then
  rm -f -- "$executable"
  # should even the copy fail, the old program stays in the work folder rather than nowhere
  cp -p -- "$backup" "$executable" || exit 2
fi
finish 1
)");
}

QStringList UpdateWindow::InstallArguments(const QString& script, qint64 pid, const QString& workFolder, const QString& installer,
                                    const QString& sha256, const QString& executable, const QString& programFolder) {
    return {script, QString::number(pid), workFolder, installer, sha256, executable, programFolder};
}

bool UpdateWindow::Install() {
    const QString script = work_->filePath(ScriptName());
    if (!WholeFile::Save(script, InstallScriptText().toUtf8())) return false;
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QStringList args = InstallArguments(script, QCoreApplication::applicationPid(), work_->path(),
                                              offered_->Installer, offered_->Sha256,
                                              QCoreApplication::applicationFilePath(), AppFolder::Path());
    return StartDetached && StartDetached(QStringLiteral("/bin/sh"), args);
}

void UpdateWindow::closeEvent(QCloseEvent* e) {
    if (UpdateBusy) e->ignore();
    else e->accept();
}
