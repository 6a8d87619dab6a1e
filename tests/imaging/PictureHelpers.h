#pragma once
#include <QImage>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "imaging/window/PixelPipeline.h"

// Pictures for the effect tests are given as &H00BBGGRR colours, row by row.
inline int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

inline QImage MakePicture(int w, int h, std::initializer_list<int32_t> colours) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    int i = 0;
    for (int32_t c : colours) {
        img.setPixel(i % w, i / w, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        ++i;
    }
    return img;
}

inline QImage FilledPicture(int w, int h, int32_t colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    return img;
}

// Records what an effect shows: the progress texts drawn by its own loop (not those of the
// colour reader before it) and the last status text. Hooks itself into P; keep it in place.
struct EffectLog {
    std::vector<QString> progress;
    QString status;
    explicit EffectLog(PixelPipeline& P) {
        P.hooks.SetStatus = [this](const QString& s) { status = s; };
        P.hooks.ShowProgress = [this](const QString& t) {
            if (status != QStringLiteral("正在读取颜色...")) progress.push_back(t);
        };
    }
    EffectLog(const EffectLog&) = delete;
    EffectLog& operator=(const EffectLog&) = delete;
};
