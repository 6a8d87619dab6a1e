#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "PdfReadBack.h"
#include "PreviewFixture.h"
#include "controls/CommonDialogs.h"
#include "controls/ShapedButton.h"
#include "print/preview/PreviewPage.h"
#include "support/FakePrinters.h"

namespace {

// A preview of a card with one text label on printer "P", which prints into Qt's own PDFs.
class Printing : public PreviewFixture {
protected:
    FakePrinters printers;
    QString out;
    void SetUp() override {
        out = env.tempPath(QStringLiteral("jobs"));
        QDir().mkpath(out);
        printers.outputFolder = out;
        // Names without digits: pdftotext loses most digits set in the CJK fonts of Qt's PDF,
        // though the page shows them.
        printers.Add(QStringLiteral("P"), {FakePrinters::Paper(QStringLiteral("Office Plain"), QPageSize::A4)},
                     QPageSize(QPageSize::A4)).port = QStringLiteral("usb://Acme/LaserP");
        Element* e = card.LoadNext(ElementKind::TextLabel);
        e->Tag = QStringLiteral("0");
        e->Visible = true;
        e->Left = 300;
        e->Top = 200;
        e->Width = 3000;
        e->Height = 600;
        e->FontName = QStringLiteral("Arial");
        e->FontSize = 12;
        e->Alignment = 2;
        e->Caption = QStringLiteral("Zhang Mingyuan\r\nCEO");
        card.LabelCount = 1;
        Open();
    }
    QStringList Jobs() const { return QDir(out).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name); }
    QString Job(int n) const { return out + QStringLiteral("/job%1.pdf").arg(n); }
};

}  // namespace

TEST_F(Printing, ThreeCopiesAreThreeDocumentsWithTheProgressOfEach) {
    std::vector<int16_t> progress;
    QObject::connect(preview.get(), &PrintPreviewWindow::ProgressShown, [&](int16_t p) { progress.push_back(p); });
    preview->CopiesBox()->setText(QStringLiteral("3"));
    EXPECT_TRUE(preview->PrintCopies());
    EXPECT_EQ(progress, (std::vector<int16_t>{33, 67, 100}));
    EXPECT_EQ(Jobs().size(), 3u);
    EXPECT_TRUE(preview->PaperList()->isEnabled());
    EXPECT_FALSE(preview->findChild<QLabel*>(QStringLiteral("Picture2(1)"))->isVisibleTo(preview.get()));
}

TEST_F(Printing, TheCopiesBoxSaysHowManyDocuments) {
    preview->ModeOption(1)->setChecked(true);
    const std::pair<const char*, int> cases[] = {{"", 0}, {"0", 0}, {"1a", 1}, {"99", 99}};
    size_t before = 0;
    for (const auto& [text, documents] : cases) {
        SCOPED_TRACE(text);
        preview->CopiesBox()->setText(QString::fromLatin1(text));
        EXPECT_TRUE(preview->PrintCopies());
        EXPECT_EQ(Jobs().size() - before, size_t(documents));
        before = Jobs().size();
        EXPECT_TRUE(preview->PaperList()->isEnabled());
    }
}

TEST_F(Printing, AKeyOnAFocusedButtonWorksThatButtonOnly) {
    preview->GapBox(3)->setText(QStringLiteral("30"));
    emit preview->Button(3)->KeyPress(3, 13);
    EXPECT_EQ(preview->GapBox(3)->text(), QStringLiteral("31"));
    emit preview->Button(4)->KeyPress(4, 'a');
    EXPECT_EQ(preview->GapBox(3)->text(), QStringLiteral("31"));
    EXPECT_TRUE(Jobs().isEmpty());
}

TEST_F(Printing, ReturnPassedOnByAControlPrintsNothingOnlyReturnOnTheWindowItselfPrints) {
    preview->show();
    QApplication::setActiveWindow(preview.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview.get()));
    // ticking a box parks the focus in the sink, which passes Return on to the window
    QTest::mouseClick(preview->OptionBox(0), Qt::LeftButton, {}, QPoint(6, preview->OptionBox(0)->height() / 2));
    ASSERT_TRUE(preview->OptionBox(0)->isChecked());
    ASSERT_EQ(QApplication::focusWidget(), preview->FocusSink());
    const std::pair<const char*, QWidget*> holders[] = {
        {"focus sink", preview->FocusSink()}, {"printer list", preview->PrinterList()},
        {"paper list", preview->PaperList()}, {"mode option", preview->ModeOption(0)},
        {"orientation option", preview->OrientationOption(0)},
    };
    for (const auto& [name, holder] : holders) {
        SCOPED_TRACE(name);
        holder->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), holder);
        QTest::keyClick(holder, Qt::Key_Return);
        QTest::keyClick(holder, Qt::Key_Enter);
        EXPECT_TRUE(Jobs().isEmpty());
    }
    // with no control holding the focus, Return on the window prints the sheet
    QApplication::focusWidget()->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QTest::keyClick(preview.get(), Qt::Key_Return);
    EXPECT_EQ(Jobs().size(), 1u);
}

TEST_F(Printing, APrinterThatGoesAwayBetweenCopiesEndsTheRunWithAMessage) {
    QObject::connect(preview.get(), &PrintPreviewWindow::ProgressShown, [&](int16_t) { printers.printers[QStringLiteral("P")].opens = false; });
    preview->CopiesBox()->setText(QStringLiteral("3"));
    EXPECT_FALSE(preview->PrintCopies());
    EXPECT_EQ(Jobs().size(), 1u);
    ASSERT_FALSE(env.asked().empty());
    EXPECT_EQ(env.asked().back().text, QStringLiteral("打印机P不可用！请检查是否正确安装了该打印机。"));
    EXPECT_TRUE(preview->PaperList()->isEnabled());
}

TEST_F(Printing, AQueueThatStopsTakingJobsEndsTheRunSayingTheSheetWasNotPrinted) {
    const QString refused = QStringLiteral("打印机P现在不接受打印任务,没有打印！请检查该打印机是否已停止接受任务。");
    FakePrinters::Printer& p = printers.printers[QStringLiteral("P")];
    preview->CopiesBox()->setText(QStringLiteral("3"));
    // stopped before the run: nothing is drawn
    p.accepting = false;
    EXPECT_FALSE(preview->PrintCopies());
    EXPECT_TRUE(Jobs().isEmpty());
    ASSERT_EQ(env.asked().size(), 1u);
    EXPECT_EQ(env.asked().back().text, refused);
    // stopped while the second sheet is drawn: the system refuses that sheet and the run ends
    p.accepting = true;
    std::vector<int16_t> progress;
    QObject::connect(preview.get(), &PrintPreviewWindow::ProgressShown, [&](int16_t percent) {
        progress.push_back(percent);
        p.stopsWhileDrawing = true;
    });
    EXPECT_FALSE(preview->PrintCopies());
    EXPECT_EQ(progress, std::vector<int16_t>{33});
    ASSERT_EQ(env.asked().size(), 2u);
    EXPECT_EQ(env.asked().back().text, refused);
    EXPECT_TRUE(preview->PaperList()->isEnabled());
}

TEST_F(Printing, ASheetOnWhichNoCardFitsIsNotSentAndTheUserIsTold) {
    struct Case { const char* what; float cardWidthMm; const char* gap; };
    const Case cases[] = {{"a card 300 mm wide on A4", 300, "30"}, {"a gap of 9999", 90, "9999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Close();
        card.Width = c.cardWidthMm * 56.7f;
        Open();
        preview->GapBox(3)->setText(QString::fromLatin1(c.gap));
        preview->GapBox(2)->setText(QString::fromLatin1(c.gap));
        ASSERT_EQ(preview->Layout().SheetRows * preview->Layout().SheetColumns, 0);
        const size_t asked = env.asked().size();
        preview->CopiesBox()->setText(QStringLiteral("2"));
        EXPECT_FALSE(preview->PrintCopies());
        EXPECT_TRUE(Jobs().isEmpty());
        ASSERT_EQ(env.asked().size(), asked + 1);
        EXPECT_EQ(env.asked().back().text,
                  QStringLiteral("在这种纸张上按现在的卡间距离放不下一张名片,没有打印！请选择大一些的纸张或减小卡间距离。"));
        EXPECT_TRUE(preview->PaperList()->isEnabled());
    }
    // a card that fits again prints
    Close();
    card.Width = 90 * 56.7f;
    Open();
    preview->GapBox(3)->setText(QStringLiteral("30"));
    preview->GapBox(2)->setText(QStringLiteral("30"));
    EXPECT_TRUE(preview->PrintCopies());
    EXPECT_EQ(Jobs().size(), 2u);
}

TEST_F(Printing, TextModeDrawsTheTextsInPrinterFontsAndPictureModeDrawsNone) {
    preview->CopiesBox()->setText(QStringLiteral("1"));
    ASSERT_TRUE(preview->PrintCopies());
    const QString text = PdfText(Job(1));
    EXPECT_EQ(text.count(QStringLiteral("Zhang Mingyuan")), 10) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("CEO")), 10);
    // the label is centred: both lines share their middle, though they differ in width
    const QString boxes = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), Job(1), QStringLiteral("-")});
    auto wordAt = [&](const QString& word, bool max) {
        const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>") + word);
        const QRegularExpressionMatch m = re.match(boxes);
        return m.hasMatch() ? m.captured(max ? 2 : 1).toDouble() : -1000.0;
    };
    const double line1Left = wordAt(QStringLiteral("Zhang"), false), line1Right = wordAt(QStringLiteral("Mingyuan"), true);
    const double line2Left = wordAt(QStringLiteral("CEO"), false), line2Right = wordAt(QStringLiteral("CEO"), true);
    EXPECT_NEAR((line1Left + line1Right) / 2, (line2Left + line2Right) / 2, 1.0);
    EXPECT_GT(line2Left - line1Left, 20.0);
    const QStringList fonts = PdfFonts(Job(1));
    ASSERT_FALSE(fonts.isEmpty());
    EXPECT_TRUE(fonts.join(u'\n').contains(QStringLiteral("Liberation"))) << fonts.join(u'\n').toStdString();
    preview->ModeOption(1)->setChecked(true);
    ASSERT_TRUE(preview->PrintCopies());
    EXPECT_TRUE(PdfFonts(Job(2)).isEmpty());
    EXPECT_TRUE(PdfText(Job(2)).trimmed().isEmpty());
}

TEST_F(Printing, TheCalibrationPageTellsWhatToMeasureAndOnWhichPrinter) {
    int dialogs = 0;
    preview->ShowMarginDialog = [&] { ++dialogs; };
    // Cancel: nothing printed and no dialog, but the dialog's job is calibration
    env.answer({MsgResult::Cancel});
    preview->CommandButton_Click(int16_t(PreviewCommand::Calibrate));
    EXPECT_EQ(Jobs().size(), 0u);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(session.CurrentMarginDialogMode, 1);
    const QString question = env.asked().back().text;
    EXPECT_EQ(question.split(QStringLiteral("\n\r")).size(), 9);
    EXPECT_TRUE(question.contains(QStringLiteral("机中放好一张Office Plain纸,为了减小人为误差，达到精确 \n\r")));
    EXPECT_EQ(env.asked().back().title, QStringLiteral("打印校验页"));
    // No: the dialog without a page
    env.answer({MsgResult::No});
    preview->CommandButton_Click(int16_t(PreviewCommand::Calibrate));
    EXPECT_EQ(Jobs().size(), 0u);
    EXPECT_EQ(dialogs, 1);
    // Yes, in landscape: the page, the message, the dialog
    preview->OrientationOption(1)->setChecked(true);
    env.answer({MsgResult::Yes, MsgResult::OK});
    preview->CommandButton_Click(int16_t(PreviewCommand::Calibrate));
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(env.asked().back().text, QStringLiteral("校准页打印完毕.请点[确定]后按“校准页”上的说明完成最后操作."));
    const QString page = PdfText(Job(1)).normalized(QString::NormalizationForm_KC);
    // (pdftotext gives some characters of these fonts as their radical forms and runs of blanks as one)
    for (const QString& line : {QStringLiteral("----打印机校准"), QStringLiteral("打印机: P"),
                                QStringLiteral("口: usb://Acme/LaserP"), QStringLiteral("型: Office Plain"),
                                QStringLiteral("向: 横 向"), QStringLiteral("请填写123")})
        EXPECT_TRUE(page.contains(line)) << line.toStdString() << "\n" << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("年"))) << page.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("月.*日.*时.*分.*秒")).match(page).hasMatch());
}

TEST(GetDateTimeStamp, HasNoLeadingZeros) {
    const QString s = GetDateTimeStamp();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}年[1-9]\\d?月[1-9]\\d?日\\d{1,2}时\\d{1,2}分\\d{1,2}秒$")).match(s).hasMatch())
        << s.toStdString();
}

TEST_F(Printing, SavingThePreviewAddsBmpAsksBeforeReplacingAndKeepsTheOldFileOnFailure) {
    QString answer;
    DialogScript dialogs;
    dialogs.answer = [&](const DialogRequest& r) {
        EXPECT_EQ(r.title, QStringLiteral("将预览图保存为图片格式文件..."));
        EXPECT_EQ(r.flags, 526340);
        return DialogAnswer{!answer.isEmpty(), answer, 0};
    };
    const QString x = env.tempPath(QStringLiteral("x"));
    answer = x;
    preview->CommandButton_Click(int16_t(PreviewCommand::SavePreview));
    const QImage saved(x + QStringLiteral(".bmp"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(794, 1123));
    EXPECT_TRUE(env.asked().empty());
    // an upper-case name keeps its own ending
    answer = env.tempPath(QStringLiteral("Y.BMP"));
    preview->CommandButton_Click(int16_t(PreviewCommand::SavePreview));
    EXPECT_TRUE(QFile::exists(answer));
    // over an existing file: the question names it; No keeps it, Yes replaces it
    {
        QFile f(x + QStringLiteral(".bmp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    answer = x;
    env.answer({MsgResult::No});
    preview->CommandButton_Click(int16_t(PreviewCommand::SavePreview));
    ASSERT_EQ(env.asked().size(), 1u);
    EXPECT_EQ(env.asked().back().text, QStringLiteral("该文件已经存在.是否覆盖该文件?") + x + QStringLiteral(".bmp"));
    EXPECT_EQ(env.asked().back().buttons, MsgButtons::YesNo);
    auto content = [&] {
        QFile f(x + QStringLiteral(".bmp"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_EQ(content(), QByteArray("old"));
    env.answer({MsgResult::Yes});
    preview->CommandButton_Click(int16_t(PreviewCommand::SavePreview));
    EXPECT_TRUE(content().startsWith("BM"));
    // a folder that is not there: nothing written, and the user is told
    answer = env.tempPath(QStringLiteral("missing/z"));
    preview->CommandButton_Click(int16_t(PreviewCommand::SavePreview));
    EXPECT_FALSE(QFile::exists(answer + QStringLiteral(".bmp")));
    EXPECT_TRUE(env.asked().back().text.startsWith(QStringLiteral("保存图片失败！")));
    // cancelled: nothing, and the page shows again
    answer.clear();
    preview->CommandButton_Click(int16_t(PreviewCommand::SavePreview));
    EXPECT_FALSE(preview->findChild<QLabel*>(QStringLiteral("Picture1(1)"))->isVisibleTo(preview.get()));
}
