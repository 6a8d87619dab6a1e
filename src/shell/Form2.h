#pragma once
#include <QDialog>
#include <QImage>

class QLabel;

// The print preview window: for now it shows the designer's two captures of the card,
// the whole card and the card without its text labels and symbol fields.
class Form2 : public QDialog {
    Q_OBJECT
public:
    Form2(const QImage& wholeCard, const QImage& withoutText, QWidget* parent = nullptr);

    QLabel* WholeCard() const { return whole_; }
    QLabel* WithoutText() const { return noText_; }

private:
    QLabel* whole_ = nullptr;
    QLabel* noText_ = nullptr;
};
