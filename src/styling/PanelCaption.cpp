#include "styling/PanelCaption.h"

#include <QLabel>
#include <cmath>

#include "platform/Units.h"

QLabel* MakePanelCaption(QWidget* panel, int index, const QString& text, float top) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->adjustSize();
    label->move(int(std::lround(Units::TwipsToPixels(90))), int(std::lround(Units::TwipsToPixels(top))));
    return label;
}
