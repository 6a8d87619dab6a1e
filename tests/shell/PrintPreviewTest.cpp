#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "print/preview/PrintPreviewWindow.h"
#include "print/preview/PreviewPage.h"
#include "shell/DesignerWindow.h"
#include "support/FakePrinters.h"
#include "support/TestEnv.h"

// The print command opens the real preview over the card at zoom 1, while the designer keeps
// showing the card at its zoom throughout.
TEST(PrintPreview, AZoomedCardIsPreviewedAtZoomOneAndStaysZoomed) {
    TestEnv env;
    FakePrinters printers;
    printers.Add(QStringLiteral("P"), {FakePrinters::Paper(QStringLiteral("A4"), QPageSize::A4)}, QPageSize(QPageSize::A4));
    DesignerState S;
    S.AppTitle = QStringLiteral("【VexmoraV1.0】");
    DesignerWindow d(S);
    d.Form_Load();
    d.ZoomIn_Click();
    ASSERT_TRUE(S.Zoomed);
    const float zoomedWidth = d.Card.Width;
    float cardWidth = 0;
    int cards = 0;
    bool zoomed = false;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<PrintPreviewWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        zoomed = S.Zoomed;
        cardWidth = preview->LayoutInput().SheetCardWidth;
        for (const auto& c : preview->Page()->Cards) cards += c.Visible;
        preview->CommandButton_Click(int16_t(PreviewCommand::Close));
    });
    int16_t print = 3;
    d.RunDesignCommand(print);
    EXPECT_TRUE(zoomed);
    EXPECT_FLOAT_EQ(cardWidth, 900);
    EXPECT_EQ(cards, 10);
    EXPECT_TRUE(S.Zoomed);
    EXPECT_FLOAT_EQ(d.Card.Width, zoomedWidth);
}
