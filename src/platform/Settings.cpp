#include "platform/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "platform/AppFolder.h"
#include "platform/Runtime.h"

namespace Settings {
namespace {
QString g_folder;

// Sections may be printer names, which can hold characters QSettings reads as structure.
QString SectionKey(const QString& section, const QString& key) {
    QString s = section;
    s.replace(u'/', u'_').replace(u'\\', u'_');
    QString k = key;
    k.replace(u'/', u'_').replace(u'\\', u'_');
    return k.isEmpty() ? s : s + u'/' + k;
}

QString IniPath(const QString& app) {
    QDir().mkpath(Folder());
    return Folder() + u'/' + app + QStringLiteral(".ini");
}
}  // namespace

void SetFolder(const QString& folder) { g_folder = folder; }

QString Folder() {
    return AppFolder::InUsersPlace(g_folder, "VEXMORA_SETTINGS_DIR", QStandardPaths::GenericConfigLocation, ".config");
}

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue) {
    QSettings s(IniPath(app), QSettings::IniFormat);
    const QVariant v = s.value(SectionKey(section, key));
    return v.isValid() ? v.toString() : defaultValue;
}

double GetNumber(const QString& app, const QString& section, const QString& key, double defaultValue, double lo,
                 double hi, bool whole) {
    const QString text = GetSetting(app, section, key);
    if (text.isNull()) return defaultValue;
    const double v = Runtime::Val(text);
    if (!(v >= lo && v <= hi) || (whole && v != Runtime::Int(v))) return defaultValue;
    return v;
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    QSettings s(IniPath(app), QSettings::IniFormat);
    s.setValue(SectionKey(section, key), value);
    s.sync();
}

void DeleteSetting(const QString& app, const QString& section, const QString& key) {
    QSettings s(IniPath(app), QSettings::IniFormat);
    s.remove(SectionKey(section, key));
    s.sync();
}

}  // namespace Settings
