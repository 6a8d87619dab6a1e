#pragma once
#include <QByteArray>
#include <QString>

// Code page 936 (GBK), the byte form of texts in card files and the measure of caption lengths.
namespace Cp936 {

// Bytes of the text in code page 936: a Chinese character counts 2; a character the
// code page cannot hold is written as "?" and counts 1.
int ByteLength(const QString& text);
QByteArray Encode(const QString& text);
QString Decode(const QByteArray& bytes);
// How many of the first `limit` bytes hold whole characters: a byte 0x81 to 0xFE starts a
// character of two bytes, any other byte is one.
qsizetype FittingLength(const QByteArray& bytes, qsizetype limit);
// True when every byte sequence is valid code page 936 (used to tell GBK from UTF-8 files).
bool IsValid(const QByteArray& bytes);
// The text's code page 936 bytes, each written as "%" and two upper-case hex digits, as a
// query value of the web image search.
QString PercentEncode(const QString& text);

}  // namespace Cp936
