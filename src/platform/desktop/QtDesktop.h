#pragma once

// The real desktop behind DesktopServices: Qt's message boxes and dialogs, the system
// clipboard, the desktop's opener, tools found on the path, the primary screen. The program
// installs it once at start.
void InstallQtDesktop();
