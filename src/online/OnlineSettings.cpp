#include "online/OnlineSettings.h"

#include <QHostAddress>

#include "platform/Settings.h"

namespace OnlineSettings {

QString UpdateUrl() {
    return Settings::GetSetting(App, OnlineSection, QStringLiteral("UpdateUrl"),
                                QStringLiteral("https://www.vexmora.com/update/"));
}

QString FontUrl() {
    return Settings::GetSetting(App, OnlineSection, QStringLiteral("FontUrl"),
                                QStringLiteral("https://www.vexmora.com/fonts/"));
}

MailSettings Mail() {
    MailSettings m;
    m.Server = Settings::GetSetting(App, FeedbackSection, QStringLiteral("SmtpServer"), QStringLiteral("smtp.vexmora.com"));
    bool ok = false;
    const int port = Settings::GetSetting(App, FeedbackSection, QStringLiteral("SmtpPort"), QStringLiteral("25")).toInt(&ok);
    m.Port = ok && port > 0 && port < 65536 ? port : 0;
    m.Mailbox = Settings::GetSetting(App, FeedbackSection, QStringLiteral("Mailbox"), QStringLiteral("feedback@vexmora.com"));
    m.UserName = Settings::GetSetting(App, FeedbackSection, QStringLiteral("UserName"), QStringLiteral("feedback@vexmora.com"));
    m.Password = Settings::GetSetting(App, FeedbackSection, QStringLiteral("Password"));
    return m;
}

bool IsLoopbackHost(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    QString bare = host;
    if (bare.startsWith(u'[') && bare.endsWith(u']')) bare = bare.mid(1, bare.size() - 2);
    const QHostAddress address(bare);
    return !address.isNull() && address.isLoopback();
}

QUrl CheckedFolderUrl(const QString& setting, QString* why) {
    QUrl url(setting.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    QString reason;
    if (!url.isValid() || url.host().isEmpty())
        reason = QStringLiteral("服务器地址无效");
    else if (!url.userInfo().isEmpty())
        reason = QStringLiteral("服务器地址不能带用户名或密码");
    else if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && IsLoopbackHost(url.host())))
        reason = QStringLiteral("服务器地址必须使用 https");
    if (!reason.isEmpty()) {
        if (why) *why = reason;
        return {};
    }
    url.setQuery(QString());
    url.setFragment(QString());
    if (!url.path().endsWith(u'/')) url.setPath(url.path() + u'/');
    return url;
}

QUrl FileUrl(const QUrl& folder, const QString& fileName) {
    // every character outside the unreserved set is encoded: "?", "#" and ":" stay part of the name
    return folder.resolved(QUrl(QString::fromLatin1(QUrl::toPercentEncoding(fileName))));
}

}  // namespace OnlineSettings
