#include "print/layout/CutGuides.h"

#include <algorithm>
#include <optional>

namespace CutGuides {
namespace {

// Coordinates are worked out in double from the cards' single values and drawn as single.
GuideSegment Segment(double x1, double y1, double x2, double y2) {
    return {float(x1), float(y1), float(x2), float(y2)};
}

// The card at a computed index, when that index fits 16 bits and names a loaded card.
std::optional<CardImage> CardAt(const std::vector<CardImage>& cards, int32_t index) {
    if (index < 0 || index > 32767 || size_t(index) >= cards.size()) return std::nullopt;
    return cards[size_t(index)];
}

double Right(const CardImage& c) { return double(c.Left) + c.Width; }
double Bottom(const CardImage& c) { return double(c.Top) + c.Height; }

GuideLines WithPen(const std::vector<GuideSegment>& segments, const GuidePen& pen) {
    GuideLines lines;
    lines.reserve(segments.size());
    for (const GuideSegment& s : segments) lines.push_back({s, pen});
    return lines;
}

GuidePen Coloured(GuidePen pen, bool shown) {
    pen.Color = shown ? Black : White;
    return pen;
}

void AddTickH(std::vector<GuideSegment>& out, double edgeX, double y, double direction) {
    out.push_back(Segment(edgeX + direction * BaseMarkNear, y, edgeX + direction * BaseMarkFar, y));
}

void AddTickV(std::vector<GuideSegment>& out, double x, double edgeY, double direction) {
    out.push_back(Segment(x, edgeY + direction * BaseMarkNear, x, edgeY + direction * BaseMarkFar));
}

}  // namespace

std::array<GuideSegment, 8> CornerStrokes(const CardImage& card) {
    const double left = double(card.Left) - CornerMarkOffset;
    const double right = double(card.Left) + card.Width + CornerMarkOffset;
    const double top = double(card.Top) - CornerMarkOffset;
    const double bottom = double(card.Top) + card.Height + CornerMarkOffset;
    const double len = CornerStrokeLength;
    return {
        Segment(left, top, left + len, top),          Segment(left, top, left, top + len),
        Segment(right, top, right - len, top),        Segment(right, top, right, top + len),
        Segment(left, bottom, left + len, bottom),    Segment(left, bottom, left, bottom - len),
        Segment(right, bottom, right - len, bottom),  Segment(right, bottom, right, bottom - len),
    };
}

std::vector<GuideSegment> DividingLineSegments(const std::vector<CardImage>& cards, int16_t rows, int16_t columns) {
    std::vector<GuideSegment> out;
    const int rowGaps = rows - 1;
    const int columnGaps = columns - 1;
    if (rowGaps == 0 && columnGaps == 0) return out;
    for (int r = 1; r <= rowGaps; ++r) {
        const auto f = CardAt(cards, r * columns);
        const auto p = CardAt(cards, (r - 1) * columns);
        const auto q = CardAt(cards, r * columns - 1);
        if (!f || !p || !q) continue;
        const double top = f->Top;
        out.push_back(Segment(f->Left, top - (top - Bottom(*p)) / 2 - DividingLineShift, Right(*q),
                              top - (top - Bottom(*q)) / 2 - DividingLineShift));
    }
    const auto z = CardAt(cards, int32_t(columns) * rows - 1);
    for (int c = 1; c <= columnGaps; ++c) {
        const auto g = CardAt(cards, c);
        const auto k = CardAt(cards, c - 1);
        if (!g || !k || !z) continue;
        const double x = double(g->Left) - (double(g->Left) - k->Left - k->Width) / 2 - DividingLineShift;
        out.push_back(Segment(x, g->Top, x, Bottom(*z)));
    }
    return out;
}

std::vector<GuideSegment> BaseMarkSegments(const std::vector<CardImage>& cards, int16_t rows, int16_t columns) {
    std::vector<GuideSegment> out;
    if (rows < 1 || columns < 1 || (rows == 1 && columns == 1)) return out;
    const auto first = CardAt(cards, 0);
    const auto a = CardAt(cards, int32_t(rows - 1) * columns);
    const auto e = CardAt(cards, columns - 1);
    const auto z = CardAt(cards, int32_t(columns) * rows - 1);
    if (!first || !a || !e || !z) return out;
    for (int r = 1; r < rows; ++r) {
        const auto f = CardAt(cards, r * columns);
        const auto p = CardAt(cards, (r - 1) * columns);
        const auto q = CardAt(cards, r * columns - 1);
        if (!f || !p || !q) continue;
        AddTickH(out, f->Left, Bottom(*p), -1);
        AddTickH(out, f->Left, f->Top, -1);
        AddTickH(out, Right(*q), Bottom(*q), +1);
        AddTickH(out, Right(*q), f->Top, +1);
    }
    for (int c = 1; c < columns; ++c) {
        const CardImage& k = cards[size_t(c - 1)];
        const CardImage& g = cards[size_t(c)];
        AddTickV(out, Right(k), k.Top, -1);
        AddTickV(out, g.Left, k.Top, -1);
        AddTickV(out, Right(k), Bottom(*z), +1);
        AddTickV(out, g.Left, Bottom(*z), +1);
    }
    AddTickH(out, first->Left, first->Top, -1);
    AddTickV(out, first->Left, first->Top, -1);
    AddTickH(out, a->Left, Bottom(*a), -1);
    AddTickV(out, a->Left, Bottom(*a), +1);
    AddTickH(out, Right(*e), e->Top, +1);
    AddTickV(out, Right(*e), e->Top, -1);
    AddTickH(out, Right(*z), Bottom(*z), +1);
    AddTickV(out, Right(*z), Bottom(*z), +1);
    return out;
}

GuidePen CornerMarkPen(GuideTarget target) {
    return {PenStyle::Solid, target == GuideTarget::PrinterPage ? 4 : 1, Black};
}

GuidePen DividingLinePen(GuideTarget) {
    return {PenStyle::DashDotDot, 1, Black};
}

GuidePen BaseMarkPen(GuideTarget target) {
    switch (target) {
    case GuideTarget::PreviewPage: return {PenStyle::DashDotDot, 1, Black};
    case GuideTarget::PrinterPage: return {PenStyle::Solid, 4, Black};
    case GuideTarget::SheetPicture: break;
    }
    return {PenStyle::Solid, 1, Black};
}

GuideLines PreviewCornerMarks(const std::vector<CardImage>& cards, bool show, bool singleCard) {
    const GuidePen pen = CornerMarkPen(GuideTarget::PreviewPage);
    GuideLines lines;
    for (const CardImage& card : cards)
        for (const GuideSegment& s : CornerStrokes(card)) lines.push_back({s, Coloured(pen, false)});
    const size_t drawn = singleCard ? std::min<size_t>(1, cards.size()) : cards.size();
    for (size_t i = 0; i < drawn; ++i) {
        if (!cards[i].Visible) continue;
        for (const GuideSegment& s : CornerStrokes(cards[i])) lines.push_back({s, Coloured(pen, show)});
    }
    return lines;
}

GuideLines PreviewDividingLines(const std::vector<CardImage>& cards, int16_t rows, int16_t columns, bool ticked) {
    return WithPen(DividingLineSegments(cards, rows, columns),
                   Coloured(DividingLinePen(GuideTarget::PreviewPage), ticked));
}

GuideLines PreviewBaseMarks(const std::vector<CardImage>& cards, int16_t rows, int16_t columns, bool ticked) {
    return WithPen(BaseMarkSegments(cards, rows, columns), Coloured(BaseMarkPen(GuideTarget::PreviewPage), ticked));
}

GuideLines OutputCornerMarks(const CardImage& card, GuideTarget target) {
    if (!card.Visible) return {};
    const std::array<GuideSegment, 8> strokes = CornerStrokes(card);
    return WithPen({strokes.begin(), strokes.end()}, CornerMarkPen(target));
}

GuideLines OutputDividingLines(const std::vector<CardImage>& cards, int16_t rows, int16_t columns, GuideTarget target) {
    return WithPen(DividingLineSegments(cards, rows, columns), DividingLinePen(target));
}

GuideLines OutputBaseMarks(const std::vector<CardImage>& cards, int16_t rows, int16_t columns, GuideTarget target) {
    return WithPen(BaseMarkSegments(cards, rows, columns), BaseMarkPen(target));
}

}  // namespace CutGuides
