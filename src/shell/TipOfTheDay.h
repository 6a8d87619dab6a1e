#pragma once
#include <QDialog>
#include <QStringList>

class QLabel;
class QAbstractButton;
class HoverHelp;
struct DesignerState;

// Tip of the day: steps through the lines of TIPOFDAY.TXT and remembers where it was.
class TipOfTheDay : public QDialog {
    Q_OBJECT
public:
    TipOfTheDay(const QString& settingsAppName, DesignerState* state = nullptr, QWidget* parent = nullptr);

    void Form_Load();
    bool LoadTips(const QString& fileName);
    void StepTip(int direction);  // 1 next, 2 previous
    void DisplayCurrentTip();
    void CommandButton_Click(int index);

    // The most lines read: positions 1 to 32767 fit the 16-bit position.
    static constexpr int16_t MaxTips = 32767;
    // A tip longer than the window could ever show keeps its start.
    static constexpr int MaxTipBytes = 2048;

    QStringList TipList;
    int16_t TipCount = 0;
    int16_t CurrentTip = 0;

    QLabel* TipText() const { return tipText_; }
    QAbstractButton* Button(int i) const { return buttons_[i]; }
    static QString MissingFileText();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString app_;
    QLabel* tipText_ = nullptr;
    QAbstractButton* buttons_[3] = {};
    HoverHelp* hover_ = nullptr;
};
