#pragma once
#include <QString>

// The program folder, read-only: <prefix>/share/vexmora when installed, the executable's own
// folder (where the build lays data/) in the build tree. What the user writes is in UserFolder.
namespace AppFolder {

QString Path();
// Tests give every case a folder of its own.
void SetPath(const QString& folder);

// "folder" + separator + "name", with no doubled separator when the folder already ends
// with one (a root). Names given with the original's backslashes are translated.
QString Join(const QString& folder, const QString& name);
// A file or folder inside the program folder: AppFolder::File("mycard").
inline QString File(const QString& name) { return Join(Path(), name); }

}  // namespace AppFolder
