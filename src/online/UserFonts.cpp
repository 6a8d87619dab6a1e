#include "online/UserFonts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "online/VersionFile.h"
#include "platform/Desktop.h"

namespace UserFonts {
namespace {
QString& Override() {
    static QString folder;
    return folder;
}
}  // namespace

QString Folder() {
    if (!Override().isEmpty()) return Override();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/fonts");
}

void SetFolder(const QString& folder) { Override() = folder; }

QString PathFor(const QString& fileName) {
    if (!IsPlainFileName(fileName)) return {};
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    static const QStringList kFontSuffixes = {QStringLiteral("ttf"), QStringLiteral("otf"), QStringLiteral("ttc"),
                                              QStringLiteral("otc")};
    if (!kFontSuffixes.contains(suffix)) return {};
    const QString folder = QDir::cleanPath(Folder());
    const QString path = QDir::cleanPath(folder + u'/' + fileName);
    if (QFileInfo(path).absolutePath() != QFileInfo(folder + QStringLiteral("/x")).absolutePath()) return {};
    return path;
}

QStringList Load(const QString& path) { return Desktop::Current().AddFontFile(path); }

}  // namespace UserFonts
