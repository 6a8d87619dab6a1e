#include "imaging/pipeline/EffectSliders.h"

namespace {
using L = SliderLabel;
}

const EffectSliderRun EffectSliderRuns[21] = {
    {"HScroll1", 0, 2, 0, true, -100, 100, 1, 10, 0, L::Percent},
    {"HScroll1", 3, 3, 1, true, -100, 100, 1, 10, 0, L::Percent},
    {"HScroll1", 4, 4, 3, true, 1, 50, 1, 10, 1, L::Percent},
    {"HScroll4", 0, 0, 4, false, 1, 16, 1, 2, 5, L::TwoDigits},
    {"HScroll4", 1, 1, 5, false, 1, 16, 1, 2, 5, L::TwoDigits},
    {"HScroll4", 2, 2, 6, false, 1, 10, 1, 2, 5, L::TwoDigits},
    {"HScroll4", 3, 3, 7, false, 1, 25, 1, 2, 5, L::TwoDigits},
    {"HScroll4", 4, 5, 8, false, 1, 249, 1, 10, 10, L::TwoDigits},
    {"HScroll4", 6, 7, 10, false, 2, 248, 2, 10, 20, L::TwoDigits},
    {"HScroll4", 8, 9, 12, false, 2, 248, 2, 10, 10, L::TwoDigits},
    {"HScroll4", 10, 15, 14, false, 1, 248, 1, 10, 10, L::TwoDigits},
    {"HScroll4", 16, 21, 20, false, 1, 248, 1, 10, 30, L::TwoDigits},
    {"HScroll5", 0, 13, 12, false, 1, 10, 1, 1, 2, L::Tenths},
    {"HScroll6", 0, 5, 20, false, 1, 25, 1, 1, 5, L::TwoDigits},
    {"HScroll7", 0, 5, 20, false, 1, 248, 1, 10, 20, L::ThreeDigits},
    {"HScroll8", 0, 8, 26, false, 1, 400, 1, 10, 20, L::ThreeDigits},
    {"HScroll9", 0, 15, 26, false, 1, 10, 1, 1, 5, L::Tenths},
    {"HScroll10", 0, 1, 42, false, 2, 50, 1, 1, 8, L::TwoDigits},
    {"HScroll11", 0, 3, 44, false, 1, 200, 1, 10, 50, L::ThreeDigits},
    {"HScroll12", 0, 3, 44, false, 1, 250, 1, 10, 10, L::TenthsWide},
    {"HScroll14", 6, 7, 49, true, 1, 10, 1, 1, 3, L::TwoDigits},
};

std::vector<EffectSlider> SlidersOfEffect(int code) {
    std::vector<EffectSlider> out;
    for (const EffectSliderRun& run : EffectSliderRuns)
        for (int k = run.first; k <= run.last; ++k)
            if (run.CodeOf(k) == code) out.push_back({&run, int16_t(k)});
    return out;
}

QString PaddedNumber(int v, int minDigits) {
    const qint64 magnitude = v < 0 ? -qint64(v) : qint64(v);
    QString digits = QString::number(magnitude).rightJustified(minDigits, u'0');
    return v < 0 ? u'-' + digits : digits;
}

QString SliderLabelText(SliderLabel label, int v) {
    switch (label) {
    case SliderLabel::Percent: return PaddedNumber(v, 3) + u'%';
    case SliderLabel::TwoDigits: return PaddedNumber(v, 2);
    case SliderLabel::ThreeDigits: return PaddedNumber(v, 3);
    case SliderLabel::Tenths:
    case SliderLabel::TenthsWide: {
        // A whole number of tenths needs no rounding: whole part, point, the tenth.
        int a = v < 0 ? -v : v;
        QString text = PaddedNumber(a / 10, label == SliderLabel::Tenths ? 1 : 2) + u'.' +
                       QString::number(a % 10);
        return v < 0 ? u'-' + text : text;
    }
    }
    return QString();
}
