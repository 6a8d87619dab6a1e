#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QList>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <mutex>

#include "platform/StartupWorker.h"

namespace Fonts {

void StartReadingSystemFonts() {
    static std::once_flag once;
    std::call_once(once, [] { StartupWorker::Post([] { FcInit(); }); });
}

void StartReadingFontList() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    static std::once_flag once;
    // after the configuration, which the worker reads first when it was started
    std::call_once(once, [] { StartupWorker::Post([] { QFontDatabase::families(); }); });
}

void InstallSubstitutions() {
    struct Row { const char* windowsName; const char* family; };
    static const Row kRows[] = {
        {"宋体", "Noto Serif CJK SC"},   {"新宋体", "Noto Serif CJK SC"}, {"SimSun", "Noto Serif CJK SC"},
        {"NSimSun", "Noto Serif CJK SC"}, {"黑体", "Noto Sans CJK SC"},  {"SimHei", "Noto Sans CJK SC"},
        {"微软雅黑", "Noto Sans CJK SC"}, {"Microsoft YaHei", "Noto Sans CJK SC"},
        {"楷体", "AR PL UKai CN"},        {"楷体_GB2312", "AR PL UKai CN"}, {"KaiTi", "AR PL UKai CN"},
        {"仿宋", "AR PL UMing CN"},       {"仿宋_GB2312", "AR PL UMing CN"}, {"FangSong", "AR PL UMing CN"},
        {"Arial", "Liberation Sans"},     {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    for (const Row& r : kRows) {
        const QString name = QString::fromUtf8(r.windowsName);
        QFont::insertSubstitutions(name, QStringList{QString::fromUtf8(r.family), QStringLiteral("Noto Sans CJK SC")});
    }
}

QFont Make(const QString& name, double pointSize, bool bold, bool italic, bool underline) {
    QFont f(name);
    f.setPointSizeF(pointSize > 0 ? pointSize : 1.0);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

bool SupportsSimplifiedChinese(const QString& family) {
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese);
}

}  // namespace Fonts
