#include "sources/Transliteration.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <string>

namespace Transliteration {
namespace {

icu::Transliterator* Get(const char* id) {
    // Made on first use: building a transliterator reads its rules, which takes a while.
    static std::map<std::string, std::unique_ptr<icu::Transliterator>> made;
    auto it = made.find(id);
    if (it == made.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(
            icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
        if (U_FAILURE(status)) t.reset();
        it = made.emplace(id, std::move(t)).first;
    }
    return it->second.get();
}

}  // namespace

QString Run(const char* id, const QString& text) {
    icu::Transliterator* t = Get(id);
    if (!t || text.isEmpty()) return text;
    icu::UnicodeString s(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    t->transliterate(s);
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

}  // namespace Transliteration
