#include "shell/Startup.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "card/widgets/ToolPalette.h"
#include "controls/BalloonTooltip.h"
#include "online/UpdateWindow.h"
#include "platform/Guarded.h"
#include "platform/desktop/QtDesktop.h"
#include "shell/DesignerWindow.h"
#include "shell/SplashWindow.h"
#include "shell/CommandIcons.h"
#include "shell/CommandWiring.h"

QString BuildAppTitle(int major, int minor) {
    return QStringLiteral("【VexmoraV%1.%2】").arg(major).arg(minor);
}

Program::Program() : VersionMajor(VEXMORA_VERSION_MAJOR), VersionMinor(VEXMORA_VERSION_MINOR), VersionRevision(VEXMORA_VERSION_PATCH) {
    ShowTemplateChooser = [](Program& p) { ::ShowTemplateChooser(*p.Designer); };
}

Program::~Program() = default;

namespace {
// A failing step is skipped (and logged) and start-up goes on with the next.
template <typename F>
void Step(Program& p, const char* name, F&& f) {
    p.StartupLog << QString::fromLatin1(name);
    Guarded(name, std::forward<F>(f));
}
}  // namespace

void Main(Program& p) {
    Step(p, "StartUpdateCheck", [&] {
        p.Updater = std::make_unique<UpdateWindow>(
            p.State.UpdateBusy, QVersionNumber(p.VersionMajor, p.VersionMinor, p.VersionRevision));
        p.Updater->HoldOfferUntilStartedUp();
        p.Updater->HoldCheckUntilShown();
        p.Updater->EndProgram = [&p] { EndProgram(p); };
        p.Updater->Form_Load();
        p.State.UpdateBusy = false;
    });
    Step(p, "ShowSplash", [&] {
        p.Splash = std::make_unique<SplashWindow>(p.VersionMajor, p.VersionMinor, p.VersionRevision);
        p.Splash->Form_Load();
        // the designer's button pictures, drawn while the splash shows; not sooner, as their
        // texts would take the font list's lock while the splash sets its own
        StartDrawingCommandPictures();
        ToolPalette::StartDrawingIcons();
        if (p.ShowWindows) p.Splash->show();
    });
    Step(p, "CreateSharedToolTip", [&] {
        p.SharedToolTip = std::make_unique<BalloonTooltip>();
        p.State.SharedToolTip = p.SharedToolTip.get();
    });
    Step(p, "BuildAppTitle", [&] { p.State.AppTitle = BuildAppTitle(p.VersionMajor, p.VersionMinor); });
    Step(p, "SetSettingsAppName", [&] { p.State.SettingsAppName = QStringLiteral("tormel"); });
    Step(p, "ShowDesigner", [&] {
        // The frame first: the hidden panels' contents are built when first used.
        p.Designer = std::make_unique<DesignerWindow>(p.State, nullptr, DesignerWindow::PanelContents::Later);
        p.Designer->Form_Load();
        if (p.ShowWindows) {
            // Without a window manager a maximize request is ignored: start at the screen's size.
            if (QScreen* screen = QGuiApplication::primaryScreen())
                p.Designer->setGeometry(screen->availableGeometry());
            p.Designer->showMaximized();
            FlushDisplay();  // the frame's requests reach the display before start-up goes on
        }
    });
    Step(p, "CloseSplash", [&] {
        p.Splash.reset();
        if (p.Updater) p.Updater->DesignerShown();
        if (p.AfterDesignerShown) QTimer::singleShot(0, qApp, p.AfterDesignerShown);
    });
    Step(p, "ShowTemplateChooser", [&] {
        if (p.Updater) p.Updater->StartedUp();
        if (p.ShowTemplateChooser) p.ShowTemplateChooser(p);
    });
}

void EndProgram(Program& p) {
    // posted, so the window that asks finishes its own work first
    QTimer::singleShot(0, qApp, [&p] {
        if (p.Ended) return;
        // the designer's closing closes every other window, a modal chooser too
        if (p.Designer && !p.Designer->close()) return;
        p.Ended = true;
        // Before the main loop, the designer's closing has ended the chooser's loop and Run enters
        // no other; an exit now would also make every later event loop return at once.
        if (p.MainLoopRunning) QCoreApplication::exit(0);
    });
}

int Run(Program& p) {
    Main(p);
    if (!p.Designer) return 1;
    if (p.Ended) return 0;
    p.MainLoopRunning = true;
    const int code = QApplication::exec();
    p.MainLoopRunning = false;
    return code;
}
