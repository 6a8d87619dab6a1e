#include "shell/TipOfTheDay.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "controls/ProgramWindow.h"
#include "platform/AppFolder.h"
#include "platform/BoundedLines.h"
#include "platform/Cp936.h"
#include "platform/Fonts.h"
#include "platform/OleColor.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "controls/ShapedButton.h"
#include "controls/ProgramButton.h"
#include "shell/HoverHelp.h"

namespace {
// Tip files are plain text in code page 936; a file written as UTF-8 is read as such.
QString DecodeTips(const BoundedText& text) {
    const QByteArray bytes = text.Lines.join('\n');
    return text.Encoding == LineEncoding::Utf8 ? QString::fromUtf8(bytes) : Cp936::Decode(bytes);
}
// A small light bulb beside the heading.
QPixmap BulbPicture(const QSize& size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xB0, 0x80, 0x10), 1));
    p.setBrush(QColor(0xFF, 0xD8, 0x40));
    p.drawEllipse(QRectF(4, 2, 19, 19));
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawRect(QRectF(9, 21, 9, 6));
    return pm;
}
}  // namespace

QString TipOfTheDay::MissingFileText() {
    return QStringLiteral("文件 TIPOFDAY.TXT 没有被找到吗? \r\n\r\n创建文本文件名为 TIPOFDAY.TXT 使用记事本每行写一条提示。 "
                          "然后将它存放在应用程序所在的目录 ");
}

TipOfTheDay::TipOfTheDay(const QString& settingsAppName, DesignerState* state, QWidget* parent)
    : QDialog(parent), app_(settingsAppName) {
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("日积月累"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setFixedSize(411, 268);  // 6165 x 4020 twips
    FillBackground(this, DialogBackColor);

    auto* box = new QLabel(this);
    box->setObjectName(QStringLiteral("Picture1"));
    box->setGeometry(8, 6, 393, 207);
    box->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #eef4fb);"));
    auto* bulb = new QLabel(box);
    bulb->setObjectName(QStringLiteral("Image1"));
    bulb->setGeometry(4, 4, 27, 30);
    bulb->setPixmap(BulbPicture(bulb->size()));
    auto* heading = new QLabel(QStringLiteral("您知道吗..."), box);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setFont(Fonts::Make(QStringLiteral("楷体_GB2312"), 12, true));
    heading->setStyleSheet(QStringLiteral("color: #0000ff; background: transparent;"));
    heading->move(40, 14);
    heading->adjustSize();
    tipText_ = new QLabel(box);
    tipText_->setObjectName(QStringLiteral("lblTipText"));
    tipText_->setFont(Fonts::Make(QStringLiteral("宋体"), 10.5));
    tipText_->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    tipText_->setGeometry(20, 46, 353, 137);
    tipText_->setWordWrap(true);
    tipText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const struct { const char* caption; const char* tip; QRect twips; } kButtons[] = {
        {"关 闭(&X)   ", "关闭该窗口", QRect(4710, 3480, 1305, 375)},
        {"下一条(&N)     ", "查看下一条信息", QRect(3330, 3480, 1305, 375)},
        {"上一条(&F)     ", "查看上一条信息", QRect(1950, 3480, 1305, 375)},
    };
    for (int i = 0; i < 3; ++i) {
        auto* b = MakeProgramButton(this, i, QString::fromUtf8(kButtons[i].caption), QString::fromUtf8(kButtons[i].tip),
                                   kButtons[i].twips);
        buttons_[i] = b;
        connect(b, &ShapedButton::Click, this, [this](int index) { CommandButton_Click(index); });
    }
    if (state) {
        hover_ = new HoverHelp(*state, {}, this);
        for (QAbstractButton* b : buttons_) hover_->Attach(b, HoverText{false, {}, true, b->toolTip(), 2, {}});
        hover_->AttachBackground(this);
        hover_->AttachBackground(box);
    }
}

void TipOfTheDay::Form_Load() {
    // Below 0, above the last position a list can have, or no number: start from the beginning.
    CurrentTip = int16_t(Settings::GetNumber(app_, QStringLiteral("Options"), QStringLiteral("YesNOTopsNUM"), 0, 0,
                                             MaxTips - 1) + 1);
    TipList.clear();
    TipCount = 0;
    if (!LoadTips(AppFolder::Path() + QStringLiteral("/TIPOFDAY.TXT"))) tipText_->setText(MissingFileText());
}

bool TipOfTheDay::LoadTips(const QString& fileName) {
    if (fileName.isEmpty()) return false;
    QFile f(fileName);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return false;
    // The file may be anything (a pipe that never ends, gigabytes): only the lines kept are read.
    const BoundedText raw = ReadBoundedText(f, MaxTips, MaxTipBytes);
    const QStringList lines = raw.Lines.isEmpty() ? QStringList() : DecodeTips(raw).split(u'\n');
    for (const QString& line : lines) {
        if (TipCount == MaxTips) break;
        TipList << line;
        ++TipCount;
    }
    StepTip(1);
    return true;
}

void TipOfTheDay::StepTip(int direction) {
    // Counted wide: the step after position 32767 must wrap to the first tip, not to -32768.
    int next = CurrentTip;
    if (direction == 1) ++next;
    else if (direction == 2) next = CurrentTip == 1 ? TipCount : CurrentTip - 1;
    if (next > TipList.size()) next = 1;
    CurrentTip = int16_t(next);
    DisplayCurrentTip();
}

void TipOfTheDay::DisplayCurrentTip() {
    if (CurrentTip < 1 || CurrentTip > TipList.size()) return;
    tipText_->setText(TipList[CurrentTip - 1] + QStringLiteral("    "));
}

void TipOfTheDay::CommandButton_Click(int index) {
    switch (index) {
        case 0:
            Settings::SaveSetting(app_, QStringLiteral("Options"), QStringLiteral("YesNOTopsNUM"),
                                  QString::number(std::abs(CurrentTip - 1)));
            accept();
            break;
        case 1: StepTip(1); break;
        case 2: StepTip(2); break;
        default: break;
    }
}

void TipOfTheDay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Ole::ToQColor(0x80000011));
    p.drawLine(0, 222, width(), 222);
    p.setPen(Ole::ToQColor(0x80000014));
    p.drawLine(0, 223, width(), 223);
}
