// The preview's printing: the copies of the sheet, the calibration page and the saved preview.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPrinter>

#include "controls/PercentBar.h"
#include "controls/CommonDialogs.h"
#include "platform/UserFolder.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Runtime.h"
#include "platform/Units.h"
#include "print/preview/PrintPreviewWindow.h"
#include "print/preview/PreviewPage.h"

namespace {

const QString kPaperTitle = QStringLiteral("打印机纸张设置");

QString RefusedText(const QString& printer) {
    return QStringLiteral("打印机") + printer + QStringLiteral("现在不接受打印任务,没有打印！请检查该打印机是否已停止接受任务。");
}

// Twips on the page map onto the printer's own pixels, with the origin at the printable area.
void ScaleToTwips(QPainter& p, const QPrinter& printer) {
    p.scale(printer.logicalDpiX() / double(Units::TwipsPerInch), printer.logicalDpiY() / double(Units::TwipsPerInch));
}

QFont PrinterFont(const QString& name, double points) {
    QFont f = Fonts::Make(name, 9, false, false, false);
    f.setPixelSize(std::max(1, int(std::lround(Units::PointsToTwips(float(points))))));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Lines printed one under the other: each begins at x, then the next begins at the left edge
// of the printable area, one line of the current font lower.
class LinePrinter {
public:
    explicit LinePrinter(QPainter& p) : p_(p) {}
    void SetFont(const QFont& f) {
        p_.setFont(f);
        font_ = f;
    }
    void MoveTo(double x, double y) {
        x_ = x;
        y_ = y;
    }
    void Line(const QString& text = QString()) {
        const QFontMetricsF fm(font_);
        if (!text.isEmpty()) p_.drawText(QPointF(x_, y_ + fm.ascent()), text);
        y_ += fm.height();
        x_ = 0;
    }

private:
    QPainter& p_;
    QFont font_;
    double x_ = 0, y_ = 0;
};

}  // namespace

QString GetDateTimeStamp() {
    const QDate d = QDate::currentDate();
    const QTime t = QTime::currentTime();
    return QStringLiteral("%1年%2月%3日%4时%5分%6秒")
        .arg(d.year()).arg(d.month()).arg(d.day()).arg(t.hour()).arg(t.minute()).arg(t.second());
}

SheetPrinting::PrintSheetInput PrintPreviewWindow::SheetToPrint() const {
    SheetPrinting::PrintSheetInput in;
    in.SheetRows = layout_.SheetRows;
    in.SheetColumns = layout_.SheetColumns;
    in.Cards = page_->Cards;
    in.Options = OptionStates();
    in.Mode = Mode();
    in.Card = card_.Card;
    return in;
}

SheetPicture::SheetPictureInput PrintPreviewWindow::SheetPictureToSave() const {
    SheetPicture::SheetPictureInput in;
    in.SheetRows = layout_.SheetRows;
    in.SheetColumns = layout_.SheetColumns;
    in.PageWidth = page_->PageWidth();
    in.PageHeight = page_->PageHeight();
    in.Cards = page_->Cards;
    in.WholeCardCapture = card_.WholeCardCapture;
    in.Options = OptionStates();
    return in;
}

QString PrintPreviewWindow::UnavailableText(const QString& printer) {
    return QStringLiteral("打印机") + printer + QStringLiteral("不可用！请检查是否正确安装了该打印机。");
}

QString PrintPreviewWindow::NotTakenText(const QString& printer) {
    // a queue deleted meanwhile takes no job either, but it has not stopped: it is gone
    return printers_.CanOpen(printer) ? RefusedText(printer) : UnavailableText(printer);
}

bool PrintPreviewWindow::PrintFailed(const QString& why) {
    MessageBox(why, MsgButtons::OK, MsgIcon::Information, kPaperTitle);
    return false;
}

bool PrintPreviewWindow::JobReachedPrinter(Printers::JobEnd end, const QString& failed) {
    switch (end) {
    case Printers::JobEnd::Accepted: return true;
    case Printers::JobEnd::PaintFailed: return PrintFailed(failed);
    case Printers::JobEnd::Refused: return PrintFailed(NotTakenText(session_.Printer.DeviceName));
    }
    return false;
}

std::unique_ptr<QPrinter> PrintPreviewWindow::OpenCurrentPrinter() {
    const QString name = session_.Printer.DeviceName;
    std::unique_ptr<QPrinter> printer = printers_.CanOpen(name) ? printers_.OpenPrinter(name) : nullptr;
    if (!printer) {
        PrintFailed(UnavailableText(name));
        return nullptr;
    }
    // a stopped queue would take nothing: say so before drawing
    if (!printers_.AcceptsJobs(name)) {
        PrintFailed(NotTakenText(name));
        return nullptr;
    }
    printer->setFullPage(false);
    if (session_.Printer.Paper.isValid()) printer->setPageSize(session_.Printer.Paper);
    printer->setPageOrientation(Portrait() ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer->setDocName(QStringLiteral("名片"));
    return printer;
}

bool PrintPreviewWindow::PrintSheet() {
    SheetPrinting::PrintSheetInput in = SheetToPrint();
    // a card count beyond 16 bits prints nothing at all
    if (!SheetOptions::CardCount(in.SheetRows, in.SheetColumns)) return true;
    std::unique_ptr<QPrinter> printer = OpenCurrentPrinter();
    if (!printer) return false;
    in.DotsPerInch = SheetPrinting::CardDotsPerInch(printer->resolution());
    const SheetPrinting::PageSetup setup = SheetPrinting::PageSetupFor(in.Options, Portrait());
    printer->setColorMode(setup.ColorMode == 2 ? QPrinter::Color : QPrinter::GrayScale);
    const QString failed = QStringLiteral("打印机") + session_.Printer.DeviceName + QStringLiteral("打印失败！请检查打印机是否正常。");
    QPainter p;
    if (!p.begin(printer.get())) return PrintFailed(failed);
    ScaleToTwips(p, *printer);
    p.setBrush(Qt::NoBrush);
    SheetPrinting::PaintPrintedSheet(p, in);
    return JobReachedPrinter(printers_.EndJob(p), failed);
}

bool PrintPreviewWindow::PrintCopies() {
    if (busy_) return false;
    // a sheet without a single whole card would come out blank
    if (layout_.SheetColumns < 1 || layout_.SheetRows < 1)
        return PrintFailed(QStringLiteral("在这种纸张上按现在的卡间距离放不下一张名片,没有打印！请选择大一些的纸张或减小卡间距离。"));
    busy_ = true;
    SetControlsEnabled(false);
    const int copies = SheetPrinting::CopiesFromText(copiesBox_->text());
    bool ok = true;
    for (int done = 1; done <= copies; ++done) {
        if (!PrintSheet()) {
            ok = false;
            break;
        }
        percentBar_->show();
        const int16_t percent = SheetPrinting::PrintProgress(done, copies);
        PercentBar::DrawPercentBar(percentBar_, percent);
        emit ProgressShown(percent);
        // the bar repaints between copies, but no click starts anything until the run ends
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    percentBar_->hide();
    SetControlsEnabled(true);
    busy_ = false;
    return ok;
}

Printers::JobEnd PrintPreviewWindow::PaintCalibrationPage(QPrinter& printer) {
    QPainter p;
    if (!p.begin(&printer)) return Printers::JobEnd::PaintFailed;
    ScaleToTwips(p, printer);
    p.setBrush(Qt::NoBrush);
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    pen.setWidth(1);
    p.setPen(pen);
    // the mark: a right angle 10 mm right of and below the printable origin
    const float mm10 = Units::MmToTwips(10), mm20 = Units::MmToTwips(20);
    p.drawLine(QPointF(mm10, mm10), QPointF(mm20, mm10));
    p.drawLine(QPointF(mm10, mm10), QPointF(mm10, mm20));
    LinePrinter out(p);
    out.SetFont(PrinterFont(QStringLiteral("黑体"), 14));
    out.MoveTo(Units::MmToTwips(40), Units::MmToTwips(40));
    out.Line(QStringLiteral("              ----打印机校准页----"));
    out.Line();
    out.Line();
    out.SetFont(PrinterFont(QStringLiteral("宋体"), 10));
    out.Line(QStringLiteral("   　　　 如果此页能正常打印的话,您可在该纸张的左上角1--2公分处看到一个形如: ┌    的两条打印机校准线."));
    out.Line(QStringLiteral("　　　请用带有毫米刻度的尺依次量好校准线的实际输出的左边界与上边界的数值后填入软件中相应位置.注意填写单"));
    out.Line(QStringLiteral("　　　位为0.1毫米,也就是说如果您量得的数是12.3毫米,请填写123,最后点击'确定'后软件会自动保存校准值.以后"));
    out.Line(QStringLiteral("　　　使用该打印机打印名片时均会按照您填写的校准值进行自动精确居中打印(重装系统后需要重新校准一次)."));
    out.Line();
    out.Line();
    const QString indent(40, u' ');
    out.Line(indent + QStringLiteral("打印机:  ") + printerList_->currentText());
    out.Line(indent + QStringLiteral("端  口:  ") + session_.Printer.Port);
    out.Line(indent + QStringLiteral("纸  型:  ") + paperList_->currentText());
    out.Line(indent + QStringLiteral("方  向:  ") + (Portrait() ? QStringLiteral("纵 向") : QStringLiteral("横 向")));
    out.Line();
    out.Line();
    out.Line(indent + GetDateTimeStamp());
    return printers_.EndJob(p);
}

bool PrintPreviewWindow::PrintCalibrationPage() {
    std::unique_ptr<QPrinter> printer = OpenCurrentPrinter();
    if (!printer) return false;
    printer->setColorMode(QPrinter::GrayScale);
    const QSize dpi = session_.Printer.Dpi;
    if (dpi.width() > 0 && dpi.height() > 0) printer->setResolution(std::min(dpi.width(), dpi.height()));
    printer->setDocName(QStringLiteral("打印机校准页"));
    return JobReachedPrinter(PaintCalibrationPage(*printer), QStringLiteral("打印机") + session_.Printer.DeviceName +
                                                                 QStringLiteral("打印校准页失败！请检查打印机是否正常。"));
}

void PrintPreviewWindow::SavePreview() {
    const QImage picture = SheetPicture::RenderSheetPicture(SheetPictureToSave());
    // the sheet picture stands in the page's place while the file is chosen and written
    sheetPicture_->setGeometry(page_->geometry());
    sheetPicture_->setPixmap(QPixmap::fromImage(picture));
    sheetPicture_->show();
    sheetPicture_->raise();
    CommonDialogs dialog;
    dialog.hwnd = this;
    dialog.setFilter(QStringLiteral("位图文件(*.bmp)|*.bmp"));
    dialog.Flags = CommonDialogs::StandardFileFlags;
    dialog.InitDir = UserFolder::File(QStringLiteral("mycard"));
    dialog.DialogTitle = QStringLiteral("将预览图保存为图片格式文件...");
    if (!dialog.ShowSave()) {
        sheetPicture_->hide();
        return;
    }
    QString name = dialog.FilePath();
    hiddenBox_->setText(name);
    if (!name.trimmed().right(4).endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) hiddenBox_->setText(name + QStringLiteral(".bmp"));
    const QString path = hiddenBox_->text().trimmed();
    const QFileInfo existing(path);
    // the question names the file that would really be replaced
    if (existing.exists() && existing.isFile() &&
        MessageBox(QStringLiteral("该文件已经存在.是否覆盖该文件?") + path, MsgButtons::YesNo, MsgIcon::None,
                   QStringLiteral("提示")) != MsgResult::Yes) {
        sheetPicture_->hide();
        return;
    }
    QString error;
    // written whole or not at all: an old file stays as it was when the write fails
    if (!SheetPicture::SaveSheetPicture(picture, path, &error))
        MessageBox(QStringLiteral("保存图片失败！") + path + QStringLiteral("\n") + error, MsgButtons::OK,
                   MsgIcon::Exclamation, QStringLiteral("提示"));
    hiddenBox_->clear();
    sheetPicture_->hide();
}
