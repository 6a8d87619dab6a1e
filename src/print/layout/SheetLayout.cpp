#include "print/layout/SheetLayout.h"

#include <cmath>
#include <optional>

#include "platform/Runtime.h"
#include "platform/Units.h"

namespace SheetLayout {
namespace {

// Whole cards that fit along one side, cut towards zero; nullopt when it cannot be computed.
std::optional<int16_t> TruncatedCount(double length, double card) {
    if (card == 0) return std::nullopt;
    const double n = Runtime::Fix(length / card);
    if (!std::isfinite(n) || n < -32768 || n > 32767) return std::nullopt;
    return int16_t(n);
}

std::optional<int16_t> Gap(const QString& text) {
    return Runtime::CInt(Runtime::Val(text));
}

// The cards of one side with the gap counted once for every card that fits without gaps,
// not once per space between them; that is how many users' sheets have always come out.
std::optional<int16_t> CountWithGaps(float paper, float card, int16_t gap) {
    const int16_t withoutGaps = TruncatedCount(paper, card).value_or(0);
    const int32_t product = int32_t(gap) * withoutGaps;
    if (product < -32768 || product > 32767) return std::nullopt;
    const std::optional<int16_t> n = TruncatedCount(double(paper) - ReservedEdge - product, card);
    if (!n) return std::nullopt;
    return *n < 0 ? int16_t(0) : *n;
}

float Margin(bool useFixed, int16_t fixed, float paper, float card, int16_t count, int16_t gap, float calibration) {
    const double m = useFixed ? double(fixed)
                              : (double(paper) - double(card) * count - (double(count) - 1) * gap) / 2 - calibration;
    return float(Runtime::RoundHalfEven(m));
}

QString CalibrationText(float calibration) {
    if (calibration == 0) return QStringLiteral("未校或归零]");
    return MillimetreText(calibration) + QStringLiteral("mm ]");
}

// Card 0 never stands at 0 twips.
float FirstCardEdge(float margin) {
    const int32_t t = Runtime::CLng(double(margin) * Units::TwipsPerTenthMmDouble).value_or(0);
    return t == 0 ? 1.0f : float(t);
}

}  // namespace

SheetLayoutResult ComputeSheetLayout(const SheetLayoutInput& in, const SheetLayoutResult& previous) {
    SheetLayoutResult r = previous;
    r.PageHeight = float(in.PaperHeight * Units::TwipsPerTenthMmDouble);
    r.PageWidth = float(in.PaperWidth * Units::TwipsPerTenthMmDouble);
    if (const auto g = Gap(in.HorizontalGapText)) r.HorizontalGap = *g;
    if (const auto g = Gap(in.VerticalGapText)) r.VerticalGap = *g;
    if (const auto n = CountWithGaps(in.PaperWidth, in.SheetCardWidth, r.HorizontalGap)) r.SheetColumns = *n;
    if (const auto n = CountWithGaps(in.PaperHeight, in.SheetCardHeight, r.VerticalGap)) r.SheetRows = *n;
    r.SheetLeftMargin = Margin(in.UseFixedMargins, in.FixedLeftMargin, in.PaperWidth, in.SheetCardWidth,
                               r.SheetColumns, r.HorizontalGap, in.CalibrationLeft);
    r.SheetTopMargin = Margin(in.UseFixedMargins, in.FixedTopMargin, in.PaperHeight, in.SheetCardHeight,
                              r.SheetRows, r.VerticalGap, in.CalibrationTop);
    return r;
}

QString MillimetreText(double tenthsOfMm) {
    QString s = Runtime::FormatFixed(tenthsOfMm / 10, 2);
    if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0."))) s.remove(1, 1);
    return s;
}

QString SheetInfoText(const SheetLayoutInput& in, const SheetLayoutResult& layout) {
    const QString end = QStringLiteral("\n\r");
    const int cards = int(layout.SheetColumns) * layout.SheetRows;
    QString t;
    t += QStringLiteral("[ 纸    高: ") + Runtime::NumberText(in.PaperHeight / 10) + QStringLiteral("mm ]") + end;
    t += QStringLiteral("[ 纸    宽: ") + Runtime::NumberText(in.PaperWidth / 10) + QStringLiteral("mm ]") + end;
    t += QStringLiteral("[ 每页分栏: ") + QString::number(layout.SheetColumns) + QStringLiteral(" ]") + end;
    t += QStringLiteral("[ 每栏数量: ") + QString::number(layout.SheetRows) + QStringLiteral(" ]") + end;
    t += QStringLiteral("[ 名片数量: ") + QString::number(cards) + QStringLiteral("张/幅 ]") + end;
    t += QStringLiteral("[ 左校准值: ") + CalibrationText(in.CalibrationLeft) + end;
    t += QStringLiteral("[ 上校准值: ") + CalibrationText(in.CalibrationTop) + end;
    t += QStringLiteral("[ 左边界值: ") + MillimetreText(layout.SheetLeftMargin) + QStringLiteral("mm ]") + end;
    t += QStringLiteral("[ 上边界值: ") + MillimetreText(layout.SheetTopMargin) + QStringLiteral("mm ]") + end;
    return t;
}

std::vector<CardPosition> PlaceCards(const SheetLayoutResult& layout, float captureWidth, float captureHeight) {
    const int16_t columns = layout.SheetColumns;
    const int32_t product = int32_t(columns) * layout.SheetRows;
    // a count beyond 16 bits places no card but card 0, as an overflowing count always did
    const int32_t n = product > 32767 ? 0 : product;
    std::vector<CardPosition> cards(size_t(n > 1 ? n : 1),
                                    CardPosition{FirstCardEdge(layout.SheetLeftMargin),
                                                 FirstCardEdge(layout.SheetTopMargin), captureWidth, captureHeight});
    if (n <= 1) return cards;
    // across the first row the left edges accumulate card width plus gap
    for (int c = 1; c < columns; ++c)
        cards[size_t(c)].Left = float(double(cards[size_t(c - 1)].Left) + cards[size_t(c - 1)].Width +
                                      layout.HorizontalGap * Units::TwipsPerTenthMmDouble);
    // every further row is measured from card 0, not from the row above
    const CardPosition& first = cards[0];
    for (int r = 1; r < layout.SheetRows; ++r) {
        const float top =
            float(double(first.Height) * r + first.Top + layout.VerticalGap * Units::TwipsPerTenthMmDouble * r);
        for (int c = 0; c < columns; ++c) {
            CardPosition& card = cards[size_t(r * columns + c)];
            card.Left = cards[size_t(c)].Left;
            card.Top = top;
        }
    }
    return cards;
}

}  // namespace SheetLayout
