#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "card/ElementRecord.h"
#include "platform/OleColor.h"

// The card: its size and colour and its elements back to front behind a placeholder record 0.
struct CardRecord {
    float Width = 0;
    bool Visible = false;
    float Height = 0;
    std::array<OleColor, 5> BackColors{};
    std::vector<ElementRecord> Elements = std::vector<ElementRecord>(1);

    // n: the index of the last record, which a file carries first.
    int16_t ElementCount() const { return int16_t(Elements.empty() ? 0 : Elements.size() - 1); }
    friend bool operator==(const CardRecord&, const CardRecord&) = default;
};
