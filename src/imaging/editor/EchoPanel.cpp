#include "imaging/editor/EchoPanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "controls/ShapedButton.h"
#include "imaging/editor/EffectPreviews.h"
#include "imaging/pipeline/EffectSliders.h"

namespace {

struct EchoRow {
    const char* caption;
    const char* captionName;
    const char* labelName;
    int top, bottom;  // the value at the bar's top end and at its bottom end
    int start;        // set when the panel is made
    bool percent;
    int digits;
};

const EchoRow kRows[4] = {
    {"数      量", "Lab5", "Label2", 50, 1, 5, false, 2},
    {"减      少", "Lab3", "Label3", 49, 1, 10, true, 2},
    {"水平居中", "Lab6", "Label4", 100, -100, 0, false, 3},
    {"垂直居中", "Lab7", "Label5", 100, -100, 0, false, 3},
};

}  // namespace

EchoPanel::EchoPanel(ImageState& state, QWidget* parent)
    : EffectPanel(state, QStringLiteral("FEcho"), QStringLiteral("变形"), parent) {
    setFixedSize(262, 196);
    auto* frame = new QGroupBox(QStringLiteral("设置"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(6, 4, 250, 150);
    for (int i = 0; i < 4; ++i) {
        const EchoRow& r = kRows[i];
        const int x = 8 + i * 60;
        auto* caption = new QLabel(QString::fromUtf8(r.caption), frame);
        caption->setObjectName(QString::fromLatin1(r.captionName));
        caption->setGeometry(x, 18, 56, 16);
        caption->setAlignment(Qt::AlignCenter);
        auto* label = new QLabel(QStringLiteral("00"), frame);
        label->setObjectName(QString::fromLatin1(r.labelName));
        label->setGeometry(x, 36, 56, 16);
        label->setAlignment(Qt::AlignCenter);
        auto* bar = new QScrollBar(Qt::Vertical, frame);
        bar->setObjectName(QStringLiteral("VScroll%1").arg(i + 1));
        // The top end is the largest value: moving up increases it.
        bar->setRange(r.bottom, r.top);
        bar->setInvertedAppearance(true);
        bar->setInvertedControls(true);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(i < 2 ? r.bottom : 0);
        bar->setTracking(false);
        bar->setGeometry(x + 20, 56, 17, 86);
        const bool percent = r.percent;
        const int digits = r.digits;
        connect(bar, &QScrollBar::valueChanged, label, [label, percent, digits](int v) {
            label->setText(PaddedNumber(v, digits) + (percent ? QStringLiteral("%") : QString()));
        });
        bars_[size_t(i)] = bar;
        labels_[size_t(i)] = label;
    }
    // Nothing ticks it; the echo reads it for offsets that grow with each copy.
    offsetsGrowBox_ = new QCheckBox(QStringLiteral("Check1"), this);
    offsetsGrowBox_->setObjectName(QStringLiteral("Check1"));
    offsetsGrowBox_->setGeometry(400, 10, 80, 20);
    MakeButtons({6, 90, 174}, 162, QSize(80, 25), true);
    for (int i = 0; i < 4; ++i) bars_[size_t(i)]->setValue(kRows[i].start);
}

void EchoPanel::Form_Activate() { Session.Activate(); }

void EchoPanel::PreviewEffect() {
    Session.PreviewEffect([this] {
        const EchoRoutine echo = OtherPanelRoutines().Echo;
        if (!echo) return;
        int16_t count = int16_t(bars_[0]->value()), decrease = int16_t(bars_[1]->value());
        int16_t dx = int16_t(bars_[2]->value()), dy = int16_t(bars_[3]->value());
        echo(Session.S.P, count, decrease, dx, dy, offsetsGrowBox_->isChecked());
    });
}
