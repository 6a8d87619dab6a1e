#pragma once
#include <QByteArray>
#include <QCryptographicHash>
#include <QObject>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QSaveFile;

// One file fetched over http(s) without blocking: into memory, or into a file that is written
// whole or not at all. The transfer gives up when the server stays silent for `stallTimeoutMs`,
// and a body larger than `maxBytes` is refused. The SHA-256 of what arrived is kept.
class Download : public QObject {
    Q_OBJECT
public:
    Download(QNetworkAccessManager& network, const QUrl& url, qint64 maxBytes, int stallTimeoutMs,
             QObject* parent = nullptr);
    ~Download() override;

    // Keep the body in this file instead of in memory; call before Start.
    void SetTargetFile(const QString& path);
    void Start();
    void Abort();

    bool Running() const { return reply_ != nullptr; }
    bool Succeeded() const { return succeeded_; }
    QString Error() const { return error_; }
    const QByteArray& Data() const { return data_; }
    // Lower-case hex SHA-256 of the body.
    QString Sha256() const { return sha256_; }

signals:
    void Progress(qint64 received, qint64 total);
    void Finished();

private:
    void OnReadyRead();
    void OnFinished();
    void Fail(const QString& error);

    QNetworkAccessManager& network_;
    QUrl url_;
    qint64 maxBytes_;
    int stallTimeoutMs_;
    QString targetPath_;
    std::unique_ptr<QSaveFile> target_;
    QPointer<QNetworkReply> reply_;
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    qint64 received_ = 0;
    QByteArray data_;
    QString error_, sha256_;
    bool succeeded_ = false, failed_ = false;
};
