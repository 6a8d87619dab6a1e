#include "Logos.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace Logos {
namespace {

// Designs are drawn on a 100 x 100 plane and kept inside about 12..88, so every logo has
// the same margin whatever its shape.
using Draw = void (*)(QPainter&);
struct Design {
    const char* category;
    const char* name;
    Draw draw;
};

const char* const Industry = "各行业标志";
const char* const Letters = "字母标志";
const char* const Geometry = "几何图形";
const char* const Frames = "边框装饰";
const char* const Festive = "节日喜庆";

const QColor Green(0x2E, 0x7D, 0x32), LeafGreen(0x7C, 0xB3, 0x42), Gold(0xF2, 0xA9, 0x00), DarkGold(0xB0, 0x7A, 0x10),
    Blue(0x15, 0x65, 0xC0), Sky(0x4F, 0xC3, 0xF7), Red(0xC6, 0x28, 0x28), Pink(0xEF, 0x9A, 0x9A), Orange(0xEF, 0x6C, 0x00),
    Amber(0xFF, 0xB7, 0x4D), Ink(0x26, 0x32, 0x38), Steel(0x45, 0x5A, 0x64), Teal(0x00, 0x89, 0x7B), Purple(0x6A, 0x1B, 0x9A),
    Navy(0x1A, 0x23, 0x7E), Brown(0x79, 0x55, 0x48), White(Qt::white);

constexpr double Deg = M_PI / 180.0;

QPointF Polar(double cx, double cy, double r, double degrees) {  // 0 at 3 o'clock, counter-clockwise
    return {cx + r * std::cos(degrees * Deg), cy - r * std::sin(degrees * Deg)};
}

QPainterPath Circle(double x, double y, double r) {
    QPainterPath q;
    q.addEllipse(QPointF(x, y), r, r);
    return q;
}

QPainterPath Ring(double x, double y, double rOut, double rIn) {
    return Circle(x, y, rOut).subtracted(Circle(x, y, rIn));
}

QPainterPath Poly(std::initializer_list<QPointF> points) {
    QPainterPath q;
    q.addPolygon(QPolygonF(points));
    q.closeSubpath();
    return q;
}

QPainterPath Rounded(double x, double y, double w, double h, double r) {
    QPainterPath q;
    q.addRoundedRect(QRectF(x, y, w, h), r, r);
    return q;
}

QPainterPath Rect(double x, double y, double w, double h) {
    QPainterPath q;
    q.addRect(QRectF(x, y, w, h));
    return q;
}

// A regular polygon (or a star when inner > 0) with its first point straight up.
QPainterPath Star(int points, double cx, double cy, double outer, double inner = 0, double turn = 0) {
    QPolygonF poly;
    const int steps = inner > 0 ? points * 2 : points;
    for (int i = 0; i < steps; ++i) {
        const double r = (inner > 0 && i % 2) ? inner : outer;
        poly << Polar(cx, cy, r, 90 - turn - i * 360.0 / steps);
    }
    QPainterPath q;
    q.addPolygon(poly);
    q.closeSubpath();
    return q;
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry, double turn = 0) {
    QPainterPath q;
    q.addEllipse(QPointF(0, 0), rx, ry);
    return QTransform().translate(cx, cy).rotate(turn).map(q);
}

QPainterPath Sector(double cx, double cy, double rIn, double rOut, double from, double to) {
    QPainterPath q;
    q.moveTo(Polar(cx, cy, rOut, from));
    q.arcTo(QRectF(cx - rOut, cy - rOut, 2 * rOut, 2 * rOut), from, to - from);
    q.lineTo(Polar(cx, cy, rIn, to));
    if (rIn > 0) q.arcTo(QRectF(cx - rIn, cy - rIn, 2 * rIn, 2 * rIn), to, from - to);
    q.closeSubpath();
    return q;
}

QPainterPath Heart(double cx, double cy, double s) {  // s: the heart's width
    QPainterPath q;
    q.moveTo(cx, cy + 0.42 * s);
    q.cubicTo(cx - 0.1 * s, cy + 0.3 * s, cx - 0.5 * s, cy + 0.05 * s, cx - 0.5 * s, cy - 0.15 * s);
    q.cubicTo(cx - 0.5 * s, cy - 0.45 * s, cx - 0.1 * s, cy - 0.5 * s, cx, cy - 0.22 * s);
    q.cubicTo(cx + 0.1 * s, cy - 0.5 * s, cx + 0.5 * s, cy - 0.45 * s, cx + 0.5 * s, cy - 0.15 * s);
    q.cubicTo(cx + 0.5 * s, cy + 0.05 * s, cx + 0.1 * s, cy + 0.3 * s, cx, cy + 0.42 * s);
    q.closeSubpath();
    return q;
}

QPainterPath Gear(double cx, double cy, double tip, double root, int teeth) {
    QPolygonF poly;
    const double step = 360.0 / teeth;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step;
        poly << Polar(cx, cy, root, a - 0.5 * step) << Polar(cx, cy, root, a - 0.28 * step) << Polar(cx, cy, tip, a - 0.18 * step)
             << Polar(cx, cy, tip, a + 0.18 * step) << Polar(cx, cy, root, a + 0.28 * step);
    }
    QPainterPath q;
    q.addPolygon(poly);
    q.closeSubpath();
    return q;
}

// Letters as outlines, scaled so their ink is `height` tall (and at most `maxWidth` wide) and
// centred on `centre`: the shape, not the font's line box, is what sits in the middle.
QPainterPath Glyphs(const QString& text, const QString& family, QPointF centre, double height, double maxWidth = 1e9,
                    int weight = QFont::Bold) {
    QFont font(family);
    font.setPixelSize(200);
    font.setWeight(QFont::Weight(weight));
    QPainterPath q;
    q.addText(0, 0, font, text);
    const QRectF b = q.boundingRect();
    const double scale = std::min(height / b.height(), maxWidth / b.width());
    return QTransform()
        .translate(centre.x(), centre.y())
        .scale(scale, scale)
        .translate(-b.center().x(), -b.center().y())
        .map(q);
}

QPainterPath Wave(double x0, double x1, double y, double amplitude, double periods, double phase = 0) {
    QPainterPath q;
    for (double x = x0; x <= x1 + 0.01; x += 0.5) {
        const QPointF pt(x, y + amplitude * std::sin((x - x0) / (x1 - x0) * periods * 2 * M_PI + phase));
        if (x == x0) q.moveTo(pt); else q.lineTo(pt);
    }
    return q;
}

QPainterPath Arc(double cx, double cy, double r, double from, double to) {
    QPainterPath q;
    const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    q.arcMoveTo(box, from);
    q.arcTo(box, from, to - from);
    return q;
}

void Fill(QPainter& p, const QPainterPath& path, const QColor& c) { p.fillPath(path, c); }

void Stroke(QPainter& p, const QPainterPath& path, const QColor& c, double width) {
    p.strokePath(path, QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Lines(QPainter& p, std::initializer_list<QPointF> points, const QColor& c, double width) {
    QPainterPath q;
    q.addPolygon(QPolygonF(points));
    Stroke(p, q, c, width);
}

// --- 各行业标志 ---

void Agriculture(QPainter& p) {
    Fill(p, Circle(50, 50, 38), Green);
    Fill(p, Circle(50, 50, 38).intersected(Ellipse(50, 98, 56, 28)), LeafGreen);
    Lines(p, {{50, 82}, {50, 26}}, Gold, 3);
    for (int i = 0; i < 5; ++i) {
        const double y = 36 + i * 8.5;
        Fill(p, Ellipse(44.5, y, 3.6, 7, -35), Gold);
        Fill(p, Ellipse(55.5, y, 3.6, 7, 35), Gold);
    }
    Fill(p, Ellipse(50, 24, 3.6, 7.5), Gold);
}

void Forestry(QPainter& p) {
    Fill(p, Circle(50, 50, 38), QColor(0xDC, 0xED, 0xC8));
    Fill(p, Rect(46, 70, 8, 14), Brown);
    Fill(p, Poly({{50, 40}, {78, 74}, {22, 74}}), Green);
    Fill(p, Poly({{50, 27}, {72, 56}, {28, 56}}), Green);
    Fill(p, Poly({{50, 14}, {66, 40}, {34, 40}}), Green);
}

void Fishing(QPainter& p) {
    QPainterPath fish;
    fish.moveTo(20, 42);
    fish.cubicTo(32, 22, 58, 22, 70, 42);
    fish.cubicTo(58, 62, 32, 62, 20, 42);
    fish.closeSubpath();
    QPainterPath tail;
    tail.moveTo(66, 42);
    tail.lineTo(84, 27);
    tail.quadTo(77, 42, 84, 57);
    tail.closeSubpath();
    Fill(p, fish.united(tail), Blue);
    Fill(p, Circle(30, 39, 3.2), White);
    Stroke(p, Arc(42, 42, 10, 60, -60), White, 2.5);
    Stroke(p, Wave(16, 84, 70, 3, 2.5), Sky, 4.5);
    Stroke(p, Wave(22, 78, 81, 3, 2, 1.5), Sky, 4.5);
}

void Manufacturing(QPainter& p) {
    Fill(p, Gear(50, 50, 38, 30, 10).subtracted(Circle(50, 50, 13)), Steel);
    Fill(p, Ring(50, 50, 8, 4), Orange);
}

void Power(QPainter& p) {
    Fill(p, Circle(50, 50, 38), QColor(0xFB, 0xC0, 0x2D));
    Fill(p, Poly({{57, 15}, {32, 54}, {48, 54}, {41, 85}, {69, 43}, {53, 43}, {62, 15}}), Ink);
}

void WaterConservancy(QPainter& p) {
    QPainterPath drop;
    drop.moveTo(50, 12);
    drop.cubicTo(44, 26, 24, 42, 24, 60);
    drop.cubicTo(24, 76, 36, 87, 50, 87);
    drop.cubicTo(64, 87, 76, 76, 76, 60);
    drop.cubicTo(76, 42, 56, 26, 50, 12);
    drop.closeSubpath();
    Fill(p, drop, Blue);
    QPainterPath low = Wave(10, 90, 62, 3.5, 1.5);
    low.lineTo(90, 95);
    low.lineTo(10, 95);
    low.closeSubpath();
    Fill(p, drop.intersected(low), Sky);
    Stroke(p, Arc(50, 60, 17, 200, 250), White, 3);
}

void Construction(QPainter& p) {
    Fill(p, Rect(18, 42, 20, 42), Orange);
    Fill(p, Rect(40, 20, 22, 64), Ink);
    Fill(p, Rect(64, 50, 18, 34), Orange);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 2; ++c) Fill(p, Rect(45 + c * 8, 26 + r * 9, 4, 5), White);
    for (int r = 0; r < 4; ++r) {
        Fill(p, Rect(23, 48 + r * 9, 10, 4), White);
        if (r < 3) Fill(p, Rect(68, 56 + r * 9, 10, 4), White);
    }
    Fill(p, Rect(12, 84, 76, 3.5), Ink);
}

void RealEstate(QPainter& p) {
    Fill(p, Rect(64, 22, 8, 16), Red);
    Fill(p, Rect(27, 46, 46, 38), Navy);
    Fill(p, Poly({{50, 14}, {88, 48}, {79, 48}, {50, 23}, {21, 48}, {12, 48}}), Red);
    Fill(p, Rounded(43, 62, 14, 22, 2), White);
    Fill(p, Rect(32, 54, 8, 8), White);
    Fill(p, Rect(60, 54, 8, 8), White);
}

void Transport(QPainter& p) {
    const QPainterPath disc = Circle(50, 50, 38);
    Fill(p, disc, Blue);
    Fill(p, disc.intersected(Poly({{45, 14}, {55, 14}, {86, 92}, {14, 92}})), Ink);
    Fill(p, Poly({{49.2, 20}, {50.8, 20}, {51.4, 30}, {48.6, 30}}), Gold);
    Fill(p, Poly({{48.3, 38}, {51.7, 38}, {52.6, 52}, {47.4, 52}}), Gold);
    Fill(p, Poly({{47.0, 61}, {53.0, 61}, {54.2, 80}, {45.8, 80}}), Gold);
}

void Warehousing(QPainter& p) {
    Fill(p, Poly({{50, 16}, {84, 32}, {50, 48}, {16, 32}}), Amber);
    Fill(p, Poly({{16, 32}, {50, 48}, {50, 86}, {16, 70}}), Orange);
    Fill(p, Poly({{50, 48}, {84, 32}, {84, 70}, {50, 86}}), QColor(0xBF, 0x4A, 0x00));
    Fill(p, Poly({{29, 26}, {38, 22}, {72, 38}, {63, 42}}), White);
    Fill(p, Poly({{63, 42}, {72, 38}, {72, 50}, {63, 54}}), White);
}

void Post(QPainter& p) {
    Fill(p, Rounded(14, 28, 72, 48, 5), Green);
    Lines(p, {{17, 32}, {50, 56}, {83, 32}}, White, 4.5);
    Lines(p, {{17, 72}, {40, 52}}, White, 2.5);
    Lines(p, {{83, 72}, {60, 52}}, White, 2.5);
}

void Telecom(QPainter& p) {
    Fill(p, Poly({{50, 42}, {38, 86}, {45, 86}, {50, 64}, {55, 86}, {62, 86}}), Ink);
    Fill(p, Circle(50, 38, 6), Blue);
    for (int side : {0, 180}) {
        Stroke(p, Arc(50, 38, 14, side - 35, side + 35), Blue, 5);
        Stroke(p, Arc(50, 38, 25, side - 35, side + 35), Sky, 5);
    }
}

void Software(QPainter& p) {
    Fill(p, Rounded(14, 14, 72, 72, 14), Navy);
    Lines(p, {{39, 35}, {26, 50}, {39, 65}}, White, 7);
    Lines(p, {{61, 35}, {74, 50}, {61, 65}}, White, 7);
    Lines(p, {{55, 31}, {45, 69}}, Sky, 6);
}

void Finance(QPainter& p) {
    Fill(p, Circle(50, 50, 38).subtracted(Rect(39, 39, 22, 22)), Gold);
    Fill(p, Ring(50, 50, 33, 30.5), DarkGold);
    Fill(p, Rect(36, 36, 28, 28).subtracted(Rect(39, 39, 22, 22)), DarkGold);
}

void Business(QPainter& p) {
    Stroke(p, Rounded(37, 22, 26, 20, 5), Ink, 5);
    Fill(p, Rounded(14, 34, 72, 48, 7), Ink);
    Fill(p, Rect(14, 52, 72, 5), Orange);
    Fill(p, Rounded(44, 48, 12, 13, 2), Orange);
}

void Catering(QPainter& p) {
    for (int i = 0; i < 3; ++i) {
        QPainterPath steam;
        const double x = 30 + i * 11;
        steam.moveTo(x, 46);
        steam.cubicTo(x - 5, 40, x + 5, 34, x, 26);
        Stroke(p, steam, Orange, 3.5);
    }
    Lines(p, {{56, 50}, {80, 16}}, Brown, 4);
    Lines(p, {{63, 51}, {87, 21}}, Brown, 4);
    QPainterPath bowl;
    bowl.moveTo(14, 52);
    bowl.lineTo(86, 52);
    bowl.cubicTo(86, 71, 68, 82, 50, 82);
    bowl.cubicTo(32, 82, 14, 71, 14, 52);
    bowl.closeSubpath();
    Fill(p, bowl, Red);
    Fill(p, Rounded(38, 80, 24, 6, 2), Red);
    Fill(p, Rect(20, 58, 60, 3), White);
}

void Education(QPainter& p) {
    Fill(p, Star(5, 50, 24, 11, 4.6), Orange);
    QPainterPath left;
    left.moveTo(48, 46);
    left.cubicTo(38, 38, 24, 38, 12, 42);
    left.lineTo(12, 80);
    left.cubicTo(24, 76, 38, 76, 48, 84);
    left.closeSubpath();
    Fill(p, left, Blue);
    Fill(p, QTransform(-1, 0, 0, 1, 100, 0).map(left), Blue);
    for (int i = 0; i < 3; ++i) {
        Lines(p, {{18, 50.0 + i * 8}, {42, 52.0 + i * 8}}, White, 1.6);
        Lines(p, {{82, 50.0 + i * 8}, {58, 52.0 + i * 8}}, White, 1.6);
    }
}

void Medicine(QPainter& p) {
    Fill(p, Circle(50, 50, 38), QColor(0x02, 0x88, 0xD1));
    Fill(p, Rounded(41, 22, 18, 56, 3).united(Rounded(22, 41, 56, 18, 3)), White);
    Fill(p, Heart(50, 51, 15), Red);
}

void Culture(QPainter& p) {
    const double cx = 50, cy = 72;
    for (int i = 0; i < 9; ++i) {
        const double a0 = 10 + i * (160.0 / 9), a1 = a0 + 160.0 / 9;
        Fill(p, Sector(cx, cy, 12, 42, a0, a1), i % 2 ? QColor(0xE5, 0x39, 0x35) : Red);
    }
    Stroke(p, Arc(cx, cy, 41, 10, 170), Gold, 2.5);
    Fill(p, Circle(cx, cy, 5), Gold);
}

void Sports(QPainter& p) {
    Stroke(p, Arc(50, 150, 62, 62, 118), Blue, 5);
    Fill(p, Circle(62, 20, 8), Orange);
    Lines(p, {{57, 33}, {47, 57}}, Orange, 8);
    Lines(p, {{55, 37}, {42, 43}, {33, 37}}, Orange, 6);
    Lines(p, {{55, 37}, {66, 47}, {76, 43}}, Orange, 6);
    Lines(p, {{47, 57}, {60, 68}, {58, 82}}, Orange, 7);
    Lines(p, {{47, 57}, {37, 71}, {24, 72}}, Orange, 7);
}

void Environment(QPainter& p) {
    Stroke(p, Arc(50, 50, 36, 60, 330), LeafGreen, 5);
    Fill(p, Poly({{50 + 36 * std::cos(60 * Deg) - 8, 50 - 36 * std::sin(60 * Deg) - 6},
                  {50 + 36 * std::cos(60 * Deg) + 9, 50 - 36 * std::sin(60 * Deg) - 2},
                  {50 + 36 * std::cos(60 * Deg) - 3, 50 - 36 * std::sin(60 * Deg) + 11}}),
         LeafGreen);
    QPainterPath leaf;
    leaf.moveTo(30, 70);
    leaf.cubicTo(28, 44, 46, 28, 72, 28);
    leaf.cubicTo(72, 54, 56, 72, 30, 70);
    leaf.closeSubpath();
    Fill(p, leaf, Green);
    Lines(p, {{33, 67}, {60, 40}}, White, 2.5);
}

// --- 字母标志 ---

const QString Sans = QStringLiteral("Liberation Sans"), Serif = QStringLiteral("Liberation Serif");

void LetterA(QPainter& p) {
    Fill(p, Circle(50, 50, 38), Blue);
    Fill(p, Glyphs("A", Sans, {50, 52}, 40), White);
}

void LetterB(QPainter& p) {
    Fill(p, Rounded(14, 14, 72, 72, 16), Red);
    Fill(p, Glyphs("B", Sans, {50, 50}, 40), White);
}

void LetterC(QPainter& p) {
    Fill(p, Ring(50, 50, 38, 33), Green);
    Fill(p, Glyphs("C", Serif, {50, 50}, 42), Green);
}

void LetterD(QPainter& p) {
    Fill(p, Star(6, 50, 50, 39, 0, 30), Teal);
    Fill(p, Glyphs("D", Sans, {50, 50}, 36), White);
}

void LetterE(QPainter& p) {
    QPainterPath shield;
    shield.moveTo(50, 12);
    shield.lineTo(82, 22);
    shield.cubicTo(82, 56, 70, 76, 50, 88);
    shield.cubicTo(30, 76, 18, 56, 18, 22);
    shield.closeSubpath();
    Fill(p, shield, Navy);
    Stroke(p, QTransform().translate(50, 50).scale(0.85, 0.85).translate(-50, -50).map(shield), Gold, 2.5);
    Fill(p, Glyphs("E", Serif, {50, 47}, 32), Gold);
}

void LetterM(QPainter& p) {
    Fill(p, Star(4, 50, 50, 40), Gold);
    Fill(p, Star(4, 50, 50, 34), White);
    Fill(p, Glyphs("M", Sans, {50, 50}, 24, 34), Ink);
}

void LetterS(QPainter& p) {
    Fill(p, Rounded(14, 14, 72, 72, 36), Purple);
    Fill(p, Sector(50, 50, 0, 36, -90, 0), QColor(0x9C, 0x27, 0xB0));
    Fill(p, Glyphs("S", Sans, {50, 50}, 42), White);
}

void LetterHX(QPainter& p) {
    Fill(p, Glyphs("HX", Serif, {50, 45}, 34, 68), Ink);
    Fill(p, Rect(16, 70, 68, 3.5), Gold);
    Fill(p, Star(4, 50, 71.75, 5), Gold);
}

// --- 几何图形 ---

void Rings(QPainter& p) {
    Fill(p, Ring(50, 50, 38, 29), Blue);
    Fill(p, Ring(50, 50, 24, 15), Sky);
    Fill(p, Circle(50, 50, 9), Blue);
}

void Triangles(QPainter& p) {
    const double h = 68 * std::sqrt(3.0) / 2;
    const QPointF a(50, 50 - h / 2 - 4), b(16, 50 + h / 2 - 4), c(84, 50 + h / 2 - 4);
    auto mid = [](QPointF u, QPointF v) { return (u + v) / 2; };
    Fill(p, Poly({a, mid(a, b), mid(a, c)}), Orange);
    Fill(p, Poly({mid(a, b), b, mid(b, c)}), Red);
    Fill(p, Poly({mid(a, c), mid(b, c), c}), Amber);
}

void Cube(QPainter& p) {
    const QPointF c(50, 50);
    auto at = [&](double deg) { return Polar(50, 50, 38, deg); };
    Fill(p, Poly({c, at(90), at(150), at(210)}), QColor(0x4D, 0xB6, 0xAC));
    Fill(p, Poly({c, at(210), at(270), at(330)}), Teal);
    Fill(p, Poly({c, at(330), at(30), at(90)}), QColor(0x00, 0x4D, 0x40));
}

void FivePointStar(QPainter& p) {
    Fill(p, Star(5, 50, 53, 40, 16), Red);
    Fill(p, Star(5, 50, 53, 40, 16).intersected(Rect(50, 0, 50, 100)), QColor(0x9E, 0x1A, 0x1A));
}

void OverlappingCircles(QPainter& p) {
    const QPainterPath a = Circle(50, 36, 22), b = Circle(37, 60, 22), c = Circle(63, 60, 22);
    Fill(p, a, Sky);
    Fill(p, b, Pink);
    Fill(p, c, QColor(0xFF, 0xE0, 0x82));
    Fill(p, a.intersected(b), Purple);
    Fill(p, a.intersected(c), Teal);
    Fill(p, b.intersected(c), Orange);
    Fill(p, a.intersected(b).intersected(c), Ink);
}

void Spiral(QPainter& p) {
    QPainterPath q;
    for (double t = 0; t <= 3.2 * 2 * M_PI; t += 0.02) {
        const double r = 2 + t * 1.75;
        const QPointF pt(50 + r * std::cos(t), 50 + r * std::sin(t));
        if (t == 0) q.moveTo(pt); else q.lineTo(pt);
    }
    Stroke(p, q, Navy, 4.5);
    Fill(p, Circle(50, 50, 4), Orange);
}

void Diamonds(QPainter& p) {
    Fill(p, Star(4, 50, 50, 40).subtracted(Star(4, 50, 50, 31)), Purple);
    Fill(p, Star(4, 50, 50, 24).subtracted(Star(4, 50, 50, 16)), QColor(0xBA, 0x68, 0xC8));
    Fill(p, Star(4, 50, 50, 9), Purple);
}

void EightPointStar(QPainter& p) {
    Fill(p, Star(4, 50, 50, 39).united(Star(4, 50, 50, 39, 0, 45)), Gold);
    Fill(p, Circle(50, 50, 20), White);
    Fill(p, Star(8, 50, 50, 16, 8), Red);
}

// --- 边框装饰 ---

void DoubleFrame(QPainter& p) {
    Stroke(p, Rounded(12, 12, 76, 76, 10), Navy, 3);
    Stroke(p, Rounded(18, 18, 64, 64, 6), Navy, 1.2);
}

void CornerFrame(QPainter& p) {
    Stroke(p, Rect(20, 20, 60, 60), DarkGold, 1.5);
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(50, 50);
        p.rotate(90 * k);
        p.translate(-50, -50);
        Stroke(p, Arc(20, 20, 8, -90, 180), DarkGold, 2);
        Fill(p, Circle(14, 14, 3), Red);
        Fill(p, Star(4, 20, 20, 4.5), DarkGold);
        p.restore();
    }
}

void FretFrame(QPainter& p) {
    // A key pattern running round the edge: one hook per cell, the cells turned at each side.
    QPainterPath hook;
    hook.moveTo(0, 10);
    hook.lineTo(0, 0);
    hook.lineTo(8, 0);
    hook.lineTo(8, 7);
    hook.lineTo(3, 7);
    hook.lineTo(3, 3);
    for (int side = 0; side < 4; ++side)
        for (int i = 0; i < 5; ++i) {
            QTransform t;
            t.translate(50, 50).rotate(90 * side).translate(-50, -50).translate(24 + i * 11, 12);
            Stroke(p, t.map(hook), Red, 1.8);
        }
    for (QPointF c : {QPointF(16, 16), QPointF(84, 16), QPointF(16, 84), QPointF(84, 84)}) {
        Stroke(p, Rect(c.x() - 4, c.y() - 4, 8, 8), Red, 1.8);
        Fill(p, Rect(c.x() - 1.5, c.y() - 1.5, 3, 3), Red);
    }
    Stroke(p, Rect(25, 25, 50, 50), Red, 1.2);
}

void Wreath(QPainter& p) {
    for (int i = 0; i < 20; ++i) {
        const double a = -72 + i * 7.5;  // the left branch, from the bottom round to the top
        const QPointF at = Polar(50, 50, 34, 180 + a * 1.0);
        Fill(p, Ellipse(at.x(), at.y(), 3, 7, -(180 + a) + (i % 2 ? 30 : -30)), i % 2 ? Green : LeafGreen);
        const QPointF mirror(100 - at.x(), at.y());
        Fill(p, Ellipse(mirror.x(), mirror.y(), 3, 7, (180 + a) - (i % 2 ? 30 : -30)), i % 2 ? Green : LeafGreen);
    }
    Fill(p, Heart(50, 82, 8), Red);
}

void Divider(QPainter& p) {
    Fill(p, Star(4, 50, 50, 8), DarkGold);
    for (int dir : {-1, 1}) {
        QPainterPath swirl;
        swirl.moveTo(50 + dir * 11, 50);
        swirl.cubicTo(50 + dir * 22, 40, 50 + dir * 30, 60, 50 + dir * 38, 50);
        Stroke(p, swirl, DarkGold, 2.5);
        Stroke(p, Arc(50 + dir * 30, 45, 4, dir > 0 ? 180 : 0, dir > 0 ? 450 : -270), DarkGold, 1.6);
        Fill(p, Circle(50 + dir * 41, 50, 2.5), Red);
    }
}

void Rosette(QPainter& p) {
    QPainterPath scallop;
    for (int i = 0; i < 16; ++i) {
        const QPointF c = Polar(50, 50, 33, i * 22.5);
        scallop = scallop.united(Circle(c.x(), c.y(), 7.5));
    }
    scallop = scallop.united(Circle(50, 50, 33));
    Fill(p, scallop, Red);
    Fill(p, Ring(50, 50, 28, 26.5), White);
    Fill(p, Circle(50, 50, 22), White);
    Fill(p, Star(5, 50, 51, 13, 5.5), Gold);
}

void Ribbon(QPainter& p) {
    p.translate(50, 50);
    p.scale(1.0, 1.3);  // drawn flat, stood a little taller to fill the square
    p.translate(-50, -50);
    Fill(p, Poly({{12, 46}, {26, 46}, {26, 66}, {12, 66}, {18, 56}}), QColor(0x8E, 0x1B, 0x1B));
    Fill(p, Poly({{88, 46}, {74, 46}, {74, 66}, {88, 66}, {82, 56}}), QColor(0x8E, 0x1B, 0x1B));
    Fill(p, Poly({{22, 40}, {30, 46}, {30, 62}, {22, 56}}), Ink);
    Fill(p, Poly({{78, 40}, {70, 46}, {70, 62}, {78, 56}}), Ink);
    Fill(p, Rect(22, 34, 56, 22), Red);
    Stroke(p, Rect(25, 37, 50, 16), Gold, 1);
}

// --- 节日喜庆 ---

void Lantern(QPainter& p) {
    Fill(p, Rect(49, 10, 2, 8), DarkGold);
    Fill(p, Rounded(38, 17, 24, 7, 2), Gold);
    Fill(p, Rounded(38, 72, 24, 7, 2), Gold);
    Fill(p, Ellipse(50, 48, 30, 27), Red);
    for (double rx : {10.0, 21.0}) Stroke(p, Ellipse(50, 48, rx, 27), QColor(0x8E, 0x1B, 0x1B), 1.5);
    Fill(p, Rect(49.3, 21, 1.4, 54), QColor(0x8E, 0x1B, 0x1B));
    for (int i = 0; i < 5; ++i) Lines(p, {{44.0 + i * 3, 79}, {44.0 + i * 3, 90}}, Gold, 1.6);
}

void Fortune(QPainter& p) {
    Fill(p, Star(4, 50, 50, 40), Red);
    Stroke(p, Star(4, 50, 50, 35), Gold, 1.5);
    Fill(p, Glyphs(QStringLiteral("福"), QStringLiteral("Noto Serif CJK SC"), {50, 50}, 36, 36, QFont::Black), Gold);
}

void DoubleHappiness(QPainter& p) {
    Fill(p, Circle(50, 50, 38), Red);
    Fill(p, Glyphs(QStringLiteral("囍"), QStringLiteral("Noto Serif CJK SC"), {50, 50}, 42, 44, QFont::Black), Gold);
}

void Fireworks(QPainter& p) {
    for (int i = 0; i < 16; ++i) {
        const double a = i * 22.5;
        Lines(p, {Polar(50, 50, 10, a), Polar(50, 50, i % 2 ? 28 : 36, a)}, i % 2 ? Gold : Red, 3);
        const QPointF spark = Polar(50, 50, i % 2 ? 33 : 41, a);
        Fill(p, Circle(spark.x(), spark.y(), 2.2), i % 2 ? Red : Gold);
    }
    Fill(p, Circle(50, 50, 4), Gold);
}

void GiftBox(QPainter& p) {
    Fill(p, Ellipse(40, 26, 10, 6, 25), Gold);
    Fill(p, Ellipse(60, 26, 10, 6, -25), Gold);
    Fill(p, Ellipse(40, 26, 5, 2.5, 25), White);
    Fill(p, Ellipse(60, 26, 5, 2.5, -25), White);
    Fill(p, Rect(16, 34, 68, 16), QColor(0xE5, 0x39, 0x35));
    Fill(p, Rect(20, 50, 60, 36), Red);
    Fill(p, Rect(45, 34, 10, 52), Gold);
}

void Hearts(QPainter& p) {
    Fill(p, Heart(40, 46, 44), Red);
    const QPainterPath second = Heart(62, 58, 34);
    Fill(p, second, Pink);
    Stroke(p, second, White, 3);
}

void PlumBlossom(QPainter& p) {
    for (int i = 0; i < 5; ++i) {
        const QPointF c = Polar(50, 50, 19, 90 + i * 72);
        Fill(p, Circle(c.x(), c.y(), 17), QColor(0xEC, 0x40, 0x7A));
    }
    Fill(p, Circle(50, 50, 11), White);
    for (int i = 0; i < 10; ++i) {
        const QPointF tip = Polar(50, 50, 11, i * 36 + 18);
        Lines(p, {{50, 50}, tip}, Gold, 1.2);
        Fill(p, Circle(tip.x(), tip.y(), 1.8), Gold);
    }
    Fill(p, Circle(50, 50, 3.5), Gold);
}

void GoldIngot(QPainter& p) {
    QPainterPath body;
    body.moveTo(12, 46);
    body.cubicTo(22, 52, 30, 54, 36, 54);
    body.lineTo(64, 54);
    body.cubicTo(70, 54, 78, 52, 88, 46);
    body.cubicTo(86, 64, 72, 78, 50, 78);
    body.cubicTo(28, 78, 14, 64, 12, 46);
    body.closeSubpath();
    Fill(p, Ellipse(50, 48, 16, 14), Gold);
    Fill(p, Ellipse(47, 44, 5, 4, -20), QColor(0xFF, 0xE0, 0x82));
    Fill(p, body, Gold);
    Stroke(p, body, DarkGold, 1.5);
    Stroke(p, Wave(26, 74, 64, 0, 1), DarkGold, 1.5);
}

const Design Designs[] = {
    {Industry, "农业", Agriculture},
    {Industry, "林业", Forestry},
    {Industry, "渔业", Fishing},
    {Industry, "制造业", Manufacturing},
    {Industry, "电力", Power},
    {Industry, "水利", WaterConservancy},
    {Industry, "建筑", Construction},
    {Industry, "房地产", RealEstate},
    {Industry, "交通运输", Transport},
    {Industry, "仓储", Warehousing},
    {Industry, "邮政", Post},
    {Industry, "信息传输", Telecom},
    {Industry, "软件", Software},
    {Industry, "金融", Finance},
    {Industry, "商务服务", Business},
    {Industry, "餐饮", Catering},
    {Industry, "教育", Education},
    {Industry, "医疗", Medicine},
    {Industry, "文化", Culture},
    {Industry, "体育", Sports},
    {Industry, "环境", Environment},
    {Letters, "字母A", LetterA},
    {Letters, "字母B", LetterB},
    {Letters, "字母C", LetterC},
    {Letters, "字母D", LetterD},
    {Letters, "字母E", LetterE},
    {Letters, "字母M", LetterM},
    {Letters, "字母S", LetterS},
    {Letters, "双字母HX", LetterHX},
    {Geometry, "同心圆", Rings},
    {Geometry, "三角组合", Triangles},
    {Geometry, "立方体", Cube},
    {Geometry, "五角星", FivePointStar},
    {Geometry, "三环相交", OverlappingCircles},
    {Geometry, "螺旋", Spiral},
    {Geometry, "菱形", Diamonds},
    {Geometry, "八角星", EightPointStar},
    {Frames, "双线边框", DoubleFrame},
    {Frames, "花角边框", CornerFrame},
    {Frames, "回纹边框", FretFrame},
    {Frames, "花环", Wreath},
    {Frames, "分隔花饰", Divider},
    {Frames, "徽章", Rosette},
    {Frames, "缎带", Ribbon},
    {Festive, "灯笼", Lantern},
    {Festive, "福字", Fortune},
    {Festive, "双喜", DoubleHappiness},
    {Festive, "烟花", Fireworks},
    {Festive, "礼盒", GiftBox},
    {Festive, "爱心", Hearts},
    {Festive, "梅花", PlumBlossom},
    {Festive, "元宝", GoldIngot},
};

}  // namespace

std::vector<Logo> Library() {
    std::vector<Logo> out;
    for (const Design& d : Designs) {
        QImage img(Side, Side, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Side / 100.0, Side / 100.0);
        d.draw(p);
        p.end();
        out.push_back({QString::fromUtf8(d.category), QString::fromUtf8(d.name), img});
    }
    return out;
}

QImage ToIndexed(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) ++counts[row[x] | 0xFF000000u];
    }
    // The flat colours are the ones that cover real area; everything else is an edge blend.
    std::vector<std::pair<int, QRgb>> byArea;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) byArea.push_back({it.value(), it.key()});
    // Ties go by colour, so the table and the file come out the same on every run.
    std::sort(byArea.begin(), byArea.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    const int minArea = rgb.width() * rgb.height() / 400;
    QVector<QRgb> keys;
    for (const auto& [n, c] : byArea)
        if (n >= minArea && keys.size() < 10) keys << c;
    if (!keys.contains(qRgb(255, 255, 255))) keys.prepend(qRgb(255, 255, 255));
    QVector<QRgb> table = keys;
    const int pairs = int(keys.size() * (keys.size() - 1) / 2);
    const int steps = pairs ? std::clamp((256 - int(keys.size())) / pairs, 1, 24) : 0;
    for (int i = 0; i < keys.size(); ++i)
        for (int j = i + 1; j < keys.size(); ++j)
            for (int s = 1; s <= steps; ++s) {
                const double t = double(s) / (steps + 1);
                auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
                table << qRgb(mix(qRed(keys[i]), qRed(keys[j])), mix(qGreen(keys[i]), qGreen(keys[j])),
                              mix(qBlue(keys[i]), qBlue(keys[j])));
            }
    table.resize(std::min<qsizetype>(table.size(), 256));
    return rgb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace Logos
