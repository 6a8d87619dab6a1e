// Any bytes given to the card file reader: it must turn them away or read them, never crash,
// and what it reads must write back to bytes it reads the same way.
#include <cstdint>
#include <cstdlib>

#include "document/CardFileCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<CardFileCodec::CheckedCard> card = CardFileCodec::Check(bytes);
    if (!card) return 0;
    const QByteArray once = CardFileCodec::Write(card->Record);
    const std::optional<CardRecord> again = CardFileCodec::Parse(once);
    if (!again) std::abort();
    if (CardFileCodec::Write(*again) != once) std::abort();
    return 0;
}
