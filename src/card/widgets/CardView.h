#pragma once
#include <QEvent>
#include <QWidget>

#include "card/CardTypes.h"

class CardSurface;

// The card surface on screen: paints the card at one pixel per 15 twips and the
// selection aids over it, and routes the mouse the way the card's handlers expect: labels,
// symbol fields, pictures and colour blocks get their own events (the frontmost under
// the pointer, held until every button is up); everything else goes to the card.
class CardView : public QWidget {
    Q_OBJECT
public:
    CardView(CardSurface& card, QWidget* parent = nullptr);

    CardSurface& Card() { return card_; }
    // Follows the card's size; call after the card's Width or Height changed.
    void SyncSize();
    static QPointF ToTwips(const QPointF& pixels);
    static int16_t ButtonCode(Qt::MouseButtons buttons);
    static int16_t ShiftCode(Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // Where an event goes: an element of its own, or the card (a null reference).
    ElementRef TargetAt(const QPointF& twips) const;
    void BeginCapture(const QPointF& twips);
    // A move or a release, to the card's handler or to the element's, in the element's coordinates.
    void Deliver(QEvent::Type type, ElementRef target, const QPointF& twips, int16_t button, int16_t shift);

    CardSurface& card_;
    bool captured_ = false;
    ElementRef captureTarget_;
    bool dropRelease_ = false;  // the context menu took the release of a right press
};
