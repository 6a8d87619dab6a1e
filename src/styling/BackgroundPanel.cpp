#include "styling/BackgroundPanel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "card/CardHooks.h"
#include "card/CardSurface.h"
#include "picture/GradientPainter.h"
#include "platform/AppFolder.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "platform/Runtime.h"
#include "styling/CardEdit.h"
#include "styling/ColorControls.h"
#include "styling/ColorPanels.h"
#include "styling/PanelLayout.h"
#include "styling/PictureFiles.h"

namespace {

const std::array<PresetGradient, 32> kPresets = {{
    {"宝石蓝", "16777215X15613184"}, {"绿色奥运", "637831X974069"}, {"粉色回忆", "16777215X8388863"},
    {"血色浪漫", "255X16777215"}, {"紫砂壶", "16777215X2883629"}, {"柔情似水", "8168959X16777215 "},
    {"夏威夷风情", "16777215X6012845"}, {"红日西斜", "16777215X6553788"}, {"金乌坠地", "16777215X940764"},
    {"暮霭沉沉", "16777215X12000635"}, {"雨后初晴", "16758392X16246770"}, {"极目远眺", "14404276X7699148"},
    {"漫漫黄沙", "6338553X6824892"}, {"碧海青天", "14798879X13462528"}, {"心如止水", "16763815X16744884"},
    {"熊熊火焰", "50175X21247"}, {"薄雾浓云", "14000539X15193030"}, {"茵茵绿原", "12509906X3639883"},
    {"孔雀开屏", "13813262X16347152"}, {"麦浪滚滚", "14082301X9227002"}, {"羊皮纸", "13823740X10667731"},
    {"红木", "9087701X2247573"}, {"彩虹出岫", "3387229X519656"}, {"彩虹出岫Ⅱ", "194815X5491820"},
    {"金色年华", "10345190X6536403"}, {"金色年华Ⅱ", "8505574X3767192"}, {"铜黄色", "41202X26524"},
    {"络色", "15856113X10000536"}, {"络色Ⅱ", "7171437X15461355"}, {"银波荡漾", "15856113X11576736"},
    {"梦幻色彩", "6750207X16580456"}, {"金属质感", "16579836X6052956"},
}};

// Compass places of the angle labels 55 .. 62 around the group's centre, in twips from it.
struct AnglePlace { const char* caption; float dx, dy; };
const AnglePlace kAngles[8] = {
    {"135", -900, -600}, {"90", -120, -780}, {"45", 660, -600}, {"180", -1200, -90},
    {"0", 1020, -90}, {"225", -900, 420}, {"270", -150, 600}, {"315", 660, 420},
};

}  // namespace

const std::array<PresetGradient, 32>& PresetGradients() { return kPresets; }

std::pair<int32_t, int32_t> PresetColors(int16_t row) {
    const QString text = QString::fromUtf8(kPresets.at(size_t(row)).Row);
    const qsizetype x = text.indexOf(u'X');
    return {text.left(x).trimmed().toInt(), text.mid(x + 1).trimmed().toInt()};
}

DotResult GenerateDots(QSize canvas, DotPatternMode mode, DotSettings& st) {
    DotResult r;
    const int w = std::max(1, canvas.width()), h = std::max(1, canvas.height());
    const float diagonal = std::sqrt(float(w) * w + float(h) * h);
    r.Unit = int16_t(std::max(1.0f, std::nearbyint(diagonal / 10.0f)));
    r.Count = int16_t(int(Runtime::Rnd::Next() * 10) + 5);
    if (mode == DotPatternMode::RandomDotSize || mode == DotPatternMode::Mixed)
        st.Strength = int16_t(int(Runtime::Rnd::Next() * 200) + 55);
    if (mode == DotPatternMode::RandomImageSize || mode == DotPatternMode::Mixed)
        st.CellSize = int16_t(int(Runtime::Rnd::Next() * 5) + 3);
    for (int i = 1; i <= r.Count; ++i) {
        DotSeed& s = r.Seeds[size_t(i)];
        s.X = int16_t(int(Runtime::Rnd::Next() * w));
        s.Y = int16_t(int(Runtime::Rnd::Next() * h));
        s.Channel = int16_t(int(Runtime::Rnd::Next() * 3) + 1);
    }
    const float S = st.Strength;
    const int cell = std::max<int>(1, st.CellSize);
    float lastTerm = 0;  // a cell on a seed takes the term last computed
    auto colourAt = [&](int x, int y, int q) {
        int sum[4] = {0, 0, 0, 0};
        for (int k = 1; k <= r.Count; ++k) {
            const DotSeed& s = r.Seeds[size_t(k)];
            const float d = std::sqrt(float((s.X - x) * (s.X - x) + (s.Y - y) * (s.Y - y)));
            if (d != 0) lastTerm = S / std::pow(d / r.Unit, float(q));
            // Saturating as the terms add keeps the sums in range next to the seeds.
            sum[s.Channel] = std::min(255, int(sum[s.Channel] + std::nearbyint(std::min(lastTerm, 255.0f))));
        }
        return QColor(sum[1], sum[2], sum[3]);
    };
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    if (cell == 1) {
        for (int x = 1; x < w; ++x)
            for (int y = 1; y < h; ++y) img.setPixel(x, y, colourAt(x, y, 1).rgb());
    } else {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, st.Style == 1);
        for (int x = 1; x < w + cell; x += cell)
            for (int y = 1; y < h + cell; y += cell) {
                const QColor c = colourAt(x, y, st.Exponent);
                if (st.Style == 1) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(c);
                    p.drawEllipse(QPointF(x, y), cell / 2.0, cell / 2.0);
                } else {
                    // The outline of width s spreads each square half a cell beyond its box.
                    p.fillRect(QRectF(x - cell / 2.0, y - cell / 2.0, 2.0 * cell, 2.0 * cell), c);
                }
            }
    }
    r.Picture = img;
    return r;
}

BackgroundPanel::BackgroundPanel(CardSurface& card, ColorPanels& colors, QWidget* panel, QObject* parent)
    : QObject(parent), Card(card), Colors(colors) {
    Build(panel);
    // Made now, not at the first drawing: making it resets the gradient colours, which
    // would throw away the first colour a palette or the eyedropper gives the gradient.
    // The swatches then show those colours, and the card's, as the card uses them.
    EnsurePainter();
    GetBackgroundFormat();
    Colors.RedrawGradient = [this] {
        DrawGradient();
        RepaintGradient();
    };
}

BackgroundPanel::~BackgroundPanel() = default;

void BackgroundPanel::Build(QWidget* panel) {
    static const char* kModes[4] = {"单色", "双色", "预设", "多彩"};
    // A group of their own: the colour target options share the panel.
    auto* modes = new QButtonGroup(this);
    MakePanelCaption(panel, 11, QStringLiteral("背景颜色"), 1800);
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(kModes[i]), panel);
        o->setObjectName(QStringLiteral("Option3(%1)").arg(i));
        o->adjustSize();
        PlacePanel(o, 120 + i * 780, 2160);
        connect(o, &QRadioButton::clicked, this, [this] { modeOption_Click(); });
        modes->addButton(o, i);
        modeOptions[size_t(i)] = o;
    }
    modeOptions[0]->setChecked(true);

    angleGroup = new QGroupBox(panel);
    angleGroup->setObjectName(QStringLiteral("Picture8(0)"));
    // Just below the palette's last row, which our swatches draw a little taller.
    PlacePanel(angleGroup, 120, 5280, 3060, 2400);
    const float cx = 1530, cy = 1290;
    for (int i = 0; i < 4; ++i) {
        auto* line = new QFrame(angleGroup);
        line->setObjectName(QStringLiteral("Line2(%1)").arg(i));
        angleMarks[size_t(i)] = line;
    }
    // Vertical, horizontal and the two diagonals drawn as thin frames: the diagonals as short
    // marks towards the corner labels.
    PlacePanel(angleMarks[0], cx, cy - 600, 15, 1200);
    PlacePanel(angleMarks[1], cx - 1050, cy, 2100, 15);
    PlacePanel(angleMarks[2], cx - 600, cy - 15, 1200, 15);
    PlacePanel(angleMarks[3], cx - 15, cy - 300, 15, 600);
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(QString::fromUtf8(kAngles[i].caption), angleGroup);
        l->setObjectName(QStringLiteral("Label4(%1)").arg(55 + i));
        l->adjustSize();
        l->move(PanelPx(cx + kAngles[i].dx), PanelPx(cy + kAngles[i].dy));
        l->installEventFilter(this);
        AngleLabels[size_t(i)] = l;
    }
    angleTitle = new QLabel(QStringLiteral("渐变角度"), angleGroup);
    angleTitle->setObjectName(QStringLiteral("Label1(12)"));
    angleTitle->move(PanelPx(90), PanelPx(60));
    angleValue = new QLabel(QStringLiteral("0度"), angleGroup);
    angleValue->setObjectName(QStringLiteral("Label4(44)"));
    angleValue->setMinimumWidth(PanelPx(600));
    angleValue->move(PanelPx(2200), PanelPx(60));
    angleSlider = new QScrollBar(Qt::Horizontal, angleGroup);
    angleSlider->setObjectName(QStringLiteral("HScroll1"));
    angleSlider->setRange(0, 359);
    angleSlider->setSingleStep(1);
    angleSlider->setPageStep(5);
    PlacePanel(angleSlider, 90, 2130, 2880, 240);
    connect(angleSlider, &QScrollBar::valueChanged, this, [this] { RepaintGradient(); });
    angleTitle->setBuddy(angleSlider);  // the caption names the slider for screen readers

    presetTitle = new QLabel(QStringLiteral("预设颜色:"), panel);
    presetTitle->setObjectName(QStringLiteral("Label4(17)"));
    PlacePanel(presetTitle, 120, 2520, 1500, 240);
    presetList = new QListWidget(panel);
    presetList->setObjectName(QStringLiteral("List1"));
    for (const PresetGradient& p : kPresets) presetList->addItem(QString::fromUtf8(p.Name));
    PlacePanel(presetList, 120, 2790, 3060, 2280);
    connect(presetList, &QListWidget::currentRowChanged, this, [this] { presetList_Click(); });

    dotsButton = new QLabel(panel);
    dotsButton->setObjectName(QStringLiteral("Image3"));
    {
        QImage cylinders(118, 140, QImage::Format_RGB32);
        cylinders.fill(Qt::white);
        QPainter p(&cylinders);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 7; ++i) {
            QLinearGradient g(0, 0, 14, 0);
            const QColor c = QColor::fromHsv(i * 50, 220, 240);
            g.setColorAt(0, c.darker(150));
            g.setColorAt(0.4, c.lighter(130));
            g.setColorAt(1, c.darker(160));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRoundedRect(QRectF(4 + i * 16, 20 + (i % 2) * 10, 14, 100), 6, 6);
        }
        dotsButton->setPixmap(QPixmap::fromImage(cylinders));
    }
    PlacePanel(dotsButton, 1260, 2520, 1770, 2100);
    // A dot slider under its caption; the caption carries the value once it changes.
    auto slider = [&](QLabel*& caption, QScrollBar*& bar, int labelIndex, const QString& text, const char* name,
                      int lo, int hi, int value, float top) {
        caption = new QLabel(text, panel);
        caption->setObjectName(QStringLiteral("Label4(%1)").arg(labelIndex));
        PlacePanel(caption, 120, top, 1800, 240);
        bar = new QScrollBar(Qt::Horizontal, panel);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setRange(lo, hi);
        bar->setValue(value);
        PlacePanel(bar, 120, top + 300, 1080, 240);
        QLabel* l = caption;
        connect(bar, &QScrollBar::valueChanged, this, [l, text](int v) { l->setText(QStringLiteral("%1  %2").arg(text).arg(v)); });
    };
    slider(dotStrengthLabel, dotStrengthSlider, 19, QStringLiteral("彩点大小:"), "HScroll4", 10, 500, 150, 2520);
    slider(dotCellLabel, dotCellSlider, 20, QStringLiteral("影像点大小:"), "HScroll5", 1, 20, 4, 3240);
    embossBox = new QCheckBox(QStringLiteral("产生压痕"), panel);
    embossBox->setObjectName(QStringLiteral("Check5"));
    PlacePanel(embossBox, 120, 4020, 1200, 300);
    connect(embossBox, &QCheckBox::clicked, this, [this] { Dots.Style = embossBox->isChecked() ? 1 : 2; });

    for (QWidget* w : std::initializer_list<QWidget*>{presetList, presetTitle, dotsButton, dotStrengthLabel, dotCellLabel, dotStrengthSlider, dotCellSlider, embossBox})
        w->setVisible(false);
    EnableGradientAngle(false);
    ShowModeControls(BackgroundMode::Solid);
}

bool BackgroundPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < 8; ++i)
            if (watched == AngleLabels[size_t(i)] && AngleLabels[size_t(i)]->isEnabled()) AngleLabel_Press(55 + i);
    return QObject::eventFilter(watched, event);
}

BackgroundMode BackgroundPanel::Mode() const {
    for (int i = 0; i < 4; ++i)
        if (modeOptions[size_t(i)]->isChecked()) return BackgroundMode(i);
    return BackgroundMode::Solid;
}

void BackgroundPanel::EnsurePainter() {
    if (!gradient) gradient = std::make_unique<GradientPainter>(Card.S.Gradient);
}

void BackgroundPanel::RepaintGradient() {
    angleValue->setText(QStringLiteral("%1 度").arg(angleSlider->value()));
    EnsurePainter();
    gradient->setAngle(float(angleSlider->value()));
    // Painted at the size the card keeps its background, so storing it resamples nothing.
    QImage canvas(Card.UnzoomedPixelSize(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    gradient->Draw(canvas);
    Card.SetBackground(canvas, BackgroundFit::Stretch);
}

void BackgroundPanel::DrawGradient() {
    EnsurePainter();
    gradient->setColor1(Card.S.Gradient.GradientStartColor);
    gradient->setColor2(Card.S.Gradient.GradientEndColor);
}

void BackgroundPanel::GetBackgroundFormat() {
    Colors.SetSwatch(ColorSwatch::CardBackground, Card.BackColor);
    Colors.SetSwatch(ColorSwatch::GradientStart, Card.S.Gradient.GradientStartColor);
    Colors.SetSwatch(ColorSwatch::GradientEnd, Card.S.Gradient.GradientEndColor);
}

void BackgroundPanel::EnableGradientAngle(bool enabled) {
    angleTitle->setEnabled(enabled);
    angleSlider->setEnabled(enabled);
    for (QLabel* l : AngleLabels) l->setEnabled(enabled);
    angleValue->setEnabled(enabled);
    const QString colour = enabled ? QStringLiteral("#ff00ff") : QStringLiteral("#808080");
    for (QWidget* l : angleMarks) l->setStyleSheet(QStringLiteral("background:%1").arg(colour));
}

void BackgroundPanel::SetPresetGradient(int16_t index) {
    const auto [start, end] = PresetColors(index);
    Card.S.Gradient.GradientStartColor = OleColor(start);
    Colors.SetSwatch(ColorSwatch::GradientStart, OleColor(start));
    Card.S.Gradient.GradientEndColor = OleColor(end);
    Colors.SetSwatch(ColorSwatch::GradientEnd, OleColor(end));
}

void BackgroundPanel::presetList_Click() {
    const int row = presetList->currentRow();
    if (row < 0 || row >= int(kPresets.size())) return;
    EnsurePainter();
    SetPresetGradient(int16_t(row));
    RepaintGradient();
}

void BackgroundPanel::AngleLabel_Press(int index) {
    if (index >= 55 && index <= 62) angleSlider->setValue(QString::fromUtf8(kAngles[index - 55].caption).toInt());
    CardEdit::FocusCard(Card);
}

void BackgroundPanel::modeOption_Click() {
    const BackgroundMode m = Mode();
    ShowModeControls(m);
    switch (m) {
        case BackgroundMode::Solid:
            Colors.colourTargets[2]->setChecked(true);
            Colors.colourTarget_Click(2);
            angleGroup->setEnabled(false);
            Card.BackColor = Colors.SwatchColor(ColorSwatch::CardBackground);
            EnableGradientAngle(false);
            Card.ClearBackground();
            break;
        case BackgroundMode::TwoColor:
            Colors.colourTargets[3]->setChecked(true);
            Colors.colourTarget_Click(3);
            EnableGradientAngle(true);
            RepaintGradient();
            break;
        case BackgroundMode::Preset:
            EnableGradientAngle(true);
            // The first choice always paints row 0, even when it is already the current row.
            if (presetList->currentRow() == 0) presetList_Click();
            else presetList->setCurrentRow(0);
            break;
        case BackgroundMode::Multicolor:
            dotStrengthSlider->setValue(150);
            dotCellSlider->setValue(4);
            LastDots.Count = 0;
            Dots.Style = 2;
            Dots.Exponent = 1;
            break;
    }
    CardEdit::FocusCard(Card);
}

void BackgroundPanel::ShowModeControls(BackgroundMode m) {
    const bool solid = m == BackgroundMode::Solid, two = m == BackgroundMode::TwoColor;
    const bool preset = m == BackgroundMode::Preset, multi = m == BackgroundMode::Multicolor;
    for (QWidget* w : std::initializer_list<QWidget*>{dotsButton, dotStrengthLabel, dotCellLabel, dotStrengthSlider, dotCellSlider, embossBox})
        w->setVisible(multi);
    for (QWidget* w : DotCommands)
        if (w) w->setVisible(multi);
    presetList->setVisible(preset);
    presetTitle->setVisible(preset);
    for (QWidget* w : std::initializer_list<QWidget*>{Colors.colourTargets[2], Colors.swatches[size_t(ColorSwatch::CardBackground)]}) {
        w->setVisible(solid);
        w->setEnabled(solid);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Colors.colourTargets[3], Colors.colourTargets[4],
                                                      Colors.swatches[size_t(ColorSwatch::GradientStart)],
                                                      Colors.swatches[size_t(ColorSwatch::GradientEnd)]}) {
        w->setVisible(two);
        w->setEnabled(two);
    }
    const size_t bg = size_t(PaletteSlot::Background);
    for (QWidget* w : std::initializer_list<QWidget*>{Colors.ColorPicker[bg], Colors.ShapeColor[bg], Colors.paletteSwitches[0],
                                                      Colors.eyedroppers[0], Colors.eyedropperMarks[0]})
        w->setVisible(solid || two);
    angleGroup->setVisible(!multi);
    angleGroup->setEnabled(two || preset);
    // The three colour targets are one radio group, and Qt leaves Tab only on the one that last
    // had the focus: the options shown for this mode take it back, or Tab could reach none.
    for (size_t i = 2; i <= 4; ++i)
        if (Colors.colourTargets[i]->isVisibleTo(Colors.colourTargets[i]->parentWidget()))
            Colors.colourTargets[i]->setFocusPolicy(Qt::StrongFocus);
}

void BackgroundPanel::ClearBackground() {
    Card.BackColor = 0xFFFFFF;
    Colors.SetSwatch(ColorSwatch::CardBackground, 0xFFFFFF);
    const OleColor guide = ysqf(0xFFFFFF);
    Card.GuideColor = {guide, guide};
    Card.ClearBackground();
}

void BackgroundPanel::EnableDotControls(bool enabled) {
    for (QWidget* w : DotCommands)
        if (w) w->setEnabled(enabled);
    for (QWidget* w : std::initializer_list<QWidget*>{embossBox, dotStrengthSlider, dotCellSlider, dotStrengthLabel, dotCellLabel})
        w->setEnabled(enabled);
}

void BackgroundPanel::GenerateDotBackground(DotPatternMode mode) {
    EnableDotControls(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Dots.Strength = int16_t(dotStrengthSlider->value());
    Dots.CellSize = int16_t(dotCellSlider->value());
    LastDots = GenerateDots(Card.UnzoomedPixelSize(), mode, Dots);
    // The random modes move the sliders; their captions follow.
    dotStrengthSlider->setValue(Dots.Strength);
    dotCellSlider->setValue(Dots.CellSize);
    Card.SetBackground(LastDots.Picture, BackgroundFit::Stretch);
    QApplication::restoreOverrideCursor();
    CardHooks::Call(Card.Hooks.SetStatusText, QStringLiteral("处理完毕"));
    EnableDotControls(true);
}

void BackgroundPanel::BackgroundFromFile() {
    const QString path = AskPictureFile(angleGroup ? angleGroup->window() : nullptr, QStringLiteral("打开背景图片文件..."),
                                        AppFolder::File(QStringLiteral("bj")));
    if (path.isEmpty()) return;
    const QImage picture = ReadPictureFileOrSay(path);
    if (picture.isNull()) return;
    // Shown stretched while the question is up.
    Card.SetBackground(picture, BackgroundFit::Stretch);
    const MsgResult tile = MessageBox(QStringLiteral("当前效果为拉伸,您决定平铺此图片做背景吗?(是--平铺,否--拉伸,)"),
                                      MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("询问"));
    if (tile == MsgResult::Yes) Card.SetBackground(picture, BackgroundFit::Tile);
}

QUrl BackgroundPanel::SearchWebBackgroundsUrl() {
    return ImageSearchUrl(QStringLiteral("背景素材"));
}
