#pragma once
#include <QFont>
#include <QString>

// The Windows font names of card files and captions stay as they are in the data and are
// rendered through substitutions to the installed families.
namespace Fonts {

void InstallSubstitutions();
// A font by the name card files store and a point size (at least 1), with its styles; the
// substitutions decide which installed family draws it.
QFont Make(const QString& name, double pointSize, bool bold = false, bool italic = false, bool underline = false);
// True when an installed family (or its substitute) can show Simplified Chinese.
bool SupportsSimplifiedChinese(const QString& family);

}  // namespace Fonts
