#include "platform/UserFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/AppFolder.h"

namespace UserFolder {
namespace {
QString g_path;
}

QString Path() {
    // GenericDataLocation honours XDG_DATA_HOME, usually ~/.local/share.
    return AppFolder::InUsersPlace(g_path, "VEXMORA_DATA_HOME", QStandardPaths::GenericDataLocation, ".local/share");
}

void SetPath(const QString& folder) { g_path = folder; }

QString File(const QString& name) { return AppFolder::Join(Path(), name); }

bool SeedCards(const QString& shippedMycard) {
    const QString target = File(QStringLiteral("mycard"));
    // Only a first start seeds: templates and categories the user deleted stay deleted.
    if (QFileInfo(target).isDir()) return true;
    if (!QDir().mkpath(target)) return false;
    const QDir from(shippedMycard);
    if (!from.exists()) return true;
    bool ok = true;
    // No symbolic links followed: only the shipped tree itself is copied.
    QDirIterator it(shippedMycard, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString dest = AppFolder::Join(target, from.relativeFilePath(source));
        if (it.fileInfo().isDir()) {
            ok = QDir().mkpath(dest) && ok;
            continue;
        }
        // exists() is false for a dangling link the user left: leave that name alone too.
        const QFileInfo there(dest);
        if (there.exists() || there.isSymLink()) continue;
        QDir().mkpath(there.absolutePath());
        if (!QFile::copy(source, dest)) {
            ok = false;
            continue;
        }
        // A copy of a read-only shipped file would stay read-only: the user's copy is theirs to change.
        QFile::setPermissions(dest, QFile::permissions(dest) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    }
    return ok;
}

}  // namespace UserFolder
