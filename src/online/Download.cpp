#include "online/Download.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace {
// What went wrong with the connection, said in the program's own words.
QString ConnectionError(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::OperationCanceledError:  // the transfer timeout cancels a silent transfer
        case QNetworkReply::TimeoutError:
            return QStringLiteral("服务器长时间没有回答");
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
            return QStringLiteral("无法连接服务器");
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::ProxyConnectionClosedError:
            return QStringLiteral("服务器中断了连接");
        case QNetworkReply::SslHandshakeFailedError:
            return QStringLiteral("无法建立安全连接");
        case QNetworkReply::TooManyRedirectsError:
        case QNetworkReply::InsecureRedirectError:
            return QStringLiteral("服务器把下载转到了不允许的地址");
        default:
            return QStringLiteral("连接失败");
    }
}
}  // namespace

Download::Download(QNetworkAccessManager& network, const QUrl& url, qint64 maxBytes, int stallTimeoutMs, QObject* parent)
    : QObject(parent), network_(network), url_(url), maxBytes_(maxBytes), stallTimeoutMs_(stallTimeoutMs) {}

Download::~Download() { Abort(); }

void Download::SetTargetFile(const QString& path) { targetPath_ = path; }

void Download::Start() {
    if (!targetPath_.isEmpty()) {
        target_ = std::make_unique<QSaveFile>(targetPath_);
        if (!target_->open(QIODevice::WriteOnly)) {
            error_ = QStringLiteral("无法写入文件 %1").arg(targetPath_);
            failed_ = true;
            target_.reset();
            QMetaObject::invokeMethod(this, &Download::Finished, Qt::QueuedConnection);
            return;
        }
    }
    QNetworkRequest request(url_);
    request.setTransferTimeout(stallTimeoutMs_);
    // a redirect may not leave the host the settings name, nor fall back from https to http
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &Download::OnReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &Download::OnFinished);
    connect(reply_, &QNetworkReply::downloadProgress, this, &Download::Progress);
}

void Download::Abort() {
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    if (target_) target_->cancelWriting();
    target_.reset();
}

void Download::Fail(const QString& error) {
    if (failed_) return;
    failed_ = true;
    error_ = error;
    if (reply_) reply_->abort();  // finished follows
}

void Download::OnReadyRead() {
    if (!reply_ || failed_ || !reply_->isOpen()) return;
    const QByteArray chunk = reply_->readAll();
    received_ += chunk.size();
    if (received_ > maxBytes_) {
        Fail(QStringLiteral("文件太大"));
        return;
    }
    hash_.addData(chunk);
    if (target_) {
        if (target_->write(chunk) != chunk.size()) Fail(QStringLiteral("无法写入文件 %1").arg(targetPath_));
    } else {
        data_.append(chunk);
    }
}

void Download::OnFinished() {
    if (!reply_) return;
    OnReadyRead();
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!failed_ && reply->error() != QNetworkReply::NoError) {
        failed_ = true;
        error_ = status >= 400 ? QStringLiteral("服务器回答 %1").arg(status) : ConnectionError(reply->error());
    }
    // The flush is checked on its own: commit() would keep a file its last buffered bytes never reached.
    if (!failed_ && target_ && !(target_->flush() && target_->commit())) {
        failed_ = true;
        error_ = QStringLiteral("无法写入文件 %1").arg(targetPath_);
    }
    if (failed_ && target_) target_->cancelWriting();
    target_.reset();
    succeeded_ = !failed_;
    sha256_ = QString::fromLatin1(hash_.result().toHex());
    emit Finished();
}
