#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

#include "document/CardDocument.h"
#include "platform/AppFolder.h"
#include "platform/Fonts.h"
#include "platform/SessionBus.h"
#include "platform/StartupWorker.h"
#include "platform/UserFolder.h"
#include "platform/desktop/QtChinese.h"
#include "platform/desktop/QtDesktop.h"
#include "shell/DesignerWindow.h"
#include "shell/Startup.h"

// vexmora [FILE.jvk]: a card given on the command line (from the file manager) opens in place of
// the template chooser. vexmora --version: the version, without a display, as the update's install
// script asks a newly installed program.
int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Vexmora %d.%d.%d\n", VEXMORA_VERSION_MAJOR, VEXMORA_VERSION_MINOR, VEXMORA_VERSION_PATCH);
        return 0;
    }
    Fonts::StartReadingSystemFonts();
    SessionBus::StartConnecting();
    QApplication app(argc, argv);
    // the work on the start-up threads ends before the application object goes, however early
    // the program ends
    struct WaitForStartupThreads {
        ~WaitForStartupThreads() {
            StartupWorker::WaitUntilIdle();
            SessionBus::WaitUntilConnected();
        }
    } waitForStartupThreads;
    Fonts::StartReadingFontList();
    QApplication::setApplicationName(QStringLiteral("Vexmora"));
    QApplication::setDesktopFileName(QStringLiteral("vexmora"));
    InstallQtChinese();
    InstallQtDesktop();
    InstallStyle();
    Fonts::InstallSubstitutions();
    QApplication::setFont(Fonts::Make(QStringLiteral("宋体"), 9));
    Program program;
    // reading the icon files loads Qt's icon and image plugins: not before the designer shows
    program.AfterDesignerShown = [] { QApplication::setWindowIcon(ProgramIcon()); };
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) {
        const QString card = QFileInfo(args.at(1)).absoluteFilePath();
        program.ShowTemplateChooser = [card](Program& p) { p.Designer->Document->OpenCardFileAt(card); };
    }
    // A first day's copy of the shipped templates waits for the designer's frame: only the
    // chooser, shown after it, reads them.
    program.ShowTemplateChooser = [show = program.ShowTemplateChooser](Program& p) {
        UserFolder::SeedCardsAtStart(AppFolder::File(QStringLiteral("mycard")));
        show(p);
    };
    return Run(program);
}
