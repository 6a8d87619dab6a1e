#include "platform/Cp936.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <algorithm>
#include <memory>

namespace Cp936 {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter Open() {
    UErrorCode err = U_ZERO_ERROR;
    Converter c(ucnv_open("windows-936-2000", &err));
    if (U_FAILURE(err)) {
        err = U_ZERO_ERROR;
        c.reset(ucnv_open("GBK", &err));
    }
    if (c) {
        err = U_ZERO_ERROR;
        ucnv_setSubstChars(c.get(), "?", 1, &err);
    }
    return c;
}

}  // namespace

QByteArray Encode(const QString& text) {
    if (text.isEmpty()) return {};
    Converter c = Open();
    if (!c) return text.toLatin1();
    UErrorCode err = U_ZERO_ERROR;
    const auto* src = reinterpret_cast<const UChar*>(text.utf16());
    const int32_t need = ucnv_fromUChars(c.get(), nullptr, 0, src, text.size(), &err);
    QByteArray out(need, '\0');
    err = U_ZERO_ERROR;
    ucnv_fromUChars(c.get(), out.data(), need, src, text.size(), &err);
    if (U_FAILURE(err) && err != U_STRING_NOT_TERMINATED_WARNING) return QByteArray(text.size(), '?');
    return out;
}

QString Decode(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    Converter c = Open();
    if (!c) return QString::fromLatin1(bytes);
    UErrorCode err = U_ZERO_ERROR;
    const int32_t need = ucnv_toUChars(c.get(), nullptr, 0, bytes.constData(), bytes.size(), &err);
    QString out(need, QChar());
    err = U_ZERO_ERROR;
    ucnv_toUChars(c.get(), reinterpret_cast<UChar*>(out.data()), need, bytes.constData(), bytes.size(), &err);
    return out;
}

int ByteLength(const QString& text) { return Encode(text).size(); }

qsizetype FittingLength(const QByteArray& bytes, qsizetype limit) {
    limit = std::min(limit, bytes.size());
    qsizetype end = 0;
    while (end < limit) {
        const uchar b = uchar(bytes[end]);
        const qsizetype step = b >= 0x81 && b <= 0xFE ? 2 : 1;
        if (end + step > limit) break;
        end += step;
    }
    return end;
}

bool IsValid(const QByteArray& bytes) {
    Converter c = Open();
    if (!c) return false;
    UErrorCode err = U_ZERO_ERROR;
    ucnv_setToUCallBack(c.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    err = U_ZERO_ERROR;
    ucnv_toUChars(c.get(), nullptr, 0, bytes.constData(), bytes.size(), &err);
    return err == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(err);
}

QString PercentEncode(const QString& text) {
    QString out;
    for (const char byte : Encode(text)) {
        out += u'%';
        out += QString::number(uint8_t(byte), 16).rightJustified(2, u'0').toUpper();
    }
    return out;
}

}  // namespace Cp936
