#pragma once
#include <QStandardPaths>
#include <QString>

// The program folder, read-only: <prefix>/share/vexmora-shipped when installed, the executable's own
// folder (where the build lays data/) in the build tree. What the user writes is in UserFolder.
namespace AppFolder {

QString Path();
// The installed program's shipped content (<prefix>/share/vexmora-shipped beside bin/), whatever
// folder tests chose; empty for a program run from its build tree.
QString InstalledContent();
// Tests give every case a folder of its own.
void SetPath(const QString& folder);

// The folder a test set, else the one the environment variable `variable` names; empty when
// neither, and the caller takes its usual place.
QString SetOrFromEnvironment(const QString& set, const char* variable);
// The program's folder in one of the user's places (settings, data): as above, else
// <place>/vexmora, the place under the home folder (`homeFallback`) when the system names none.
QString InUsersPlace(const QString& set, const char* variable, QStandardPaths::StandardLocation place,
                     const char* homeFallback);

// "folder" + separator + "name", with no doubled separator when the folder already ends
// with one (a root). Backslashes in a name, as card files and settings store paths, become
// slashes.
QString Join(const QString& folder, const QString& name);
// A file or folder inside the program folder: AppFolder::File("mycard").
inline QString File(const QString& name) { return Join(Path(), name); }

}  // namespace AppFolder
