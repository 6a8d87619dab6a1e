#include "online/Frmmm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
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
constexpr int kInstallerStallMs = 30000;
}  // namespace

Frmmm::Frmmm(bool& updateBusy, const QVersionNumber& programVersion, QWidget* parent)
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
    connect(cancel_, &QPushButton::clicked, this, &Frmmm::Command1_Click);

    StartDetached = [](const QString& program, const QStringList& arguments) {
        return Desktop::Current().StartTool(program, arguments);
    };
    EndProgram = [] { QTimer::singleShot(0, qApp, [] { QApplication::closeAllWindows(); }); };
}

Frmmm::~Frmmm() = default;

QStringList Frmmm::LeftoverFiles() { return {VersionFileName(), ScriptName(), DownloadName()}; }

void Frmmm::SetState(UpdateState s) {
    state_ = s;
    emit StateChanged(s);
}

void Frmmm::Form_Load() {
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
    // The network and TLS stack load when the event loop next runs: at start-up that is once
    // the designer is on screen, so the window never waits for them.
    QTimer::singleShot(0, this, [this] {
        if (state_ != UpdateState::Checking || download_) return;
        network_ = std::make_unique<QNetworkAccessManager>();
        download_ = std::make_unique<Download>(*network_, OnlineSettings::FileUrl(folder_, VersionFileName()),
                                               kVersionFileLimit, CheckTimeoutMs);
        connect(download_.get(), &Download::Finished, this, &Frmmm::OnVersionFile);
        download_->Start();
    });
}

void Frmmm::OnVersionFile() {
    const bool ok = download_->Succeeded();
    const std::optional<VersionFile> v = ok ? VersionFile::Parse(download_->Data()) : std::nullopt;
    download_.release()->deleteLater();
    // the installer is put in the program folder under its own name: it may not take the place of
    // the program, of a folder there or of the update's own files
    const auto clashes = [](const QString& name) {
        return name == QFileInfo(QCoreApplication::applicationFilePath()).fileName() || LeftoverFiles().contains(name) ||
               QFileInfo(AppFolder::File(name)).isDir();
    };
    if (!v || clashes(v->Installer)) {
        SetState(UpdateState::CheckFailed);
        return;
    }
    if (v->Version <= programVersion_) {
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

void Frmmm::StartedUp() {
    holdOffer_ = false;
    if (!offerWaiting_) return;
    offerWaiting_ = false;
    QTimer::singleShot(0, this, &Frmmm::Offer);  // after the window being shown is on screen
}

void Frmmm::Offer() {
    const std::optional<VersionFile>& v = offered_;
    QString text = QStringLiteral("发现新版本 V%1(当前版本 V%2),是否现在下载并安装?")
                       .arg(v->Version.toString(), programVersion_.toString());
    if (!v->Notes.isEmpty()) text += QStringLiteral("\r\n\r\n") + v->Notes.join(QStringLiteral("\r\n"));
    if (MessageBox(text, MsgButtons::YesNo, MsgIcon::Question, kTitle) != MsgResult::Yes) {
        SetState(UpdateState::Declined);
        return;
    }
    StartInstallerDownload();
}

void Frmmm::StartInstallerDownload() {
    UpdateBusy = true;
    label_->setText(QStringLiteral("正在下载新版本 V%1 …").arg(offered_->Version.toString()));
    progress_->setRange(0, 0);
    show();
    download_ = std::make_unique<Download>(*network_, OnlineSettings::FileUrl(folder_, offered_->Installer),
                                           kInstallerLimit, kInstallerStallMs);
    download_->SetTargetFile(AppFolder::File(DownloadName()));
    connect(download_.get(), &Download::Progress, this, [this](qint64 received, qint64 total) {
        if (total > 0) {
            progress_->setRange(0, 1000);
            progress_->setValue(int(received * 1000 / total));
        }
    });
    connect(download_.get(), &Download::Finished, this, &Frmmm::OnInstallerDownloaded);
    SetState(UpdateState::Downloading);
    download_->Start();
}

void Frmmm::Command1_Click() {
    if (state_ != UpdateState::Downloading) return;
    download_.reset();
    QFile::remove(AppFolder::File(DownloadName()));
    UpdateBusy = false;
    hide();
    SetState(UpdateState::Declined);
}

void Frmmm::OnInstallerDownloaded() {
    const bool ok = download_->Succeeded();
    const QString error = download_->Error();
    const QString digest = download_->Sha256();
    download_.release()->deleteLater();
    UpdateBusy = false;
    hide();
    const QString file = AppFolder::File(DownloadName());
    if (!ok) {
        QFile::remove(file);
        SetState(UpdateState::DownloadFailed);
        MessageBox(QStringLiteral("下载新版本失败:%1").arg(error), MsgButtons::OK, MsgIcon::Exclamation, kTitle);
        return;
    }
    if (digest != offered_->Sha256) {
        // nothing that failed the check is kept, let alone run
        QFile::remove(file);
        SetState(UpdateState::Refused);
        MessageBox(QStringLiteral("下载的安装程序没有通过校验,可能已损坏或被篡改,已删除,没有运行。"), MsgButtons::OK,
                   MsgIcon::Critical, kTitle);
        return;
    }
    if (!Install()) {
        QFile::remove(file);
        QFile::remove(AppFolder::File(ScriptName()));
        SetState(UpdateState::DownloadFailed);
        MessageBox(QStringLiteral("无法启动安装程序,升级没有进行。"), MsgButtons::OK, MsgIcon::Exclamation, kTitle);
        return;
    }
    SetState(UpdateState::Installing);
    MessageBox(QStringLiteral("新版本已下载并通过校验。程序关闭后将开始安装。"), MsgButtons::OK, MsgIcon::Information, kTitle);
    if (EndProgram) EndProgram();
}

QString Frmmm::InstallScriptText() {
    // Everything variable arrives as a quoted argument; nothing is pasted into the script.
    return QStringLiteral(R"(#!/bin/sh
# Installs a downloaded update of Vexmora once the program has ended.
pid=$1 download=$2 installer=$3 digest=$4 executable=$5 folder=$6
while kill -0 "$pid" 2>/dev/null; do sleep 1; done
if ! printf '%s  %s\n' "$digest" "$download" | sha256sum -c --status -; then
  rm -f -- "$download"
  exit 1
fi
mv -f -- "$download" "$installer" || exit 1
chmod u+x -- "$installer" || exit 1
mv -f -- "$executable" "$executable.old" 2>/dev/null
if "$installer" "$folder"; then
  rm -f -- "$executable.old"
  status=0
else
  [ -e "$executable" ] || mv -f -- "$executable.old" "$executable"
  status=1
fi
rm -f -- "$installer"
exit $status
)");
}

QStringList Frmmm::InstallArguments(const QString& script, qint64 pid, const QString& download, const QString& installer,
                                    const QString& sha256, const QString& executable, const QString& programFolder) {
    return {script, QString::number(pid), download, installer, sha256, executable, programFolder};
}

bool Frmmm::Install() {
    const QString script = AppFolder::File(ScriptName());
    if (!WholeFile::Save(script, InstallScriptText().toUtf8())) return false;
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QStringList args =
        InstallArguments(script, QCoreApplication::applicationPid(), AppFolder::File(DownloadName()),
                         AppFolder::File(offered_->Installer), offered_->Sha256, QCoreApplication::applicationFilePath(),
                         AppFolder::Path());
    return StartDetached && StartDetached(QStringLiteral("/bin/sh"), args);
}

void Frmmm::closeEvent(QCloseEvent* e) {
    if (UpdateBusy) e->ignore();
    else e->accept();
}
