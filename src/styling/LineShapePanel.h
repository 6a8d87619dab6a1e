#pragma once
#include <QObject>
#include <array>

class ColorPanels;
class QComboBox;
class QWidget;
class CardSurface;

// The line and shape panel Picture10(1): shape kind, line style, line width, fill pattern
// and inside transparency of lines and shapes. Its colour group lives in ColorPanels.
class LineShapePanel : public QObject {
    Q_OBJECT
public:
    LineShapePanel(CardSurface& card, ColorPanels& colors, QWidget* panel, QObject* parent = nullptr);

    CardSurface& Card;
    ColorPanels& Colors;
    // 0 shape kind, 1 line style, 2 line width, 3 fill pattern.
    std::array<QComboBox*, 4> choiceLists{};

    // The border and fill swatches take the colours the single selected line or shape is
    // painted with; a transparent inside leaves the fill swatch. Nothing is written back.
    void GetLineShapeFormat();

    // Handlers; p is the position of the chosen entry.
    void choiceList_Click(int index, int p);
    void SetShapeKind(int16_t kind);
    void transparentInsideBox_Click();
    void SetShapeBackStyle(int16_t backStyle);

private:
    void Build(QWidget* panel);
};
