#pragma once
#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

#include "online/FontList.h"

class Download;
class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QTreeWidget;

// The font download and install window: the font host's list, and for the chosen entry its
// download into the user's font folder, after which the font is loaded into the running program.
class FontDownloadWindow : public QDialog {
    Q_OBJECT
public:
    explicit FontDownloadWindow(QWidget* parent = nullptr);
    ~FontDownloadWindow() override;

    static constexpr int ListTimeoutMs = 8000;

    // Starts reading the font list.
    void Form_Load();
    // Downloads and installs the list's entry `row`.
    void Install(int row);
    bool Busy() const { return download_ != nullptr; }
    const FontList& List() const { return list_; }

    // Told the families of every font installed, so the font lists can show them.
    std::function<void(const QStringList& families)> FontsInstalled;

    QTreeWidget* FontTable() const { return table_; }
    QLabel* StatusLabel() const { return status_; }
    QProgressBar* ProgressBar() const { return progress_; }
    QPushButton* InstallButton() const { return install_; }
    QPushButton* CloseButton() const { return close_; }

signals:
    void ListRead();
    void InstallFinished(bool ok);

protected:
    void reject() override;

private:
    void OnList();
    void OnFont(int row, const QString& path);
    void installButton_Click();
    void SetStatus(const QString& text);

    std::unique_ptr<QNetworkAccessManager> network_;
    std::unique_ptr<Download> download_;
    FontList list_;
    QTreeWidget* table_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* install_ = nullptr;
    QPushButton* close_ = nullptr;
};
