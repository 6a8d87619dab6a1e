#include "platform/UserFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/AppFolder.h"
#include "platform/MessageBox.h"
#include "platform/WholeFile.h"

namespace UserFolder {
namespace {
QString g_path;
// Beside mycard, written only once every shipped template has been copied.
constexpr char kSeededMark[] = ".mycard-seeded";
}

QString Path() {
    // GenericDataLocation honours XDG_DATA_HOME, usually ~/.local/share.
    return AppFolder::InUsersPlace(g_path, "VEXMORA_DATA_HOME", QStandardPaths::GenericDataLocation, ".local/share");
}

void SetPath(const QString& folder) { g_path = folder; }

QString File(const QString& name) { return AppFolder::Join(Path(), name); }

bool SeedCards(const QString& shippedMycard) {
    const QString target = File(QStringLiteral("mycard"));
    const QString mark = File(QLatin1String(kSeededMark));
    // Once complete, never again: templates and categories the user deleted stay deleted.
    if (QFileInfo(target).isDir() && QFileInfo::exists(mark)) return true;
    if (!QDir().mkpath(target)) return false;
    const QDir from(shippedMycard);
    // nothing shipped (a broken install) is not marked done: a mended one still seeds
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
        // QFile::copy writes a temporary file and renames it: a copy cut off leaves no short template.
        if (!QFile::copy(source, dest)) {
            ok = false;
            continue;
        }
        // A copy of a read-only shipped file would stay read-only: the user's copy is theirs to change.
        QFile::setPermissions(dest, QFile::permissions(dest) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    }
    return ok && WholeFile::Save(mark, QByteArrayLiteral("mycard holds every shipped template; delete this file to "
                                                         "have the missing ones copied again at the next start.\n"));
}

void SeedCardsAtStart(const QString& shippedMycard) {
    if (SeedCards(shippedMycard)) return;
    MessageBox(QStringLiteral("无法写入数据文件夹 ") + QDir::toNativeSeparators(Path()) +
                   QStringLiteral(" ,自带的名片模板没有全部复制过去.请检查该文件夹的权限和磁盘剩余空间,然后重新启动程序."),
               MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("提示"));
}

}  // namespace UserFolder
