#pragma once
#include <QString>

// Simplified and traditional Chinese over Unicode text: every character that is not one
// of the script's own comes back as it was, also those that code page 936 cannot hold.
QString ToTraditionalChinese(const QString& text);
QString ToSimplifiedChinese(const QString& text);
