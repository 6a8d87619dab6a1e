#pragma once
#include <QString>

// The per-user settings store: application, section, key, string value.
// Backed by one INI file per application name in the settings folder.
namespace Settings {

// Where the INI files live; tests point it at a temporary folder. Empty means the
// user's configuration folder (or $VEXMORA_SETTINGS_DIR when set).
void SetFolder(const QString& folder);
QString Folder();

QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
void DeleteSetting(const QString& app, const QString& section, const QString& key = QString());

// Booleans are stored as -1 and 0.
inline QString BoolText(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }

}  // namespace Settings
