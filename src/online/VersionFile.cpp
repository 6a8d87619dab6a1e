#include "online/VersionFile.h"

#include <QRegularExpression>
#include <QStringDecoder>

bool IsPlainFileName(const QString& name) {
    if (name.isEmpty() || name.size() > 200 || name.startsWith(u'.')) return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control) return false;
    return true;
}

std::optional<VersionFile> VersionFile::Parse(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) return std::nullopt;
    VersionFile v;
    bool haveVersion = false;
    static const QRegularExpression kHex(QStringLiteral("^[0-9a-f]{64}$"));
    static const QRegularExpression kVersion(QStringLiteral("^\\d{1,6}(\\.\\d{1,6}){0,3}$"));
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("version")) {
            if (!kVersion.match(value).hasMatch()) return std::nullopt;
            v.Version = QVersionNumber::fromString(value);
            haveVersion = true;
        } else if (key == QLatin1String("installer")) {
            v.Installer = value;
        } else if (key == QLatin1String("sha256")) {
            v.Sha256 = value.toLower();
        } else if (key == QLatin1String("notes")) {
            v.Notes << value;
        }
    }
    if (!haveVersion || !IsPlainFileName(v.Installer) || !kHex.match(v.Sha256).hasMatch()) return std::nullopt;
    return v;
}
