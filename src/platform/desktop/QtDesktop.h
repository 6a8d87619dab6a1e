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

// Hands the display what the program has queued for it (on X11 the requests in the connection's
// buffer, a window's mapping among them) without waiting for the display to carry it out.
void FlushDisplay();

// The application's style: the platform's own, except that the pictures it would read from
// image files when a widget is made (the menu bar's overflow arrows) are read when first drawn,
// as reading the first image file loads all of Qt's image plugins.
void InstallStyle();
