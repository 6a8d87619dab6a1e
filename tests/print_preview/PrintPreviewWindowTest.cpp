#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "CupsQueue.h"
#include "controls/ShapedButton.h"
#include "PreviewFixture.h"
#include "print/preview/PreviewPage.h"
#include "print/preview/CalibrationDialog.h"
#include "support/FakePrinters.h"

namespace {

std::vector<PaperEntry> OfficePapers() {
    return {FakePrinters::Paper(QStringLiteral("Letter"), QPageSize::Letter),
            FakePrinters::Paper(QStringLiteral("A4"), QPageSize::A4),
            FakePrinters::Paper(QStringLiteral("B5"), QPageSize::B5),
            FakePrinters::Paper(QStringLiteral("A5"), QPageSize::A5)};
}

QStringList Texts(QComboBox* box) {
    QStringList l;
    for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
    return l;
}

// The system's printers, with a queue of the test's own deleted from the server while the
// second sheet of a run is on its way: once its printer is opened, or once it is drawn.
class QueueDeletedMidRun : public Printers {
public:
    enum class When { Opened, Drawn };
    QueueDeletedMidRun(OwnPdfQueue& queue, When when) : queue_(queue), when_(when) { Printers::Replace(this); }
    ~QueueDeletedMidRun() override { Printers::Replace(nullptr); }
    bool deleted = false;

    QStringList PrinterNames() override { return system_.PrinterNames(); }
    QString DefaultPrinterName() override { return system_.DefaultPrinterName(); }
    bool CanOpen(const QString& name) override { return system_.CanOpen(name); }
    std::vector<PaperEntry> Papers(const QString& name) override { return system_.Papers(name); }
    std::optional<QPageSize> DefaultPaper(const QString& name) override { return system_.DefaultPaper(name); }
    QSize Resolution(const QString& name) override { return system_.Resolution(name); }
    QRectF PrintableArea(const QString& name, const QPageSize& paper, QPageLayout::Orientation o) override {
        return system_.PrintableArea(name, paper, o);
    }
    QString Port(const QString& name) override { return system_.Port(name); }
    bool SetUserDefaults(const QString& name, const QPageSize& paper, int orientation) override {
        return system_.SetUserDefaults(name, paper, orientation);
    }
    bool AcceptsJobs(const QString& name) override { return system_.AcceptsJobs(name); }
    std::unique_ptr<QPrinter> OpenPrinter(const QString& name) override {
        std::unique_ptr<QPrinter> printer = system_.OpenPrinter(name);
        if (++opened_ == 2 && when_ == When::Opened) deleted = queue_.Delete();
        return printer;
    }
    JobEnd EndJob(QPainter& painter) override {
        if (++ended_ == 2 && when_ == When::Drawn) deleted = queue_.Delete();
        return system_.EndJob(painter);
    }

private:
    Printers& system_ = Printers::System();
    OwnPdfQueue& queue_;
    When when_;
    int opened_ = 0, ended_ = 0;
};

class PreviewWithPrinters : public PreviewFixture {
protected:
    FakePrinters printers;
};

}  // namespace

TEST_F(PreviewFixture, OpensOnTheRealQueueWithTheA4SheetOfTenCards) {
    REQUIRE_CUPS_QUEUE();
    QByteArray home = qgetenv("HOME");
    qputenv("HOME", env.tempPath(QStringLiteral("home")).toLocal8Bit());
    PrintPreviewWindow& f = Open();
    qputenv("HOME", home);
    EXPECT_EQ(f.PrinterList()->currentText(), kPdfQueue);
    EXPECT_EQ(f.PaperList()->currentText(), QStringLiteral("A4"));
    EXPECT_EQ(f.Label(1)->text(), QStringLiteral("纸张类别:(9)"));
    EXPECT_EQ(f.Session().PaperCode, 9);
    EXPECT_EQ(f.Layout().SheetColumns, 2);
    EXPECT_EQ(f.Layout().SheetRows, 5);
    EXPECT_EQ(f.InfoText(), QStringLiteral("[ 纸    高: 297mm ]\n\r[ 纸    宽: 210mm ]\n\r[ 每页分栏: 2 ]\n\r"
                                           "[ 每栏数量: 5 ]\n\r[ 名片数量: 10张/幅 ]\n\r[ 左校准值: 未校或归零]\n\r"
                                           "[ 上校准值: 未校或归零]\n\r[ 左边界值: 13.50mm ]\n\r[ 上边界值: 7.50mm ]\n\r"));
    ASSERT_GE(f.Page()->Cards.size(), 10u);
    EXPECT_EQ(f.Page()->Cards[0].Left, 765);
    EXPECT_EQ(f.Page()->Cards[0].Top, 425);
    EXPECT_TRUE(f.Page()->PrintableFrameVisible);
    EXPECT_GT(f.Page()->PrintableFrame.x(), 0);
    EXPECT_TRUE(f.Label(0)->text().startsWith(QStringLiteral("分辩率:")));
}

TEST_F(PreviewFixture, OpeningLeavesTheUsersLpoptionsAloneAndAChosenPaperOrOrientationIsWritten) {
    REQUIRE_CUPS_QUEUE();
    PrivateHome home;
    const QString folder = home.dir.path();
    QDir().mkpath(folder + QStringLiteral("/.cups"));
    const QByteArray mine = "Dest VexmoraPDF media=Letter orientation-requested=4 sides=two-sided-long-edge\n";
    const QString path = folder + QStringLiteral("/.cups/lpoptions");
    auto content = [&] {
        QFile in(path);
        return QString::fromUtf8(in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<none>"));
    };
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(mine);
    }
    PrintPreviewWindow& f = Open();
    EXPECT_EQ(content(), QString::fromUtf8(mine));
    f.PaperList()->setCurrentIndex(f.PaperList()->findText(QStringLiteral("A5")));
    ASSERT_EQ(f.PaperList()->currentText(), QStringLiteral("A5"));
    EXPECT_EQ(content(), QStringLiteral("Dest VexmoraPDF media=A5 orientation-requested=3 sides=two-sided-long-edge\n"));
    f.OrientationOption(1)->setChecked(true);
    EXPECT_EQ(content(), QStringLiteral("Dest VexmoraPDF media=A5 orientation-requested=4 sides=two-sided-long-edge\n"));
}

TEST_F(PreviewFixture, ThePaperChosenComesBackByItsOwnNameAmongPapersOfTheSameSizeAndCode) {
    REQUIRE_CUPS_QUEUE();
    PrivateHome home;
    // the queue offers "US Letter" and "ANSI A", both 8.5 × 11 inches with paper code 1
    for (const QString chosen : {QStringLiteral("US Letter"), QStringLiteral("ANSI A")}) {
        SCOPED_TRACE(chosen.toStdString());
        PrintPreviewWindow& f = Open();
        ASSERT_GE(f.PaperList()->findText(chosen), 0);
        f.PaperList()->setCurrentIndex(f.PaperList()->findText(chosen));
        EXPECT_EQ(f.Session().PaperCode, 1);
        // the printer chosen again, and the next opening, show the paper the user chose
        f.printerList_Click();
        EXPECT_EQ(f.PaperList()->currentText(), chosen);
        Close();
        EXPECT_EQ(Open().PaperList()->currentText(), chosen);
        Close();
    }
}

TEST_F(PreviewFixture, AQueueStoppedWithCupsrejectPrintsNoSheetAndSaysSo) {
    REQUIRE_CUPS_QUEUE();
    OwnPdfQueue queue(QStringLiteral("VexmoraStopped"));
    ASSERT_TRUE(queue.made);
    PrivateHome home;
    session.Printer.DeviceName = queue.name;
    PrintPreviewWindow& f = Open();
    ASSERT_EQ(f.PrinterList()->currentText(), queue.name);
    ASSERT_TRUE(queue.Reject());
    f.CopiesBox()->setText(QStringLiteral("2"));
    EXPECT_FALSE(f.PrintCopies());
    ASSERT_FALSE(env.asked().empty());
    EXPECT_EQ(env.asked().back().text,
              QStringLiteral("打印机VexmoraStopped现在不接受打印任务,没有打印！请检查该打印机是否已停止接受任务。"));
    EXPECT_EQ(env.asked().size(), 1u);  // the run ends at the first sheet
    EXPECT_TRUE(f.PaperList()->isEnabled());
}

TEST_F(PreviewFixture, AQueueDeletedDuringARunIsNamedAsUnavailableNotAsRefusingJobs) {
    REQUIRE_CUPS_QUEUE();
    PrivateHome home;
    for (const auto when : {QueueDeletedMidRun::When::Opened, QueueDeletedMidRun::When::Drawn}) {
        SCOPED_TRACE(when == QueueDeletedMidRun::When::Opened ? "deleted once opened" : "deleted once drawn");
        OwnPdfQueue queue(QStringLiteral("VexmoraLeaving"));
        ASSERT_TRUE(queue.made);
        QueueDeletedMidRun printers(queue, when);
        session = PrintSession{};
        session.Printer.DeviceName = queue.name;
        PrintPreviewWindow& f = Open();
        ASSERT_EQ(f.PrinterList()->currentText(), queue.name);
        std::vector<int16_t> progress;
        QObject::connect(&f, &PrintPreviewWindow::ProgressShown, [&](int16_t percent) { progress.push_back(percent); });
        const size_t asked = env.asked().size();
        f.CopiesBox()->setText(QStringLiteral("3"));
        EXPECT_FALSE(f.PrintCopies());
        EXPECT_TRUE(printers.deleted);
        EXPECT_EQ(progress, std::vector<int16_t>{33});  // the first sheet only
        ASSERT_EQ(env.asked().size(), asked + 1);
        EXPECT_EQ(env.asked().back().text, QStringLiteral("打印机VexmoraLeaving不可用！请检查是否正确安装了该打印机。"));
        EXPECT_TRUE(f.PaperList()->isEnabled());
        Close();
    }
}

TEST_F(PreviewWithPrinters, PrintersAndPapersAreSortedAndTheCurrentPrinterIsChosen) {
    printers.Add(QStringLiteral("B"), OfficePapers(), QPageSize(QPageSize::A4)).dpi = QSize(1440, 720);
    printers.Add(QStringLiteral("A"), {FakePrinters::Paper(QStringLiteral("A4"), QPageSize::A4)});
    printers.defaultName = QStringLiteral("B");
    PrintPreviewWindow& f = Open();
    EXPECT_EQ(Texts(f.PrinterList()), (QStringList{"A", "B"}));
    EXPECT_EQ(f.PrinterList()->currentText(), QStringLiteral("B"));
    EXPECT_EQ(Texts(f.PaperList()), (QStringList{"A4", "A5", "B5", "Letter"}));
    EXPECT_EQ(f.PaperList()->currentText(), QStringLiteral("A4"));
    EXPECT_EQ(f.Label(0)->text(), QStringLiteral("分辩率:1440 × 720 DPI"));
    // filling the lists writes no printer defaults; a paper or orientation the user chooses is
    // written as the user's default
    EXPECT_TRUE(printers.defaultsWritten.empty());
    f.PaperList()->setCurrentIndex(int(Texts(f.PaperList()).indexOf(QStringLiteral("A5"))));
    ASSERT_FALSE(printers.defaultsWritten.empty());
    EXPECT_EQ(printers.defaultsWritten.back(), std::make_tuple(QStringLiteral("B"), QStringLiteral("A5"), 1));
    f.PaperList()->setCurrentIndex(int(Texts(f.PaperList()).indexOf(QStringLiteral("A4"))));
    EXPECT_EQ(printers.defaultsWritten.back(), std::make_tuple(QStringLiteral("B"), QStringLiteral("A4"), 1));
    f.OrientationOption(1)->setChecked(true);
    EXPECT_EQ(printers.defaultsWritten.back(), std::make_tuple(QStringLiteral("B"), QStringLiteral("A4"), 2));
    EXPECT_EQ(f.PaperWidth(), 2970);
    EXPECT_EQ(f.PaperHeight(), 2100);

    // choosing another printer fills the paper list again, which writes nothing
    const size_t written = printers.defaultsWritten.size();
    f.PrinterList()->setCurrentIndex(0);
    EXPECT_EQ(printers.defaultsWritten.size(), written);

    // a current printer that is no longer installed: the first entry
    Close();
    session.Printer.DeviceName = QStringLiteral("Gone");
    EXPECT_EQ(Open().PrinterList()->currentText(), QStringLiteral("A"));
}

TEST_F(PreviewWithPrinters, ThePaperChosenLastComesBackElseTheDefaultElseNone) {
    printers.Add(QStringLiteral("P"), OfficePapers(), QPageSize(QPageSize::A4));
    printers.Add(QStringLiteral("Q"), {FakePrinters::Paper(QStringLiteral("A4"), QPageSize::A4),
                                       FakePrinters::Paper(QStringLiteral("B5"), QPageSize::B5)}, QPageSize(QPageSize::B5));
    printers.Add(QStringLiteral("R"), {FakePrinters::Paper(QStringLiteral("A3"), QPageSize::A3)}, QPageSize(QPageSize::A5));
    printers.defaultName = QStringLiteral("P");
    PrintPreviewWindow& f = Open();
    f.PaperList()->setCurrentIndex(int(Texts(f.PaperList()).indexOf(QStringLiteral("Letter"))));
    EXPECT_EQ(f.Session().PaperCode, 1);
    // Q has no Letter: its own default paper
    f.PrinterList()->setCurrentIndex(1);
    EXPECT_EQ(f.PaperList()->currentText(), QStringLiteral("B5"));
    // R offers neither B5 nor its default A5: nothing is chosen and the sheet stays as it was
    const float width = f.PaperWidth(), height = f.PaperHeight();
    f.PrinterList()->setCurrentIndex(2);
    EXPECT_EQ(f.PaperList()->currentIndex(), -1);
    EXPECT_EQ(f.PaperWidth(), width);
    EXPECT_EQ(f.PaperHeight(), height);
    // the next opening chooses the paper chosen last
    f.PrinterList()->setCurrentIndex(0);
    f.PaperList()->setCurrentIndex(int(Texts(f.PaperList()).indexOf(QStringLiteral("A5"))));
    Close();
    EXPECT_EQ(Open().PaperList()->currentText(), QStringLiteral("A5"));
}

TEST_F(PreviewWithPrinters, PapersWithoutACodeOfTheirOwnStayApartAndKeepTheirSize) {
    const QPageSize small(QSizeF(100, 150), QPageSize::Millimeter, QStringLiteral("Photo 10x15"));
    const QPageSize large(QSizeF(130, 180), QPageSize::Millimeter, QStringLiteral("Photo 13x18"));
    printers.Add(QStringLiteral("P"), {{QStringLiteral("Photo 10x15"), 256, small}, {QStringLiteral("Photo 13x18"), 256, large}}, large);
    PrintPreviewWindow& f = Open();
    EXPECT_EQ(f.PaperList()->currentText(), QStringLiteral("Photo 13x18"));
    EXPECT_EQ(f.Label(1)->text(), QStringLiteral("纸张类别:(256)"));
    EXPECT_EQ(f.PaperWidth(), 1300);
    EXPECT_EQ(f.PaperHeight(), 1800);
    f.PaperList()->setCurrentIndex(0);
    Close();
    PrintPreviewWindow& again = Open();
    EXPECT_EQ(again.PaperList()->currentText(), QStringLiteral("Photo 10x15"));
    EXPECT_EQ(again.PaperWidth(), 1000);
}

TEST_F(PreviewWithPrinters, APrinterThatCannotBeOpenedLeavesThePreviousPrinterAndPapers) {
    printers.Add(QStringLiteral("Good"), OfficePapers(), QPageSize(QPageSize::A4));
    printers.Add(QStringLiteral("Broken"), {FakePrinters::Paper(QStringLiteral("A3"), QPageSize::A3)}).opens = false;
    printers.defaultName = QStringLiteral("Good");
    Settings::SaveSetting(QStringLiteral("tormel"), QStringLiteral("Broken"), QStringLiteral("left"), QStringLiteral("50"));
    PrintPreviewWindow& f = Open();
    const QStringList papers = Texts(f.PaperList());
    f.PrinterList()->setCurrentIndex(int(Texts(f.PrinterList()).indexOf(QStringLiteral("Broken"))));
    ASSERT_FALSE(env.asked().empty());
    EXPECT_EQ(env.asked().back().text, QStringLiteral("打印机Broken不可用！请检查是否正确安装了该打印机。"));
    EXPECT_EQ(env.asked().back().title, QStringLiteral("打印机纸张设置"));
    EXPECT_EQ(env.asked().back().icon, MsgIcon::Information);
    EXPECT_EQ(f.PrinterList()->currentText(), QStringLiteral("Good"));
    EXPECT_EQ(f.Session().Printer.DeviceName, QStringLiteral("Good"));
    EXPECT_EQ(f.Session().CalibrationLeft, 0);
    EXPECT_EQ(Texts(f.PaperList()), papers);
    EXPECT_EQ(f.PaperList()->currentText(), QStringLiteral("A4"));
}

TEST_F(PreviewWithPrinters, APrinterThatLeftTheSystemIsNamedAsUnavailableAndTheCurrentOneStays) {
    printers.Add(QStringLiteral("Good"), OfficePapers(), QPageSize(QPageSize::A4));
    printers.Add(QStringLiteral("Leaving"), {FakePrinters::Paper(QStringLiteral("A3"), QPageSize::A3)}, QPageSize(QPageSize::A3));
    printers.defaultName = QStringLiteral("Good");
    Settings::SaveSetting(QStringLiteral("tormel"), QStringLiteral("Leaving"), QStringLiteral("left"), QStringLiteral("50"));
    PrintPreviewWindow& f = Open();
    const QStringList papers = Texts(f.PaperList());
    // the printer is deleted while the preview is open, and then chosen in the list
    printers.order.removeAll(QStringLiteral("Leaving"));
    printers.printers.erase(QStringLiteral("Leaving"));
    f.PrinterList()->setCurrentIndex(int(Texts(f.PrinterList()).indexOf(QStringLiteral("Leaving"))));
    ASSERT_FALSE(env.asked().empty());
    EXPECT_EQ(env.asked().back().text, QStringLiteral("打印机Leaving不可用！请检查是否正确安装了该打印机。"));
    EXPECT_EQ(env.asked().back().title, QStringLiteral("打印机纸张设置"));
    EXPECT_EQ(f.PrinterList()->currentText(), QStringLiteral("Good"));
    EXPECT_EQ(Texts(f.PrinterList()), QStringList{QStringLiteral("Good")});
    EXPECT_EQ(f.Session().Printer.DeviceName, QStringLiteral("Good"));
    EXPECT_EQ(f.Session().CalibrationLeft, 0);
    EXPECT_EQ(Texts(f.PaperList()), papers);
    // a calibration typed now belongs to the printer the list shows
    session.CurrentMarginDialogMode = int16_t(MarginDialogMode::Calibration);
    CalibrationDialog d(f);
    d.Form_Load();
    d.Box(0)->setText(QStringLiteral("130"));
    d.Box(1)->setText(QStringLiteral("120"));
    d.CommandButton_Click(int16_t(MarginDialogCommand::OK));
    EXPECT_EQ(Settings::GetSetting(QStringLiteral("tormel"), QStringLiteral("Good"), QStringLiteral("left")), QStringLiteral("30"));
    EXPECT_EQ(Settings::GetSetting(QStringLiteral("tormel"), QStringLiteral("Leaving"), QStringLiteral("left")), QStringLiteral("50"));
}

TEST_F(PreviewWithPrinters, NoPrinterAndNoPaperSaySo) {
    Open();
    ASSERT_EQ(env.asked().size(), 1u);
    EXPECT_EQ(env.asked()[0].text, QStringLiteral("没有可用的打印机！"));
    EXPECT_EQ(env.asked()[0].title, QStringLiteral("打印机纸张设置"));
    Close();
    printers.Add(QStringLiteral("P1"), {});
    Open();
    EXPECT_EQ(env.asked().back().text, QStringLiteral("打印机P1无有效的打印纸张规格！请检查是否正确安装了该打印机."));
}

TEST_F(PreviewWithPrinters, CalibrationOffsetsAreReadWithThePrinter) {
    printers.Add(QStringLiteral("P"), OfficePapers(), QPageSize(QPageSize::A4));
    printers.Add(QStringLiteral("Q"), OfficePapers(), QPageSize(QPageSize::A4));
    Settings::SaveSetting(QStringLiteral("tormel"), QStringLiteral("P"), QStringLiteral("left"), QStringLiteral("12.5"));
    Settings::SaveSetting(QStringLiteral("tormel"), QStringLiteral("P"), QStringLiteral("top"), QString());
    Settings::SaveSetting(QStringLiteral("tormel"), QStringLiteral("Q"), QStringLiteral("left"), QStringLiteral("7mm"));
    // an offset no float holds counts as none
    Settings::SaveSetting(QStringLiteral("tormel"), QStringLiteral("Q"), QStringLiteral("top"), QStringLiteral("1e300"));
    printers.defaultName = QStringLiteral("P");
    PrintPreviewWindow& f = Open();
    EXPECT_EQ(f.Session().CalibrationLeft, 12.5f);
    EXPECT_EQ(f.Session().CalibrationTop, 0);
    EXPECT_TRUE(f.InfoText().contains(QStringLiteral("[ 左校准值: 1.25mm ]")));
    f.PrinterList()->setCurrentIndex(1);
    EXPECT_EQ(f.Session().CalibrationLeft, 7);
    EXPECT_EQ(f.Session().CalibrationTop, 0);
}

TEST_F(PreviewWithPrinters, OptionsAreStoredAtOnceAndComeBackAtTheNextOpening) {
    printers.Add(QStringLiteral("P"), OfficePapers(), QPageSize(QPageSize::A4));
    PrintPreviewWindow& f = Open();
    // with nothing stored: 30, 30, 1, text mode, stored as a pair
    EXPECT_EQ(f.GapBox(3)->text(), QStringLiteral("30"));
    EXPECT_EQ(f.CopiesBox()->text(), QStringLiteral("1"));
    EXPECT_EQ(Stored(QStringLiteral("文字方式")), QStringLiteral("1"));
    EXPECT_EQ(Stored(QStringLiteral("图片方式")), QStringLiteral("0"));
    f.OptionBox(0)->setChecked(true);
    f.OptionBox(3)->setChecked(true);
    f.GapBox(3)->setText(QStringLiteral("4"));
    EXPECT_EQ(Stored(QStringLiteral("水平间隔")), QStringLiteral("4"));
    f.GapBox(3)->setText(QStringLiteral("45"));
    f.GapBox(2)->setText(QStringLiteral("12ab"));
    f.CopiesBox()->setText(QStringLiteral("3"));
    f.ModeOption(1)->setChecked(true);
    f.OrientationOption(1)->setChecked(true);
    EXPECT_EQ(Stored(QStringLiteral("四角线")), QStringLiteral("1"));
    EXPECT_EQ(Stored(QStringLiteral("彩色打印")), QStringLiteral("1"));
    EXPECT_EQ(Stored(QStringLiteral("水平间隔")), QStringLiteral("45"));
    EXPECT_EQ(Stored(QStringLiteral("垂直间隔")), QStringLiteral("12"));
    EXPECT_EQ(f.Layout().VerticalGap, 12);
    EXPECT_EQ(Stored(QStringLiteral("输出份数")), QStringLiteral("3"));
    EXPECT_EQ(Stored(QStringLiteral("文字方式")), QStringLiteral("0"));
    EXPECT_EQ(Stored(QStringLiteral("图片方式")), QStringLiteral("1"));
    Close();

    PrintPreviewWindow& again = Open();
    EXPECT_TRUE(again.OptionBox(0)->isChecked());
    EXPECT_FALSE(again.OptionBox(1)->isChecked());
    EXPECT_TRUE(again.OptionBox(3)->isChecked());
    EXPECT_EQ(again.GapBox(3)->text(), QStringLiteral("45"));
    EXPECT_EQ(again.Layout().HorizontalGap, 45);
    EXPECT_EQ(again.CopiesBox()->text(), QStringLiteral("3"));
    EXPECT_TRUE(again.ModeOption(1)->isChecked());
    EXPECT_TRUE(again.Portrait());  // the orientation is never kept
    // an emptied box stores 0, which opens as the default again
    again.CopiesBox()->clear();
    EXPECT_EQ(Stored(QStringLiteral("输出份数")), QStringLiteral("0"));
    Close();
    EXPECT_EQ(Open().CopiesBox()->text(), QStringLiteral("1"));
}

TEST_F(PreviewWithPrinters, TheSheetFollowsGapsMirrorAndSingleCard) {
    printers.Add(QStringLiteral("P"), OfficePapers(), QPageSize(QPageSize::A4));
    PrintPreviewWindow& f = Open();
    EXPECT_EQ(f.Layout().SheetColumns, 2);
    EXPECT_EQ(f.Layout().SheetRows, 5);
    // a gap of 50, counted once for every card that fits without gaps, leaves four rows
    f.GapBox(3)->setText(QStringLiteral("50"));
    f.GapBox(2)->setText(QStringLiteral("50"));
    EXPECT_EQ(f.Layout().SheetColumns, 2);
    EXPECT_EQ(f.Layout().SheetRows, 4);
    EXPECT_EQ(f.Page()->Cards[2].Top, f.Page()->Cards[0].Top + 204 * 15 + 50 * 5.67f);
    const size_t visible = std::count_if(f.Page()->Cards.begin(), f.Page()->Cards.end(),
                                         [](const CutGuides::CardImage& c) { return c.Visible; });
    EXPECT_EQ(visible, 8u);
    // mirror: picture mode, locked; off again: text mode
    f.OptionBox(4)->setChecked(true);
    EXPECT_TRUE(f.ModeOption(1)->isChecked());
    EXPECT_FALSE(f.ModeOption(0)->isEnabled());
    EXPECT_EQ(f.Page()->CardPicture, f.Card().WholeCardCapture.mirrored(true, false));
    f.OptionBox(4)->setChecked(false);
    EXPECT_TRUE(f.ModeOption(0)->isChecked());
    EXPECT_EQ(f.Page()->CardPicture, f.Card().WholeCardCapture);
    // single card: dividing lines off and locked, the layout locked but print and close
    f.OptionBox(1)->setChecked(true);
    f.OptionBox(5)->setChecked(true);
    EXPECT_FALSE(f.OptionBox(1)->isChecked());
    EXPECT_FALSE(f.OptionBox(1)->isEnabled());
    EXPECT_FALSE(f.PaperList()->isEnabled());
    EXPECT_TRUE(f.Button(1)->isEnabled());
    EXPECT_TRUE(f.Button(2)->isEnabled());
    EXPECT_FALSE(f.Button(0)->isEnabled());
    EXPECT_FALSE(f.Page()->Cards[1].Visible);
    f.OptionBox(5)->setChecked(false);
    EXPECT_TRUE(f.OptionBox(1)->isEnabled());
    EXPECT_FALSE(f.OptionBox(1)->isChecked());
    EXPECT_TRUE(f.Page()->Cards[7].Visible);
    EXPECT_TRUE(f.PaperList()->isEnabled());
}

TEST_F(PreviewWithPrinters, ArrowKeysOnTheFocusSinkScrollThePageToTheEndAndBack) {
    printers.Add(QStringLiteral("P"), OfficePapers(), QPageSize(QPageSize::A4));
    PrintPreviewWindow& f = Open();
    f.setGeometry(0, 0, 1200, 700);  // the A4 page is taller than the viewport
    ASSERT_TRUE(f.VScroll()->isVisibleTo(&f));
    const int16_t max = f.WindowLayout().VBar.Max;
    ASSERT_LT(max, 0);
    for (int i = 0; i < 30; ++i) f.focusSink_KeyDown(40);
    EXPECT_EQ(f.BarValue(true), max);
    EXPECT_EQ(f.Page()->y(), int(Runtime::RoundHalfEven(max / 15.0)));
    for (int i = 0; i < 30; ++i) f.focusSink_KeyDown(38);
    EXPECT_EQ(f.BarValue(true), 100);
    // hiding the side panel widens the viewport by the panel's width
    f.Form_Resize();
    const int16_t width = f.WindowLayout().ViewportWidth;
    f.ToggleSidePanel();
    EXPECT_EQ(f.WindowLayout().ViewportWidth, width + 2925);
    f.ToggleSidePanel();
    EXPECT_TRUE(f.SidePanelVisible());
}

TEST_F(PreviewWithPrinters, SteppersStayWithinTheirBounds) {
    printers.Add(QStringLiteral("P"), OfficePapers(), QPageSize(QPageSize::A4));
    PrintPreviewWindow& f = Open();
    struct Step { int16_t command; QLineEdit* box; const char* before; const char* after; };
    const Step steps[] = {
        {3, f.GapBox(3), "99", "100"}, {3, f.GapBox(3), "100", "100"}, {3, f.GapBox(3), "150", "150"},
        {4, f.GapBox(3), "1", "0"},    {4, f.GapBox(3), "0", "0"},     {4, f.GapBox(3), "150", "149"},
        {5, f.GapBox(2), "", "1"},     {6, f.GapBox(2), "", "0"},
        {7, f.CopiesBox(), "98", "99"}, {7, f.CopiesBox(), "99", "99"}, {7, f.CopiesBox(), "0", "1"},
        {8, f.CopiesBox(), "2", "1"},   {8, f.CopiesBox(), "1", "1"},   {8, f.CopiesBox(), "", "0"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.command << " from '" << s.before << "'");
        s.box->setText(QString::fromLatin1(s.before));
        f.CommandButton_Click(s.command);
        EXPECT_EQ(s.box->text(), QString::fromLatin1(s.after));
    }
    EXPECT_EQ(f.Layout().VerticalGap, 0);
    EXPECT_EQ(Stored(QStringLiteral("输出份数")), QStringLiteral("0"));
}

TEST_F(PreviewWithPrinters, ClosingClearsTheFixedMargins) {
    printers.Add(QStringLiteral("P"), OfficePapers(), QPageSize(QPageSize::A4));
    Open();
    session.UseFixedMargins = true;
    session.FixedLeftMargin = 40;
    session.FixedTopMargin = 60;
    Close();
    EXPECT_FALSE(session.UseFixedMargins);
    EXPECT_EQ(session.FixedLeftMargin, 0);
    EXPECT_EQ(session.FixedTopMargin, 0);
}

TEST_F(PreviewWithPrinters, TypingAGapLaysTheSheetOutAtEveryDigitAndKeepsTheFocus) {
    printers.Add(QStringLiteral("P"), OfficePapers(), QPageSize(QPageSize::A4));
    PrintPreviewWindow& f = Open();
    f.show();
    QApplication::setActiveWindow(&f);
    f.GapBox(3)->setFocus();
    f.GapBox(3)->selectAll();
    ASSERT_EQ(QApplication::focusWidget(), f.GapBox(3));
    QTest::keyClicks(f.GapBox(3), QStringLiteral("4-x5"));
    EXPECT_EQ(f.GapBox(3)->text(), QStringLiteral("45"));
    EXPECT_EQ(QApplication::focusWidget(), f.GapBox(3));
    EXPECT_EQ(f.Layout().HorizontalGap, 45);
    EXPECT_EQ(Stored(QStringLiteral("水平间隔")), QStringLiteral("45"));
    QTest::keyClick(f.GapBox(3), Qt::Key_Up);
    EXPECT_EQ(f.GapBox(3)->text(), QStringLiteral("46"));
    f.GapBox(3)->setText(QStringLiteral("100"));
    QTest::keyClick(f.GapBox(3), Qt::Key_Up);
    EXPECT_EQ(f.GapBox(3)->text(), QStringLiteral("100"));
}
