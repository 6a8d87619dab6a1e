#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QAbstractButton;
class QRadioButton;
class QToolButton;
class CardSurface;

// The options of the card size dialog.
enum class CardSizePreset : int16_t { Standard = 0, SmallRounded = 1, Custom = 2 };
// The little picture of the chosen card.
enum class PreviewShapeKind : int16_t {
    StandardLandscape = 1, StandardPortrait = 2, SmallLandscape = 3, SmallPortrait = 4, Hidden = 5
};

// "名片规格": the card's size and orientation, in tenths of a millimetre. OK resizes the card
// and stretches its background; the elements stay where they are and no undo step is made.
class CardSizeDialog : public QDialog {
    Q_OBJECT
public:
    // Opening reads the card's size, deselects every element and keeps its background.
    explicit CardSizeDialog(CardSurface& card, QWidget* parent = nullptr);
    ~CardSizeDialog() override;

    // Card edge in twips to tenths of a millimetre (halves to even) and back, zoom included.
    static int16_t TenthsFromTwips(float twips, bool zoomed, float zoomFactor);
    static float TwipsFromTenths(int tenths, bool zoomed, float zoomFactor);
    // "9.00CM X 5.40CM"
    static QString SizeText(int widthTenths, int heightTenths);
    // The number a box's text begins with; an empty box is 0.
    static int BoxValue(const QString& text);

    void EnableSizeBoxes(bool Enabled);
    void ShowPreviewShape(PreviewShapeKind Kind);
    void sizeOption_Click(int Index);
    void orientationButton_Click();
    void CommandButton_Click(int Index);  // 0 OK, 1 Cancel

    bool Landscape = false;
    int16_t hihiyldmpk = 0;
    int16_t hihiyldmpg = 0;

    QLineEdit* SizeBox(int i) const { return sizeBoxes_[size_t(i)]; }
    QRadioButton* SizeOption(int i) const { return sizeOptions_[size_t(i)]; }
    QLabel* SizeLabel() const { return sizeText_; }  // Label4(1)
    CardSizePreset SelectedPreset() const;
    PreviewShapeKind PreviewKind() const { return previewKind_; }
    QSize PreviewSizeTwips() const { return previewSize_; }
    bool PreviewVisible() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Select(CardSizePreset preset);
    void UpdateSizeText();

    CardSurface& card_;
    // While the dialog opens, the preset it finds is chosen by calling sizeOption_Click, not
    // through a signal, so only this flag keeps that choice from moving the focus.
    bool loading_ = true;
    std::array<QRadioButton*, 3> sizeOptions_{};
    std::array<QLineEdit*, 2> sizeBoxes_{};
    QWidget* previewShape_ = nullptr;
    QLabel* previewCaption_ = nullptr;
    QLabel* sizeText_ = nullptr;
    QToolButton* orientationButton_ = nullptr;
    std::array<QAbstractButton*, 2> commandButtons_{};
    PreviewShapeKind previewKind_ = PreviewShapeKind::StandardLandscape;
    QSize previewSize_{615, 345};
    bool previewRounded_ = false;
};
