#include "platform/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace AppFolder {
namespace {
QString g_path;
}

QString SetOrFromEnvironment(const QString& set, const char* variable) {
    if (!set.isEmpty()) return set;
    return QString::fromLocal8Bit(qgetenv(variable));
}

QString InUsersPlace(const QString& set, const char* variable, QStandardPaths::StandardLocation place,
                     const char* homeFallback) {
    if (const QString chosen = SetOrFromEnvironment(set, variable); !chosen.isEmpty()) return chosen;
    QString base = QStandardPaths::writableLocation(place);
    if (base.isEmpty()) base = QDir::homePath() + u'/' + QLatin1String(homeFallback);
    return base + QStringLiteral("/vexmora");
}

QString Path() {
    if (const QString chosen = SetOrFromEnvironment(g_path, "VEXMORA_APP_FOLDER"); !chosen.isEmpty()) return chosen;
    if (!QCoreApplication::instance()) return QStringLiteral(".");
    // Installed: <prefix>/bin/vexmora with its content in <prefix>/share/vexmora-shipped, apart
    // from the user's data folder even when the prefix is ~/.local; in the build tree the content
    // lies beside the executable.
    if (const QString shared = InstalledContent(); !shared.isEmpty()) return shared;
    return QCoreApplication::applicationDirPath();
}

QString InstalledContent() {
    if (!QCoreApplication::instance()) return {};
    const QString shared =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/" VEXMORA_SHIPPED_FOLDER));
    return QFileInfo(shared).isDir() ? shared : QString();
}

void SetPath(const QString& folder) { g_path = folder; }

QString Join(const QString& folder, const QString& name) {
    QString n = name;
    n.replace(u'\\', u'/');
    while (n.startsWith(u'/')) n.remove(0, 1);
    if (folder.endsWith(u'/')) return folder + n;
    return folder + u'/' + n;
}

}  // namespace AppFolder
