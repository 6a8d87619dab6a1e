#pragma once
#include <QFlags>
#include <cstdint>
#include <qnamespace.h>

// Qt's mouse buttons and keyboard modifiers as the codes the handlers take: buttons left 1,
// right 2, middle 4; Shift 1, Ctrl 2, Alt 4; others count as nothing. Every widget translates
// its events through these two.
namespace InputCodes {

int16_t ButtonCode(Qt::MouseButtons buttons);
int16_t ShiftMask(Qt::KeyboardModifiers modifiers);

}  // namespace InputCodes
