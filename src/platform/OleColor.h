#pragma once
#include <QColor>
#include <cstdint>

// Colours are 32-bit values &H00BBGGRR, red in the low byte; a value with the
// high bit set names a system colour by its low byte.
using OleColor = uint32_t;

namespace Ole {

constexpr OleColor RGB(int r, int g, int b) {
    return OleColor(r & 0xFF) | (OleColor(g & 0xFF) << 8) | (OleColor(b & 0xFF) << 16);
}
constexpr int Red(OleColor c) { return int(c & 0xFF); }
constexpr int Green(OleColor c) { return int((c >> 8) & 0xFF); }
constexpr int Blue(OleColor c) { return int((c >> 16) & 0xFF); }
constexpr bool IsSystemColor(OleColor c) { return (c & 0x80000000u) != 0; }

// A system colour resolved to RGB through the classic table; plain colours pass unchanged.
OleColor ResolveColor(OleColor c);
QColor ToQColor(OleColor c);
OleColor FromQColor(const QColor& c);

// Classic system colour indexes used by the program.
inline constexpr OleColor SysButtonFace = 0x8000000F;
inline constexpr OleColor SysWindowText = 0x80000008;
inline constexpr OleColor SysInfoText = 0x80000017;
inline constexpr OleColor SysInfoBack = 0x80000018;

}  // namespace Ole
