// geometry-gallery PICTURE BLEND-PICTURE PATTERN OUT.png
// Runs every geometry, overlay, border, fill, deformation and edge effect on PICTURE, as the
// editor's menus and a freshly shown panel would, and writes them side by side into OUT.png.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>
#include <functional>
#include <vector>

#include "imaging/effects-geometry/Blend.h"
#include "imaging/effects-geometry/Deform.h"
#include "imaging/effects-geometry/GeometryEffectTable.h"
#include "imaging/pipeline/EffectPanelTable.h"
#include "imaging/pipeline/PixelPipeline.h"

namespace {

struct Shot {
    QString caption;
    QImage picture;
};

constexpr int CellW = 240, CellH = 144, Caption = 22, Columns = 8;

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: geometry-gallery PICTURE BLEND-PICTURE PATTERN OUT.png\n");
        return 2;
    }
    const QImage sample = QImage(QString::fromLocal8Bit(argv[1]))
                              .scaled(CellW, CellH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage blendFile(QString::fromLocal8Bit(argv[2]));
    const QImage pattern(QString::fromLocal8Bit(argv[3]));
    if (sample.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }

    std::vector<Shot> shots;
    auto shoot = [&](const QString& caption, const std::function<void(PixelPipeline&)>& run) {
        PixelPipeline P;
        P.SetPicture(sample);
        P.SelectWholeImage();
        run(P);
        shots.push_back({caption, P.Picture.copy()});
    };
    shoot(QStringLiteral("原图"), [](PixelPipeline&) {});
    for (const GeometryMenuItem& m : GeometryMenuItems)
        shoot(QString::fromUtf8(m.caption), [&](PixelPipeline& P) { m.run(P); });
    const PanelControls controls = DesignPanelControls();
    for (const GeometryPanelEffect& e : GeometryPanelEffects) {
        const EffectPanelEntry* entry = FindEffectPanel(e.code);
        shoot(QString::fromUtf8(entry ? entry->menuItem : "?"), [&](PixelPipeline& P) { e.run(P, controls); });
    }
    shoot(QStringLiteral("挤压"), [](PixelPipeline& P) {
        int16_t count = 5, decrease = 10, dx = 0, dy = 0;
        Deform::Echo(P, count, decrease, dx, dy);
    });
    shoot(QStringLiteral("填充图片"), [&](PixelPipeline& P) {
        float t = 5;
        int16_t stretch = -1;
        Blend::BlendPicture(P, blendFile, t, stretch);
    });
    shoot(QStringLiteral("填充图案"), [&](PixelPipeline& P) {
        float t = 5;
        Blend::BlendPattern(P, pattern, t);
    });

    const int rows = (int(shots.size()) + Columns - 1) / Columns;
    QImage sheet(Columns * (CellW + 8) + 8, rows * (CellH + Caption + 8) + 8, QImage::Format_RGB32);
    sheet.fill(QColor(0xC4, 0xDB, 0xFB));
    QPainter p(&sheet);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(14);
    p.setFont(font);
    for (size_t i = 0; i < shots.size(); ++i) {
        const int x = 8 + int(i % Columns) * (CellW + 8), y = 8 + int(i / Columns) * (CellH + Caption + 8);
        p.drawImage(x, y, shots[i].picture);
        p.drawText(QRect(x, y + CellH, CellW, Caption), Qt::AlignCenter, shots[i].caption);
    }
    p.end();
    QSaveFile out(QString::fromLocal8Bit(argv[4]));
    if (!out.open(QIODevice::WriteOnly) || !sheet.save(&out, "PNG") || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
