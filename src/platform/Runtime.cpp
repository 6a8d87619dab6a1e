#include "platform/Runtime.h"

#include <QDateTime>
#include <cmath>
#include <limits>

namespace Runtime {

double RoundHalfAway(double v) { return std::round(v); }

double Val(const QString& text) {
    // Blanks anywhere in the number are passed over, so "1 000" typed or stored reads as 1000.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') s.append(c);
    if (s.startsWith(u"&H", Qt::CaseInsensitive) || s.startsWith(u"&O", Qt::CaseInsensitive)) {
        const int base = s[1].toUpper() == u'H' ? 16 : 8;
        int64_t value = 0;
        int i = 2;
        for (; i < s.size(); ++i) {
            const int d = QString(s[i]).toInt(nullptr, base);
            bool ok = false;
            QString(s[i]).toInt(&ok, base);
            if (!ok) break;
            value = value * base + d;
            if (value > 0xFFFFFFFFLL) break;
        }
        // Hex and octal texts are Integer or Long values: the high bit makes them negative.
        if (value <= 0xFFFF) return double(int16_t(uint16_t(value)));
        return double(int32_t(uint32_t(value)));
    }
    int i = 0;
    QString num;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) num.append(s[i++]);
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (s[i].isDigit() && s[i].unicode() < 128) { num.append(s[i]); digits = true; }
        else if (s[i] == u'.' && !point) { num.append(s[i]); point = true; }
        else break;
    }
    if (digits && i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        QString exp = "e";
        int j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exp.append(s[j++]);
        bool expDigits = false;
        for (; j < s.size() && s[j].isDigit() && s[j].unicode() < 128; ++j) { exp.append(s[j]); expDigits = true; }
        if (expDigits) num.append(exp);
    }
    if (!digits) return 0.0;
    bool ok = false;
    const double v = num.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QString FormatFixed(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Scale through a decimal text first so 2.345 (stored as 2.34499...) still rounds up.
    const double scaled = QString::number(v * scale, 'g', 15).toDouble();
    const double r = RoundHalfAway(scaled) / scale;
    QString out = QString::number(r, 'f', decimals);
    if (out.startsWith(u'-') && out.toDouble() == 0.0) out.remove(0, 1);
    return out;
}

QString NumberText(float v) {
    QString s = QString::number(double(v), 'g', 7);
    if (s.contains(u'e')) s = QString::number(double(v), 'f', 7);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    return s == "-0" ? "0" : s;
}

QString NumberText(double v) {
    QString s = QString::number(v, 'g', 15);
    if (s.contains(u'e')) s = QString::number(v, 'f', 15);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    return s == "-0" ? "0" : s;
}

uint32_t Rnd::state_ = 0x50000;

Rnd::Jump Rnd::JumpOf(uint64_t n) {
    // Squaring the one-step map: s -> s * mul + add, composed with itself bit by bit of n.
    Jump result, step{1140671485u, 12820163u};
    for (; n; n >>= 1) {
        if (n & 1) result = {result.mul * step.mul, result.add * step.mul + step.add};
        step = {step.mul * step.mul, step.add * step.mul + step.add};
    }
    return result;
}

void Rnd::Seed(uint32_t seed) { state_ = seed & 0xFFFFFFu; }

void Rnd::SeedFromClock() { Seed(uint32_t(QDateTime::currentMSecsSinceEpoch())); }

int Rnd::Between(int lo, int hi) { return lo + int(Next() * float(hi - lo + 1)); }

}  // namespace Runtime
