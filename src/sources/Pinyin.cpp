#include "sources/Pinyin.h"

#include <QList>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "sources/Transliteration.h"

namespace {

bool IsHan(char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(UChar32(c), &status) == USCRIPT_HAN && U_SUCCESS(status);
}

}  // namespace

QString Pinyin::ReadingOf(char32_t character) {
    if (!IsHan(character)) return {};
    const QString one = QString::fromUcs4(&character, 1);
    // Han-Latin gives the reading with tone marks; Latin-ASCII takes the marks off.
    QString reading = Transliteration::Run("Latin-ASCII", Transliteration::Run("Han-Latin", one)).trimmed();
    if (reading == one || reading.isEmpty()) return {};
    for (QChar ch : reading)
        if (ch.unicode() > 0x7F || !ch.isLetter()) return {};
    return reading.toLower();
}

QString Pinyin::GetAllOfPy(const QString& sString) const {
    QString out;
    for (char32_t c : sString.toUcs4()) {
        const QString reading = ReadingOf(c);
        if (reading.isEmpty())
            out += QString::fromUcs4(&c, 1);
        else
            out += QLatin1Char(' ') + reading;
    }
    return out;
}

QString Pinyin::Initials(const QString& text) {
    QString out;
    for (char32_t c : text.toUcs4()) {
        const QString reading = ReadingOf(c);
        if (!reading.isEmpty())
            out += reading.at(0);
        else if (c < 0x80 && (QChar(c).isLetterOrNumber()))
            out += QChar(c).toLower();
    }
    return out;
}
