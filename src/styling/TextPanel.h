#pragma once
#include <QObject>
#include <QString>

class ColorPanels;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QWidget;
class picSection;

// The text panel Picture10(0): caption, font, size, auto size and transparent background of
// label-based elements. Its colour group lives in ColorPanels; its buttons are commands.
class TextPanel : public QObject {
    Q_OBJECT
public:
    TextPanel(picSection& card, ColorPanels& colors, QWidget* panel, QObject* parent = nullptr);

    picSection& Card;
    ColorPanels& Colors;

    QPlainTextEdit* Text1 = nullptr;
    QComboBox* combo1 = nullptr;  // combo1(1), the font list
    QCheckBox* Check1 = nullptr;  // "仅中文字体"
    QComboBox* cboFontSize = nullptr;
    QCheckBox* Check2 = nullptr;  // "自动大小"
    QCheckBox* Check3 = nullptr;  // "背景透明"

    // Fills the panel from the single selected label-based element. Nothing is written back
    // into the element: selecting never changes it, records an undo step or marks the card.
    void GetTextFormat();

    // The boxes' texts, and writing them as a program step: the box's change handling runs
    // when the text shown actually changes.
    QString Text1Text() const;
    void SetText1(const QString& text);
    QString FontSizeText() const;
    void SetFontSizeText(const QString& text);

    // The font list: every installed family, or only those that can show Simplified Chinese.
    void FillFontList(bool chineseOnly);
    bool AutoSizeTicked() const;

    // Handlers.
    void Text1_Change();
    void cboFontSize_Change();
    void cboFontSize_Click();
    void combo1_Click();
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();

private:
    void Build(QWidget* panel);
    void SetText1Silently(const QString& text);
    void SetFontSizeSilently(const QString& text);
    bool filling_ = false;  // the panel is being filled by code: the boxes' handlers stay quiet
};
