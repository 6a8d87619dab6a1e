#include "controls/ProgramWindow.h"

#include <QPalette>
#include <QWidget>

void FillBackground(QWidget* w, OleColor colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Ole::ToQColor(colour));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
