#pragma once
#include <QDialog>
#include <array>

#include "imaging/window/EffectPanelSession.h"

class QCheckBox;
class QLabel;
class QScrollBar;
class zrButtons_H;

// The echo panel: count, decrease and the two offsets of the echo effect, with preview,
// apply and cancel over the whole working picture. Its values are set once, when it is
// made, and persist from one showing to the next.
class FEcho : public QDialog {
    Q_OBJECT
public:
    explicit FEcho(ImageState& state, QWidget* parent = nullptr);

    EffectPanelSession Session;

    void ShowModal();
    void Form_Activate();
    void cool_Click(int index);
    void PreviewEffect();
    void ApplyEffect();
    void CancelEffect();

    // VScroll1 … VScroll4 and their value labels Label2 … Label5, by row 0 … 3.
    QScrollBar* VScroll(int row) const { return bars_[size_t(row)]; }
    QLabel* ValueLabel(int row) const { return labels_[size_t(row)]; }
    zrButtons_H* cool(int index) const { return cool_[size_t(index)]; }

protected:
    void reject() override;

private:
    std::array<QScrollBar*, 4> bars_{};
    std::array<QLabel*, 4> labels_{};
    std::array<zrButtons_H*, 3> cool_{};
    QCheckBox* check1_ = nullptr;
};
