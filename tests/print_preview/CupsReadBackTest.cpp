#include <QCheckBox>
#include <QRadioButton>

#include "CupsReadBack.h"
#include "print/layout/CutGuides.h"
#include "print/preview/PreviewPage.h"


TEST_F(CupsReadBack, TheSheetOnPaperMatchesTheLayoutToATenthOfAMillimetre) {
    REQUIRE_CUPS_QUEUE();
    ASSERT_FALSE(pdfDir.isEmpty());
    PrintPreviewWindow& f = Open();
    ASSERT_EQ(f.PaperList()->currentText(), QStringLiteral("A4"));
    f.ModeOption(1)->setChecked(true);
    for (int i : {0, 1, 2}) f.OptionBox(int16_t(i))->setChecked(true);
    f.CopiesBox()->setText(QStringLiteral("1"));
    ASSERT_TRUE(f.PrintCopies());
    const QStringList docs = NewDocuments(1);
    ASSERT_EQ(docs.size(), 1);
    const QImage page = ReadBack(docs[0]);
    ASSERT_FALSE(page.isNull()) << docs[0].toStdString() << " " << QDir(env.tempPath(QStringLiteral("pages"))).entryList().join(u' ').toStdString();
    EXPECT_NEAR(page.width(), Px(11906), 3);  // the whole A4 page
    const QPointF origin = f.Session().Printer.PrintableArea.topLeft();
    const std::vector<CutGuides::CardImage>& cards = f.Page()->Cards;
    EXPECT_EQ(ExpectCardsWhereTheLayoutPutsThem(page, f, 10), 10);
    // the top-left corner mark of card 0: 28.35 twips outside the corner, 170.1 long
    const CutGuides::CardImage& c0 = cards[0];
    const double markX = Px(origin.x() + c0.Left - 28.35), markY = Px(origin.y() + c0.Top - 28.35);
    const double strokeStart = FirstDark(page, markX - 15, markY, 1, 0, 30);
    EXPECT_NEAR(strokeStart, markX, kTenthMmPx);
    double strokeEnd = strokeStart;
    while (Dark(page, int(strokeEnd) + 1, int(std::lround(markY)))) ++strokeEnd;
    EXPECT_NEAR(strokeEnd + 1 - strokeStart, Px(170.1), kTenthMmPx);
    // 28 base marks and the dividing lines, each dark where the layout puts it
    const auto marks = CutGuides::OutputBaseMarks(cards, 5, 2, CutGuides::GuideTarget::PrinterPage);
    EXPECT_EQ(marks.size(), 28u);
    const auto lines = CutGuides::OutputDividingLines(cards, 5, 2, CutGuides::GuideTarget::PrinterPage);
    EXPECT_EQ(lines.size(), 5u);
    auto inked = [&](const CutGuides::GuideSegment& s) {
        int dark = 0, n = 0;
        for (double t = 0.1; t <= 0.9; t += 0.02, ++n) {
            const double x = Px(origin.x() + s.X1 + (s.X2 - s.X1) * t), y = Px(origin.y() + s.Y1 + (s.Y2 - s.Y1) * t);
            bool near = false;
            for (int d = -2; d <= 2 && !near; ++d)
                near = s.X1 == s.X2 ? Dark(page, int(std::lround(x)) + d, int(std::lround(y)))
                                    : Dark(page, int(std::lround(x)), int(std::lround(y)) + d);
            dark += near;
        }
        return double(dark) / n;
    };
    for (const auto& m : marks) EXPECT_GT(inked(m.Segment), 0.9);
    for (const auto& l : lines) EXPECT_GT(inked(l.Segment), 0.4);  // dash-dot-dot
}

TEST_F(CupsReadBack, CopiesModesAndTheStoredCalibrationOnPaper) {
    REQUIRE_CUPS_QUEUE();
    ASSERT_FALSE(pdfDir.isEmpty());
    Settings::SaveSetting(QStringLiteral("tormel"), kPdfQueue, QStringLiteral("left"), QStringLiteral("0"));
    Element* label = card.LoadNext(ElementKind::TextLabel);
    ASSERT_NE(label, nullptr);
    label->Tag = QStringLiteral("0");
    label->Visible = true;
    label->Left = label->Top = 300;
    label->Width = 3000;
    label->Height = 500;
    label->BackStyle = 1;
    label->Caption = QStringLiteral("Zhang Mingyuan");
    card.LabelCount = 1;
    PrintPreviewWindow& f = Open();
    // text mode: the texts come as fonts (Type 3 once the queue has been through PostScript)
    f.CopiesBox()->setText(QStringLiteral("1"));
    ASSERT_TRUE(f.ModeOption(0)->isChecked());
    ASSERT_TRUE(f.PrintCopies());
    const QStringList text = NewDocuments(1);
    ASSERT_EQ(text.size(), 1);
    EXPECT_FALSE(PdfFonts(text[0]).isEmpty());
    // picture mode, three copies: three documents without any font
    f.ModeOption(1)->setChecked(true);
    f.CopiesBox()->setText(QStringLiteral("3"));
    ASSERT_TRUE(f.PrintCopies());
    const QStringList three = NewDocuments(3);
    ASSERT_EQ(three.size(), 3);
    for (const QString& d : three) EXPECT_TRUE(PdfFonts(d).isEmpty()) << d.toStdString();
    const double before = FirstDark(ReadBack(three[0]), 0, Px(f.Session().Printer.PrintableArea.y() + f.Page()->Cards[0].Top + 1500), 1, 0, 3000);
    Close();

    // a stored calibration of 25 moves every card 2.5 mm left
    Settings::SaveSetting(QStringLiteral("tormel"), kPdfQueue, QStringLiteral("left"), QStringLiteral("25"));
    PrintPreviewWindow& g = Open();
    g.CopiesBox()->setText(QStringLiteral("1"));
    ASSERT_TRUE(g.PrintCopies());
    const QStringList moved = NewDocuments(1);
    ASSERT_EQ(moved.size(), 1);
    const QImage page = ReadBack(moved[0]);
    const QPointF origin = g.Session().Printer.PrintableArea.topLeft();
    for (size_t k = 0; k < 10; k += 3) {
        const CutGuides::CardImage& c = g.Page()->Cards[k];
        const double y = Px(origin.y() + c.Top + 1500);
        const double left = FirstDark(page, Px(origin.x() + c.Left) - 20, y, 1, 0, 40);
        EXPECT_NEAR(left, Px(origin.x() + c.Left), kTenthMmPx) << k;
    }
    const double after = FirstDark(page, 0, Px(origin.y() + g.Page()->Cards[0].Top + 1500), 1, 0, 3000);
    EXPECT_NEAR(before - after, 2.5 * 10 * kTenthMmPx, kTenthMmPx);
}
