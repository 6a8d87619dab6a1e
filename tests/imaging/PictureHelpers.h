#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "imaging/pipeline/PixelPipeline.h"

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

// An effect routine with the selection as its only arguments.
using EffectOp = std::function<void(PixelPipeline&, int16_t&, int16_t&, int16_t&, int16_t&)>;

// A routine with its further argument bound; each run gets a fresh copy, as the panels pass.
template <typename Arg>
EffectOp Bound(void (*f)(PixelPipeline&, int16_t&, int16_t&, int16_t&, int16_t&, Arg&), Arg arg) {
    return [f, arg](PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
        Arg copy = arg;
        f(P, x1, y1, x2, y2, copy);
    };
}

// A picture of one colour with its log, on which one effect runs.
struct EffectRun {
    PixelPipeline P;
    EffectLog log{P};
    EffectRun(int w, int h, int32_t colour) { P.SetPicture(FilledPicture(w, h, colour)); }
    EffectRun(const EffectRun&) = delete;
    EffectRun& operator=(const EffectRun&) = delete;
    // The selection is passed as copies, so the caller's values show whether it changed.
    void On(const EffectOp& op, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
        op(P, x1, y1, x2, y2);
    }
    // The whole picture selected, through the pipeline's own selection.
    void OnWhole(const EffectOp& op) {
        P.SelectWholeImage();
        op(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
    }
};

// After a 3 x 3 run on the whole picture by an effect that visits columns and rows 0..1: the
// visited pixels hold expect, the last column and row the colour before, the selection as it
// was, the status "完毕" and one progress step per outer step.
inline void ExpectCentreChangedEdgesKept(EffectRun& run, int32_t before, int32_t expect) {
    EXPECT_EQ(run.P.GetPixel(0, 0), expect);
    EXPECT_EQ(run.P.GetPixel(1, 1), expect);
    EXPECT_EQ(run.P.GetPixel(2, 1), before);
    EXPECT_EQ(run.P.GetPixel(1, 2), before);
    EXPECT_EQ(run.P.SelX2, 2);
    EXPECT_EQ(run.log.status, QStringLiteral("完毕"));
    EXPECT_EQ(run.log.progress, (std::vector<QString>{"00", "50"}));
}
