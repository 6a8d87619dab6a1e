#pragma once
#include <QFont>
#include <QString>

// The Windows font names of card files and captions stay as they are in the data and are
// rendered through substitutions to the installed families.
namespace Fonts {

// The system's fonts are read on a worker thread while start-up goes on, so the first text the
// program draws does not wait for them: the font configuration from the program's very start
// (before the application object, which does not need it), Qt's font list as soon as the
// application object exists. Each runs once; whatever asks for fonts sooner simply waits.
void StartReadingSystemFonts();
void StartReadingFontList();

void InstallSubstitutions();
// A font by the name card files store and a point size (at least 1), with its styles; the
// substitutions decide which installed family draws it.
QFont Make(const QString& name, double pointSize, bool bold = false, bool italic = false, bool underline = false);
// True when an installed family (or its substitute) can show Simplified Chinese.
bool SupportsSimplifiedChinese(const QString& family);

}  // namespace Fonts
