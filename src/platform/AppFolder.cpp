#include "platform/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace AppFolder {
namespace {
QString g_path;
}

QString Path() {
    if (!g_path.isEmpty()) return g_path;
    const QByteArray env = qgetenv("VEXMORA_APP_FOLDER");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    if (!QCoreApplication::instance()) return QStringLiteral(".");
    // Installed: <prefix>/bin/vexmora with its content in <prefix>/share/vexmora; in the build
    // tree the content lies beside the executable.
    const QString exe = QCoreApplication::applicationDirPath();
    const QString shared = QDir::cleanPath(exe + QStringLiteral("/../share/vexmora"));
    if (QFileInfo(shared).isDir()) return shared;
    return exe;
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
