#include "print/layout/SheetPicture.h"

#include <QPainter>

#include "platform/BitmapFile.h"
#include "platform/Runtime.h"
#include "platform/Units.h"
#include "platform/WholeFile.h"

namespace SheetPicture {
namespace {

using CutGuides::GuideTarget;

int PixelsOf(float twips) { return std::max(1, Units::WholePixels(twips)); }

}  // namespace

QPen ToQPen(const CutGuides::GuidePen& pen) {
    QPen q(Ole::ToQColor(pen.Color));
    q.setCosmetic(true);
    q.setWidth(pen.Width);
    q.setStyle(pen.Style == CutGuides::PenStyle::DashDotDot ? Qt::DashDotDotLine : Qt::SolidLine);
    q.setCapStyle(Qt::FlatCap);
    return q;
}

void DrawGuideLines(QPainter& p, const CutGuides::GuideLines& lines) {
    for (const CutGuides::GuideLine& line : lines) {
        p.setPen(ToQPen(line.Pen));
        const CutGuides::GuideSegment& s = line.Segment;
        p.drawLine(QPointF(s.X1, s.Y1), QPointF(s.X2, s.Y2));
    }
}

void DrawAtOwnSize(QPainter& p, float left, float top, const QImage& picture) {
    if (picture.isNull()) return;
    p.drawImage(QRectF(QPointF(left, top), Units::PixelsToTwips(picture.size())), picture);
}

void PaintCardsAndGuides(QPainter& p, const std::vector<CutGuides::CardImage>& cards, int16_t rows,
                         int16_t columns, const SheetOptions::SheetOptionStates& options, GuideTarget target,
                         int lastIndex, const std::function<void(const CutGuides::CardImage&)>& paintCard) {
    const SheetOptions::GuideChoice guides = SheetOptions::GuidesToDraw(options);
    for (int i = 0; i <= lastIndex && size_t(i) < cards.size(); ++i) {
        const CutGuides::CardImage& image = cards[size_t(i)];
        if (!image.Visible) continue;
        paintCard(image);
        if (guides.CornerMarks) DrawGuideLines(p, CutGuides::OutputCornerMarks(image, target));
    }
    if (guides.DividingLines) DrawGuideLines(p, CutGuides::OutputDividingLines(cards, rows, columns, target));
    if (guides.BaseMarks) DrawGuideLines(p, CutGuides::OutputBaseMarks(cards, rows, columns, target));
}

void PaintSheetPicture(QPainter& p, const SheetPictureInput& in) {
    using SheetOptions::SheetOption;
    const QImage card = SheetOptions::MirroredCapture(in.WholeCardCapture, in.Options[SheetOption::MirrorPrint]);
    // a count beyond 16 bits draws no card, though the guides still follow their boxes
    const int16_t count = SheetOptions::CardCount(in.SheetRows, in.SheetColumns).value_or(0);
    const int last = SheetOptions::LastCardIndex(count, in.Options[SheetOption::SingleCard]);
    PaintCardsAndGuides(p, in.Cards, in.SheetRows, in.SheetColumns, in.Options, GuideTarget::SheetPicture, last,
                        [&](const CutGuides::CardImage& image) { DrawAtOwnSize(p, image.Left, image.Top, card); });
}

QImage RenderSheetPicture(const SheetPictureInput& in) {
    QImage picture(PixelsOf(in.PageWidth), PixelsOf(in.PageHeight), QImage::Format_RGB32);
    picture.fill(Ole::ToQColor(Background));
    QPainter p(&picture);
    p.scale(Units::PixelsPerTwip, Units::PixelsPerTwip);
    PaintSheetPicture(p, in);
    p.end();
    return picture;
}

bool SaveSheetPicture(const QImage& picture, const QString& path, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (picture.isNull()) return fail(QStringLiteral("empty picture"));
    const QByteArray bytes = BitmapFile::Encode(picture);
    if (bytes.isEmpty()) return fail(QStringLiteral("bitmap encoding failed"));
    QString why;
    if (!WholeFile::Save(path, bytes, &why)) return fail(why);
    return true;
}

}  // namespace SheetPicture
