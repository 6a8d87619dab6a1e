#include "shell/DialogButton.h"

#include <QPushButton>
#include <cmath>

#include "platform/Units.h"

QAbstractButton* MakeDialogButton(QWidget* parent, const QString& objectName, const QString& caption,
                                  const QString& toolTip, const QRect& twips) {
    auto* b = new QPushButton(caption.trimmed(), parent);
    b->setObjectName(objectName);
    b->setToolTip(toolTip);
    const auto px = [](int tw) { return int(std::lround(tw / Units::TwipsPerPixel)); };
    b->setGeometry(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
    return b;
}
