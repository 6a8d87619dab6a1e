#pragma once
#include <QImage>
#include <algorithm>

// Vertical bars `bar` pixels black and as many white: detail only a fine print of a picture shows.
inline QImage FineBars(QSize size, int bar) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) row[x] = (x / bar) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return img;
}

// How far such bars, `period` pixels of the page from one black bar to the next, swing between
// dark and light along row y from x0 to x1, 0 (a flat grey) to 1 (black and white): the mean over
// windows of one period of their darkest and lightest grey apart.
inline double BarContrast(const QImage& page, int y, int x0, int x1, int period) {
    double sum = 0;
    int windows = 0;
    for (int x = x0; x + period <= x1; x += period, ++windows) {
        int lo = 255, hi = 0;
        for (int i = 0; i < period; ++i) {
            const int g = qGray(page.pixel(x + i, y));
            lo = std::min(lo, g), hi = std::max(hi, g);
        }
        sum += (hi - lo) / 255.0;
    }
    return windows ? sum / windows : 0;
}
