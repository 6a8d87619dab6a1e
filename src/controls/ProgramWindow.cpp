#include "controls/ProgramWindow.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "platform/Units.h"

void FillBackground(QWidget* w, OleColor colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Ole::ToQColor(colour));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QLabel* MakeProgramLabel(QWidget* parent, int index, const QString& text, int leftTwips, int topTwips) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("Label1(%1)").arg(index));
    l->move(Units::WholePixels(leftTwips), Units::WholePixels(topTwips));
    l->adjustSize();
    return l;
}
