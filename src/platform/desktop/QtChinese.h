#pragma once

// Qt's own Chinese translation (qtbase_zh_CN from Qt's translations folder), loaded whatever the
// system's locale, since the whole interface is Chinese: the file, colour, font and print dialogs
// and every standard button then speak Chinese too. False when the translation is not installed.
bool InstallQtChinese();
