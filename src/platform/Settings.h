#pragma once
#include <QString>
#include <cstdint>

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

// A whole number kept as text, the one way every number is read from the store: the leading
// number of the text (Val); the default when the key is missing or the number is not a whole
// one within lo..hi, so no stored text can make a value its reader cannot hold.
int32_t GetNumber(const QString& app, const QString& section, const QString& key, int32_t defaultValue,
                  int32_t lo, int32_t hi);

// Booleans are stored as -1 and 0.
inline QString BoolText(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }

}  // namespace Settings
