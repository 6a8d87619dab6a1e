#pragma once
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <cmath>

#include "CupsQueue.h"
#include "PdfReadBack.h"
#include "PreviewFixture.h"
#include "print/layout/CutGuides.h"
#include "print/preview/PreviewPage.h"

inline constexpr double kDpi = 600;
inline constexpr double kTenthMmPx = kDpi / 254;  // 0.1 mm in pixels of the read-back page

inline double Px(double twips) { return twips * kDpi / 1440; }
inline bool Dark(const QImage& page, int x, int y) {
    return x >= 0 && y >= 0 && x < page.width() && y < page.height() && qGray(page.pixel(x, y)) < 128;
}

// The first dark pixel scanning from `from` in steps of (dx, dy), within `reach` pixels.
inline double FirstDark(const QImage& page, double fromX, double fromY, int dx, int dy, int reach) {
    for (int i = 0; i <= reach; ++i) {
        const int x = int(std::lround(fromX)) + i * dx, y = int(std::lround(fromY)) + i * dy;
        if (Dark(page, x, y)) return dx ? x : y;
    }
    return -1;
}

// Checks the four edges of the first `count` cards of a page of black cards against the layout
// of the preview, to a tenth of a millimetre; gives the number of cards checked.
inline int ExpectCardsWhereTheLayoutPutsThem(const QImage& page, PrintPreviewWindow& f, size_t count) {
    const QPointF origin = f.Session().Printer.PrintableArea.topLeft();
    const std::vector<CutGuides::CardImage>& cards = f.Page()->Cards;
    int checked = 0;
    for (size_t k = 0; k < count && k < cards.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "card " << k);
        const CutGuides::CardImage& c = cards[k];
        const double left = Px(origin.x() + c.Left), top = Px(origin.y() + c.Top);
        const double right = Px(origin.x() + c.Left + c.Width), bottom = Px(origin.y() + c.Top + c.Height);
        const double midX = (left + right) / 2, midY = (top + bottom) / 2;
        EXPECT_NEAR(FirstDark(page, left - 20, midY, 1, 0, 40), left, kTenthMmPx);
        EXPECT_NEAR(FirstDark(page, right + 20, midY, -1, 0, 40) + 1, right, kTenthMmPx);
        EXPECT_NEAR(FirstDark(page, midX, top - 20, 0, 1, 40), top, kTenthMmPx);
        EXPECT_NEAR(FirstDark(page, midX, bottom + 20, 0, -1, 40) + 1, bottom, kTenthMmPx);
        ++checked;
    }
    return checked;
}

// A sheet of the standard card, black all over so its edges show on paper, printed to the PDF
// queue of the private CUPS server and read back at 600 dpi.
class CupsReadBack : public PreviewFixture {
protected:
    QByteArray home_ = qgetenv("HOME");
    QString pdfDir = qEnvironmentVariable("VEXMORA_CUPS_PDF_DIR");
    QStringList seen;

    void SetUp() override {
        if (!CupsQueueThere() || pdfDir.isEmpty()) return;
        // the user's printer defaults go to a home of the test's own
        qputenv("HOME", env.tempPath(QStringLiteral("home")).toLocal8Bit());
        PrepareCard();
        seen = Pdfs();
    }
    // The card the sheet is made of: black all over, at the bottom of the stack, so that what a
    // test adds lies on it.
    virtual void PrepareCard() {
        Element* block = card.LoadNext(ElementKind::ColorBlock);
        block->Tag = QStringLiteral("0");
        block->Visible = true;
        block->Width = card.Width;
        block->Height = card.Height;
        block->BackStyle = 1;
        block->BackColor = 0;
        S.SelectedElement = block->Ref();
        card.AddToZOrderList();
        S.SelectedElement = ElementRef{};
    }
    void TearDown() override { qputenv("HOME", home_); }

    QStringList Pdfs() const { return QDir(pdfDir).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed); }

    // The documents the queue writes from here on, once it has written `count` of them.
    QStringList NewDocuments(int count) {
        QElapsedTimer t;
        t.start();
        QStringList fresh;
        while (t.elapsed() < 120000) {
            fresh.clear();
            for (const QString& f : Pdfs())
                if (!seen.contains(f)) fresh << pdfDir + u'/' + f;
            const bool idle = RunTool(QStringLiteral("lpstat"), {QStringLiteral("-o"), kPdfQueue}).trimmed().isEmpty();
            if (fresh.size() >= count && idle) break;
            QThread::msleep(200);
        }
        for (const QString& f : fresh) seen << QFileInfo(f).fileName();
        return fresh;
    }
    // One copy of the sheet as the preview is set now; the document the queue wrote, or "".
    QString PrintOne(PrintPreviewWindow& f) {
        f.CopiesBox()->setText(QStringLiteral("1"));
        EXPECT_TRUE(f.PrintCopies());
        const QStringList docs = NewDocuments(1);
        return docs.size() == 1 ? docs[0] : QString();
    }
    // An element of the card, loaded and visible.
    Element& LoadShown(ElementKind kind) {
        Element* e = card.LoadNext(kind);
        e->Tag = QStringLiteral("0");
        e->Visible = true;
        return *e;
    }
    QImage ReadBack(const QString& pdf) { return PdfPage(pdf, int(kDpi), env.tempPath(QStringLiteral("pages"))); }
};
