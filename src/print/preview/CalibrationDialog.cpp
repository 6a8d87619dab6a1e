#include "print/preview/CalibrationDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "controls/ProgramButton.h"
#include "controls/NumberBoxes.h"
#include "controls/ProgramWindow.h"
#include "controls/ShapedButton.h"
#include "platform/MessageBox.h"
#include "platform/OleColor.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "platform/Units.h"
#include "print/layout/SheetLayout.h"
#include "print/preview/PrintPreviewWindow.h"
#include "print/preview/NumberBoxKeys.h"

namespace {


const QColor kRed = Ole::ToQColor(0x000000FF);

// Measured distances of the calibration mark, 0.1 mm: the mark is printed 10 mm from the
// printable origin, and no printer leaves more than 20 mm of a page's left or top edge
// unprintable (the page itself tells the user to look 1 to 2 cm from the corner).
constexpr double kLeastMeasurement = 100;
constexpr double kMostMeasurement = 300;
bool Measurable(double n) { return n >= kLeastMeasurement && n <= kMostMeasurement; }

// The two illustrations, 114 × 160 pixels: the corner of the calibration mark, or the top-left
// corner of the first card, 12 pixels from the left edge and 13 from the top.
QPixmap Illustration(bool calibration) {
    QPixmap pm(114, 160);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::gray);
    p.drawRect(0, 0, 113, 159);
    p.setPen(Qt::black);
    if (calibration) {
        p.drawLine(12, 13, 30, 13);
        p.drawLine(12, 13, 12, 31);
        QFont f(QStringLiteral("黑体"));
        f.setPixelSize(9);
        p.setFont(f);
        p.drawText(QRect(20, 40, 90, 12), Qt::AlignLeft, QStringLiteral("--打印机校准页--"));
        for (int y = 62; y < 110; y += 8) p.drawLine(20, y, 100, y);
    } else {
        const int w = 44, h = 26, gap = 2;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 2; ++c) p.drawRect(12 + c * (w + gap), 13 + r * (h + gap), w, h);
    }
    return pm;
}

QWidget* DottedLine(QWidget* parent, int x1, int y1, int x2, int y2) {
    auto* l = new QLabel(parent);
    const int w = std::max(1, Units::WholePixels(x2 - x1)), h = std::max(1, Units::WholePixels(y2 - y1));
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    if (w >= h) p.drawLine(0, 0, w - 1, 0);
    else p.drawLine(0, 0, 0, h - 1);
    p.end();
    l->setPixmap(pm);
    l->setGeometry(Units::WholePixels(x1), Units::WholePixels(y1), w, h);
    return l;
}

}  // namespace

CalibrationDialog::CalibrationDialog(PrintPreviewWindow& preview) : QDialog(&preview), preview_(preview) {
    setObjectName(QStringLiteral("frmAbout2"));
    setWindowTitle(QStringLiteral("请输入校准值(>=100)"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFixedSize(Units::WholePixels(4935), Units::WholePixels(4110));
    FillBackground(this, DialogBackColor);
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(9);
    setFont(f);

    for (int i = 0; i < 2; ++i) {
        auto* pic = new QLabel(this);
        pic->setObjectName(QStringLiteral("Picture1(%1)").arg(i));
        pic->setPixmap(Illustration(i == 1));
        pic->setGeometry(Units::WholePixels(360), Units::WholePixels(420), 114, 160);
        pic->setToolTip(QStringLiteral("示意图"));
        illustrations_[size_t(i)] = pic;
    }
    auto label = [this](int i, const QString& text, int left, int top) {
        return labels_[size_t(i)] = MakeProgramLabel(this, i, text, left, top);
    };
    label(0, QStringLiteral("校验线左边界(0.1mm)"), 2340, 510);
    label(4, QStringLiteral("=?mm"), 4050, 810);
    label(1, QStringLiteral("校验线上边界(0.1mm)"), 2340, 1230);
    label(5, QStringLiteral("=?mm"), 4050, 1530);
    QFont marker(QStringLiteral("宋体"));
    marker.setPointSizeF(10.5);
    label(3, QStringLiteral("?"), 420, 180)->setFont(marker);
    label(2, QStringLiteral("?"), 150, 420)->setFont(marker);
    guideLines_[4] = DottedLine(this, 360, 150, 360, 390);
    guideLines_[5] = DottedLine(this, 540, 150, 540, 390);
    guideLines_[3] = DottedLine(this, 60, 420, 330, 420);
    guideLines_[2] = DottedLine(this, 60, 630, 300, 630);
    for (size_t i = 2; i < guideLines_.size(); ++i)
        guideLines_[i]->setObjectName(QStringLiteral("Line1(%1)").arg(i));

    QFont boxFont(QStringLiteral("宋体"));
    boxFont.setPointSizeF(10.5);
    for (int i = 0; i < 2; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        t->setGeometry(Units::WholePixels(2340), Units::WholePixels(i == 0 ? 750 : 1470), Units::WholePixels(1605), Units::WholePixels(330));
        t->setAlignment(Qt::AlignCenter);
        t->setMaxLength(3);
        t->setFont(boxFont);
        t->installEventFilter(this);
        connect(t, &QLineEdit::textChanged, this, [this, i] { offsetBox_Change(int16_t(i)); });
        offsetBoxes_[size_t(i)] = t;
    }
    const std::array<std::tuple<const char16_t*, const char16_t*, QRect>, 3> buttons = {{
        {u"确 定(&Y)  ", u"应用当前设置值", QRect(690, 3540, 1425, 405)},
        {u"取 消(&N)  ", u"关闭该窗口", QRect(2850, 3540, 1425, 405)},
        {u"较准值旧零        ", u"校准值恢复到初始值(旧零)     ", QRect(2370, 2370, 1485, 405)},
    }};
    for (int i = 0; i < 3; ++i) {
        const auto& [caption, tip, twips] = buttons[size_t(i)];
        ShapedButton* b = MakeProgramButton(this, i, QString::fromUtf16(caption), QString::fromUtf16(tip), twips);
        connect(b, &ShapedButton::Click, this, [this](int index) { CommandButton_Click(int16_t(index)); });
        if (preview_.Host().AttachHover) preview_.Host().AttachHover(b, QString::fromUtf16(tip));
        commandButtons_[size_t(i)] = b;
    }
    commandButtons_[2]->hide();
    if (preview_.Host().AttachHoverBackground) preview_.Host().AttachHoverBackground(this);
    setTabOrder(offsetBoxes_[0], offsetBoxes_[1]);
    setTabOrder(offsetBoxes_[1], commandButtons_[2]);
    setTabOrder(commandButtons_[2], commandButtons_[0]);
    setTabOrder(commandButtons_[0], commandButtons_[1]);
}

bool CalibrationDialog::Calibrating() const {
    return preview_.Session().CurrentMarginDialogMode == int16_t(MarginDialogMode::Calibration);
}

void CalibrationDialog::Form_Load() {
    const PrintSession& s = preview_.Session();
    if (Calibrating()) {
        illustrations_[0]->hide();
        illustrations_[1]->show();
        commandButtons_[2]->show();
    } else {
        illustrations_[1]->hide();
        illustrations_[0]->show();
        setWindowTitle(QStringLiteral("边界设置（单位0.1mm）"));
        labels_[0]->setText(QStringLiteral("左边界(0.1mm)"));
        labels_[1]->setText(QStringLiteral("上边界(0.1mm)"));
        offsetBoxes_[0]->setText(Runtime::NumberText(s.SheetLeftMargin));
        offsetBoxes_[1]->setText(Runtime::NumberText(s.SheetTopMargin));
    }
    const QString tip = Calibrating() ? QStringLiteral("如实际量得是12.3毫米,则填写123")
                                      : QStringLiteral("如边界指定为5毫米，则填写50");
    for (QLineEdit* t : offsetBoxes_) {
        t->setToolTip(tip);
        if (preview_.Host().AttachHover) preview_.Host().AttachHover(t, tip);
    }
    for (QLabel* pic : illustrations_)
        if (preview_.Host().AttachHover) preview_.Host().AttachHover(pic, pic->toolTip());
    SetToolTips();
    offsetBoxes_[0]->setFocus(Qt::OtherFocusReason);
    MarkMeasurement(true);
}

double CalibrationDialog::Number(int16_t index) const { return Runtime::Val(offsetBoxes_[size_t(index)]->text().trimmed()); }

void CalibrationDialog::SetToolTips() {
    labels_[4]->setToolTip(QStringLiteral("相当于:") + SheetLayout::MillimetreText(Number(0)) + QStringLiteral("毫米"));
    labels_[5]->setToolTip(QStringLiteral("相当于:") + SheetLayout::MillimetreText(Number(1)) + QStringLiteral("毫米"));
}

void CalibrationDialog::offsetBox_Change(int16_t Index) {
    QLabel* l = labels_[Index == 0 ? 4 : 5];
    l->setText(QStringLiteral("=") + SheetLayout::MillimetreText(Number(Index)) + QStringLiteral("mm"));
    l->adjustSize();
    SetToolTips();
}

void CalibrationDialog::MarkMeasurement(bool Left) {
    auto paint = [](QLabel* l, const QColor& c) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, c);
        l->setPalette(pal);
    };
    labels_[2]->setVisible(!Left);
    paint(labels_[2], Left ? QColor(Qt::black) : kRed);
    guideLines_[2]->setVisible(!Left);
    guideLines_[3]->setVisible(!Left);
    labels_[3]->setVisible(Left);
    paint(labels_[3], Left ? kRed : QColor(Qt::black));
    guideLines_[4]->setVisible(Left);
    guideLines_[5]->setVisible(Left);
}

void CalibrationDialog::SaveCalibration() {
    PrintSession& s = preview_.Session();
    const QString& app = preview_.Host().SettingsAppName;
    const QString printer = s.Printer.DeviceName;
    for (int16_t i = 0; i < 2; ++i) {
        if (offsetBoxes_[size_t(i)]->text().trimmed().isEmpty() || !Measurable(Number(i))) continue;
        const double offset = Number(i) - kLeastMeasurement;
        Settings::SaveSetting(app, printer, i == 0 ? QStringLiteral("left") : QStringLiteral("top"),
                              Runtime::NumberText(offset));
        (i == 0 ? s.CalibrationLeft : s.CalibrationTop) = float(offset);
    }
}

bool CalibrationDialog::KeepsSheetPrintable(int16_t index, double measurement) const {
    // The offsets move the sheet left and up, towards the printable area's edge, from which the
    // layout measures the cards: an offset that would put the first column or row before that
    // edge, where the printer cannot print, is refused. Without a known paper there is no sheet.
    SheetLayout::SheetLayoutInput in = preview_.LayoutInput();
    if (measurement <= kLeastMeasurement || in.PaperWidth <= 0 || in.PaperHeight <= 0) return true;
    in.UseFixedMargins = false;  // taking a calibration centres the sheet again
    (index == 0 ? in.CalibrationLeft : in.CalibrationTop) = float(measurement - kLeastMeasurement);
    const SheetLayout::SheetLayoutResult sheet = SheetLayout::ComputeSheetLayout(in, preview_.Layout());
    return (index == 0 ? sheet.SheetLeftMargin : sheet.SheetTopMargin) >= 0;
}

double CalibrationDialog::MostPrintable(int16_t index) const {
    double most = kMostMeasurement;
    while (most > kLeastMeasurement && !KeepsSheetPrintable(index, most)) --most;
    return most;
}

void CalibrationDialog::CommandButton_Click(int16_t Index) {
    PrintSession& s = preview_.Session();
    switch (MarginDialogCommand(Index)) {
    case MarginDialogCommand::OK:
        if (Calibrating()) {
            for (int16_t i = 0; i < 2; ++i) {
                const double n = Number(i);
                const QString side = i == 0 ? QStringLiteral("左") : QStringLiteral("上");
                auto tooLarge = [&](double most) {
                    return side + QStringLiteral("边界校准值不能大于%1(%2毫米)").arg(most).arg(most / 10);
                };
                QString refused;
                if (n < kLeastMeasurement)
                    refused = side + QStringLiteral("边界校准值输入不正确,请检查后重新输入.");
                // a value beyond the bound would move every later sheet off the paper
                else if (n > kMostMeasurement)
                    refused = tooLarge(kMostMeasurement) + QStringLiteral(",请检查后重新输入.");
                else if (!KeepsSheetPrintable(i, n))
                    refused = tooLarge(MostPrintable(i)) + QStringLiteral(",否则名片会超出纸张的可打印区域,请检查后重新输入.");
                if (refused.isEmpty()) continue;
                MessageBox(refused, MsgButtons::OK, MsgIcon::None, QStringLiteral("提示:"));
                offsetBoxes_[size_t(i)]->setFocus(Qt::OtherFocusReason);
                return;
            }
            SaveCalibration();
            s.UseFixedMargins = false;
        } else {
            s.FixedLeftMargin = Runtime::CInt(Number(0)).value_or(s.FixedLeftMargin);
            s.FixedTopMargin = Runtime::CInt(Number(1)).value_or(s.FixedTopMargin);
            s.UseFixedMargins = true;
        }
        preview_.RecomputeLayout();
        accept();
        return;
    case MarginDialogCommand::Cancel: reject(); return;
    case MarginDialogCommand::ResetCalibration:
        if (Calibrating()) {
            const QString& app = preview_.Host().SettingsAppName;
            Settings::SaveSetting(app, s.Printer.DeviceName, QStringLiteral("left"), QStringLiteral("0"));
            s.CalibrationLeft = 0;
            Settings::SaveSetting(app, s.Printer.DeviceName, QStringLiteral("top"), QStringLiteral("0"));
            s.CalibrationTop = 0;
            s.UseFixedMargins = false;
            preview_.RecomputeLayout();
        }
        accept();
        return;
    }
}

bool CalibrationDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box) {
        if (event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
            return DropsNonDigitKey(*k);
        } else if (event->type() == QEvent::FocusIn) {
            MarkMeasurement(box == offsetBoxes_[0]);
            OleColor c = 0;
            NumberBoxes::MarkBoxFocused(box, c);
        } else if (event->type() == QEvent::FocusOut) {
            NumberBoxes::MarkBoxUnfocused(box, 0, 6);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CalibrationDialog::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setPen(Ole::ToQColor(0x80000011));
    p.drawLine(0, 222, width(), 222);
    p.setPen(Ole::ToQColor(0x80000014));
    p.drawLine(0, 223, width(), 223);
}
