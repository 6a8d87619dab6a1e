#include "shell/AboutBox.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QUrl>

#include "controls/ProgramWindow.h"
#include "platform/Desktop.h"
#include "platform/OleColor.h"
#include "controls/ShapedButton.h"
#include "controls/ProgramButton.h"
#include "shell/HoverHelp.h"


namespace {
// The card-shaped picture at the left of the box.
QPixmap AboutPicture(const QSize& size) {
    QPixmap pm(size);
    pm.fill(Ole::ToQColor(DialogBackColor));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i) {
        const QRectF card(12 + i * 6, 40 + i * 40, size.width() - 36, 54);
        p.setPen(QPen(QColor(0x70, 0x80, 0x98), 1));
        p.setBrush(i == 2 ? QColor(0x2E, 0x5E, 0xA8) : QColor(Qt::white));
        p.drawRoundedRect(card, 4, 4);
    }
    return pm;
}
}  // namespace

QString AboutBox::MakerAddress() { return QStringLiteral("https://www.vexmora.com/"); }

AboutBox::AboutBox(int major, int minor, int revision, DesignerState* state, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("关于"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(397, 237);  // 5955 x 3555 twips
    FillBackground(this, DialogBackColor);
    setMouseTracking(true);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(4, 2, 117, 177);
    image->setPixmap(AboutPicture(image->size()));

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(124, -4, 267, 183);
    FillBackground(frame, DialogBackColor);

    title_ = new QLabel(QStringLiteral("【Vexmora】"), frame);
    title_->setObjectName(QStringLiteral("label(3)"));
    title_->move(10, 20);
    QFont tf = title_->font();
    tf.setPointSize(14);
    tf.setBold(true);
    title_->setFont(tf);
    title_->adjustSize();
    version_ = new QLabel(QStringLiteral("版本：%1.%2.%3").arg(major).arg(minor).arg(revision), frame);
    version_->setObjectName(QStringLiteral("label(4)"));
    version_->move(10, 41);
    version_->adjustSize();
    link_ = new QLabel(MakerAddress(), frame);
    link_->setObjectName(QStringLiteral("label(6)"));
    QPalette lp = link_->palette();
    lp.setColor(QPalette::WindowText, Ole::ToQColor(0x00FF0000));
    link_->setPalette(lp);
    link_->setCursor(Qt::PointingHandCursor);
    link_->setMouseTracking(true);
    link_->adjustSize();
    link_->move(std::min(130, frame->width() - link_->width() - 4), 164);
    link_->installEventFilter(this);

    auto* close = MakeProgramButton(this, 0, QStringLiteral("关 闭(&C)   "), QStringLiteral("关闭该窗口"),
                                   QRect(4080, 2970, 1635, 375));
    close_ = close;
    connect(close, &ShapedButton::Click, this, &QDialog::accept);
    if (state) {
        hover_ = new HoverHelp(*state, {}, this);
        hover_->Attach(close_, HoverText{false, {}, true, close_->toolTip(), 2, {}});
        hover_->AttachBackground(this);
    }
}

void AboutBox::label_MouseMove() {
    QFont f = link_->font();
    f.setUnderline(true);
    link_->setFont(f);
}

void AboutBox::label_MouseDown() {
    Desktop::Current().OpenUrl(QUrl(MakerAddress()));
}

void AboutBox::Form_MouseMove() {
    if (hover_) hover_->BackgroundMove();
    QFont f = link_->font();
    f.setUnderline(false);
    link_->setFont(f);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == link_) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) label_MouseMove();
        else if (event->type() == QEvent::MouseButtonPress) label_MouseDown();
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::mouseMoveEvent(QMouseEvent*) { Form_MouseMove(); }

void AboutBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // An etched line across the box.
    p.setPen(Ole::ToQColor(0x80000011));
    p.drawLine(0, 190, width(), 190);
    p.setPen(Ole::ToQColor(0x80000014));
    p.drawLine(0, 191, width(), 191);
}
