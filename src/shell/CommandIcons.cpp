#include "shell/CommandIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <mutex>

#include "platform/StartupWorker.h"

namespace {

enum class Dir { Left, Right, Up, Down };

const QColor kInk(40, 60, 110);
const QColor kAccent(210, 80, 40);
const QColor kPaper(255, 255, 250);
const QColor kFill(120, 170, 230);

// Everything is drawn on a 20 × 20 grid.
struct Pen {
    QPainter& p;
    void line(double x1, double y1, double x2, double y2, const QColor& c = kInk, double w = 1.6) {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void box(double x, double y, double w, double h, const QColor& fill = kPaper, const QColor& edge = kInk) {
        p.setPen(QPen(edge, 1.2));
        p.setBrush(fill);
        p.drawRect(QRectF(x, y, w, h));
    }
    void arrow(double x, double y, Dir d, double len = 7, const QColor& c = kAccent) {
        // (x, y) is the tip
        double dx = 0, dy = 0;
        switch (d) {
            case Dir::Left: dx = 1; break;
            case Dir::Right: dx = -1; break;
            case Dir::Up: dy = 1; break;
            case Dir::Down: dy = -1; break;
        }
        line(x, y, x + dx * len, y + dy * len, c, 1.8);
        const double s = 3.2;
        QPolygonF head{QPointF(x, y), QPointF(x + dx * s - dy * s, y + dy * s - dx * s),
                       QPointF(x + dx * s + dy * s, y + dy * s + dx * s)};
        p.setPen(QPen(c, 1.2));
        p.setBrush(c);
        p.drawPolygon(head);
    }
    void text(const QRectF& r, const QString& s, int px, bool bold = true, const QColor& c = kInk) {
        // Latin letters come from a Latin face: a bold Chinese face is a large file to open for one letter.
        const bool latin = std::all_of(s.begin(), s.end(), [](QChar ch) { return ch.unicode() < 0x80; });
        QFont f = latin ? QFont(QStringLiteral("Arial")) : p.font();
        f.setPixelSize(px);
        f.setBold(bold);
        p.setFont(f);
        p.setPen(c);
        p.drawText(r, Qt::AlignCenter, s);
    }
    void page(double x, double y, double w, double h) {
        QPainterPath path;
        path.moveTo(x, y);
        path.lineTo(x + w - 4, y);
        path.lineTo(x + w, y + 4);
        path.lineTo(x + w, y + h);
        path.lineTo(x, y + h);
        path.closeSubpath();
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawPath(path);
    }
    void magnifier(const QString& mark) {
        p.setPen(QPen(kInk, 1.6));
        p.setBrush(kPaper);
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        line(12, 12, 17.5, 17.5, kInk, 2.6);
        text(QRectF(2.5, 2.5, 11, 11), mark, 9, true, kAccent);
    }
};

void Draw(QPainter& p, DesignCommand c) {
    Pen d{p};
    using D = DesignCommand;
    switch (c) {
        case D::NewCard: d.page(4, 2, 12, 16); d.line(13, 12, 13, 18, kAccent); d.line(10, 15, 16, 15, kAccent); break;
        case D::OpenCard:
            d.box(2, 6, 15, 11, QColor(240, 200, 90));
            d.box(2, 4, 6, 2, QColor(240, 200, 90));
            d.arrow(14, 2, Dir::Up, 6);
            break;
        case D::SaveCard:
            d.box(3, 3, 14, 14, kFill);
            d.box(6, 3, 8, 5, kPaper);
            d.box(6, 11, 8, 6, kPaper);
            break;
        case D::PrintPreview:
            d.box(6, 2, 8, 6, kPaper);
            d.box(2, 8, 16, 7, QColor(190, 190, 200));
            d.box(6, 12, 8, 6, kPaper);
            break;
        case D::HelpTopics: d.text(QRectF(0, 0, 20, 20), QStringLiteral("?"), 17); break;
        case D::About:
            p.setPen(QPen(kInk, 1.4));
            p.setBrush(kFill);
            p.drawEllipse(QRectF(2, 2, 16, 16));
            d.text(QRectF(2, 2, 16, 16), QStringLiteral("i"), 13, true, kPaper);
            break;
        case D::ExitProgram:
            d.box(3, 2, 9, 16, QColor(200, 160, 120));
            d.arrow(18, 10, Dir::Right, 8);
            break;
        case D::Undo:
        case D::Redo: {
            const bool undo = c == D::Undo;
            QPainterPath arc;
            arc.moveTo(undo ? 5 : 15, 8);
            arc.cubicTo(undo ? 9 : 11, 3, 18 - (undo ? 0 : 16), 6, undo ? 15 : 5, 16);
            p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arc);
            d.arrow(undo ? 4 : 16, 8, undo ? Dir::Left : Dir::Right, 0.1, kInk);
            break;
        }
        case D::Cut:
            p.setPen(QPen(kInk, 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(3, 12, 5, 5));
            p.drawEllipse(QRectF(12, 12, 5, 5));
            d.line(7, 12, 14, 2);
            d.line(13, 12, 6, 2);
            break;
        case D::Copy: d.page(2, 2, 10, 12); d.page(8, 6, 10, 12); break;
        case D::Paste:
            d.box(3, 4, 12, 14, QColor(200, 160, 110));
            d.box(6, 2, 6, 4, QColor(170, 170, 180));
            d.page(9, 8, 9, 10);
            break;
        case D::Delete: d.line(4, 4, 16, 16, QColor(200, 30, 30), 2.6); d.line(16, 4, 4, 16, QColor(200, 30, 30), 2.6); break;
        case D::BringToFront: d.box(2, 2, 10, 10, QColor(200, 200, 210)); d.box(8, 8, 10, 10, kFill); break;
        case D::SendToBack: d.box(8, 8, 10, 10, QColor(200, 200, 210)); d.box(2, 2, 10, 10, kFill); break;
        case D::ZoomIn: d.magnifier(QStringLiteral("+")); break;
        case D::ZoomOriginal: d.magnifier(QStringLiteral("1")); break;
        case D::CardSize:
            d.box(2, 5, 16, 10, kPaper);
            d.arrow(17, 3, Dir::Right, 5);
            d.arrow(17, 3, Dir::Up, 0.1);
            break;
        case D::UpperRowGrip:
        case D::LowerRowGrip:
            for (int y = 3; y <= 16; y += 3) d.line(8, y, 12, y, QColor(120, 120, 140), 1.2);
            break;
        case D::UpperRowOrnament:
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(QColor(250, 220, 80));
            p.drawEllipse(QRectF(2, 2, 16, 16));
            p.setBrush(kInk);
            p.drawEllipse(QRectF(6, 7, 2, 2));
            p.drawEllipse(QRectF(12, 7, 2, 2));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(6, 8, 8, 6), 200 * 16, 140 * 16);
            break;
        case D::Wider: d.box(6, 6, 8, 8, kFill); d.arrow(1, 10, Dir::Left, 4); d.arrow(19, 10, Dir::Right, 4); break;
        case D::Narrower: d.box(6, 6, 8, 8, kFill); d.arrow(6, 10, Dir::Right, 5); d.arrow(14, 10, Dir::Left, 5); break;
        case D::Taller: d.box(6, 6, 8, 8, kFill); d.arrow(10, 1, Dir::Up, 4); d.arrow(10, 19, Dir::Down, 4); break;
        case D::Shorter: d.box(6, 6, 8, 8, kFill); d.arrow(10, 6, Dir::Down, 5); d.arrow(10, 14, Dir::Up, 5); break;
        case D::NudgeUp: d.arrow(10, 3, Dir::Up, 13); break;
        case D::NudgeDown: d.arrow(10, 17, Dir::Down, 13); break;
        case D::NudgeLeft: d.arrow(3, 10, Dir::Left, 13); break;
        case D::NudgeRight: d.arrow(17, 10, Dir::Right, 13); break;
        case D::AlignLeft: d.line(3, 2, 3, 18); d.box(4, 4, 12, 4, kFill); d.box(4, 11, 7, 4, kFill); break;
        case D::AlignRight: d.line(17, 2, 17, 18); d.box(4, 4, 12, 4, kFill); d.box(9, 11, 7, 4, kFill); break;
        case D::AlignTop: d.line(2, 3, 18, 3); d.box(4, 4, 4, 12, kFill); d.box(11, 4, 4, 7, kFill); break;
        case D::AlignBottom: d.line(2, 17, 18, 17); d.box(4, 4, 4, 12, kFill); d.box(11, 9, 4, 7, kFill); break;
        case D::CenterHorizontally: d.line(10, 2, 10, 18, kAccent); d.box(4, 4, 12, 4, kFill); d.box(6, 11, 8, 4, kFill); break;
        case D::CenterVertically: d.line(2, 10, 18, 10, kAccent); d.box(4, 4, 4, 12, kFill); d.box(11, 6, 4, 8, kFill); break;
        case D::SameWidth: d.box(3, 3, 14, 5, kFill); d.box(3, 12, 14, 5, kFill); break;
        case D::SameHeight: d.box(3, 3, 5, 14, kFill); d.box(12, 3, 5, 14, kFill); break;
        case D::MoveToLeftEdge: d.line(2, 2, 2, 18); d.arrow(4, 10, Dir::Left, 11); break;
        case D::MoveToRightEdge: d.line(18, 2, 18, 18); d.arrow(16, 10, Dir::Right, 11); break;
        case D::MoveToTopEdge: d.line(2, 2, 18, 2); d.arrow(10, 4, Dir::Up, 11); break;
        case D::MoveToBottomEdge: d.line(2, 18, 18, 18); d.arrow(10, 16, Dir::Down, 11); break;
        case D::FontSizeUp: d.text(QRectF(0, 0, 14, 20), QStringLiteral("A"), 15); d.arrow(17, 4, Dir::Up, 8); break;
        case D::FontSizeDown: d.text(QRectF(0, 0, 14, 20), QStringLiteral("A"), 11); d.arrow(17, 16, Dir::Down, 8); break;
        case D::VerticalText:
            d.text(QRectF(5, 0, 10, 11), QStringLiteral("文"), 9, false);
            d.text(QRectF(5, 9, 10, 11), QStringLiteral("字"), 9, false);
            break;
        case D::HorizontalText: d.text(QRectF(0, 4, 20, 12), QStringLiteral("文字"), 9, false); break;
        case D::LineHorizontal: d.line(2, 10, 18, 10, kInk, 2.2); break;
        case D::LineVertical: d.line(10, 2, 10, 18, kInk, 2.2); break;
        case D::LogoFromFile:
        case D::BackgroundFromFile:
            d.page(3, 2, 12, 16);
            d.box(5, 9, 8, 6, kFill);
            break;
        case D::ProcessLogo:
        case D::ProcessBackground:
            d.box(2, 4, 12, 12, kFill);
            d.line(10, 16, 18, 4, QColor(150, 100, 50), 2.4);
            break;
        case D::LogoFromCamera:
            d.box(2, 6, 16, 11, QColor(90, 90, 100));
            p.setBrush(kFill);
            p.drawEllipse(QRectF(6, 7.5, 8, 8));
            break;
        case D::BackgroundLibrary:
            d.box(2, 2, 10, 8, kFill);
            d.box(8, 6, 10, 8, QColor(150, 210, 150));
            d.box(4, 10, 10, 8, QColor(240, 190, 120));
            break;
        case D::ClearBackground:
            d.box(3, 3, 14, 14, kFill);
            d.line(3, 17, 17, 3, QColor(200, 30, 30), 2.2);
            break;
        case D::DotsRandomColors:
        case D::DotsRandomSize:
        case D::DotsRandomImageSize:
        case D::DotsMixed: {
            const QColor dots[] = {QColor(230, 60, 60), QColor(60, 160, 60), QColor(60, 90, 220), QColor(240, 180, 30)};
            const double sizes[] = {6, 4, 5, 3};
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 4; ++i) {
                p.setBrush(dots[i]);
                const double s = c == D::DotsRandomColors ? 5 : sizes[i];
                p.drawEllipse(QRectF(3 + (i % 2) * 8, 3 + (i / 2) * 8, s, s));
            }
            break;
        }
        case D::SearchWebBackgrounds:
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(kFill);
            p.drawEllipse(QRectF(2, 2, 16, 16));
            d.line(2, 10, 18, 10, kPaper, 1.0);
            d.line(10, 2, 10, 18, kPaper, 1.0);
            break;
        case D::StretchToCardWidth: d.line(1, 3, 1, 17); d.line(19, 3, 19, 17); d.box(3, 7, 14, 6, kFill); break;
        case D::StretchToCardHeight: d.line(3, 1, 17, 1); d.line(3, 19, 17, 19); d.box(7, 3, 6, 14, kFill); break;
        case D::PartsBoxTitle: d.box(3, 3, 6, 6, kFill); d.box(11, 3, 6, 6, kFill); d.box(3, 11, 6, 6, kFill); d.box(11, 11, 6, 6, kFill); break;
        default: break;
    }
}

}  // namespace

namespace {
QImage DrawPicture(DesignCommand command) {
    if (!CommandRowOf(command).Picture) return {};
    // the format a transparent pixmap paints in, so the buttons get the same pixels
    QImage picture(CommandIconSize, CommandIconSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(CommandIconSize / 20.0, CommandIconSize / 20.0);
        Draw(p, command);
    }
    return picture;
}

using AllPictures = std::array<QImage, DesignCommandCount>;
AllPictures DrawAllPictures() {
    AllPictures all;
    for (const CommandRow& row : CommandTable()) all[size_t(row.Index)] = DrawPicture(DesignCommand(row.Index));
    return all;
}
StartupWorker::Prepared<AllPictures>& Drawn() {
    static StartupWorker::Prepared<AllPictures> d(&DrawAllPictures);
    return d;
}
}  // namespace

void StartDrawingCommandPictures() { Drawn().Start(); }

QImage CommandPicture(DesignCommand command) { return Drawn().Get()[size_t(command)]; }

QIcon CommandIcon(DesignCommand command) {
    const QImage picture = CommandPicture(command);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}
