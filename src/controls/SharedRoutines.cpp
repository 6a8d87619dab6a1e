#include "controls/SharedRoutines.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cmath>

#include "platform/Desktop.h"
#include "platform/Runtime.h"

namespace SharedRoutines {

QImage CopyWindowToPicture(QWidget* hWnd, bool /*Client*/, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    if (!hWnd || Width <= 0 || Height <= 0) return {};
    QImage picture(Width, Height, QImage::Format_RGB32);
    if (picture.isNull()) return {};
    picture.fill(Qt::black);
    hWnd->render(&picture, QPoint(0, 0), QRegion(Left, Top, Width, Height));
    return picture;
}

QImage GrabScreenRect(int X1, int Y1, int X2, int Y2) {
    const int w = int16_t(X2 - X1), h = int16_t(Y2 - Y1);
    if (w <= 0 || h <= 0) return {};
    return Desktop::Current().GrabScreen(QRect(X1, Y1, w, h));
}

void CopyScreenRectToClipboard(int X1, int Y1, int X2, int Y2) {
    const QImage picture = GrabScreenRect(X1, Y1, X2, Y2);
    if (!picture.isNull()) Desktop::Current().SetClipboardImage(picture);
}

int16_t FilterKeyAscii(int16_t KeyAscii, const QString& Allowed, bool AllowBackspace) {
    QString set = Allowed.toUpper();
    if (AllowBackspace) set += QChar(8);
    const QChar key{char16_t(uint16_t(KeyAscii))};
    if (KeyAscii != 0 && set.contains(key.toUpper(), Qt::CaseInsensitive)) return KeyAscii;
    return 0;
}

void StepNumberBox(int16_t KeyCode, QLineEdit* Box, float Max, float Min) {
    if (!Box) return;
    const double value = Runtime::Val(Box->text());
    if (KeyCode == 38 && value < double(Max)) Box->setText(Runtime::NumberText(value + 1));
    else if (KeyCode == 40 && value > double(Min)) Box->setText(Runtime::NumberText(value - 1));
}

namespace {
void SetBackColor(QLineEdit* Box, OleColor color) {
    QPalette palette = Box->palette();
    palette.setColor(QPalette::Base, Ole::ToQColor(color));
    Box->setPalette(palette);
}

QRgb ToRgb(OleColor c) {
    const OleColor r = Ole::ResolveColor(c);
    return qRgb(Ole::Red(r), Ole::Green(r), Ole::Blue(r));
}
}  // namespace

void MarkBoxFocused(QLineEdit* Box, OleColor& Color) {
    if (!Box) return;
    SetBackColor(Box, FocusedBoxColor);
    Color = FocusedBoxColor;
}

void MarkBoxUnfocused(QLineEdit* Box, int16_t First, int16_t Last) {
    if (Box && First <= Last) SetBackColor(Box, 0xFFFFFF);
}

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

void DrawAngleArrow(QImage& Box, float Angle) {
    if (Box.isNull()) return;
    const double w = Box.width(), h = Box.height();
    const int r = int(Runtime::Int(std::min(w, h) / 3.14159265358979));
    const QPoint c(int(Runtime::RoundHalfEven(w / 2)), int(Runtime::RoundHalfEven(h / 2)));
    QPoint points[4] = {c, QPoint(c.x() - r, c.y() - r), QPoint(c.x() + r, c.y()), QPoint(c.x() - r, c.y() + r)};
    RotatePoints(c, points, Angle);
    QPainter p(&Box);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(points, 4);
}

void RotatePoints(QPoint Centre, std::span<QPoint> Points, float Angle) {
    const float a = float(double(Angle) * 0.017453292519943278);
    const double sinA = std::sin(double(a)), cosA = std::cos(double(a));
    for (QPoint& pt : Points) {
        const float dx = float(pt.x() - Centre.x());
        const float dy = float(pt.y() - Centre.y());
        const auto x = Runtime::CLng(dy * sinA + dx * cosA + Centre.x());
        const auto y = Runtime::CLng(Centre.y() - (dx * sinA - dy * cosA));
        if (x && y) pt = QPoint(*x, *y);
    }
}

}  // namespace SharedRoutines
