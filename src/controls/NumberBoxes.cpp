#include "controls/NumberBoxes.h"

#include <QLineEdit>

#include "platform/Runtime.h"

namespace {
void SetBackColor(QLineEdit* Box, OleColor color) {
    QPalette palette = Box->palette();
    palette.setColor(QPalette::Base, Ole::ToQColor(color));
    Box->setPalette(palette);
}
}  // namespace

namespace NumberBoxes {

int16_t FilterKeyAscii(int16_t KeyAscii, const QString& Allowed, bool AllowBackspace) {
    QString set = Allowed.toUpper();
    if (AllowBackspace) set += QChar(8);
    const QChar key{char16_t(uint16_t(KeyAscii))};
    if (KeyAscii != 0 && set.contains(key.toUpper(), Qt::CaseInsensitive)) return KeyAscii;
    return 0;
}

void StepNumberBox(int16_t KeyCode, QLineEdit* Box, float Max, float Min) {
    if (!Box) return;
    const double value = Runtime::Val(Box->text());
    if (KeyCode == 38 && value < double(Max)) Box->setText(Runtime::NumberText(value + 1));
    else if (KeyCode == 40 && value > double(Min)) Box->setText(Runtime::NumberText(value - 1));
}

void MarkBoxFocused(QLineEdit* Box, OleColor& Color) {
    if (!Box) return;
    SetBackColor(Box, FocusedBoxColor);
    Color = FocusedBoxColor;
}

void MarkBoxUnfocused(QLineEdit* Box, int16_t First, int16_t Last) {
    if (Box && First <= Last) SetBackColor(Box, 0xFFFFFF);
}

}  // namespace NumberBoxes
