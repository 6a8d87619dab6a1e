#include "print/layout/PrintCapture.h"

#include "card/DesignerState.h"
#include "card/CardSurface.h"

namespace PrintCapture {
namespace {

std::vector<int16_t> VisibleIndexes(const ElementArray& array, int16_t count) {
    std::vector<int16_t> out;
    for (int i = 1; i <= count; ++i) {
        const Element* e = array.At(int16_t(i));
        if (e && e->Visible) out.push_back(int16_t(i));
    }
    return out;
}

}  // namespace

CollectedText CollectVisibleTextElements(const CardSurface& card) {
    return {VisibleIndexes(card.Label, card.LabelCount), VisibleIndexes(card.Field, card.FieldCount)};
}

}  // namespace PrintCapture
