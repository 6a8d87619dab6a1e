#pragma once
#include <QDialog>
#include <array>
#include <cstdint>

class Form2;
class QLabel;
class QLineEdit;
class zrButtons_H;

enum class MarginDialogCommand : int16_t { OK = 0, Cancel = 1, ResetCalibration = 2 };

// The calibration and margin dialog over the preview. In calibration mode the user types the
// measured distances of the calibration mark from the paper's edges, stored per printer less
// the mark's own 10 mm; otherwise the margins of this preview's sheet, which replace the
// centred ones until the preview closes.
class frmAbout2 : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout2(Form2& preview);

    void Form_Load();
    void Text1_Change(int16_t Index);
    void cool_Click(int16_t Index);
    void MarkMeasurement(bool Left);
    void SaveCalibration();

    bool Calibrating() const;
    QLineEdit* Box(int16_t index) const { return Text1_[size_t(index)]; }
    QLabel* Label(int16_t index) const { return Label1_[size_t(index)]; }
    zrButtons_H* Button(int16_t index) const { return cool_[size_t(index)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;

private:
    double Number(int16_t index) const;
    void SetToolTips();

    Form2& preview_;
    std::array<QLineEdit*, 2> Text1_{};
    std::array<QLabel*, 6> Label1_{};
    std::array<zrButtons_H*, 3> cool_{};
    std::array<QWidget*, 6> Line1_{};
    std::array<QLabel*, 2> Picture1_{};
};
