#pragma once

class QFileDialog;

// Qt's own Chinese translation (qtbase_zh_CN from Qt's translations folder) and the program's own
// for the few texts it lacks, loaded whatever the system's locale, since the whole interface is
// Chinese: the file, colour, font and print dialogs and every standard button then speak Chinese
// too. The Chinese locale becomes the default one, so Qt's dialogs write dates, numbers and file
// types the Chinese way; the program's own lists keep their plain order, which no locale touches.
// False when a translation is not installed.
bool InstallQtChinese();

// Qt's file model writes sizes and dates in the system's locale, not the default one: `dialog`
// shows them in the default locale, as it shows everything else.
void ShowSizesAndDatesInDefaultLocale(QFileDialog& dialog);
