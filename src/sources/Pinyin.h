#pragma once
#include <QString>

// The designer's pinyin object: full pinyin and pinyin initials of Chinese text.
class Pinyin {
public:
    // Every Chinese character with a reading becomes a blank and its pinyin without tone;
    // every other character stays as it is.
    QString GetAllOfPy(const QString& sString) const;

    // The reading of one character, lower case without tone; empty when it has none.
    static QString ReadingOf(char32_t character);
    // The first letter of each Chinese character's reading, with Latin letters and digits
    // kept (lower case); other characters are dropped. "销售经理" gives "xsjl".
    static QString Initials(const QString& text);
};
