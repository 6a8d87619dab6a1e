#pragma once
#include <QString>
#include <cmath>
#include <cstdint>
#include <optional>

// The program's number rules: how card files, layouts and printed sizes round, parse and format
// numbers. Every such rounding goes through one of these, never a bare cast, so the same card
// gives the same twips on screen, in its file and on paper.
namespace Runtime {

// Nearest integer, an exact half to the even neighbour. Inline: the picture effects round
// several times per pixel. Adding and removing 2^52 leaves exactly the rounded value in the
// default rounding mode; copysign keeps the sign of a zero (-0.4 gives -0).
inline double RoundHalfEven(double v) {
    constexpr double twoTo52 = 4503599627370496.0;
    const double a = std::fabs(v);
    const double r = std::copysign((a + twoTo52) - twoTo52, v);
    return a < twoTo52 ? r : v;  // beyond: already whole, infinite or not a number
}
// Nearest integer, an exact half away from zero (the rule of number formatting).
double RoundHalfAway(double v);

// Conversions that fail (nullopt) when the rounded value does not fit the width.
inline std::optional<int16_t> CInt(double v) {
    const double r = RoundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return int16_t(r);
}
inline bool FitsInt32(double whole);
inline std::optional<int32_t> CLng(double v) {
    const double r = RoundHalfEven(v);
    if (!FitsInt32(r)) return std::nullopt;
    return int32_t(r);
}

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

// Whether a value fits a 16-bit integer, where the card's 16-bit fields (counts, sizes, angles) must overflow-check.
inline bool FitsInt16(double v) { return v >= -32768.5 && v < 32767.5; }
// Whether a whole number (already rounded) converts to a 32-bit integer, as CLng's check.
inline bool FitsInt32(double whole) { return (whole >= -2147483648.0) & (whole <= 2147483647.0); }

// The program's one pseudo-random generator (a 24-bit linear congruence), seedable for tests.
class Rnd {
public:
    static float Next() {  // [0, 1)
        state_ = Step(state_);
        return Unit(state_);
    }
    static void Seed(uint32_t seed);     // fixed sequence from here on
    static void SeedFromClock();         // once, at start-up
    static int Between(int lo, int hi);  // whole number lo..hi inclusive

    // The raw sequence, for loops that compute pixels in another order than they take draws:
    // a state, one step from it, the draw it gives, and a jump over n steps at once.
    struct Jump { uint32_t mul = 1, add = 0; };
    static uint32_t State() { return state_; }
    static void SetState(uint32_t s) { state_ = s & 0xFFFFFFu; }
    static uint32_t Step(uint32_t s) { return (s * 1140671485u + 12820163u) & 0xFFFFFFu; }
    static float Unit(uint32_t s) { return float(s) / 16777216.0f; }
    static Jump JumpOf(uint64_t n);
    static uint32_t Apply(Jump j, uint32_t s) { return (s * j.mul + j.add) & 0xFFFFFFu; }

private:
    static uint32_t state_;
};

}  // namespace Runtime
