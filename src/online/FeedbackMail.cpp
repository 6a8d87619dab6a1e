#include "online/FeedbackMail.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>
#include <cstring>
#include <type_traits>

#include "platform/LateLibrary.h"

QString FeedbackKindCaption(FeedbackKind kind) {
    switch (kind) {
    case FeedbackKind::ErrorReport: return QStringLiteral("报告错误");
    case FeedbackKind::Question: return QStringLiteral("问题咨询");
    case FeedbackKind::Suggestion: break;
    }
    return QStringLiteral("意见反馈");
}

bool IsMailAddress(const QString& address) {
    static const QRegularExpression kAddress(
        QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]{1,64}@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$"));
    return address.size() <= 254 && kAddress.match(address).hasMatch();
}

namespace {
QByteArray EncodedWord(const QString& text) { return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?="; }
}  // namespace

QByteArray ComposeFeedbackMail(const QString& mailbox, FeedbackKind kind, const QString& text, const QString& replyTo,
                               const QString& programVersion) {
    const QString caption = FeedbackKindCaption(kind);
    QString body = QStringLiteral("类别:%1\n版本:%2\n").arg(caption, programVersion);
    if (!replyTo.isEmpty()) body += QStringLiteral("联系邮箱:%1\n").arg(replyTo);
    body += u'\n' + text;
    // one line ending for the whole body, CR LF as mail wants
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    body.replace(u'\n', QStringLiteral("\r\n"));
    const QByteArray address = mailbox.toLatin1();
    QByteArray m;
    m += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "From: " + EncodedWord(QStringLiteral("Vexmora")) + " <" + address + ">\r\n";
    m += "To: <" + address + ">\r\n";
    if (!replyTo.isEmpty()) m += "Reply-To: <" + replyTo.toLatin1() + ">\r\n";
    m += "Subject: " + EncodedWord(QStringLiteral("[%1] Vexmora V%2").arg(caption, programVersion)) + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@vexmora>\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    // base64 keeps every line short whatever the user typed (mail lines end at 998 bytes)
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "\r\n";
    const QByteArray encoded = body.toUtf8().toBase64();
    for (qsizetype i = 0; i < encoded.size(); i += 76) m += encoded.mid(i, 76) + "\r\n";
    return m;
}

MailTransport MailTransportFor(const OnlineSettings::MailSettings& s) {
    MailTransport t;
    QUrl url;
    url.setHost(s.Server.trimmed(), QUrl::StrictMode);
    if (s.Server.trimmed().isEmpty() || !url.isValid() || url.host().isEmpty() || s.Port <= 0 || s.Port > 65535) return t;
    t.TlsRequired = !OnlineSettings::IsLoopbackHost(url.host());
    url.setScheme(s.Port == 465 ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    url.setPort(s.Port);
    url.setPath(QStringLiteral("/vexmora"));  // the name given in EHLO
    t.Url = url.toString(QUrl::FullyEncoded);
    return t;
}

namespace {

// libcurl is opened when the first mail is sent, not when the program starts: it and the
// libraries it needs would otherwise all load with the designer.
// The functions of libcurl this file calls, each named once.
#define VEXMORA_CURL_FUNCTIONS(X, p)                                                                    \
    X(p, global_init) X(p, multi_init) X(p, easy_init) X(p, multi_remove_handle) X(p, easy_cleanup)     \
    X(p, multi_cleanup) X(p, slist_append) X(p, slist_free_all) X(p, easy_setopt) X(p, multi_add_handle) \
    X(p, multi_perform) X(p, multi_info_read)

struct CurlLibrary {
    VEXMORA_LATE_FUNCTIONS(VEXMORA_CURL_FUNCTIONS, curl_)
    bool loaded = false;

    static const CurlLibrary& Get() {
        static const CurlLibrary library = [] {
            CurlLibrary l;
            LateLibrary lib(QStringLiteral("curl"), 4);
            l.loaded = l.TakeAll(lib) && l.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
            return l;
        }();
        return library;
    }
};

}  // namespace

struct SmtpSender::Curl {
    const CurlLibrary& api = CurlLibrary::Get();
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* recipients = nullptr;
    QByteArray message, url, from, user, password;
    qsizetype sent = 0;
    char error[CURL_ERROR_SIZE] = {};

    Curl() {
        if (!api.loaded) return;
        multi = api.multi_init();
        easy = api.easy_init();
    }
    ~Curl() {
        if (multi && easy) api.multi_remove_handle(multi, easy);
        if (easy) api.easy_cleanup(easy);
        if (multi) api.multi_cleanup(multi);
        if (recipients) api.slist_free_all(recipients);
        password.fill('\0');
    }
    static size_t Read(char* buffer, size_t size, size_t count, void* self) {
        auto* c = static_cast<Curl*>(self);
        const size_t n = std::min(size * count, size_t(c->message.size() - c->sent));
        std::memcpy(buffer, c->message.constData() + c->sent, n);
        c->sent += qsizetype(n);
        return n;
    }
};

SmtpSender::SmtpSender(QObject* parent) : QObject(parent) {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, &SmtpSender::Poll);
}

SmtpSender::~SmtpSender() { Stop(); }

void SmtpSender::Stop() {
    timer_.stop();
    curl_.reset();
    running_ = false;
}

bool SmtpSender::Start(const OnlineSettings::MailSettings& s, const QByteArray& message) {
    Stop();
    succeeded_ = false;
    error_.clear();
    const MailTransport transport = MailTransportFor(s);
    if (transport.Url.isEmpty() || !IsMailAddress(s.Mailbox)) {
        error_ = QStringLiteral("邮件设置不完整或有误,请检查邮件服务器、端口和收件邮箱。");
        return false;
    }
    server_ = QUrl(transport.Url).host();

    curl_ = std::make_unique<Curl>();
    Curl& c = *curl_;
    if (!c.multi || !c.easy) {
        curl_.reset();
        error_ = QStringLiteral("邮件发送组件无法启动。");
        return false;
    }
    c.message = message;
    c.url = transport.Url.toUtf8();
    c.from = "<" + s.Mailbox.toLatin1() + ">";
    const CurlLibrary& api = c.api;
    c.recipients = api.slist_append(nullptr, c.from.constData());
    api.easy_setopt(c.easy, CURLOPT_URL, c.url.constData());
    api.easy_setopt(c.easy, CURLOPT_MAIL_FROM, c.from.constData());
    api.easy_setopt(c.easy, CURLOPT_MAIL_RCPT, c.recipients);
    api.easy_setopt(c.easy, CURLOPT_UPLOAD, 1L);
    api.easy_setopt(c.easy, CURLOPT_READFUNCTION, &Curl::Read);
    api.easy_setopt(c.easy, CURLOPT_READDATA, &c);
    api.easy_setopt(c.easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    api.easy_setopt(c.easy, CURLOPT_ERRORBUFFER, c.error);
    api.easy_setopt(c.easy, CURLOPT_NOSIGNAL, 1L);
    api.easy_setopt(c.easy, CURLOPT_CONNECTTIMEOUT, long(ConnectTimeoutSeconds));
    api.easy_setopt(c.easy, CURLOPT_TIMEOUT, long(TotalTimeoutSeconds));
    api.easy_setopt(c.easy, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // credentials never cross the network in the clear, except to this machine
    api.easy_setopt(c.easy, CURLOPT_USE_SSL, long(transport.TlsRequired ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    api.easy_setopt(c.easy, CURLOPT_SSL_VERIFYPEER, 1L);
    api.easy_setopt(c.easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.UserName.isEmpty()) {
        c.user = s.UserName.toUtf8();
        c.password = s.Password.toUtf8();
        api.easy_setopt(c.easy, CURLOPT_USERNAME, c.user.constData());
        api.easy_setopt(c.easy, CURLOPT_PASSWORD, c.password.constData());
    }
    api.multi_add_handle(c.multi, c.easy);
    running_ = true;
    timer_.start();
    Poll();
    return true;
}

void SmtpSender::Poll() {
    if (!curl_) return;
    int still = 0;
    curl_->api.multi_perform(curl_->multi, &still);
    if (still > 0) return;
    CURLcode result = CURLE_FAILED_INIT;
    int queued = 0;
    while (CURLMsg* msg = curl_->api.multi_info_read(curl_->multi, &queued))
        if (msg->msg == CURLMSG_DONE) result = msg->data.result;
    switch (result) {
    case CURLE_OK: break;
    case CURLE_LOGIN_DENIED:
        error_ = QStringLiteral("邮件服务器拒绝了登录,请检查设置中的邮件账号和密码。");
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
        error_ = QStringLiteral("无法连接邮件服务器 %1,请检查网络后再试。").arg(server_);
        break;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        error_ = QStringLiteral("无法与邮件服务器 %1 建立安全连接,邮件没有发送。").arg(server_);
        break;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        error_ = QStringLiteral("与邮件服务器 %1 的连接中断,邮件没有发送。").arg(server_);
        break;
    default:
        error_ = QStringLiteral("邮件服务器没有接受这封邮件(错误 %1),邮件没有发送。").arg(int(result));
        break;
    }
    succeeded_ = result == CURLE_OK;
    Stop();
    emit Finished();
}
