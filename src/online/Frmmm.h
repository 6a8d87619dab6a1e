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

// The update window. It is loaded hidden at start-up; loading clears what an earlier update left
// in the program folder and starts the update check in the background (its request goes out when
// the event loop next runs), so start-up never waits on the network. When the update host offers a newer version and the user agrees, the window shows
// the installer's download; the installer runs only when its SHA-256 matches the version file,
// from a script that waits for the program to end. The window refuses to close while busy.
class Frmmm : public QWidget {
    Q_OBJECT
public:
    enum class UpdateState { Idle, Checking, UpToDate, OfferHeld, CheckFailed, Declined, Downloading, DownloadFailed, Refused, Installing };

    Frmmm(bool& updateBusy, const QVersionNumber& programVersion, QWidget* parent = nullptr);
    ~Frmmm() override;

    // The files an update leaves in the program folder.
    static QStringList LeftoverFiles();
    static QString VersionFileName() { return QStringLiteral("nuvoresk.txt"); }
    static QString ScriptName() { return QStringLiteral("gxsj.sh"); }
    static QString DownloadName() { return QStringLiteral("vexmora-setup.download"); }
    // How long a silent server is waited for before the check gives up.
    static constexpr int CheckTimeoutMs = 4000;

    void Form_Load();
    // Showing a window can run the event loop, so an answer may come in the middle of start-up:
    // start-up holds the offer back until its windows are up, so no question interrupts it.
    void HoldOfferUntilStartedUp() { holdOffer_ = true; }
    void StartedUp();
    UpdateState State() const { return state_; }
    const std::optional<VersionFile>& Offered() const { return offered_; }

    // The install script and the argument list it is started with: it waits for `pid` to end,
    // checks the download against `sha256` once more, puts it in place as the installer and runs
    // it for the program folder; the old executable is kept aside until the installer succeeds.
    static QString InstallScriptText();
    static QStringList InstallArguments(const QString& script, qint64 pid, const QString& download,
                                        const QString& installer, const QString& sha256, const QString& executable,
                                        const QString& programFolder);

    // Starts a program detached (tests record it instead).
    std::function<bool(const QString& program, const QStringList& arguments)> StartDetached;
    // Ends the program through its normal closing, once the install script is waiting.
    std::function<void()> EndProgram;

    // The download window's controls.
    QLabel* Label1() const { return label_; }
    QProgressBar* ProgressBar1() const { return progress_; }
    QPushButton* Command1() const { return cancel_; }

signals:
    void StateChanged(Frmmm::UpdateState state);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void SetState(UpdateState s);
    void OnVersionFile();
    void Offer();
    void StartInstallerDownload();
    void OnInstallerDownloaded();
    void Command1_Click();
    bool Install();

    bool& UpdateBusy;
    QVersionNumber programVersion_;
    UpdateState state_ = UpdateState::Idle;
    bool holdOffer_ = false, offerWaiting_ = false;
    std::unique_ptr<QNetworkAccessManager> network_;
    std::unique_ptr<Download> download_;
    std::optional<VersionFile> offered_;
    QUrl folder_;
    QLabel* label_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
