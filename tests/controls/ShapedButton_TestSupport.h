#pragma once
#include <QSize>
#include <QString>

#include "controls/ShapedButton_Layout.h"

// A measurer that gives a fixed size and remembers what it was asked.
class FixedTextMeasurer : public ShapedButton_TextMeasurer {
public:
    explicit FixedTextMeasurer(QSize size) : size(size) {}
    QSize Measure(const QString& text, const QFont&, int maxWidth, int maxHeight) const override {
        lastText = text;
        lastMaxWidth = maxWidth;
        lastMaxHeight = maxHeight;
        return size;
    }
    QSize size;
    mutable QString lastText;
    mutable int lastMaxWidth = 0, lastMaxHeight = 0;
};

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

#include "controls/ShapedButton.h"

// Qt events sent straight to a widget, as the window system would deliver them.
inline void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::MouseButtons held = {}) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
inline void SendClick(QWidget* w, Qt::MouseButton button, QPoint at) {
    SendMouse(w, QEvent::MouseButtonPress, button, at, button);
    SendMouse(w, QEvent::MouseButtonRelease, button, at, {});
}
inline void SendKey(QWidget* w, QEvent::Type type, int key, const QString& text = QString()) {
    QKeyEvent e(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &e);
}

// Every event of a button, in order, as short texts ("Click", "KeyDown 32" ...).
struct EventLog {
    QStringList events;
    explicit EventLog(ShapedButton& b) {
        QObject::connect(&b, &ShapedButton::MouseDown, [this](int, int bt, int, float, float) { events << QStringLiteral("MouseDown %1").arg(bt); });
        QObject::connect(&b, &ShapedButton::MouseUp, [this](int, int bt, int, float, float) { events << QStringLiteral("MouseUp %1").arg(bt); });
        QObject::connect(&b, &ShapedButton::KeyDown, [this](int, int k, int) { events << QStringLiteral("KeyDown %1").arg(k); });
        QObject::connect(&b, &ShapedButton::KeyPress, [this](int, int k) { events << QStringLiteral("KeyPress %1").arg(k); });
        QObject::connect(&b, &ShapedButton::KeyUp, [this](int, int k, int) { events << QStringLiteral("KeyUp %1").arg(k); });
        QObject::connect(&b, &ShapedButton::MouseOnButton, [this](int, bool on) { events << QStringLiteral("MouseOnButton %1").arg(on); });
        QObject::connect(&b, &ShapedButton::Click, [this](int i) { events << QStringLiteral("Click %1").arg(i); });
        QObject::connect(&b, &ShapedButton::DoubleClick, [this](int, int bt) { events << QStringLiteral("DoubleClick %1").arg(bt); });
    }
};
