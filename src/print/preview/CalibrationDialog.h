#pragma once
#include <QDialog>
#include <array>
#include <cstdint>

class PrintPreviewWindow;
class QLabel;
class QLineEdit;
class ShapedButton;

enum class MarginDialogCommand : int16_t { OK = 0, Cancel = 1, ResetCalibration = 2 };

// The calibration and margin dialog over the preview. In calibration mode the user types the
// measured distances of the calibration mark from the paper's edges, stored per printer less
// the mark's own 10 mm; otherwise the margins of this preview's sheet, which replace the
// centred ones until the preview closes.
class CalibrationDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalibrationDialog(PrintPreviewWindow& preview);

    void Form_Load();
    void offsetBox_Change(int16_t Index);
    void CommandButton_Click(int16_t Index);
    void MarkMeasurement(bool Left);
    void SaveCalibration();

    bool Calibrating() const;
    QLineEdit* Box(int16_t index) const { return offsetBoxes_[size_t(index)]; }
    QLabel* Label(int16_t index) const { return labels_[size_t(index)]; }
    ShapedButton* Button(int16_t index) const { return commandButtons_[size_t(index)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;

private:
    double Number(int16_t index) const;
    // Whether a measured value for box `index` keeps the sheet on the paper's printable area,
    // and the largest value that does.
    bool KeepsSheetPrintable(int16_t index, double measurement) const;
    double MostPrintable(int16_t index) const;
    void SetToolTips();

    PrintPreviewWindow& preview_;
    std::array<QLineEdit*, 2> offsetBoxes_{};
    std::array<QLabel*, 6> labels_{};
    std::array<ShapedButton*, 3> commandButtons_{};
    std::array<QWidget*, 6> guideLines_{};
    std::array<QLabel*, 2> illustrations_{};
};
