#include "card/widgets/CardSizeDialog.h"

#include "controls/ProgramButton.h"
#include "controls/NumberBoxes.h"
#include "controls/ProgramWindow.h"
#include "controls/ShapedButton.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "card/CardSurface.h"
#include "platform/Fonts.h"
#include "platform/OleColor.h"
#include "platform/Runtime.h"
#include "platform/Units.h"

namespace {


QRect PxRect(double l, double t, double w, double h) { return Units::WholePixels(QRectF(l, t, w, h)); }

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, double l, double t, OleColor colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Ole::ToQColor(colour));
    label->setPalette(pal);
    label->move(Units::WholePixels(l), Units::WholePixels(t));
    label->adjustSize();
    return label;
}

// "CM" figures: two decimals, no digit before the point when the whole part is 0.
QString Centimetres(int tenths) {
    QString s = Runtime::FormatFixed(tenths / 100.0, 2);
    if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
    return s;
}

struct PresetPair {
    const char* width;
    const char* height;
    CardSizePreset preset;
    PreviewShapeKind shape;
};

// The preset pairs, in the order opening recognises them.
const PresetPair kPairs[] = {
    {"900", "540", CardSizePreset::Standard, PreviewShapeKind::StandardLandscape},
    {"850", "540", CardSizePreset::SmallRounded, PreviewShapeKind::SmallLandscape},
    {"540", "900", CardSizePreset::Standard, PreviewShapeKind::StandardPortrait},
    {"540", "850", CardSizePreset::SmallRounded, PreviewShapeKind::SmallPortrait},
};

bool IsPresetNumber(const QString& t) { return t == "900" || t == "540" || t == "850"; }

}  // namespace

int16_t CardSizeDialog::TenthsFromTwips(float twips, bool zoomed, float zoomFactor) {
    double tenths = double(twips) / Units::TwipsPerTenthMmDouble;
    if (zoomed) tenths /= zoomFactor;
    return Runtime::CInt(tenths).value_or(0);
}

float CardSizeDialog::TwipsFromTenths(int tenths, bool zoomed, float zoomFactor) {
    double twips = tenths * Units::TwipsPerTenthMmDouble;
    if (zoomed) twips *= zoomFactor;
    return float(twips);
}

QString CardSizeDialog::SizeText(int widthTenths, int heightTenths) {
    return Centimetres(widthTenths) + QStringLiteral("CM X ") + Centimetres(heightTenths) + QStringLiteral("CM");
}

int CardSizeDialog::BoxValue(const QString& text) { return int(Runtime::Val(text)); }

CardSizeDialog::CardSizeDialog(CardSurface& card, QWidget* parent) : QDialog(parent), card_(card) {
    setObjectName(QStringLiteral("Dialog2"));
    setWindowTitle(QStringLiteral("名片规格"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Units::WholePixels(5430), Units::WholePixels(2340 + 375) + 8);  // room for the buttons below the frames
    FillBackground(this, DialogBackColor);
    setFont(Fonts::Make(QStringLiteral("宋体"), 9));

    auto* style = new QGroupBox(QStringLiteral("样式:"), this);
    style->setObjectName(QStringLiteral("Frame1(1)"));
    style->setGeometry(PxRect(60, 120, 2625, 1935));
    const char* captions[] = {"标准直角90mm×54mm", "小形圆角85mm×54mm", "自定义"};
    const char* tips[] = {"最常见的名片规格", "较常用的名片规格", "用户指定规格"};
    const double optionTop[] = {330, 765, 1200}, optionWidth[] = {2325, 2235, 855};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(captions[i]), style);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        o->setToolTip(QString::fromUtf8(tips[i]));
        o->setGeometry(PxRect(150, optionTop[i], optionWidth[i], 315));
        // The widths are the least an option takes; the installed font may need more for its text.
        o->resize(std::max(o->width(), o->sizeHint().width()), o->height());
        connect(o, &QRadioButton::clicked, this, [this, i] { sizeOption_Click(i); });
        sizeOptions_[size_t(i)] = o;
    }
    sizeOptions_[0]->setChecked(true);
    previewCaption_ = MakeLabel(style, QStringLiteral("Label1"), QStringLiteral("预示："), 1170, 1410, 0x00FF0000);
    previewShape_ = new QWidget(style);
    previewShape_->setObjectName(QStringLiteral("Shape1"));
    previewShape_->setGeometry(PxRect(1800, 1230, 615, 345));
    previewShape_->installEventFilter(this);

    auto* size = new QGroupBox(QStringLiteral("大小:"), this);
    size->setObjectName(QStringLiteral("Frame1(0)"));
    size->setGeometry(PxRect(2730, 120, 2595, 1935));
    MakeLabel(size, QStringLiteral("Label4(16)"), QStringLiteral("名片宽[0.1mm]："), 210, 420, 0x80000012);
    MakeLabel(size, QStringLiteral("Label4(17)"), QStringLiteral("名片高[0.1mm]："), 210, 870, 0x80000012);
    const double boxTop[] = {360, 840};
    const char* boxTips[] = {"自定义名片的宽", "自定义名片的高"};
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(size);
        box->setObjectName(QStringLiteral("Text3(%1)").arg(i));
        box->setGeometry(PxRect(1590, boxTop[i], 615, 270));
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(4);
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), box));
        box->setToolTip(QString::fromUtf8(boxTips[i]));
        box->setEnabled(false);
        box->setMouseTracking(true);  // the box lights up under the pointer, button or not
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { UpdateSizeText(); });
        sizeBoxes_[size_t(i)] = box;
    }
    orientationButton_ = new QToolButton(size);
    orientationButton_->setObjectName(QStringLiteral("Image1"));
    orientationButton_->setText(QStringLiteral("⇆"));
    orientationButton_->setToolTip(QStringLiteral("横版/直版"));
    orientationButton_->setAutoRaise(true);
    orientationButton_->setCursor(Qt::PointingHandCursor);
    orientationButton_->setGeometry(PxRect(2220, 570, 300, 390));
    connect(orientationButton_, &QToolButton::clicked, this, [this] { orientationButton_Click(); });
    MakeLabel(size, QStringLiteral("Label4(0)"), QStringLiteral("规格："), 210, 1380, 0x00FF0000);
    sizeText_ = MakeLabel(size, QStringLiteral("Label4(1)"), QString(), 780, 1380, 0x000000FF);

    const char* buttonCaptions[] = {"确  定(&Y)    ", "取  消(&C)    "};
    const char* buttonTips[] = {"应用当前规格设置", "关闭该窗口"};
    const double buttonLeft[] = {930, 3270};
    for (int i = 0; i < 2; ++i) {
        ShapedButton* b = MakeProgramButtonPx(this, i, QString::fromUtf8(buttonCaptions[i]),
                                             QString::fromUtf8(buttonTips[i]), PxRect(buttonLeft[i], 2340, 1335, 375));
        connect(b, &ShapedButton::Click, this, [this](int index) { CommandButton_Click(index); });
        commandButtons_[size_t(i)] = b;
    }

    // Opening.
    DesignerState& S = card_.S;
    sizeBoxes_[0]->setText(QString::number(TenthsFromTwips(card_.Width, S.Zoomed, S.ZoomFactor)));
    sizeBoxes_[1]->setText(QString::number(TenthsFromTwips(card_.Height, S.Zoomed, S.ZoomFactor)));
    Landscape = BoxValue(sizeBoxes_[0]->text()) > BoxValue(sizeBoxes_[1]->text());
    const QString w = sizeBoxes_[0]->text(), h = sizeBoxes_[1]->text();
    for (const PresetPair& p : kPairs)
        if (w == QLatin1String(p.width) && h == QLatin1String(p.height)) Select(p.preset);
    if (!IsPresetNumber(w)) Select(CardSizePreset::Custom);
    if (!IsPresetNumber(h)) Select(CardSizePreset::Custom);
    card_.DeselectAll();
    CardHooks::Call(card_.Hooks.ShowPanelForSelection);
    hihiyldmpk = int16_t(BoxValue(sizeBoxes_[0]->text()));
    hihiyldmpg = int16_t(BoxValue(sizeBoxes_[1]->text()));
    UpdateSizeText();
    loading_ = false;
}

CardSizeDialog::~CardSizeDialog() = default;

void CardSizeDialog::Select(CardSizePreset preset) {
    sizeOptions_[size_t(preset)]->setChecked(true);
    sizeOption_Click(int(preset));
}

CardSizePreset CardSizeDialog::SelectedPreset() const {
    for (int i = 0; i < 3; ++i)
        if (sizeOptions_[size_t(i)]->isChecked()) return CardSizePreset(i);
    return CardSizePreset::Standard;
}

bool CardSizeDialog::PreviewVisible() const { return !previewShape_->isHidden(); }

void CardSizeDialog::EnableSizeBoxes(bool Enabled) {
    for (QLineEdit* box : sizeBoxes_) box->setEnabled(Enabled);
}

void CardSizeDialog::ShowPreviewShape(PreviewShapeKind Kind) {
    previewKind_ = Kind;
    switch (Kind) {
        case PreviewShapeKind::StandardLandscape: previewSize_ = {615, 345}; previewRounded_ = false; break;
        case PreviewShapeKind::StandardPortrait: previewSize_ = {345, 615}; previewRounded_ = false; break;
        case PreviewShapeKind::SmallLandscape: previewSize_ = {525, 345}; previewRounded_ = true; break;
        case PreviewShapeKind::SmallPortrait: previewSize_ = {345, 525}; previewRounded_ = true; break;
        case PreviewShapeKind::Hidden: break;
    }
    const bool visible = Kind != PreviewShapeKind::Hidden;
    if (visible) previewShape_->resize(Units::WholePixels(previewSize_.width()), Units::WholePixels(previewSize_.height()));
    previewShape_->setVisible(visible);
    previewCaption_->setVisible(visible);
    previewShape_->update();
}

void CardSizeDialog::sizeOption_Click(int Index) {
    switch (CardSizePreset(Index)) {
        case CardSizePreset::Standard:
        case CardSizePreset::SmallRounded: {
            const bool standard = Index == 0;
            const QString longer = standard ? QStringLiteral("900") : QStringLiteral("850");
            sizeBoxes_[0]->setText(Landscape ? longer : QStringLiteral("540"));
            sizeBoxes_[1]->setText(Landscape ? QStringLiteral("540") : longer);
            ShowPreviewShape(standard ? (Landscape ? PreviewShapeKind::StandardLandscape : PreviewShapeKind::StandardPortrait)
                                      : (Landscape ? PreviewShapeKind::SmallLandscape : PreviewShapeKind::SmallPortrait));
            EnableSizeBoxes(false);
            break;
        }
        case CardSizePreset::Custom:
            ShowPreviewShape(PreviewShapeKind::Hidden);
            EnableSizeBoxes(true);
            if (!loading_) sizeBoxes_[0]->setFocus();
            break;
    }
}

void CardSizeDialog::orientationButton_Click() {
    const QString w = sizeBoxes_[0]->text(), h = sizeBoxes_[1]->text();
    sizeBoxes_[0]->setText(h);
    sizeBoxes_[1]->setText(w);
    const CardSizePreset selected = SelectedPreset();
    for (const PresetPair& p : kPairs)
        if (h == QLatin1String(p.width) && w == QLatin1String(p.height) && selected == p.preset) ShowPreviewShape(p.shape);
    for (QLineEdit* box : sizeBoxes_)
        if (!IsPresetNumber(box->text())) {
            Select(CardSizePreset::Custom);
            ShowPreviewShape(PreviewShapeKind::Hidden);
        }
}

void CardSizeDialog::CommandButton_Click(int Index) {
    if (Index != 0) {
        reject();
        return;
    }
    const int w = BoxValue(sizeBoxes_[0]->text()), h = BoxValue(sizeBoxes_[1]->text());
    if (w == hihiyldmpk && h == hihiyldmpg) {
        reject();  // nothing changed: as Cancel
        return;
    }
    // A card with no width or height cannot be edited or printed: keep the dialog open.
    if (w <= 0 || h <= 0) return;
    CardChange change(card_);  // a new size records no undo step
    DesignerState& S = card_.S;
    S.AppliedCardWidth = TwipsFromTenths(w, S.Zoomed, S.ZoomFactor);
    S.AppliedCardHeight = TwipsFromTenths(h, S.Zoomed, S.ZoomFactor);
    card_.Width = S.AppliedCardWidth;
    card_.Height = S.AppliedCardHeight;
    CardHooks::Call(card_.Hooks.CardSizeChanged);
    card_.FitBackgroundToNewSize();
    accept();
}

void CardSizeDialog::UpdateSizeText() {
    sizeText_->setText(SizeText(BoxValue(sizeBoxes_[0]->text()), BoxValue(sizeBoxes_[1]->text())));
    sizeText_->adjustSize();
}

bool CardSizeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == previewShape_ && event->type() == QEvent::Paint) {
        QPainter p(previewShape_);
        p.setRenderHint(QPainter::Antialiasing, previewRounded_);
        p.setPen(QColor(0, 0, 255));
        p.setBrush(Qt::NoBrush);
        const QRectF r = QRectF(previewShape_->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (previewRounded_)
            p.drawRoundedRect(r, 4, 4);
        else
            p.drawRect(r);
        return true;
    }
    for (QLineEdit* box : sizeBoxes_) {
        if (watched != box) continue;
        if (event->type() == QEvent::MouseMove) {
            OleColor shown = 0;
            NumberBoxes::MarkBoxFocused(box, shown);
        } else if (event->type() == QEvent::FocusOut) {
            NumberBoxes::MarkBoxUnfocused(box, 0, 6);
        }
        if (event->type() != QEvent::KeyPress) continue;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            CommandButton_Click(0);
            return true;
        }
        // Only digits and backspace are typed into the boxes; other characters are dropped.
        const QString text = key->text();
        if (!text.isEmpty() && key->key() != Qt::Key_Backspace && !(text.size() == 1 && text[0].isDigit())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CardSizeDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // An etched line between the frames and the buttons.
    QPainter p(this);
    const int y = 148;
    p.setPen(Ole::ToQColor(0x80000011));
    p.drawLine(0, y, width(), y);
    p.setPen(Ole::ToQColor(0x80000014));
    p.drawLine(0, y + 1, width(), y + 1);
}
