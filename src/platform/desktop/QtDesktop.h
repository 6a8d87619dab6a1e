#pragma once

// The real desktop behind DesktopServices: Qt's message boxes and dialogs, the system
// clipboard, the desktop's opener, tools found on the path, the primary screen. The program
// installs it once at start.
void InstallQtDesktop();

class QIcon;
// The program's own icon, from the sizes installed beside the program folder
// (<prefix>/share/icons/hicolor, or the build tree's icons/): the window manager's sizes only,
// and no scan of the whole icon theme at start. Null when none is there.
QIcon ProgramIcon();
