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

// A number kept as text, the one way every number is read from the store: the leading number
// of the text (Val); the default when the key is missing, the number lies outside lo..hi or,
// unless `whole` is false, has a fraction. So no stored text makes a value its reader cannot hold.
double GetNumber(const QString& app, const QString& section, const QString& key, double defaultValue, double lo,
                 double hi, bool whole = true);

// Booleans are stored as -1 and 0.
inline QString BoolText(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }

}  // namespace Settings
