#pragma once
#include <QHash>
#include <QImage>
#include <array>
#include <cstdint>

#include "controls/CommonDialogs.h"
#include "imaging/pipeline/EffectCode.h"
#include "imaging/editor/EffectPanel.h"
#include "imaging/editor/EffectPreviews.h"

class QCheckBox;
class QFrame;
class QLabel;
class QScrollBar;
struct EffectSliderRun;

// The parameter panel of the image window: one frame of sliders, colour swatches, colour
// pairs and check boxes per effect code, and preview, apply and cancel over the working
// picture. It is hidden, not destroyed, after apply or cancel, so its colours persist.
class EffectParameterPanel : public EffectPanel, public PanelValues {
    Q_OBJECT
public:
    // currentEffect: the window's CurrentEffect, set by the menus before each showing.
    EffectParameterPanel(ImageState& state, const int16_t& currentEffect, QWidget* parent = nullptr);

    // Frame, base picture, buttons, slider values and strips.
    void Form_Activate() override;
    void PreviewEffect() override;

    // Colour chooser of swatch array(k); "Ficolor" and "SColor" also redraw strip k.
    void ChooseColour(const char* array, int k);
    // Swaps the colours of pair k and redraws its strip.
    void swapColours_Click(int k);
    void DrawGradientStrip(int k);

    // PanelValues
    int16_t Value(const char* array, int index) const override;
    OleColor Colour(const char* array, int index) const override;
    bool Checked(const char* name) const override;

    QScrollBar* Slider(const char* array, int index) const;
    QLabel* ValueLabel(const char* array, int index) const;
    void SetColour(const char* array, int index, OleColor colour);
    QCheckBox* CheckBox(const char* name) const;
    QFrame* Frame(int code) const { return frames_[size_t(code)]; }
    QImage Strip(int k) const { return strips_[size_t(k)]; }

    static constexpr int PairCount = 12;
    // Start black and end white over w columns: column x moves x/w of the way.
    static QImage GradientStrip(int w, int h, OleColor start, OleColor end);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame(int code);
    void addSlider(QFrame* f, int& y, const EffectSliderRun& run, int index, int code);
    QLabel* addSwatch(QFrame* f, int x, int y, const QString& caption, const QString& captionName,
                      const char* array, int k, OleColor colour);

    CommonDialogs dialogs_;
    const int16_t& currentEffect_;
    std::array<QFrame*, EffectCodeCount> frames_{};
    QHash<QString, QScrollBar*> sliders_;
    QHash<QString, QLabel*> valueLabels_;
    QHash<QString, QLabel*> swatches_;
    QHash<QString, OleColor> colours_;
    QHash<QString, QCheckBox*> checks_;
    std::array<QLabel*, PairCount> stripLabels_{};
    std::array<QImage, PairCount> strips_{};
};
