#pragma once
#include <cstdint>
#include <vector>

class CardSurface;

// The texts that the text-less print capture leaves out: every visible text label and symbol
// field of the card, which text-mode printing then prints on top of the capture.
namespace PrintCapture {

struct CollectedText {
    std::vector<int16_t> VisibleLabelIndexes;   // ascending, template 0 never included
    std::vector<int16_t> VisibleFieldIndexes;
    bool operator==(const CollectedText&) const = default;
};

// Labels 1..LabelCount, then fields 1..FieldCount, that are loaded and visible now.
CollectedText CollectVisibleTextElements(const CardSurface& card);

}  // namespace PrintCapture
