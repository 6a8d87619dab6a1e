#include "picture/GradientPainter.h"

#include <cmath>

#include "platform/Runtime.h"

namespace {
constexpr double kRadiansPerDegree = 0.017453292519943278;

OleColor StoredColor(OleColor c) {
    if (Ole::IsSystemColor(c) && (c & 0x7FFFFFFFu) <= 24) return Ole::ResolveColor(c);
    return c;
}

double DivideOrZero(double a, double b) { return b == 0 ? 0.0 : a / b; }

long RoundToLong(double v) { return long(Runtime::RoundHalfEven(v)); }

// An integer line, both ends included, clipped pixel by pixel: every sweep position is the
// previous one shifted by exactly one pixel, so neighbouring positions leave no gap between them.
void DrawLine(QImage& img, QPoint a, QPoint b, QRgb colour) {
    const int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
    int err = dx + dy, x = a.x(), y = a.y();
    for (;;) {
        if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
            reinterpret_cast<QRgb*>(img.scanLine(y))[x] = colour;
        if (x == b.x() && y == b.y()) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}
}  // namespace

GradientPainter::GradientPainter(GradientState& shared) : shared_(shared) {
    shared_.GradientStartColor = 0xFF0000;
    shared_.GradientEndColor = 0xFFFFFF;
    shared_.GradientAngle = 315.0f;
}

void GradientPainter::setColor1(OleColor lData) { shared_.GradientStartColor = StoredColor(lData); }
void GradientPainter::setColor2(OleColor lData) { shared_.GradientEndColor = StoredColor(lData); }

void GradientPainter::setAngle(float fData) {
    const double v = double(fData);
    float stored = float(v - std::floor(v / 360.0) * 360.0);
    // a tiny negative angle comes out as 360 once narrowed to a float
    if (stored >= 360.0f) stored = 0.0f;
    shared_.GradientAngle = stored;
}

int32_t GradientPainter::BlendColors(OleColor lColor1, OleColor lColor2, int32_t lSteps, std::vector<OleColor>& laRetColors) {
    const int32_t n = lSteps < 2 ? 2 : lSteps;
    const int r1 = int(lColor1 & 0xFF), g1 = int((lColor1 & 0xFF00) / 256), b1 = int((lColor1 & 0xFF0000) / 65536);
    const int r2 = int(lColor2 & 0xFF), g2 = int((lColor2 & 0xFF00) / 256), b2 = int((lColor2 & 0xFF0000) / 65536);
    // the divisor is n, not n - 1: the last blended entry stops short and the end colour follows
    const float stepR = float(DivideOrZero(r2 - r1, n));
    const float stepG = float(DivideOrZero(g2 - g1, n));
    const float stepB = float(DivideOrZero(b2 - b1, n));
    laRetColors.assign(size_t(n), 0);
    laRetColors[0] = lColor1;
    laRetColors[size_t(n - 1)] = lColor2;
    for (int32_t i = 1; i <= n - 2; ++i) {
        const float fi = float(i);
        const long r = RoundToLong(double(fi * stepR) + r1);
        const long g = RoundToLong(double(fi * stepG) + g1);
        const long b = RoundToLong(double(fi * stepB) + b1);
        laRetColors[size_t(i)] = OleColor(g * 256 + r + b * 65536);
    }
    return n;
}

void GradientPainter::RotatePoint(const QPointF& centre, float& x, float& y, float angle) {
    const float t = float(double(angle) * kRadiansPerDegree);
    const float dx = x - float(centre.x());
    const float dy = y - float(centre.y());
    x = float(centre.x() + dx * std::cos(double(t)) + dy * std::sin(double(t)));
    y = float(centre.y() + dy * std::cos(double(t)) - dx * std::sin(double(t)));
}

bool GradientPainter::Draw(QImage& picObj) const {
    const int32_t w = picObj.width(), h = picObj.height();
    if (picObj.isNull() || w <= 1 || h <= 1) return false;
    return PaintGradientLines(picObj, w, h) > 0;
}

int32_t GradientPainter::PaintGradientLines(QImage& hDC, int32_t W, int32_t H) const {
    const QPointF c(std::floor(W / 2.0), std::floor(H / 2.0));
    const double m = W > H ? W : H;
    const float d = float((std::sqrt(m * m + m * m) + 2.0) / 2.0);
    float ax = float(c.x()) - d, ay = float(c.y());
    float bx = float(c.x()) + d, by = float(c.y());
    const double turned = double(shared_.GradientAngle) + 90.0;
    const float r = float(turned - std::floor(turned / 360.0) * 360.0);
    RotatePoint(c, ax, ay, r);
    RotatePoint(c, bx, by, r);

    const float angle = shared_.GradientAngle;
    const bool steep = std::fabs(ax - bx) <= std::fabs(ay - by);
    // Moves the line to the edge where the gradient starts and steps it towards the other edge.
    float offX = 0, offY = 0;
    int sx = 0, sy = 0;
    const bool fromLeft = angle <= 90.0f || angle > 270.0f;  // steep: rows one and four
    const bool fromBottom = angle <= 180.0f;                  // shallow: rows one and two
    if (steep) {
        if (fromLeft) { offX = -std::max(ax, bx); sx = 1; }
        else { offX = float(W) - std::min(ax, bx); sx = -1; }
    } else {
        if (fromBottom) { offY = float(H) - std::min(ay, by); sy = -1; }
        else { offY = -std::max(ay, by); sy = 1; }
    }

    std::vector<QPoint> p;
    p.reserve(1000);
    p.emplace_back(int(Runtime::RoundHalfEven(offX + ax)), int(Runtime::RoundHalfEven(offY + ay)));
    p.emplace_back(int(Runtime::RoundHalfEven(offX + bx)), int(Runtime::RoundHalfEven(offY + by)));
    for (;;) {
        p.push_back(p[p.size() - 2] + QPoint(sx, sy));
        const QPoint& a = p[p.size() - 1];
        const QPoint& b = p[p.size() - 2];
        bool done;
        if (sx > 0) done = a.x() > W && b.x() > W;
        else if (sx < 0) done = a.x() < 0 && b.x() < 0;
        else if (sy > 0) done = a.y() > H && b.y() > H;
        else done = a.y() < 0 && b.y() < 0;
        if (done) break;
    }
    const int32_t k = int32_t(p.size());
    std::vector<OleColor> ramp;
    BlendColors(shared_.GradientStartColor, shared_.GradientEndColor,
                int32_t(Runtime::RoundHalfEven(k / 2.0)), ramp);

    if (hDC.format() != QImage::Format_RGB32 && hDC.format() != QImage::Format_ARGB32 &&
        hDC.format() != QImage::Format_ARGB32_Premultiplied)
        hDC = hDC.convertToFormat(QImage::Format_RGB32);
    int32_t j = 0;
    for (; j <= k - 2; j += 2) {
        const OleColor col = ramp[size_t(j / 2)];
        DrawLine(hDC, p[size_t(j)], p[size_t(j + 1)], qRgb(Ole::Red(col), Ole::Green(col), Ole::Blue(col)));
    }
    return j;
}
