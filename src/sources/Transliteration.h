#pragma once
#include <QString>

// ICU transliterators by their id, made once and kept for the program's lifetime.
namespace Transliteration {

// The text through the transliterator; unchanged when the transliterator is not available.
QString Run(const char* id, const QString& text);

}  // namespace Transliteration
