#pragma once
#include <QString>
#include <QUrl>

// Where the online services go: every host, port and account is a per-user setting, so nothing
// about a server is built into the program. Hosts are reached over https (mail over TLS); plain
// connections are accepted only to this machine, where the test servers run.
namespace OnlineSettings {

inline const QString App = QStringLiteral("tormel");
inline const QString OnlineSection = QStringLiteral("Online");
inline const QString FeedbackSection = QStringLiteral("Feedback");

// The folder URLs of the update host (nuvoresk.txt and the installer) and the font host
// (fontlist.txt and the font files).
QString UpdateUrl();
QString FontUrl();

struct MailSettings {
    QString Server;
    int Port = 25;
    QString Mailbox;   // where feedback goes, also the sender
    QString UserName;  // empty: the server takes mail without logging in
    QString Password;
};
MailSettings Mail();

// True for localhost and the loopback addresses.
bool IsLoopbackHost(const QString& host);
// The folder URL from a setting when it may be used: https, or http to a loopback host.
// Otherwise an invalid URL and the reason in `why`.
QUrl CheckedFolderUrl(const QString& setting, QString* why = nullptr);
// A file inside a checked folder URL, its name encoded as one path segment.
QUrl FileUrl(const QUrl& folder, const QString& fileName);

}  // namespace OnlineSettings
