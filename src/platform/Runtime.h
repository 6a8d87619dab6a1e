#pragma once
#include <QString>
#include <cmath>
#include <cstdint>
#include <optional>

// The number rules of the language the program's behaviour was first written in.
// Every rounding the Parts pin goes through one of these, never a bare cast.
namespace Runtime {

// Nearest integer, an exact half to the even neighbour.
double RoundHalfEven(double v);
// Nearest integer, an exact half away from zero (the rule of number formatting).
double RoundHalfAway(double v);

// Conversions that fail (nullopt) when the rounded value does not fit the width.
std::optional<int16_t> CInt(double v);
std::optional<int32_t> CLng(double v);

// Int rounds down; Fix cuts towards zero.
inline double Int(double v) { return std::floor(v); }
inline double Fix(double v) { return std::trunc(v); }

// Leading number of a text: blanks skipped, optional sign, digits, one point, exponent,
// "&H" hex and "&O" octal; anything else ends it. "12a3" gives 12, "x" gives 0.
double Val(const QString& text);

// Fixed decimals, halves away from zero: FormatFixed(2.345, 2) == "2.35".
QString FormatFixed(double v, int decimals);
// The shortest text of a number as the program shows it: no exponent for everyday values,
// at most 7 significant digits for a float, no trailing zeros ("11.65", "3061.8", "-2").
QString NumberText(float v);
QString NumberText(double v);

// 16-bit wrap-around, where a Part relies on the overflow of an Integer.
inline bool FitsInt16(double v) { return v >= -32768.5 && v < 32767.5; }

// The program's one pseudo-random generator (a 24-bit linear congruence), seedable for tests.
class Rnd {
public:
    static float Next();                 // [0, 1)
    static void Seed(uint32_t seed);     // fixed sequence from here on
    static void SeedFromClock();         // once, at start-up
    static int Between(int lo, int hi);  // whole number lo..hi inclusive
private:
    static uint32_t state_;
};

}  // namespace Runtime
