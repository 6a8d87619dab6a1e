#pragma once
#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

class GradientPainter;
class ColorPanels;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QScrollBar;
class QWidget;
class CardSurface;

enum class BackgroundMode : int16_t { Solid = 0, TwoColor = 1, Preset = 2, Multicolor = 3 };
enum class DotPatternMode : int16_t { RandomDotSize = 1, RandomColors = 2, RandomImageSize = 3, Mixed = 4 };

// The 32 preset gradients: names and "startXend" rows of decimal colours.
struct PresetGradient {
    const char* Name;
    const char* Row;
};
const std::array<PresetGradient, 32>& PresetGradients();
// A row's start and end colour.
std::pair<int32_t, int32_t> PresetColors(int16_t row);

// The dot generator's inputs and the seeds it drew.
struct DotSettings {
    int16_t Strength = 150;  // dotStrengthSlider
    int16_t CellSize = 4;    // dotCellSlider
    int16_t Style = 2;       // 1 round dots on white, 2 filled squares
    int16_t Exponent = 1;
};
struct DotSeed {
    int16_t X = 0, Y = 0, Channel = 1;  // 1 red, 2 green, 3 blue
};
struct DotResult {
    QImage Picture;
    std::array<DotSeed, 15> Seeds{};  // 1 .. Count
    int16_t Count = 0;
    int16_t Unit = 0;
};
// Applies a pattern mode's random slider values, then draws seeds and paints a canvas of
// the given pixel size; the draws come from the program's generator.
DotResult GenerateDots(QSize canvas, DotPatternMode mode, DotSettings& settings);

// The background panel Picture10(3): colour modes, gradient angle, presets and the
// multicolour dot generator.
class BackgroundPanel : public QObject {
    Q_OBJECT
public:
    BackgroundPanel(CardSurface& card, ColorPanels& colors, QWidget* panel, QObject* parent = nullptr);
    ~BackgroundPanel() override;

    CardSurface& Card;
    ColorPanels& Colors;

    std::array<QRadioButton*, 4> modeOptions{};
    QGroupBox* angleGroup = nullptr;      // the angle group
    QScrollBar* angleSlider = nullptr;     // gradient angle 0 .. 359
    QLabel* angleTitle = nullptr;        // "渐变角度"
    QLabel* angleValue = nullptr;        // the angle value
    std::array<QLabel*, 8> AngleLabels{};  // Label4(55) .. Label4(62)
    std::array<QWidget*, 4> angleMarks{};
    QListWidget* presetList = nullptr;
    QLabel* presetTitle = nullptr;
    QScrollBar* dotStrengthSlider = nullptr;  // dot strength 10 .. 500
    QScrollBar* dotCellSlider = nullptr;  // cell size 1 .. 20
    QLabel* dotStrengthLabel = nullptr;
    QLabel* dotCellLabel = nullptr;
    QCheckBox* embossBox = nullptr;
    QLabel* dotsButton = nullptr;
    std::array<QWidget*, 4> DotCommands{};  // cool(66) .. cool(69), set by the designer

    DotSettings Dots;
    DotResult LastDots;
    std::unique_ptr<GradientPainter> gradient;

    BackgroundMode Mode() const;
    // The swatches show the card's colour and the gradient's two colours. Nothing is written
    // back into the card.
    void GetBackgroundFormat();
    void modeOption_Click();
    void RepaintGradient();
    void DrawGradient();
    void EnableGradientAngle(bool enabled);
    void presetList_Click();
    void SetPresetGradient(int16_t index);
    void AngleLabel_Press(int index);  // 55 .. 62
    void ClearBackground();
    void GenerateDotBackground(DotPatternMode mode);
    void EnableDotControls(bool enabled);
    // A picture file as the background, tiled or stretched as the user answers.
    void BackgroundFromFile();
    // The address of the web search for background material.
    static QUrl SearchWebBackgroundsUrl();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build(QWidget* panel);
    void EnsurePainter();
    // The controls each mode shows, hides, enables and disables.
    void ShowModeControls(BackgroundMode m);
};
