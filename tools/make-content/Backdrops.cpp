// The larger background pictures of bj: card-sized at print resolution, and small seamless tiles.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "Pictures.h"
#include "platform/Runtime.h"

namespace Pictures {
namespace {

using Runtime::Rnd;

const QSize Card(1063, 638);  // 90 x 54 mm at 300 dpi
const int TileSide = 120;

double Draw(double lo, double hi) { return lo + (hi - lo) * Rnd::Next(); }

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Smooth lattice noise in [0, 1]: random values on a grid, eased between, several octaves.
class Noise {
public:
    Noise(int cells, uint32_t seed) : n_(cells + 2) {
        Rnd::Seed(seed);
        values_.resize(size_t(n_) * n_);
        for (double& v : values_) v = Rnd::Next();
    }
    double At(double x, double y) const {  // x, y in [0, 1] over the lattice
        x *= n_ - 2;
        y *= n_ - 2;
        const int ix = std::clamp(int(x), 0, n_ - 2), iy = std::clamp(int(y), 0, n_ - 2);
        const double fx = Ease(x - ix), fy = Ease(y - iy);
        auto v = [&](int i, int j) { return values_[size_t(j) * n_ + i]; };
        const double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * fx;
        const double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * fx;
        return top + (bottom - top) * fy;
    }

private:
    static double Ease(double t) { return t * t * (3 - 2 * t); }
    int n_;
    std::vector<double> values_;
};

// Octaves of lattice noise, each on a lattice twice as fine and half as strong.
struct Fractal {
    std::vector<Noise> octaves;
    Fractal(int cells, int count, uint32_t seed) {
        for (int i = 0; i < count; ++i) octaves.emplace_back(cells << i, seed + 7919u * i);
    }
    double At(double x, double y) const {
        double sum = 0, weight = 0, w = 1;
        for (const Noise& n : octaves) {
            sum += n.At(x, y) * w;
            weight += w;
            w *= 0.5;
        }
        return sum / weight;
    }
};

template <typename PixelOf>
QImage PerPixel(QSize size, PixelOf pixelOf) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) row[x] = pixelOf(double(x) / size.width(), double(y) / size.height());
    }
    return img;
}

QImage SoftLight() {
    QImage img(Card, QImage::Format_RGB32);
    img.fill(QColor(0xFB, 0xF7, 0xF4));
    QPainter p(&img);
    const struct { double x, y, r; QColor c; } blobs[] = {
        {0.1, 0.2, 0.7, QColor(0xF8, 0xC8, 0xD0)},
        {0.85, 0.15, 0.6, QColor(0xC9, 0xDD, 0xF6)},
        {0.75, 0.95, 0.7, QColor(0xFF, 0xDF, 0xBA)},
        {0.3, 1.0, 0.5, QColor(0xDD, 0xD0, 0xF2)},
    };
    for (const auto& b : blobs) {
        QRadialGradient g(QPointF(b.x * Card.width(), b.y * Card.height()), b.r * Card.width());
        QColor inner = b.c, outer = b.c;
        inner.setAlphaF(0.85);
        outer.setAlphaF(0);
        g.setColorAt(0, inner);
        g.setColorAt(1, outer);
        p.fillRect(img.rect(), g);
    }
    return img;
}

QImage RicePaper() {
    const Fractal cloud(6, 5, 11);
    Rnd::Seed(12);
    QImage img = PerPixel(Card, [&](double x, double y) {
        const double v = cloud.At(x, y) - 0.5;
        return Mix(QColor(0xF8, 0xF3, 0xE6), QColor(0xE9, 0xDF, 0xC8), 0.5 + v * 1.4).rgb();
    });
    // Fibres: short, faint, curling strokes laid at random.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 900; ++i) {
        const QPointF a(Draw(0, Card.width()), Draw(0, Card.height()));
        const double angle = Draw(0, 2 * M_PI), len = Draw(6, 28);
        const QPointF b = a + QPointF(std::cos(angle), std::sin(angle)) * len;
        const QPointF bend = (a + b) / 2 + QPointF(Draw(-5, 5), Draw(-5, 5));
        QPainterPath fibre(a);
        fibre.quadTo(bend, b);
        p.setPen(QPen(QColor(0xB8, 0xA8, 0x88, int(Draw(18, 45))), Draw(0.6, 1.3)));
        p.drawPath(fibre);
    }
    return img;
}

QImage LowPoly() {
    Rnd::Seed(21);
    const int cols = 14, rows = 9;
    std::vector<QPointF> pts;
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            const bool edgeX = i == 0 || i == cols, edgeY = j == 0 || j == rows;
            const double jx = edgeX ? 0 : Draw(-0.38, 0.38), jy = edgeY ? 0 : Draw(-0.38, 0.38);
            pts.emplace_back((i + jx) * Card.width() / cols, (j + jy) * Card.height() / rows);
        }
    QImage img(Card, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor from(0xEE, 0xF4, 0xF8), to(0x5C, 0x8F, 0xB5);
    auto at = [&](int i, int j) { return pts[size_t(j) * (cols + 1) + i]; };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const QPointF a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            for (const QPolygonF& tri : {QPolygonF{a, b, c}, QPolygonF{a, c, d}}) {
                const QPointF m = (tri[0] + tri[1] + tri[2]) / 3;
                // light at the top left, deepening towards the bottom right, each facet a little apart
                const double t = std::pow((m.x() / Card.width() * 0.65 + m.y() / Card.height() * 0.35), 1.6) + Draw(-0.06, 0.06);
                const QColor c = Mix(from, to, t);
                p.setPen(QPen(c, 1));
                p.setBrush(c);
                p.drawPolygon(tri);
            }
        }
    return img;
}

QImage LayeredWaves() {
    QImage img = Gradient(Card, QColor(0xFF, 0xFF, 0xFF), QColor(0xEC, 0xF5, 0xFA), 90);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {QColor(0xB3, 0xE0, 0xF2), QColor(0x6C, 0xC0, 0xE0), QColor(0x2A, 0x8C, 0xC4), QColor(0x0D, 0x4F, 0x8B)};
    for (int i = 0; i < 4; ++i) {
        const double base = Card.height() * (0.6 + 0.09 * i);
        QPainterPath wave(QPointF(0, Card.height()));
        for (int x = 0; x <= Card.width(); x += 3) {
            const double u = double(x) / Card.width();
            wave.lineTo(x, base - Card.height() * 0.18 * u * u +
                               Card.height() * 0.035 * std::sin(u * M_PI * (2.0 + 0.5 * i) + i * 1.3));
        }
        wave.lineTo(Card.width(), Card.height());
        wave.closeSubpath();
        QColor c = colours[i];
        c.setAlphaF(0.85);
        p.fillPath(wave, c);
    }
    return img;
}

QImage Bokeh() {
    QImage img = Gradient(Card, QColor(0x14, 0x1E, 0x3C), QColor(0x3E, 0x1F, 0x4F), 31);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rnd::Seed(31);
    const QColor lights[] = {QColor(0xFF, 0xD5, 0x80), QColor(0xFF, 0x9E, 0xB5), QColor(0xA7, 0xC7, 0xFF), QColor(0xFF, 0xF3, 0xD6)};
    for (int i = 0; i < 70; ++i) {
        // most lights gather along a sweep from the lower left to the upper right
        const double u = Draw(0, 1);
        const QPointF c(u * Card.width(), (0.85 - 0.7 * u + Draw(-0.22, 0.22)) * Card.height());
        const double r = Draw(12, 70);
        QColor core = lights[i % 4], rim = core, clear = core;
        core.setAlphaF(Draw(0.08, 0.32));
        rim.setAlphaF(core.alphaF() * 1.2);
        clear.setAlphaF(0);
        QRadialGradient g(c, r);
        g.setColorAt(0, core);
        g.setColorAt(0.85, rim);
        g.setColorAt(1, clear);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    return img;
}

QImage Marble() {
    const Fractal turbulence(3, 6, 41), cloud(5, 4, 43);
    return PerPixel(Card, [&](double x, double y) {
        const double t = turbulence.At(x, y);
        // veins: a sine across the diagonal, bent by the noise, kept only near its zero crossings;
        // a fainter second family crosses the first
        const double main = std::pow(1.0 - std::abs(std::sin((x * 1.4 + y * 0.8) * M_PI + t * 6.0)), 14.0);
        const double fine = std::pow(1.0 - std::abs(std::sin((x * 0.7 - y * 2.2) * M_PI + t * 8.0)), 22.0);
        const QColor ground = Mix(QColor(0xFB, 0xFB, 0xF9), QColor(0xE4, 0xE4, 0xE7), (cloud.At(x, y) - 0.3) * 1.6);
        return Mix(Mix(ground, QColor(0xA8, 0xAB, 0xB2), fine * 0.45), QColor(0x7C, 0x80, 0x8A), main * 0.7).rgb();
    });
}

QImage Honeycomb() {
    QImage img(Card, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rnd::Seed(51);
    const double r = 46, w = std::sqrt(3.0) * r;
    for (int row = -1; row * 1.5 * r < Card.height() + r; ++row)
        for (int col = -1; col * w < Card.width() + w; ++col) {
            const QPointF c(col * w + (row % 2 ? w / 2 : 0), row * 1.5 * r);
            QPolygonF hex;
            for (int k = 0; k < 6; ++k) hex << c + QPointF(r * std::cos((60 * k + 30) * M_PI / 180), r * std::sin((60 * k + 30) * M_PI / 180));
            // the cells fill in towards the right, leaving the left side clear for the text
            const double u = c.x() / Card.width();
            QColor fill(0x1F, 0x9E, 0x8F);
            const double chance = std::pow(std::clamp(u, 0.0, 1.0), 2.2);
            const bool filled = Draw(0, 1) < chance;
            fill.setAlphaF(filled ? Draw(0.15, 0.75) * u : 0.0);
            p.setBrush(fill);
            QColor edge(0xC8, 0xD8, 0xD6);
            edge.setAlphaF(0.25 + 0.6 * u);
            p.setPen(QPen(edge, 1.6));
            p.drawPolygon(hex);
        }
    return img;
}

QImage InkMountains() {
    QImage img = Gradient(Card, QColor(0xFB, 0xF8, 0xF1), QColor(0xF1, 0xEC, 0xE0), 90);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0x3A, 0x2E));
    p.drawEllipse(QPointF(Card.width() * 0.8, Card.height() * 0.25), 42, 42);
    Rnd::Seed(61);
    for (int layer = 0; layer < 4; ++layer) {
        const double base = Card.height() * (0.45 + 0.12 * layer);
        double phase[3] = {Draw(0, 6.3), Draw(0, 6.3), Draw(0, 6.3)};
        QPainterPath ridge(QPointF(0, Card.height()));
        for (int x = 0; x <= Card.width(); x += 3) {
            const double u = double(x) / Card.width();
            const double h = std::sin(u * 5.0 + phase[0]) * 0.55 + std::sin(u * 11.0 + phase[1]) * 0.3 + std::sin(u * 23.0 + phase[2]) * 0.15;
            // the hills rise to the right so the left stays open
            ridge.lineTo(x, base - Card.height() * (0.08 + 0.1 * u) * (1 + h));
        }
        ridge.lineTo(Card.width(), Card.height());
        ridge.closeSubpath();
        // each ridge dark at its crest and lost in mist below
        const QRectF box = ridge.boundingRect();
        QLinearGradient mist(0, box.top(), 0, box.top() + box.height() * 0.9);
        const int grey = 0x9A - layer * 0x1C;
        mist.setColorAt(0, QColor(grey, grey + 4, grey + 6, 235));
        mist.setColorAt(1, QColor(0xF3, 0xEF, 0xE5, 0));
        p.setBrush(mist);
        p.drawPath(ridge);
    }
    return img;
}

QImage GoldLines() {
    QImage img = Gradient(Card, QColor(0xFF, 0xFF, 0xFF), QColor(0xF4, 0xF1, 0xEA), 0);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 36; ++i) {
        const double t = i / 35.0;
        QPainterPath line(QPointF(-20, Card.height() * (0.78 + 0.1 * t)));
        line.cubicTo(Card.width() * 0.35, Card.height() * (1.05 - 0.2 * t), Card.width() * 0.6, Card.height() * (0.35 + 0.3 * t),
                     Card.width() + 20, Card.height() * (0.45 + 0.35 * t));
        QColor gold(0xC9, 0x9A, 0x2E);
        gold.setAlphaF(0.25 + 0.5 * std::sin(t * M_PI));
        p.strokePath(line, QPen(gold, 1.4));
    }
    return img;
}

QImage DiagonalBands() {
    QImage img(Card, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = Card.width(), h = Card.height();
    p.fillPath([&] { QPainterPath q; q.addPolygon(QPolygonF{{w * 0.74, 0}, {w, 0}, {w, h}, {w * 0.56, h}}); return q; }(), QColor(0x1B, 0x2A, 0x49));
    p.fillPath([&] { QPainterPath q; q.addPolygon(QPolygonF{{w * 0.70, 0}, {w * 0.725, 0}, {w * 0.545, h}, {w * 0.52, h}}); return q; }(), QColor(0xC9, 0x9A, 0x2E));
    p.fillRect(QRectF(0, h - 14, w * 0.5, 14), QColor(0x1B, 0x2A, 0x49));
    return img;
}

QImage ConcentricArcs() {
    QImage img(Card, QImage::Format_RGB32);
    img.fill(QColor(0xFC, 0xFC, 0xFB));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(Card.width() * 1.02, Card.height() * 1.05);
    for (int i = 1; i <= 26; ++i) {
        const double r = i * 22.0;
        QColor c(0x3F, 0x7C, 0x6E);
        c.setAlphaF(0.9 * (1.0 - i / 27.0));
        p.setPen(QPen(c, i % 5 == 0 ? 5.0 : 2.4));
        p.drawEllipse(centre, r, r);
    }
    return img;
}

// --- tiles: every shape is drawn again one tile over on each side, so the edges meet ---

// `repeat` copies of the motif along each side: a tile is laid on the card at almost twice its
// pixel size, so fine patterns repeat within the picture itself.
QImage Tile(QColor back, void (*draw)(QPainter&), int repeat = 1) {
    QImage img(TileSide, TileSide, QImage::Format_RGB32);
    img.fill(back);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(1.0 / repeat, 1.0 / repeat);
    for (int dy = -1; dy <= repeat; ++dy)
        for (int dx = -1; dx <= repeat; ++dx) {
            p.save();
            p.translate(dx * TileSide, dy * TileSide);
            draw(p);
            p.restore();
        }
    return img;
}

void GridTile(QPainter& p) {
    p.setPen(QPen(QColor(0xD5, 0xDE, 0xE6), 1));
    for (int i = 0; i < TileSide; i += 20) {
        p.drawLine(QPointF(i + 0.5, 0), QPointF(i + 0.5, TileSide));
        p.drawLine(QPointF(0, i + 0.5), QPointF(TileSide, i + 0.5));
    }
    p.setPen(QPen(QColor(0xB4, 0xC4, 0xD2), 1));
    p.drawLine(QPointF(0.5, 0), QPointF(0.5, TileSide));
    p.drawLine(QPointF(0, 0.5), QPointF(TileSide, 0.5));
}

void LatticeTile(QPainter& p) {
    p.setPen(QPen(QColor(0xE2, 0xC6, 0x8C), 1.6));
    for (int k = -2; k <= 2; ++k) {
        p.drawLine(QPointF(k * 60, 0), QPointF(k * 60 + TileSide, TileSide));
        p.drawLine(QPointF(k * 60 + TileSide, 0), QPointF(k * 60, TileSide));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD4, 0xA8, 0x4E));
    for (QPointF c : {QPointF(0, 0), QPointF(60, 60), QPointF(120, 0), QPointF(0, 120), QPointF(120, 120), QPointF(60, 0),
                      QPointF(0, 60), QPointF(120, 60), QPointF(60, 120)})
        p.drawEllipse(c, 2.6, 2.6);
}

void PolkaTile(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xB8, 0xC6));
    for (QPointF c : {QPointF(30, 30), QPointF(90, 90)}) p.drawEllipse(c, 11, 11);
    p.setBrush(QColor(0xF8, 0xD9, 0xE0));
    for (QPointF c : {QPointF(90, 30), QPointF(30, 90)}) p.drawEllipse(c, 6, 6);
}

void FretTile(QPainter& p) {
    // one square key spiral per quarter, each quarter the same, so the tile also repeats at 60
    p.setPen(QPen(QColor(0xD8, 0x8C, 0x7E), 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (int qy = 0; qy < 2; ++qy)
        for (int qx = 0; qx < 2; ++qx) {
            const double x = qx * 60.0, y = qy * 60.0;
            QPolygonF spiral{{x + 6, y + 54}, {x + 6, y + 6}, {x + 54, y + 6}, {x + 54, y + 42}, {x + 18, y + 42}, {x + 18, y + 18}, {x + 42, y + 18}, {x + 42, y + 30}, {x + 30, y + 30}};
            p.drawPolyline(spiral);
        }
}

void HerringboneTile(QPainter& p) {
    p.setPen(Qt::NoPen);
    const QColor a(0xC8, 0xB4, 0x96), b(0xB0, 0x98, 0x78);
    // planks of 60 x 20, alternately leaning left and right in columns of 60
    for (int col = 0; col < 2; ++col)
        for (int k = -2; k < 8; ++k) {
            const double x = col * 60.0, y = k * 20.0 + col * 10.0;
            QPolygonF plank = col == 0 ? QPolygonF{{x, y}, {x + 60, y + 30}, {x + 60, y + 48}, {x, y + 18}}
                                       : QPolygonF{{x, y + 30}, {x + 60, y}, {x + 60, y + 18}, {x, y + 48}};
            p.setBrush(k % 2 ? a : b);
            p.drawPolygon(plank);
        }
}

void CrossTile(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7F, 0xA8, 0x9A));
    for (QPointF c : {QPointF(30, 30), QPointF(90, 90)}) {
        p.drawRect(QRectF(c.x() - 8, c.y() - 2, 16, 4));
        p.drawRect(QRectF(c.x() - 2, c.y() - 8, 4, 16));
    }
    p.setBrush(QColor(0xB9, 0xD2, 0xC9));
    for (QPointF c : {QPointF(90, 30), QPointF(30, 90)}) p.drawEllipse(c, 3, 3);
}

}  // namespace

std::vector<Named> CardBackdrops() {
    return {
        {"柔光", SoftLight()},       {"宣纸", RicePaper()},     {"低多边形", LowPoly()}, {"层叠波浪", LayeredWaves()},
        {"光斑", Bokeh()},           {"大理石", Marble()},      {"蜂巢", Honeycomb()},   {"水墨山峦", InkMountains()},
        {"金色流线", GoldLines()},   {"商务斜纹", DiagonalBands()}, {"同心圆弧", ConcentricArcs()},
    };
}

std::vector<Named> Tiles() {
    return {
        {"平铺方格", Tile(QColor(0xF7, 0xF9, 0xFB), GridTile)},
        {"平铺菱格", Tile(QColor(0xFF, 0xFB, 0xF2), LatticeTile)},
        {"平铺波点", Tile(QColor(0xFF, 0xF7, 0xF8), PolkaTile, 2)},
        {"平铺回纹", Tile(QColor(0xFF, 0xF8, 0xF0), FretTile, 2)},
        {"平铺人字纹", Tile(QColor(0xDC, 0xCC, 0xB4), HerringboneTile, 2)},
        {"平铺十字花", Tile(QColor(0xF4, 0xF8, 0xF6), CrossTile, 2)},
    };
}

}  // namespace Pictures
