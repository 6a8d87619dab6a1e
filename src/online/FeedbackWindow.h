#pragma once
#include <QDialog>
#include <array>

#include "online/FeedbackMail.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The feedback mail window: a category, the user's text and, optionally, an address for the
// answer. Sending does not block the window; a mail that could not be sent leaves everything typed
// in place. Server and account come from the settings only and are never shown.
class FeedbackWindow : public QDialog {
    Q_OBJECT
public:
    explicit FeedbackWindow(const QString& programVersion, QWidget* parent = nullptr);
    ~FeedbackWindow() override;

    // Selects the category option whose index is `presetFeedbackKind`.
    void Form_Load(int16_t presetFeedbackKind);
    FeedbackKind Kind() const;
    void sendButton_Click();  // send
    bool Sending() const { return sender_.Running(); }

    QRadioButton* KindOption(int index) const { return options_[size_t(index)]; }
    QLineEdit* AddressBox() const { return address_; }
    QPlainTextEdit* MessageText() const { return text_; }
    QLabel* StatusLabel() const { return status_; }
    QPushButton* SendButton() const { return send_; }
    QPushButton* CancelButton() const { return cancel_; }

signals:
    void SendFinished(bool ok);

private:
    void OnSent();

    QString programVersion_;
    SmtpSender sender_;
    std::array<QRadioButton*, 3> options_{};
    QLineEdit* address_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* send_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
