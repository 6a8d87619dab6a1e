#pragma once
#include <QWidget>

class picSection;

// The card surface on screen: paints the card at one pixel per 15 twips and the
// selection aids over it. It sizes itself to the card.
class CardView : public QWidget {
    Q_OBJECT
public:
    CardView(picSection& card, QWidget* parent = nullptr);

    picSection& Card() { return card_; }
    // Follows the card's size; call after the card's Width or Height changed.
    void SyncSize();
    static QPointF ToTwips(const QPointF& pixels);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    picSection& card_;
};
