#pragma once
#include <QStringList>
#include <QUrl>
#include <QVersionNumber>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "online/VersionFile.h"

class Download;
class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QTemporaryDir;

// The update window. It is loaded hidden at start-up; loading clears what an earlier version left
// in the program folder and starts the update check in the background (its request goes out when
// the event loop next runs), so start-up never waits on the network. When the update host offers
// a newer version and the user agrees, the window shows the installer's download into a private
// folder where programs can run; the installer runs only when its SHA-256 matches the version
// file, from a script that waits for the program to end. An install that failed is told of at the
// next start. A program whose folders the user cannot write only
// tells of the new version: the system's package manager installs it. The window refuses to close
// while busy.
class UpdateWindow : public QWidget {
    Q_OBJECT
public:
    enum class UpdateState { Idle, Checking, UpToDate, OfferHeld, CheckFailed, Declined, Downloading, DownloadFailed, Refused, Installing, LeftToPackageManager, NowhereToRun };

    UpdateWindow(bool& updateBusy, const QVersionNumber& programVersion, QWidget* parent = nullptr);
    ~UpdateWindow() override;

    // The files earlier versions left in the program folder, removed at load.
    static QStringList LeftoverFiles();
    static QString VersionFileName() { return QStringLiteral("nuvoresk.txt"); }
    // The files of the update's private folder.
    static QString ScriptName() { return QStringLiteral("gxsj.sh"); }
    static QString DownloadName() { return QStringLiteral("vexmora-setup.download"); }
    static QString BackupName() { return QStringLiteral("vexmora.old"); }
    // The install script's word on an install that failed, in the user's data folder, read and
    // removed at the next start.
    static QString ReportName() { return QStringLiteral("update-result.txt"); }
    // An installer name the update may not use: one the install script uses itself, the program's,
    // or one that already exists in the program folder or beside the executable.
    static bool InstallerNameClashes(const QString& name);
    // How long a silent server is waited for before the check gives up.
    static constexpr int CheckTimeoutMs = 4000;

    void Form_Load();
    // Showing a window can run the event loop, so an answer may come in the middle of start-up:
    // start-up holds the offer back until its windows are up, so no question interrupts it.
    void HoldOfferUntilStartedUp() { holdOffer_ = true; }
    void StartedUp();
    // Showing the splash runs the event loop once, which would load the network and TLS stack
    // before the designer is built: start-up holds the check's request until the designer shows.
    void HoldCheckUntilShown() { holdCheck_ = true; }
    void DesignerShown();
    UpdateState State() const { return state_; }
    const std::optional<VersionFile>& Offered() const { return offered_; }

    // The private folder of the download and the install script while an update is under way.
    QString WorkFolder() const;

    // The install script and the argument list it is started with: it waits for `pid` to end,
    // checks the download in `workFolder` against `sha256` once more and runs it, under the name
    // `installer`, for the program folder, in a process group of its own that is waited for (and
    // at length ended) before the result is judged. The install counts only when the program at
    // `executable` then runs and its `--version` answers `version`. A copy of the old executable
    // is kept in the work folder: otherwise whatever stands at its path is removed, the old one is
    // put back byte for byte, and the reason is written to `report`. The work folder is removed
    // at the end, the copy only once the program at the path is the old one again.
    static QString InstallScriptText();
    static QStringList InstallArguments(const QString& script, qint64 pid, const QString& workFolder,
                                        const QString& installer, const QString& sha256, const QString& executable,
                                        const QString& programFolder, const QString& version, const QString& report);

    // A private folder, made in the first of `places` where a program laid in it can be run (a
    // temporary folder mounted noexec cannot run an installer); nothing when there is none.
    static std::unique_ptr<QTemporaryDir> RunnableFolder(const QStringList& places);
    // Where the update's folder may go, in order: the temporary folder, then the user's data folder.
    QStringList WorkPlaces;

    // Why this program leaves installing the update to the system's package manager, or nothing
    // when it may replace itself: it was built to update itself, it is not installed in a system
    // folder, and its executable and program folder are writable.
    std::function<QString()> LeftToPackageManagerBecause;
    // Whether a program in `executableFolder` counts as installed into the system, which only the
    // package manager changes: an installed layout (not a build tree) in a folder that is neither
    // under the user's home nor owned by the user (a folder root owns counts as the system's).
    static bool IsSystemInstall(const QString& executableFolder, bool installedLayout, const QString& home,
                                uint folderOwner, uint user);
    // How long a silent server is waited for during the installer's download.
    int InstallerStallMs = 30000;

    // Starts a program detached (tests record it instead).
    std::function<bool(const QString& program, const QStringList& arguments)> StartDetached;
    // Ends the program through its normal closing, once the install script is waiting.
    std::function<void()> EndProgram;

    // The download window's controls.
    QLabel* StatusLabel() const { return label_; }
    QProgressBar* ProgressBar() const { return progress_; }
    QPushButton* CancelButton() const { return cancel_; }

signals:
    void StateChanged(UpdateWindow::UpdateState state);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void SetState(UpdateState s);
    void OnVersionFile();
    void Offer();
    void StartInstallerDownload();
    void OnInstallerDownloaded();
    void cancelButton_Click();
    bool Install();
    void TellFailedInstall();

    bool& UpdateBusy;
    QVersionNumber programVersion_;
    UpdateState state_ = UpdateState::Idle;
    bool holdOffer_ = false, offerWaiting_ = false;
    bool holdCheck_ = false, checkWaiting_ = false;
    void PostCheck();
    std::unique_ptr<QNetworkAccessManager> network_;
    std::unique_ptr<Download> download_;
    std::unique_ptr<QTemporaryDir> work_;
    std::optional<VersionFile> offered_;
    QString failedInstall_;  // what the last start's install script reported, until told
    QUrl folder_;
    QLabel* label_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
