#include "imaging/editor/EffectParameterPanel.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>

#include "controls/ProgramButton.h"
#include "controls/ProgramWindow.h"
#include "controls/ShapedButton.h"
#include "imaging/pipeline/EffectPanelTable.h"
#include "imaging/pipeline/EffectSliders.h"
#include "platform/Runtime.h"

namespace {

constexpr int kRowHeight = 24;

QString Key(const char* array, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index); }

QString SwatchCaption(int k) {
    if (k <= 13) return QStringLiteral("线色");
    if (k == 14) return QStringLiteral("边界色");
    if (k == 17) return QStringLiteral("混合颜色");
    return QStringLiteral("边线色");
}

QString SliderCaption(const EffectSliderRun& run, int index, int code) {
    const QString a = QString::fromLatin1(run.array);
    if (a == u"HScroll1") return index == 0 ? QStringLiteral("红") : index == 1 ? QStringLiteral("绿")
                                 : index == 2 ? QStringLiteral("兰") : QString();
    if (a == u"HScroll4") return code >= 20 ? QStringLiteral("振幅") : code >= 12 ? QStringLiteral("距离") : QString();
    if (a == u"HScroll5" || a == u"HScroll9") return QStringLiteral("透明度");
    if (a == u"HScroll6" || a == u"HScroll12") return QStringLiteral("波浪");
    if (a == u"HScroll7" || a == u"HScroll8") return QStringLiteral("距离");
    if (a == u"HScroll10") return QStringLiteral("宽");
    if (a == u"HScroll11") return QStringLiteral("振幅");
    if (a == u"HScroll14") return index == 6 ? QStringLiteral("横向数") : QStringLiteral("纵向数");
    return QString();
}

// The value label beside slider array(index), with its text before the first change.
std::pair<QString, QString> ValueLabelOf(const char* array, int index) {
    const QString a = QString::fromLatin1(array);
    if (a == u"HScroll1") return {QStringLiteral("Label1(%1)").arg(index), QStringLiteral("000%")};
    if (a == u"HScroll4") return {QStringLiteral("Label1(%1)").arg(index + 5), QStringLiteral("00")};
    static const QHash<QString, QString> names = {
        {"HScroll5", "Label11"}, {"HScroll6", "Label13"}, {"HScroll7", "Label15"}, {"HScroll8", "Label16"},
        {"HScroll9", "Label17"}, {"HScroll10", "Label20"}, {"HScroll11", "Label21"}, {"HScroll12", "Label22"},
        {"HScroll14", "Label50"},
    };
    const QString name = names.value(a);
    const bool wide = name == u"Label16" || name == u"Label17";
    return {QStringLiteral("%1(%2)").arg(name).arg(index), wide ? QStringLiteral("000") : QStringLiteral("00")};
}

// The wave frames show distance, amplitude, wave and transparency in that order.
int RowRank(const EffectSlider& s, int code) {
    if (code < 20 || code > 25) return 0;
    const QString a = QString::fromLatin1(s.run->array);
    return a == u"HScroll7" ? 0 : a == u"HScroll4" ? 1 : a == u"HScroll6" ? 2 : 3;
}

}  // namespace

EffectParameterPanel::EffectParameterPanel(ImageState& state, const int16_t& currentEffect, QWidget* parent)
    : EffectPanel(state, QStringLiteral("FColor"), QStringLiteral("颜色"), parent), currentEffect_(currentEffect) {
    move(0, 22);
    setFixedSize(268, 169);
    for (int code = 0; code < EffectCodeCount; ++code) buildFrame(code);
    MakeButtons({4, 86, 168}, 146, QSize(79, 25), false);
}

void EffectParameterPanel::buildFrame(int code) {
    auto* f = new QFrame(this);
    f->setObjectName(QStringLiteral("Frame1(%1)").arg(code));
    f->setFrameShape(QFrame::StyledPanel);
    f->setVisible(false);
    frames_[size_t(code)] = f;
    int y = 6;
    std::vector<EffectSlider> sliders = SlidersOfEffect(code);
    std::stable_sort(sliders.begin(), sliders.end(),
                     [code](const EffectSlider& a, const EffectSlider& b) { return RowRank(a, code) < RowRank(b, code); });
    for (const EffectSlider& s : sliders) addSlider(f, y, *s.run, s.index, code);
    // Reserved codes keep an empty frame.
    const EffectPanelEntry* row = FindEffectPanel(code);
    if (const int k = row ? row->swatch : -1; k >= 0) {
        addSwatch(f, 4, y, SwatchCaption(k), QStringLiteral("Label8(%1)").arg(k), "Label9", k, 0x00C00000);
        y += kRowHeight;
    }
    if (const int k = row ? row->pair : -1; k >= 0) {
        addSwatch(f, 4, y, QStringLiteral("开始色"), QStringLiteral("ColLabel1(%1)").arg(k), "Ficolor", k, 0x00008000);
        addSwatch(f, 92, y, QStringLiteral("结束色"), QStringLiteral("ColLabel2(%1)").arg(k), "SColor", k, 0x0000FFFF);
        auto* swap = MakeProgramButtonPx(f, k, QStringLiteral("交换颜色") + QString(4, QChar(0x3000)),
                                         QStringLiteral("交换开始色与结束色"), QRect(176, y + 8, 62, 25));
        swap->setObjectName(QStringLiteral("commands4(%1)").arg(k));
        connect(swap, &ShapedButton::Click, this, [this](int i) { swapColours_Click(i); });
        y += kRowHeight;
        auto* caption = new QLabel(k == 0 ? QStringLiteral("渐变") : QStringLiteral("倾斜度"), f);
        caption->setObjectName(QStringLiteral("Label18(%1)").arg(k));
        caption->setGeometry(4, y, 44, 17);
        auto* strip = new QLabel(f);
        strip->setObjectName(QStringLiteral("Grad1(%1)").arg(k));
        strip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        strip->setLineWidth(2);
        strip->setGeometry(50, y + 2, 75, 13);
        stripLabels_[size_t(k)] = strip;
        y += kRowHeight;
    }
    if (row && row->check) {
        auto* box = new QCheckBox(QString::fromUtf8(row->checkCaption), f);
        box->setObjectName(QString::fromLatin1(row->check));
        box->setGeometry(46, y, 120, 20);
        checks_.insert(box->objectName(), box);
        y += kRowHeight;
    }
    f->setGeometry(4, 4, 243, std::max(y + 4, 49));
}

void EffectParameterPanel::addSlider(QFrame* f, int& y, const EffectSliderRun& run, int index, int code) {
    const QString key = Key(run.array, index);
    auto* caption = new QLabel(SliderCaption(run, index, code), f);
    caption->setGeometry(4, y, 44, 17);
    auto* bar = new QScrollBar(Qt::Horizontal, f);
    bar->setObjectName(key);
    bar->setRange(run.min, run.max);
    bar->setSingleStep(run.smallChange);
    bar->setPageStep(run.largeChange);
    bar->setValue(run.min);
    // The label follows a drag when the thumb is released, not while it moves.
    bar->setTracking(false);
    bar->setGeometry(50, y, 140, 17);
    const auto [labelName, designText] = ValueLabelOf(run.array, index);
    auto* label = new QLabel(designText, f);
    label->setObjectName(labelName);
    label->setGeometry(196, y, 44, 17);
    const SliderLabel format = run.label;
    connect(bar, &QScrollBar::valueChanged, label, [label, format](int v) { label->setText(SliderLabelText(format, v)); });
    sliders_.insert(key, bar);
    valueLabels_.insert(key, label);
    y += kRowHeight;
}

QLabel* EffectParameterPanel::addSwatch(QFrame* f, int x, int y, const QString& caption, const QString& captionName,
                          const char* array, int k, OleColor colour) {
    const QString key = Key(array, k);
    auto* label = new QLabel(caption, f);
    label->setObjectName(captionName);
    label->setGeometry(x, y, 44, 17);
    auto* swatch = new QLabel(f);
    swatch->setObjectName(key);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch->setGeometry(x + 46, y, 36, 17);
    swatches_.insert(key, swatch);
    SetColour(array, k, colour);
    // A click on the swatch or on its caption opens the colour chooser for the swatch.
    for (QLabel* w : {label, swatch}) {
        w->setCursor(Qt::PointingHandCursor);
        w->installEventFilter(this);
        w->setProperty("swatchArray", QByteArray(array));
        w->setProperty("swatchIndex", k);
    }
    return swatch;
}

bool EffectParameterPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const QVariant array = watched->property("swatchArray");
        if (array.isValid()) {
            const QByteArray name = array.toByteArray();
            ChooseColour(name.constData(), watched->property("swatchIndex").toInt());
            return true;
        }
    }
    return EffectPanel::eventFilter(watched, event);
}

void EffectParameterPanel::SetColour(const char* array, int index, OleColor colour) {
    const QString key = Key(array, index);
    if (QLabel* swatch = swatches_.value(key)) FillBackground(swatch, colour);
    colours_.insert(key, colour);
}

void EffectParameterPanel::Form_Activate() {
    for (QFrame* f : frames_) f->setVisible(false);
    setFixedSize(259, 203);
    Session.Activate();
    if (currentEffect_ >= 0 && currentEffect_ < EffectCodeCount) frames_[size_t(currentEffect_)]->setVisible(true);
    for (const EffectSliderRun& run : EffectSliderRuns)
        for (int k = run.first; k <= run.last; ++k)
            if (QScrollBar* bar = sliders_.value(Key(run.array, k))) bar->setValue(run.value);
    for (QCheckBox* box : checks_) box->setChecked(false);
    for (int k = 0; k < PairCount; ++k) DrawGradientStrip(k);
}

void EffectParameterPanel::PreviewEffect() {
    Session.PreviewEffect([this] {
        if (PanelRoutine run = PreviewOf(currentEffect_)) run(Session.S.P, ControlsOf(*this));
    });
}


void EffectParameterPanel::ChooseColour(const char* array, int k) {
    dialogs_.hwnd = this;
    if (!dialogs_.ShowColor()) return;
    SetColour(array, k, dialogs_.Color);
    const QString a = QString::fromLatin1(array);
    if (a == u"Ficolor" || a == u"SColor") DrawGradientStrip(k);
}

void EffectParameterPanel::swapColours_Click(int k) {
    const OleColor t = Colour("Ficolor", k);
    SetColour("Ficolor", k, Colour("SColor", k));
    SetColour("SColor", k, t);
    DrawGradientStrip(k);
}

QImage EffectParameterPanel::GradientStrip(int w, int h, OleColor s, OleColor e) {
    QImage img(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
    if (w <= 0 || h <= 0) return img;
    float r = float(s % 256);
    float g = float(int32_t(Runtime::RoundHalfEven(double(s & 0xFFFFFF00u) / 256.0)) % 256);
    float b = float((s & 0xFF0000u) / 65536u);
    const int r2 = int(e % 256);
    const int g2 = int(int32_t(Runtime::RoundHalfEven(double(e & 0xFFFFFF00u) / 256.0)) % 256);
    const int b2 = int(Runtime::RoundHalfEven(double(e & 0xFF0000u) / 65536.0));
    const double dr = (r2 - r) / double(w), dg = (g2 - g) / double(w), db = (b2 - b) / double(w);
    auto byte = [](float v) { return std::clamp(int(Runtime::RoundHalfEven(v)), 0, 255); };
    for (int x = 0; x < w; ++x) {
        const QRgb c = qRgb(byte(r), byte(g), byte(b));
        for (int y = 0; y < h; ++y) img.setPixel(x, y, c);
        r = float(r + dr);
        g = float(g + dg);
        b = float(b + db);
    }
    return img;
}

void EffectParameterPanel::DrawGradientStrip(int k) {
    if (k < 0 || k >= PairCount || !stripLabels_[size_t(k)]) return;
    QLabel* strip = stripLabels_[size_t(k)];
    const QRect inner = strip->contentsRect();
    strips_[size_t(k)] = GradientStrip(inner.width(), inner.height(), Colour("Ficolor", k), Colour("SColor", k));
    strip->setPixmap(QPixmap::fromImage(strips_[size_t(k)]));
}

int16_t EffectParameterPanel::Value(const char* array, int index) const {
    const QScrollBar* bar = Slider(array, index);
    return bar ? int16_t(bar->value()) : int16_t(0);
}

OleColor EffectParameterPanel::Colour(const char* array, int index) const { return colours_.value(Key(array, index), 0); }

bool EffectParameterPanel::Checked(const char* name) const {
    const QCheckBox* box = CheckBox(name);
    return box && box->isChecked();
}

QScrollBar* EffectParameterPanel::Slider(const char* array, int index) const { return sliders_.value(Key(array, index)); }
QLabel* EffectParameterPanel::ValueLabel(const char* array, int index) const { return valueLabels_.value(Key(array, index)); }
QCheckBox* EffectParameterPanel::CheckBox(const char* name) const { return checks_.value(QString::fromLatin1(name)); }
