#pragma once
#include <QString>
#include <QStringList>

// The user's own font folder, where downloaded fonts are installed: the desktop finds them there
// at the next start, and the running program loads them at once.
namespace UserFonts {

QString Folder();
// Tests give every case a folder of its own; empty restores the user's folder.
void SetFolder(const QString& folder);

// The path of `fileName` in the font folder, or empty when the name would lead outside it
// (a separator, "..", an absolute path) or is no font file name.
QString PathFor(const QString& fileName);
// Loads an installed font file into the running program; its families, empty when it is no font.
QStringList Load(const QString& path);

}  // namespace UserFonts
