#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "card/DesignerState.h"

class UpdateWindow;
class DesignerWindow;
class SplashWindow;
class TemplateChooser;
class BalloonTooltip;

// "【" product "V" major "." minor "】"
QString BuildAppTitle(int major, int minor);

// Everything start-up brings up, kept together so windows reach the shared state.
struct Program {
    DesignerState State;
    std::unique_ptr<UpdateWindow> Updater;
    std::unique_ptr<BalloonTooltip> SharedToolTip;
    std::unique_ptr<SplashWindow> Splash;
    std::unique_ptr<DesignerWindow> Designer;
    QStringList StartupLog;  // the steps in the order they ran
    int VersionMajor = 0, VersionMinor = 0, VersionRevision = 0;
    // Shows the template chooser modally over the designer; tests replace it.
    std::function<void(Program&)> ShowTemplateChooser;
    // Work the designer's first frame need not wait for (the window icon): it runs once the
    // event loop next runs after the designer shows.
    std::function<void()> AfterDesignerShown;
    // Shows the designer; tests keep it off screen.
    bool ShowWindows = true;
    // Set once the program has closed to end, maybe before its main event loop has started.
    bool Ended = false;
    bool MainLoopRunning = false;

    Program();
    ~Program();
};

// The program's start-up, step by step; each step is guarded on its own.
void Main(Program& program);
// Start-up, then the main event loop until the program ends; the exit code.
int Run(Program& program);
// Ends the program through its normal closing (the designer asks to save a changed card, and
// the program goes on when the user keeps it open). Whatever event loop this is called in, even a
// dialog's before the main loop has started, the program then ends.
void EndProgram(Program& program);
