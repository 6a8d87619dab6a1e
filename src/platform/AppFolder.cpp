#include "platform/AppFolder.h"

#include <QCoreApplication>

namespace AppFolder {
namespace {
QString g_path;
}

QString Path() {
    if (!g_path.isEmpty()) return g_path;
    const QByteArray env = qgetenv("VEXMORA_APP_FOLDER");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QStringLiteral(".");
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
