#include "controls/PercentBar.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "platform/Runtime.h"

namespace {
QRgb ToRgb(OleColor c) {
    const OleColor r = Ole::ResolveColor(c);
    return qRgb(Ole::Red(r), Ole::Green(r), Ole::Blue(r));
}
}  // namespace

namespace PercentBar {

QString PercentText(double Percent) {
    const double rounded = Runtime::RoundHalfAway(Percent);
    return (rounded == 0 ? QString() : QString::number(qint64(rounded))) + QLatin1Char('%');
}

void DrawPercentBar(QImage& Box, OleColor BackColor, OleColor ForeColor, double Percent, const QFont& font) {
    if (Box.isNull()) return;
    if (Box.format() != QImage::Format_RGB32) Box = Box.convertToFormat(QImage::Format_RGB32);
    const QRgb fore = ToRgb(ForeColor);
    Box.fill(ToRgb(BackColor));
    const QString text = PercentText(Percent);
    {
        QPainter p(&Box);
        QFont f = font;
        // two colours only, so that the not-xor bar turns every text pixel white
        f.setStyleStrategy(QFont::NoAntialias);
        p.setFont(f);
        p.setPen(QColor(fore));
        const QFontMetrics fm(f, &Box);
        const int x = int(Runtime::RoundHalfEven(Box.width() / 2.0 - fm.horizontalAdvance(text) / 2.0));
        const int y = int(Runtime::RoundHalfEven((Box.height() - fm.height()) / 2.0));
        p.drawText(x, y + fm.ascent(), text);
    }
    const double clamped = std::clamp(Percent, 0.0, 100.0);
    const int barWidth = int(Runtime::RoundHalfEven(clamped * Box.width() / 100.0));
    for (int y = 0; y < Box.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(Box.scanLine(y));
        for (int x = 0; x < barWidth; ++x) line[x] = 0xFF000000u | (~(line[x] ^ fore) & 0x00FFFFFFu);
    }
}

void DrawPercentBar(QLabel* Box, double Percent) {
    if (!Box || Box->width() <= 0 || Box->height() <= 0) return;
    QImage picture(Box->size(), QImage::Format_RGB32);
    const QPalette& pal = Box->palette();
    DrawPercentBar(picture, Ole::FromQColor(pal.color(QPalette::Window)), Ole::FromQColor(pal.color(QPalette::WindowText)),
                   Percent, Box->font());
    Box->setPixmap(QPixmap::fromImage(picture));
    Box->repaint();
}

}  // namespace PercentBar
