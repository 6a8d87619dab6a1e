#include <QApplication>

#include "platform/Fonts.h"
#include "platform/desktop/QtDesktop.h"
#include "shell/mGlobals.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexmora"));
    InstallQtDesktop();
    Fonts::InstallSubstitutions();
    QApplication::setFont(Fonts::Make(QStringLiteral("宋体"), 9));
    Program program;
    return Run(program);
}
