#include "shell/CommandButton.h"

#include <QToolButton>
#include <cmath>

#include "platform/Fonts.h"
#include "platform/OleColor.h"
#include "platform/Units.h"
#include "shell/CommandIcons.h"

namespace {

int Px(float twips) { return int(std::lround(twips / Units::TwipsPerPixel)); }
QString Css(OleColor c) { return Ole::ToQColor(c).name(); }

// The common look of the designer's buttons: a gradient from the gradient colour at the top
// to the back colour, and the hover colour under the pointer.
QString StyleFor(int index) {
    const bool decoration = index == 15 || index == 16 || index == 18 || index == 19 || index == 54;
    const OleColor hover = index == 17 ? 0x00FF8080 : decoration ? 0x00F5BD98 : 0x0080C0FF;
    return QStringLiteral(
               "QToolButton { border: none; padding: 0px;"
               " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }"
               "QToolButton:hover { background: %3; border: 1px solid %4; }"
               "QToolButton:pressed { background: %4; }")
        .arg(Css(0x00F5BD98), Css(0x00FAF0E4), Css(hover), Css(0x00C08040));
}

}  // namespace

QAbstractButton* MakeCommandButton(const CommandRow& row, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("cool(%1)").arg(row.Index));
    b->setGeometry(Px(row.Left), Px(row.Top), Px(row.Width), Px(row.Height));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFont(Fonts::Make(QStringLiteral("宋体"), 9));
    b->setStyleSheet(StyleFor(row.Index));
    b->setText(row.CaptionText());
    b->setToolTip(row.ToolTipText());
    b->setAccessibleName(row.CaptionText().trimmed().isEmpty() ? row.ToolTipText() : row.CaptionText().trimmed());
    const QIcon icon = CommandIcon(DesignCommand(row.Index));
    if (!icon.isNull()) {
        b->setIcon(icon);
        b->setIconSize(QSize(CommandIconSize, CommandIconSize));
    }
    b->setToolButtonStyle(row.CaptionText().isEmpty() ? Qt::ToolButtonIconOnly
                          : icon.isNull()              ? Qt::ToolButtonTextOnly
                                                       : Qt::ToolButtonTextBesideIcon);
    b->setEnabled(row.Starts != CommandStart::Disabled);
    // The dot buttons stay hidden until the background panel's mode shows them.
    if (row.Starts == CommandStart::Hidden) b->setVisible(false);
    return b;
}
