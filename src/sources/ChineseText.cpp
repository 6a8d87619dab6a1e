#include "sources/ChineseText.h"

#include "sources/Transliteration.h"

QString ToTraditionalChinese(const QString& text) { return Transliteration::Run("Hans-Hant", text); }

QString ToSimplifiedChinese(const QString& text) { return Transliteration::Run("Hant-Hans", text); }
