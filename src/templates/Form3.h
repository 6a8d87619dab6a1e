#pragma once
#include <QDialog>
#include <QImage>
#include <QStringList>

#include "card/DesignerState.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QListWidget;
class picSection;

// The gallery of sample cards (landscape and portrait) and, in background mode, of the
// background pictures whose chosen one becomes the card's background.
class Form3 : public QDialog {
    Q_OBJECT
public:
    Form3(DesignerState& state, picSection& card, QWidget* parent = nullptr);

    static QStringList PicturePatterns();
    void Form_Load();
    void Combo1_Click();
    void List_Click();
    void cool_Click(int index);

    QString Folder() const;
    QComboBox* Combo1() const { return combo1_; }
    QListWidget* Files() const { return files_; }
    QAbstractButton* Button(int i) const { return buttons_[i]; }
    const QImage& Chosen() const { return chosen_; }

protected:
    void done(int r) override;

private:
    DesignerState& S;
    picSection& card_;
    QComboBox* combo1_ = nullptr;
    QListWidget* files_ = nullptr;
    QLabel* preview_ = nullptr;
    QAbstractButton* buttons_[2] = {};
    QImage chosen_;
};
