#pragma once
#include <QWidget>

// The vertical separator between button groups of the toolbar and the parts box: a white
// line with a blue 2-pixel line over it, 20 twips short of either end.
class ToolbarSeparator : public QWidget {
    Q_OBJECT
public:
    explicit ToolbarSeparator(QWidget* parent = nullptr);

    // A line shape of the control, in twips from its top-left corner.
    struct Line {
        float X1 = 30, Y1 = 20, X2 = 30, Y2 = 20;
        int BorderWidth = 1;
        uint32_t BorderColor = 0;
    };
    Line LineV_LFT() const { return fitted(left_); }
    Line LineV_RGT() const { return fitted(right_); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // each line spans the control's height less 20 twips at either end
    Line fitted(Line l) const;
    Line left_{30, 20, 30, 20, 1, 0x80000005};
    Line right_{30, 20, 30, 20, 2, 0xDF996F};
};
