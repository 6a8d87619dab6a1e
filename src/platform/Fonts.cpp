#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QList>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <future>

namespace Fonts {

namespace {
std::shared_future<void>& ConfigurationRead() {
    static std::shared_future<void> read;
    return read;
}
std::future<void>& ListRead() {
    static std::future<void> read;
    return read;
}
}  // namespace

void StartReadingSystemFonts() {
    if (!ConfigurationRead().valid()) ConfigurationRead() = std::async(std::launch::async, [] { FcInit(); }).share();
}

void StartReadingFontList() {
    if (ListRead().valid() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    ListRead() = std::async(std::launch::async, [configuration = ConfigurationRead()] {
        if (configuration.valid()) configuration.wait();  // not read twice at once
        QFontDatabase::families();
    });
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
