#include <QLabel>
#include <QTest>

#include "PreviewFixture.h"
#include "controls/ShapedButton.h"
#include "print/preview/PreviewPage.h"
#include "print/preview/CalibrationDialog.h"
#include "support/FakePrinters.h"

namespace {

// A preview on printer "P" with A4 paper: ten cards centred at 135 and 75 (0.1 mm).
class MarginDialog : public PreviewFixture {
protected:
    FakePrinters printers;
    void SetUp() override {
        printers.Add(QStringLiteral("P"), {FakePrinters::Paper(QStringLiteral("A4"), QPageSize::A4)}, QPageSize(QPageSize::A4));
        Open();
    }
    std::unique_ptr<CalibrationDialog> Dialog(MarginDialogMode mode) {
        session.CurrentMarginDialogMode = int16_t(mode);
        auto d = std::make_unique<CalibrationDialog>(*preview);
        d->Form_Load();
        return d;
    }
    QString StoredOffset(const char* key) const {
        return Settings::GetSetting(QStringLiteral("tormel"), QStringLiteral("P"), QString::fromLatin1(key), QStringLiteral("<none>"));
    }
};

}  // namespace

TEST_F(MarginDialog, CalibrationValuesAreCheckedLeftFirstAndStoredLessTheMarksTenMillimetres) {
    struct Case { const char* left; const char* top; const char* message; int focus; const char* storedLeft; const char* storedTop; };
    const Case cases[] = {
        {"100", "100", nullptr, -1, "0", "0"},
        {"123", "98", "上边界校准值输入不正确,请检查后重新输入.", 1, "<none>", "<none>"},
        {"", "150", "左边界校准值输入不正确,请检查后重新输入.", 0, "<none>", "<none>"},
        {"099", "150", "左边界校准值输入不正确,请检查后重新输入.", 0, "<none>", "<none>"},
        // the mark lies at most 30 mm from the edges: more is refused
        {"301", "150", "左边界校准值不能大于300(30毫米),请检查后重新输入.", 0, "<none>", "<none>"},
        {"150", "999", "上边界校准值不能大于300(30毫米),请检查后重新输入.", 1, "<none>", "<none>"},
        // and no value moves the first column or row past the printable area's edge: 235 and 175
        // put them right on it, one more is refused
        {"300", "300", "左边界校准值不能大于235(23.5毫米),否则名片会超出纸张的可打印区域,请检查后重新输入.", 0,
         "<none>", "<none>"},
        {"236", "150", "左边界校准值不能大于235(23.5毫米),否则名片会超出纸张的可打印区域,请检查后重新输入.", 0,
         "<none>", "<none>"},
        {"150", "176", "上边界校准值不能大于175(17.5毫米),否则名片会超出纸张的可打印区域,请检查后重新输入.", 1,
         "<none>", "<none>"},
        {"235", "175", nullptr, -1, "135", "75"},
        {"125", "125", nullptr, -1, "25", "25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " / " << c.top);
        Settings::DeleteSetting(QStringLiteral("tormel"), QStringLiteral("P"));
        const size_t asked = env.asked().size();
        auto d = Dialog(MarginDialogMode::Calibration);
        d->show();
        d->Box(0)->setText(QString::fromLatin1(c.left));
        d->Box(1)->setText(QString::fromLatin1(c.top));
        d->CommandButton_Click(int16_t(MarginDialogCommand::OK));
        if (c.message) {
            ASSERT_EQ(env.asked().size(), asked + 1);
            EXPECT_EQ(env.asked().back().text, QString::fromUtf8(c.message));
            EXPECT_EQ(env.asked().back().title, QStringLiteral("提示:"));
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->focusWidget(), d->Box(int16_t(c.focus)));
        } else {
            EXPECT_EQ(env.asked().size(), asked);
            EXPECT_FALSE(d->isVisible());
        }
        EXPECT_EQ(StoredOffset("left"), QString::fromLatin1(c.storedLeft));
        EXPECT_EQ(StoredOffset("top"), QString::fromLatin1(c.storedTop));
    }
    // the last case: 2.5 mm off on both sides moves the sheet 25 left and up
    EXPECT_EQ(session.CalibrationLeft, 25);
    EXPECT_EQ(preview->Layout().SheetLeftMargin, 110);
    EXPECT_EQ(preview->Layout().SheetTopMargin, 50);
    EXPECT_TRUE(preview->InfoText().contains(QStringLiteral("[ 左校准值: 2.50mm ]")));
}

TEST_F(MarginDialog, AMeasurementBeyondThirtyMillimetresKeepsTheStoredCalibration) {
    Settings::SaveSetting(QStringLiteral("tormel"), QStringLiteral("P"), QStringLiteral("left"), QStringLiteral("25"));
    Settings::SaveSetting(QStringLiteral("tormel"), QStringLiteral("P"), QStringLiteral("top"), QStringLiteral("15"));
    session.CalibrationLeft = 25;
    session.CalibrationTop = 15;
    preview->RecomputeLayout();
    const float left = preview->Layout().SheetLeftMargin;
    auto d = Dialog(MarginDialogMode::Calibration);
    d->show();
    d->Box(0)->setText(QStringLiteral("999"));
    d->Box(1)->setText(QStringLiteral("120"));
    d->CommandButton_Click(int16_t(MarginDialogCommand::OK));
    ASSERT_FALSE(env.asked().empty());
    EXPECT_EQ(env.asked().back().text, QStringLiteral("左边界校准值不能大于300(30毫米),请检查后重新输入."));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(StoredOffset("left"), QStringLiteral("25"));
    EXPECT_EQ(StoredOffset("top"), QStringLiteral("15"));
    EXPECT_EQ(session.CalibrationLeft, 25);
    EXPECT_EQ(session.CalibrationTop, 15);
    EXPECT_EQ(preview->Layout().SheetLeftMargin, left);
}

TEST_F(MarginDialog, ResetStoresZeroAndDropsFixedMargins) {
    session.UseFixedMargins = true;
    session.CalibrationLeft = session.CalibrationTop = 40;
    auto d = Dialog(MarginDialogMode::Calibration);
    EXPECT_TRUE(d->Button(2)->isVisibleTo(d.get()));
    d->Box(0)->setText(QStringLiteral("300"));  // ignored by the reset
    d->CommandButton_Click(int16_t(MarginDialogCommand::ResetCalibration));
    EXPECT_EQ(StoredOffset("left"), QStringLiteral("0"));
    EXPECT_EQ(StoredOffset("top"), QStringLiteral("0"));
    EXPECT_EQ(session.CalibrationLeft, 0);
    EXPECT_FALSE(session.UseFixedMargins);
    EXPECT_EQ(preview->Layout().SheetLeftMargin, 135);
}

TEST_F(MarginDialog, FixedMarginsOpenAtTheLayoutsMarginsAndPinTheSheet) {
    auto d = Dialog(MarginDialogMode::FixedMargins);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("边界设置（单位0.1mm）"));
    EXPECT_EQ(d->Label(0)->text(), QStringLiteral("左边界(0.1mm)"));
    EXPECT_FALSE(d->Button(2)->isVisibleTo(d.get()));
    EXPECT_EQ(d->Box(0)->text(), QStringLiteral("135"));
    EXPECT_EQ(d->Box(1)->text(), QStringLiteral("75"));
    EXPECT_EQ(d->Label(4)->text(), QStringLiteral("=13.50mm"));
    EXPECT_EQ(d->Label(5)->toolTip(), QStringLiteral("相当于:7.50毫米"));
    // both emptied: margins of 0 put card 0 one twip in
    d->Box(0)->clear();
    d->Box(1)->clear();
    EXPECT_EQ(d->Label(4)->text(), QStringLiteral("=.00mm"));
    d->CommandButton_Click(int16_t(MarginDialogCommand::OK));
    EXPECT_TRUE(session.UseFixedMargins);
    EXPECT_EQ(preview->Page()->Cards[0].Left, 1);
    EXPECT_EQ(preview->Page()->Cards[0].Top, 1);
    // the calibration no longer moves a pinned sheet; a calibration OK centres it again
    session.CalibrationLeft = 30;
    preview->RecomputeLayout();
    EXPECT_EQ(preview->Page()->Cards[0].Left, 1);
    auto c = Dialog(MarginDialogMode::Calibration);
    EXPECT_EQ(c->Label(4)->text(), QStringLiteral("=?mm"));
    c->Box(0)->setText(QStringLiteral("100"));
    c->Box(1)->setText(QStringLiteral("100"));
    c->CommandButton_Click(int16_t(MarginDialogCommand::OK));
    EXPECT_FALSE(session.UseFixedMargins);
    EXPECT_EQ(preview->Page()->Cards[0].Left, 765);
}

TEST_F(MarginDialog, CancelChangesNothing) {
    auto d = Dialog(MarginDialogMode::FixedMargins);
    d->Box(0)->setText(QStringLiteral("5"));
    d->CommandButton_Click(int16_t(MarginDialogCommand::Cancel));
    EXPECT_FALSE(session.UseFixedMargins);
    EXPECT_EQ(preview->Layout().SheetLeftMargin, 135);
}

TEST_F(MarginDialog, TheBoxesTakeThreeDigitsAndBackspaceOnly) {
    auto d = Dialog(MarginDialogMode::Calibration);
    d->show();
    QTest::keyClicks(d->Box(0), QStringLiteral("1a-.2x34"));
    EXPECT_EQ(d->Box(0)->text(), QStringLiteral("123"));
    QTest::keyClick(d->Box(0), Qt::Key_Backspace);
    EXPECT_EQ(d->Box(0)->text(), QStringLiteral("12"));
    EXPECT_EQ(d->Label(4)->text(), QStringLiteral("=1.20mm"));
}
