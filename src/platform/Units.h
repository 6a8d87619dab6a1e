#pragma once
// Lengths on the card, pages and printers are twips. Nothing converts by hand: use these.

namespace Units {

inline constexpr float TwipsPerPixel = 15.0f;   // fixed 96 dpi, whatever the screen says
inline constexpr float TwipsPerInch = 1440.0f;
inline constexpr float TwipsPerMm = 56.7f;
inline constexpr float TwipsPerHalfMm = 28.35f;
inline constexpr float TwipsPerTenthMm = 5.67f;

inline constexpr float PixelsToTwips(float px) { return px * TwipsPerPixel; }
inline constexpr float TwipsToPixels(float tw) { return tw / TwipsPerPixel; }
inline constexpr float MmToTwips(float mm) { return mm * TwipsPerMm; }
inline constexpr float TwipsToMm(float tw) { return tw / TwipsPerMm; }
inline constexpr float TenthMmToTwips(float t) { return t * TwipsPerTenthMm; }

}  // namespace Units
