#include "shell/frmSplash.h"

#include <QPainter>

frmSplash::frmSplash(const QString& appTitle, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), title_(appTitle) {
    setObjectName(QStringLiteral("frmSplash"));
    resize(420, 240);
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x20, 0x3A, 0x5C));
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, title_);
}
