#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// Paper dimensions by Windows paper code. The driver only names its papers; every size the
// sheet layout uses comes from this one table.
namespace PaperSizeTable {

inline constexpr int16_t FirstCode = 1;
inline constexpr int16_t LastCode = 451;

// Width and height of a paper in tenths of a millimetre.
struct PaperSize {
    float PaperWidth = 0;
    float PaperHeight = 0;
    bool operator==(const PaperSize&) const = default;
};

// The entry text of a code ("2159X2794"), empty for a code without an entry.
std::string_view Entry(int16_t paperCode);

// Width and height of an entry text: each side rounded half to even, 0 × 0 for an empty text.
PaperSize ParseEntry(std::string_view entry);

// The paper of a code in the chosen orientation. Entries are taken as portrait and never
// normalised, so a paper listed wider than high stays so; landscape swaps the sides.
PaperSize LookUpPaperSize(int16_t paperCode, bool portrait);

}  // namespace PaperSizeTable
