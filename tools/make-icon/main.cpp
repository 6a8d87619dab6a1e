// Draws the program's icon, a business card with a logo and lines of text, at every size the
// desktop's icon theme asks for: make_icon <folder> writes <folder>/<N>x<N>/apps/vexmora.png.
// Small sizes are drawn for their size (fewer, bolder strokes), not scaled down.
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);  // drawn on a 64 x 64 grid
    const bool small = size < 32;

    // The card, slightly turned, on a soft shadow.
    p.translate(32, 32);
    p.rotate(-8);
    const QRectF card(-27, -17, 54, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(card.translated(1.5, 2), 4, 4);
    QLinearGradient paper(card.topLeft(), card.bottomRight());
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(226, 232, 240));
    p.setBrush(paper);
    p.setPen(QPen(QColor(90, 100, 120), small ? 1.6 : 1.0));
    p.drawRoundedRect(card, 4, 4);

    // The colour band along the left edge.
    QPainterPath band;
    band.addRoundedRect(card, 4, 4);
    QPainterPath left;
    left.addRect(QRectF(card.left(), card.top(), 12, card.height()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawPath(band.intersected(left));

    // The logo: a gold ring on the band.
    p.setBrush(QColor(245, 190, 40));
    p.drawEllipse(QPointF(card.left() + 6, card.top() + 9), small ? 4.2 : 3.6, small ? 4.2 : 3.6);

    // The name and the lines of the address.
    p.setBrush(QColor(30, 60, 130));
    const qreal x = card.left() + 16;
    p.drawRoundedRect(QRectF(x, card.top() + 6, 26, small ? 6 : 5), 1.5, 1.5);
    if (!small) {
        p.setBrush(QColor(110, 120, 140));
        for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(x, card.top() + 17 + i * 5, 32 - i * 6, 2.4), 1, 1);
    } else {
        p.setBrush(QColor(110, 120, 140));
        p.drawRect(QRectF(x, card.top() + 20, 26, 4));
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon <folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(folder) || !DrawIcon(size).save(folder + QStringLiteral("/vexmora.png"))) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
