#pragma once
#include <array>

#include "imaging/editor/EffectPanel.h"

class QCheckBox;
class QLabel;
class QScrollBar;

// The echo panel: count, decrease and the two offsets of the echo effect, with preview,
// apply and cancel over the whole working picture. Its values are set once, when it is
// made, and persist from one showing to the next.
class EchoPanel : public EffectPanel {
    Q_OBJECT
public:
    explicit EchoPanel(ImageState& state, QWidget* parent = nullptr);

    void Form_Activate() override;
    void PreviewEffect() override;

    // VScroll1 … VScroll4 and their value labels Label2 … Label5, by row 0 … 3.
    QScrollBar* VScroll(int row) const { return bars_[size_t(row)]; }
    QLabel* ValueLabel(int row) const { return labels_[size_t(row)]; }

private:
    std::array<QScrollBar*, 4> bars_{};
    std::array<QLabel*, 4> labels_{};
    QCheckBox* offsetsGrowBox_ = nullptr;
};
