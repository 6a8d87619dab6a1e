#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "online/OnlineSettings.h"

// The categories of the feedback window, in the order of its options.
enum class FeedbackKind : int16_t { Suggestion = 0, ErrorReport = 1, Question = 2 };

// The category's caption: "意见反馈", "报告错误", "问题咨询".
QString FeedbackKindCaption(FeedbackKind kind);
// A mail address of the plain form local@domain, with nothing that could start a new header.
bool IsMailAddress(const QString& address);

// The feedback mail as sent: UTF-8 text, the category in the subject and the first line, the
// user's own address (when given) as Reply-To.
QByteArray ComposeFeedbackMail(const QString& mailbox, FeedbackKind kind, const QString& text,
                               const QString& replyTo, const QString& programVersion);

// How a mail server is reached: implicit TLS on port 465, else STARTTLS, which is required unless
// the server is this machine (where the test sink runs without TLS).
struct MailTransport {
    QString Url;  // smtp(s)://host:port/vexmora, empty when the settings name no usable server
    bool TlsRequired = true;
};
MailTransport MailTransportFor(const OnlineSettings::MailSettings& settings);

// Sends one mail over SMTP without blocking the window: libcurl's multi interface, driven by a
// timer. TLS is required (STARTTLS, or implicit TLS on port 465) unless the server is this machine.
class SmtpSender : public QObject {
    Q_OBJECT
public:
    static constexpr int ConnectTimeoutSeconds = 8;
    static constexpr int TotalTimeoutSeconds = 30;

    explicit SmtpSender(QObject* parent = nullptr);
    ~SmtpSender() override;

    // False (and `Error` set) when the settings cannot be used; otherwise Finished follows.
    bool Start(const OnlineSettings::MailSettings& settings, const QByteArray& message);
    bool Running() const { return running_; }
    bool Succeeded() const { return succeeded_; }
    // A message for the user; never holds a credential.
    QString Error() const { return error_; }

signals:
    void Finished();

private:
    void Poll();
    void Stop();

    struct Curl;
    std::unique_ptr<Curl> curl_;
    QTimer timer_;
    bool running_ = false, succeeded_ = false;
    QString error_, server_;
};
