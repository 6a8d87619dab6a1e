#include <QCheckBox>
#include <QRadioButton>

#include "PreviewFixture.h"
#include "CupsQueue.h"
#include "print/preview/PreviewPage.h"

TEST_F(PreviewFixture, OpensOnTheRealQueueWithTheA4SheetOfTenCards) {
    REQUIRE_CUPS_QUEUE();
    Form2& f = Open();
    EXPECT_EQ(f.PrinterList()->currentText(), kPdfQueue);
    EXPECT_EQ(f.PaperList()->currentText(), QStringLiteral("A4"));
    EXPECT_EQ(f.Session().PaperCode, 9);
    EXPECT_EQ(f.Layout().SheetColumns, 2);
    EXPECT_EQ(f.Layout().SheetRows, 5);
    EXPECT_TRUE(f.InfoText().startsWith(QStringLiteral("[ 纸    高: 297mm ]\n\r")));
}
