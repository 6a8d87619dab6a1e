#include "print/preview/NumberBoxKeys.h"

#include <QKeyEvent>

#include "controls/NumberBoxes.h"

bool DropsNonDigitKey(const QKeyEvent& e) {
    const QString t = e.text();
    if (t.size() != 1 || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    const int16_t ascii = int16_t(t[0].unicode());
    if (ascii < 32 && ascii != 8) return false;
    return NumberBoxes::FilterKeyAscii(ascii, QStringLiteral("0123456789"), true) == 0;
}
