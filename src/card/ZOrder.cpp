#include <algorithm>

#include "card/CardSurface.h"

namespace {

bool Names(const ZOrderEntry& entry, const Element& e) { return entry.Name == e.Name() && entry.Index == e.Index; }

// The place of the element's entry among the entries in use, or -1.
int PlaceOf(const CardSurface& card, const Element& e) {
    const int n = std::min<int>(card.ZOrderCount, int(card.ZOrderList.size()));
    for (int i = 0; i < n; ++i)
        if (Names(card.ZOrderList[size_t(i)], e)) return i;
    return -1;
}

}  // namespace

void CardSurface::RemoveFromZOrderList(ElementRef ref) {
    const QString name = ArrayName(ref.kind);
    const int n = std::clamp<int>(ZOrderCount, 0, int(ZOrderList.size()));
    std::vector<ZOrderEntry> kept;
    kept.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const ZOrderEntry& entry = ZOrderList[size_t(i)];
        if (!(entry.Name == name && entry.Index == ref.index)) kept.push_back(entry);
    }
    if (int(kept.size()) == n) return;
    ZOrderCount = int16_t(kept.size());
    // An empty list is one blank entry; otherwise exactly the entries in use.
    if (kept.empty()) kept.push_back(ZOrderEntry{});
    ZOrderList = std::move(kept);
}

void CardSurface::BringFront_Click() {
    const Element* e = Selected();
    if (!e) return;  // the current element is gone: there is nothing to reorder
    CardChange change(*this, UndoAction::Changed);
    const int p = PlaceOf(*this, *e);
    if (p >= 0) {
        const int last = std::min<int>(ZOrderCount, int(ZOrderList.size())) - 1;
        std::rotate(ZOrderList.begin() + p, ZOrderList.begin() + p + 1, ZOrderList.begin() + last + 1);
    }
}

void CardSurface::SendBack_Click() {
    const Element* e = Selected();
    if (!e) return;
    CardChange change(*this, UndoAction::Changed);
    const int p = PlaceOf(*this, *e);
    if (p >= 0) std::rotate(ZOrderList.begin(), ZOrderList.begin() + p, ZOrderList.begin() + p + 1);
}
