#pragma once
#include <QObject>
#include <QString>

class ColorPanels;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QWidget;
class CardSurface;

// The text panel Picture10(0): caption, font, size, auto size and transparent background of
// label-based elements. Its colour group lives in ColorPanels; its buttons are commands.
class TextPanel : public QObject {
    Q_OBJECT
public:
    TextPanel(CardSurface& card, ColorPanels& colors, QWidget* panel, QObject* parent = nullptr);

    CardSurface& Card;
    ColorPanels& Colors;

    QPlainTextEdit* captionBox = nullptr;
    QComboBox* fontList = nullptr;  // combo1(1), the font list
    QCheckBox* chineseOnlyBox = nullptr;  // "仅中文字体"
    QComboBox* cboFontSize = nullptr;
    QCheckBox* autoSizeBox = nullptr;  // "自动大小"
    QCheckBox* transparentBox = nullptr;  // "背景透明"

    // Fills the panel from the single selected label-based element. Nothing is written back
    // into the element: selecting never changes it, records an undo step or marks the card.
    void GetTextFormat();

    // The boxes' texts, and writing them as a program step: the box's change handling runs
    // when the text shown actually changes.
    QString CaptionText() const;
    void SetCaptionText(const QString& text);
    QString FontSizeText() const;
    void SetFontSizeText(const QString& text);

    // The font list: every installed family, or only those that can show Simplified Chinese.
    void FillFontList(bool chineseOnly);
    bool AutoSizeTicked() const;

    // Handlers.
    void captionBox_Change();
    void cboFontSize_Change();
    // A choice from the list, or a size applied as its own step unless stepTaken says the
    // typing it belongs to recorded the step already. True when the card changed: the size
    // the selection has already is no change.
    bool cboFontSize_Click(bool stepTaken = false);
    // A keystroke in the size box: the first of a typing that changes the size records the
    // one undo step.
    void cboFontSize_Typed();
    // The end of an edit of the box (Enter, the focus leaving it) or a choice from the list ends a typing.
    void EndSizeTyping();
    void fontList_Click();
    void chineseOnlyBox_Click();
    void autoSizeBox_Click();
    void transparentBox_Click();

private:
    void Build(QWidget* panel);
    void SetText1Silently(const QString& text);
    void SetFontSizeSilently(const QString& text);
    bool sizeTyping_ = false;  // keystrokes in the size box since its edit last ended
    bool typingStepTaken_ = false;  // ... and one of them changed the size, recording the step
    QString typedSize_;        // the box's text after the last keystroke
};
