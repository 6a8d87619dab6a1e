#pragma once
#include <QDialog>
#include <QImage>
#include <QStringList>

#include "card/DesignerState.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QListWidget;
class CardSurface;

// The gallery of sample cards (landscape and portrait) and, in background mode, of the
// background pictures whose chosen one becomes the card's background.
class SampleGallery : public QDialog {
    Q_OBJECT
public:
    SampleGallery(DesignerState& state, CardSurface& card, QWidget* parent = nullptr);

    static QStringList PicturePatterns();
    void Form_Load();
    void categoryList_Click();
    void sampleList_Click();
    void CommandButton_Click(int index);

    QString Folder() const;
    QComboBox* CategoryList() const { return categoryList_; }
    QListWidget* Files() const { return files_; }
    QAbstractButton* Button(int i) const { return buttons_[i]; }
    const QImage& Chosen() const { return chosen_; }

protected:
    void done(int r) override;

private:
    DesignerState& S;
    CardSurface& card_;
    QComboBox* categoryList_ = nullptr;
    QListWidget* files_ = nullptr;
    QLabel* preview_ = nullptr;
    QAbstractButton* buttons_[2] = {};
    QImage chosen_;
};
