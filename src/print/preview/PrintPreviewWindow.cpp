#include "print/preview/PrintPreviewWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>

#include "controls/ProgramButton.h"
#include "controls/NumberBoxes.h"
#include "controls/ProgramWindow.h"
#include "controls/ShapedButton.h"
#include "platform/MessageBox.h"
#include "platform/OleColor.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "platform/Units.h"
#include "print/layout/PaperSizeTable.h"
#include "print/preview/NumberBoxKeys.h"
#include "print/preview/PreviewPage.h"
#include "print/preview/CalibrationDialog.h"

namespace {

using SheetOptions::SheetOption;

const QString kOptions = QStringLiteral("Options");
const QString kPaperTitle = QStringLiteral("打印机纸张设置");

QRect PxRect(int left, int top, int width, int height) { return QRect(Units::WholePixels(left), Units::WholePixels(top), Units::WholePixels(width), Units::WholePixels(height)); }

// The side panel's button texts and tooltips, by command index.
struct ButtonRow {
    const char16_t* caption;
    const char16_t* toolTip;
};
constexpr std::array<ButtonRow, 11> kButtons = {{
    {u"校准打印机     ", u"适合打印机进纸槽打印小纸时卡纸器两边同时向中间靠的打印机"},
    {u"打印(&P)  ", u"开始打印名片"},
    {u"关闭(&X)  ", u"关闭该窗口"},
    {u"+ ", u"增大水平方向上名片间隔"},
    {u"- ", u"减小水平方向上名片间隔"},
    {u"+ ", u"增大垂直方向上名片间隔"},
    {u"- ", u"减小垂直方向上名片间隔"},
    {u"+ ", u"增加打印份数"},
    {u"- ", u"减小打印份数"},
    {u"指定边界值     ", u"适合打印机进纸槽打印小纸时卡纸器一边不动另一边向不动边靠的打印机"},
    {u"保存当前预览图为图片...          ", u"保存当前显示的预览图为图片"},
}};

// A small page with a large letter A, upright or lying on its side.
QPixmap OrientationPicture(bool upright) {
    const QSize size = upright ? QSize(27, 33) : QSize(35, 27);
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, size.width(), size.height()), Qt::AlignCenter, QStringLiteral("A"));
    return pm;
}

// The nine-line question of the calibration command.
QString CalibrationQuestion(const QString& paper) {
    const QString end = QStringLiteral("\n\r");
    return QStringLiteral("校准打印机是为了实现以后自动整版精确居中定位打印做准备。") + end +
           QStringLiteral("从而避免正反面打印后出现错位现象。如果您的打印机是属于") + end +
           QStringLiteral("[打印小纸时进纸槽卡纸器两边同时向中间靠]的那种类型，请") + end +
           QStringLiteral("使用此功能进行校准。如果这台打印机已经做过校准并且能精") + end +
           QStringLiteral("确居中打印，则没有必要再次进行校准。如要校准，请在打印") + end +
           QStringLiteral("机中放好一张") + paper + QStringLiteral("纸,为了减小人为误差，达到精确 ") + end +
           QStringLiteral("校验的目的，进纸槽要适当卡紧。现在开始打印校准页吗?") + end + end +
           QStringLiteral("点[是]开始打印校准页,[否]不打印直接输入校准值,点[取消]放弃.");
}

// Inserts keeping the list sorted as a sorted list box does: without regard to letter case.
int SortedInsert(QComboBox* box, const QString& text, const QVariant& data) {
    int at = 0;
    while (at < box->count() && QString::compare(box->itemText(at), text, Qt::CaseInsensitive) <= 0) ++at;
    box->insertItem(at, text, data);
    return at;
}

}  // namespace

PrintPreviewWindow::PrintPreviewWindow(const PreviewCard& card, PrintSession& session, PreviewHost host, QWidget* parent)
    : QDialog(parent), card_(card), session_(session), host_(std::move(host)), printers_(Printers::System()) {
    Build();
    ShowMarginDialog = [this] {
        CalibrationDialog dialog(*this);
        dialog.Form_Load();
        dialog.exec();
    };
}

PrintPreviewWindow::~PrintPreviewWindow() = default;

// ---- composition ----

void PrintPreviewWindow::Build() {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("预览/打印名片"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setModal(true);
    FillBackground(this, 0x00E7BBA0);
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(9);
    setFont(f);
    resize(Units::WholePixels(15240), Units::WholePixels(10710));

    viewport_ = new QWidget(this);
    viewport_->setObjectName(QStringLiteral("Picture1(2)"));
    FillBackground(viewport_, 0x00AE9990);
    page_ = new PreviewPage(viewport_);
    page_->move(Units::WholePixels(100), Units::WholePixels(100));
    connect(page_, &PreviewPage::Pressed, this, [this] {
        ToggleSidePanel();
        FocusSinkNow();
    });
    sheetPicture_ = new QLabel(viewport_);
    sheetPicture_->setObjectName(QStringLiteral("Picture1(1)"));
    sheetPicture_->hide();
    hscroll_ = new QScrollBar(Qt::Horizontal, viewport_);
    hscroll_->setObjectName(QStringLiteral("HScroll1"));
    hscroll_->setAccessibleName(QStringLiteral("水平滚动"));
    hscroll_->setGeometry(0, 0, 100, Units::WholePixels(PreviewLayout::DesignHBarHeight));
    vscroll_ = new QScrollBar(Qt::Vertical, viewport_);
    vscroll_->setObjectName(QStringLiteral("VScroll1"));
    vscroll_->setAccessibleName(QStringLiteral("垂直滚动"));
    vscroll_->setGeometry(0, 0, Units::WholePixels(PreviewLayout::DesignVBarWidth), 100);
    for (QScrollBar* bar : {hscroll_, vscroll_}) {
        bar->setSingleStep(200);
        bar->setPageStep(250);
        bar->setTracking(false);
        bar->hide();
        const bool vertical = bar == vscroll_;
        connect(bar, &QScrollBar::valueChanged, this, [this, vertical](int v) { BarChanged(vertical, v); });
    }
    focusSink_ = new QComboBox(viewport_);
    focusSink_->setObjectName(QStringLiteral("Combo3"));
    // out of sight, it takes the arrow keys that scroll the preview
    focusSink_->setAccessibleName(QStringLiteral("预览"));
    focusSink_->setAccessibleDescription(QStringLiteral("上下方向键滚动预览"));
    focusSink_->installEventFilter(this);
    viewport_->installEventFilter(this);

    BuildSidePanel();

    for (QWidget* w : {static_cast<QWidget*>(this), sidePanel_, viewport_, static_cast<QWidget*>(page_),
                       static_cast<QWidget*>(percentBar_), static_cast<QWidget*>(sheetPicture_)})
        if (host_.AttachHoverBackground) host_.AttachHoverBackground(w);
    for (QGroupBox* g : frames_)
        if (g && host_.AttachHoverBackground) host_.AttachHoverBackground(g);
}

void PrintPreviewWindow::BuildSidePanel() {
    sidePanel_ = new QWidget(this);
    sidePanel_->setObjectName(QStringLiteral("Picture2(0)"));
    FillBackground(sidePanel_, 0x00E7BBA0);
    auto* backdrop = new QFrame(sidePanel_);
    backdrop->setObjectName(QStringLiteral("Shape2"));
    backdrop->setGeometry(PxRect(60, 30, 2805, 10605));
    backdrop->setStyleSheet(QStringLiteral("QFrame#Shape2 { background: #C4DBFB; border: 1px solid white; }"));

    auto frame = [this](int i, const char16_t* title, int top, int height) {
        auto* g = new QGroupBox(QString::fromUtf16(title), sidePanel_);
        g->setObjectName(QStringLiteral("Frame1(%1)").arg(i));
        g->setGeometry(PxRect(180, top, 2565, height));
        FillBackground(g, DialogBackColor);
        frames_[size_t(i)] = g;
        return g;
    };
    auto label = [this](int i, QWidget* parent, const QString& text, int left, int top) {
        return labels_[size_t(i)] = MakeProgramLabel(parent, i, text, left, top);
    };
    auto button = [this](int i, QWidget* parent, QRect twips) {
        const ButtonRow& row = kButtons[size_t(i)];
        ShapedButton* b = MakeProgramButton(parent, i, QString::fromUtf16(row.caption), QString::fromUtf16(row.toolTip), twips);
        connect(b, &ShapedButton::Click, this, [this](int index) { CommandButton_Click(int16_t(index)); });
        // a key on a focused button works that button, and only that one
        connect(b, &ShapedButton::KeyPress, this, [this](int index, int key) {
            if (key == 13 || key == 32) CommandButton_Click(int16_t(index));
        });
        if (host_.AttachHover) host_.AttachHover(b, QString::fromUtf16(row.toolTip));
        commandButtons_[size_t(i)] = b;
        return b;
    };
    QFont boxFont(QStringLiteral("宋体"));
    boxFont.setPointSizeF(10.5);
    auto numberBox = [this, &boxFont](QWidget* parent, const char* name, const QString& text, int left, int top) {
        auto* t = new QLineEdit(text, parent);
        t->setObjectName(QString::fromLatin1(name));
        t->setGeometry(PxRect(left, top, 1365, 315));
        t->setFont(boxFont);
        t->installEventFilter(this);
        return t;
    };

    // printer
    QGroupBox* printer = frame(1, u"打印机选择:", 150, 1005);
    printerList_ = new QComboBox(printer);
    printerList_->setObjectName(QStringLiteral("combo1(0)"));
    printerList_->setGeometry(PxRect(120, 300, 2325, 315));
    printerList_->setToolTip(QStringLiteral("系统当前安装的打印机"));
    printerList_->setAccessibleName(QStringLiteral("打印机选择"));
    connect(printerList_, &QComboBox::currentIndexChanged, this, [this] { printerList_Click(); });
    label(0, printer, QStringLiteral("DPI:"), 120, 690)->setToolTip(QStringLiteral("打印机分辩率"));

    // paper
    QGroupBox* paper = frame(2, u"纸张设置:", 1290, 1365);
    // a pair of option buttons, the first chosen at design; `balloon` gives them hover help
    auto options = [this](QWidget* parent, const char* name, std::array<QRadioButton*, 2>& into,
                          const std::array<std::pair<const char16_t*, const char16_t*>, 2>& texts,
                          std::array<int, 2> lefts, int top, bool balloon, void (PrintPreviewWindow::*click)(int16_t)) {
        for (int i = 0; i < 2; ++i) {
            auto* o = new QRadioButton(QString::fromUtf16(texts[size_t(i)].first), parent);
            o->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
            o->move(Units::WholePixels(lefts[size_t(i)]), Units::WholePixels(top));
            o->adjustSize();
            o->setToolTip(QString::fromUtf16(texts[size_t(i)].second));
            if (balloon && host_.AttachHover) host_.AttachHover(o, o->toolTip());
            o->setChecked(i == 0);
            connect(o, &QRadioButton::toggled, this, [this, i, click](bool on) {
                if (on) (this->*click)(int16_t(i));
            });
            into[size_t(i)] = o;
        }
    };
    options(paper, "Option2", orientationOptions_, {{{u"竖向", u"窄边作为顶端来打印"}, {u"横向", u"宽边作为顶端来打印"}}},
            {90, 930}, 270, true, &PrintPreviewWindow::orientationOption_Click);
    orientationPicture_ = new QLabel(paper);
    orientationPicture_->setObjectName(QStringLiteral("Image2(0)"));
    orientationPicture_->move(Units::WholePixels(1920), Units::WholePixels(180));
    orientationPicture_->setPixmap(OrientationPicture(true));
    orientationPicture_->adjustSize();
    label(1, paper, QStringLiteral("纸张类别:"), 120, 660);
    paperList_ = new QComboBox(paper);
    paperList_->setObjectName(QStringLiteral("combo2"));
    paperList_->setGeometry(PxRect(120, 930, 2325, 315));
    paperList_->setToolTip(QStringLiteral("如比A4小一点则选择A4"));
    paperList_->setAccessibleName(QStringLiteral("纸张类别"));
    connect(paperList_, &QComboBox::currentIndexChanged, this, [this] { paperList_Click(); });

    // margins
    QGroupBox* margins = frame(5, u"边界设置:", 2790, 825);
    button(0, margins, QRect(120, 300, 1125, 405));
    button(9, margins, QRect(1320, 300, 1125, 405));

    // gaps
    QGroupBox* gaps = frame(3, u"卡间距离(0.1mm):", 3750, 1095);
    label(3, gaps, QStringLiteral("水  平:"), 120, 300);
    label(2, gaps, QStringLiteral("垂  直:"), 120, 690);
    gapBoxes_[3] = numberBox(gaps, "Text1(3)", QStringLiteral("30"), 780, 240);
    gapBoxes_[3]->resize(Units::WholePixels(1065), Units::WholePixels(315));
    gapBoxes_[3]->setToolTip(QStringLiteral("左右两名片间的距离(单位0.1毫米)"));
    gapBoxes_[2] = numberBox(gaps, "Text1(2)", QStringLiteral("30"), 780, 630);
    gapBoxes_[2]->resize(Units::WholePixels(1065), Units::WholePixels(315));
    gapBoxes_[2]->setToolTip(QStringLiteral("上下两名片间的距离(单位0.1毫米)"));
    for (int i : {2, 3}) {
        gapBoxes_[size_t(i)]->setAccessibleName(gapBoxes_[size_t(i)]->toolTip());
        if (host_.AttachHover) host_.AttachHover(gapBoxes_[size_t(i)], gapBoxes_[size_t(i)]->toolTip());
        connect(gapBoxes_[size_t(i)], &QLineEdit::textChanged, this, [this, i] { gapBox_Change(int16_t(i)); });
    }
    // each box has its "+" and "-" to its right
    button(3, gaps, QRect(1875, 240, 300, 315));
    button(4, gaps, QRect(2175, 240, 300, 315));
    button(5, gaps, QRect(1875, 630, 300, 315));
    button(6, gaps, QRect(2175, 630, 300, 315));

    // output
    QGroupBox* output = frame(0, u"输出设置:", 4980, 2085);
    for (int i = 0; i < SheetOptions::SheetOptionCount; ++i) {
        const auto option = SheetOption(i);
        auto* c = new QCheckBox(SheetOptions::Caption(option), output);
        c->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        c->move(Units::WholePixels(i % 2 == 0 ? 120 : 1320), Units::WholePixels(240 + (i / 2) * 330));
        c->adjustSize();
        c->setToolTip(SheetOptions::ToolTip(option));
        c->installEventFilter(this);
        if (host_.AttachHover) host_.AttachHover(c, c->toolTip());
        connect(c, &QCheckBox::toggled, this, [this, i] { optionBox_Click(int16_t(i)); });
        optionBoxes_[size_t(i)] = c;
    }
    label(5, output, QStringLiteral("输出份数:"), 120, 1350);
    copiesBox_ = numberBox(output, "Text2", QStringLiteral("1"), 1050, 1290);
    copiesBox_->setGeometry(PxRect(1050, 1290, 795, 315));
    copiesBox_->setMaxLength(2);
    copiesBox_->setToolTip(QStringLiteral("打印份数"));
    copiesBox_->setAccessibleName(QStringLiteral("输出份数"));
    connect(copiesBox_, &QLineEdit::textChanged, this, [this] { copiesBox_Change(); });
    button(7, output, QRect(1875, 1290, 300, 315));
    button(8, output, QRect(2175, 1290, 300, 315));
    options(output, "Option1", modeOptions_,
            {{{u"文字", u"文字部分清晰度较高,有时与预览页有些许差距."}, {u"图片", u"可输出与屏幕显示一样的结果"}}},
            {120, 1650}, 1740, false, &PrintPreviewWindow::modeOption_Click);

    button(10, sidePanel_, QRect(180, 7170, 2565, 405));
    button(1, sidePanel_, QRect(180, 7620, 1545, 405))->setButtonShape(2);
    button(2, sidePanel_, QRect(1320, 7620, 1425, 405))->setButtonShape(1);
    percentBar_ = new QLabel(sidePanel_);
    percentBar_->setObjectName(QStringLiteral("Picture2(1)"));
    percentBar_->setGeometry(PxRect(180, 8100, 2565, 255));
    FillBackground(percentBar_, 0x00FFFFFF);
    {
        QPalette pal = percentBar_->palette();
        pal.setColor(QPalette::WindowText, Ole::ToQColor(0x00C00000));
        percentBar_->setPalette(pal);
    }
    percentBar_->hide();

    QGroupBox* info = frame(4, u"及时信息:", 8460, 2055);
    labels_[4] = new QLabel(info);
    labels_[4]->setObjectName(QStringLiteral("Label1(4)"));
    labels_[4]->move(Units::WholePixels(120), Units::WholePixels(270));
    hiddenBox_ = new QLineEdit(info);
    hiddenBox_->setObjectName(QStringLiteral("Text3"));
    hiddenBox_->hide();
    // the buttons lie on top of the frames they overlap
    for (ShapedButton* b : commandButtons_)
        if (b) b->raise();
}

// ---- loading and unloading ----

void PrintPreviewWindow::Form_Load() {
    layoutIn_.SheetCardHeight = card_.CardHeight / Units::TwipsPerTenthMm;
    layoutIn_.SheetCardWidth = card_.CardWidth / Units::TwipsPerTenthMm;
    page_->CardPicture = card_.WholeCardCapture;
    for (int i = 0; i <= int(SheetOption::MirrorPrint); ++i) {
        const auto value = Runtime::CInt(Runtime::Val(Stored(SheetOptions::Caption(SheetOption(i)))));
        if (value) optionBoxes_[size_t(i)]->setChecked(*value != 0);
    }
    // a stored text that reads as 0 (or is not there) leaves the default
    auto storedOr = [this](const QString& key, const QString& fallback) {
        const QString s = Stored(key);
        return Runtime::Val(s) != 0 ? s : fallback;
    };
    SetBoxText(gapBoxes_[3], storedOr(QStringLiteral("水平间隔"), QStringLiteral("30")));
    SetBoxText(gapBoxes_[2], storedOr(QStringLiteral("垂直间隔"), QStringLiteral("30")));
    SetBoxText(copiesBox_, storedOr(QStringLiteral("输出份数"), QStringLiteral("1")));
    const bool text = Runtime::Val(Stored(QStringLiteral("文字方式"))) != 0;
    const bool picture = Runtime::Val(Stored(QStringLiteral("图片方式"))) != 0;
    // both options start unchosen, so choosing one below always stores the pair
    for (QRadioButton* o : modeOptions_) o->setAutoExclusive(false);
    modeOptions_[0]->setChecked(false);
    modeOptions_[1]->setChecked(false);
    for (QRadioButton* o : modeOptions_) o->setAutoExclusive(true);
    if (text) modeOptions_[0]->setChecked(true);
    if (picture) modeOptions_[1]->setChecked(true);
    if (!modeOptions_[0]->isChecked() && !modeOptions_[1]->isChecked()) modeOptions_[0]->setChecked(true);
    FillPrinterList();
    if (const auto v = Runtime::CInt(Runtime::Val(Stored(SheetOptions::Caption(SheetOption::SingleCard)))))
        optionBoxes_[size_t(SheetOption::SingleCard)]->setChecked(*v != 0);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    focusSink_->move(Units::WholePixels(-2000), Units::WholePixels(-2000));
    // the window opens maximised; without a window manager to honour that, it takes the screen
    if (const QScreen* screen = this->screen()) setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void PrintPreviewWindow::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    session_.UseFixedMargins = false;
    session_.FixedLeftMargin = 0;
    session_.FixedTopMargin = 0;
}

void PrintPreviewWindow::closeEvent(QCloseEvent* e) {
    Unload();
    QDialog::closeEvent(e);
}

void PrintPreviewWindow::done(int r) {
    Unload();
    QDialog::done(r);
}

// ---- settings ----

void PrintPreviewWindow::Store(const QString& key, const QString& value) {
    Settings::SaveSetting(host_.SettingsAppName, kOptions, key, value);
}

QString PrintPreviewWindow::Stored(const QString& key) const {
    return Settings::GetSetting(host_.SettingsAppName, kOptions, key, QStringLiteral("0"));
}

void PrintPreviewWindow::SetBoxText(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

// ---- the layout of the sheet ----

void PrintPreviewWindow::RecomputeLayout() {
    layoutIn_.HorizontalGapText = gapBoxes_[3]->text();
    layoutIn_.VerticalGapText = gapBoxes_[2]->text();
    layoutIn_.CalibrationLeft = session_.CalibrationLeft;
    layoutIn_.CalibrationTop = session_.CalibrationTop;
    layoutIn_.FixedLeftMargin = session_.FixedLeftMargin;
    layoutIn_.FixedTopMargin = session_.FixedTopMargin;
    layoutIn_.UseFixedMargins = session_.UseFixedMargins;
    layout_ = SheetLayout::ComputeSheetLayout(layoutIn_, layout_);
    session_.SheetLeftMargin = layout_.SheetLeftMargin;
    session_.SheetTopMargin = layout_.SheetTopMargin;
    page_->SetPageSize(layout_.PageWidth, layout_.PageHeight);
    info_ = SheetLayout::SheetInfoText(layoutIn_, layout_);
    // the label shows each LF CR as one line break
    labels_[4]->setText(QString(info_).remove(u'\r'));
    labels_[4]->adjustSize();
    // the frame grows to hold all nine lines in fonts taller than the design's
    QGroupBox* infoFrame = frames_[4];
    infoFrame->resize(infoFrame->width(), std::max(Units::WholePixels(2055), labels_[4]->geometry().bottom() + Units::WholePixels(120)));
    PlaceCards();
    Form_Resize();
}

void PrintPreviewWindow::PlaceCards() {
    page_->Clear();
    const float w = Units::PixelsToTwips(float(card_.WholeCardCapture.width()));
    const float h = Units::PixelsToTwips(float(card_.WholeCardCapture.height()));
    const std::vector<SheetLayout::CardPosition> placed = SheetLayout::PlaceCards(layout_, w, h);
    std::vector<CutGuides::CardImage>& cards = page_->Cards;
    // images once made stay for the life of the window; those the layout does not use are hidden
    if (cards.size() < placed.size()) cards.resize(placed.size());
    for (size_t i = 1; i < cards.size(); ++i) cards[i].Visible = false;
    const bool single = optionBoxes_[size_t(SheetOption::SingleCard)]->isChecked();
    const std::vector<CutGuides::CardImage> shown =
        SheetOptions::CardImagesOnPage(placed, layout_.SheetRows, layout_.SheetColumns, single);
    for (size_t i = 0; i < shown.size(); ++i) cards[i] = shown[i];
    page_->update();
    // the guides are redrawn as their boxes' switching does it, but the focus stays where it is:
    // a gap typed digit by digit lays the sheet out at every digit
    const QPointer<QWidget> focus = QApplication::focusWidget();
    for (int16_t i = 0; i <= 2; ++i) optionBox_Click(i);
    if (focus && focus != QApplication::focusWidget()) focus->setFocus(Qt::OtherFocusReason);
}

// ---- window layout, scrolling, panel ----

void PrintPreviewWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Form_Resize();
}

void PrintPreviewWindow::Form_Resize() {
    if (isMinimized()) return;
    const QRect outer = frameGeometry();
    PreviewLayout::LayoutInput in;
    in.WindowWidth = Units::PixelsToTwips(float(outer.width()));
    in.WindowHeight = Units::PixelsToTwips(float(outer.height()));
    in.PageWidth = page_->PageWidth();
    in.PageHeight = page_->PageHeight();
    in.SidePanelVisible = sidePanel_->isVisibleTo(this);
    in.HBarHeight = hbarPresent_;
    in.VBarWidth = vbarPresent_;
    windowLayout_ = PreviewLayout::ComputeLayout(in, windowLayout_);
    const PreviewLayout::LayoutResult& r = windowLayout_;
    sidePanel_->setGeometry(width() - Units::WholePixels(PreviewLayout::SidePanelWidth), 0, Units::WholePixels(PreviewLayout::SidePanelWidth), height());
    viewport_->setGeometry(0, 0, std::max(0, Units::WholePixels(r.ViewportWidth)), std::max(0, Units::WholePixels(r.ViewportHeight)));
    ApplyBar(vscroll_, r.VBar);
    ApplyBar(hscroll_, r.HBar);
    hbarPresent_ = r.HBar.Height;
    vbarPresent_ = r.VBar.Width;
    page_->move(Units::WholePixels(r.PageLeft), Units::WholePixels(r.PageTop));
}

void PrintPreviewWindow::ApplyBar(QScrollBar* bar, const PreviewLayout::BarPlace& place) {
    const bool vertical = bar == vscroll_;
    (vertical ? vMin_ : hMin_) = place.Min;
    (vertical ? vMax_ : hMax_) = place.Max;
    bar->setGeometry(Units::WholePixels(place.Left), Units::WholePixels(place.Top), std::max(1, Units::WholePixels(place.Width)), std::max(1, Units::WholePixels(place.Height)));
    bar->setVisible(place.Visible);
    // the bar's range runs from Min toward Max, downward when the page is the larger
    const QSignalBlocker block(bar);
    bar->setRange(0, std::abs(int(place.Max) - int(place.Min)));
    bar->setValue(std::abs(int(place.Value) - int(place.Min)));
}

void PrintPreviewWindow::BarChanged(bool vertical, int sliderValue) {
    const int16_t min = vertical ? vMin_ : hMin_, max = vertical ? vMax_ : hMax_;
    const int value = max < min ? min - sliderValue : min + sliderValue;
    if (vertical) page_->move(page_->x(), Units::WholePixels(value));
    else page_->move(Units::WholePixels(value), page_->y());
}

int16_t PrintPreviewWindow::BarValue(bool vertical) const {
    const QScrollBar* bar = vertical ? vscroll_ : hscroll_;
    const int16_t min = vertical ? vMin_ : hMin_, max = vertical ? vMax_ : hMax_;
    return int16_t(max < min ? min - bar->value() : min + bar->value());
}

void PrintPreviewWindow::SetBarValue(bool vertical, int16_t value) {
    QScrollBar* bar = vertical ? vscroll_ : hscroll_;
    const int16_t min = vertical ? vMin_ : hMin_, max = vertical ? vMax_ : hMax_;
    // a value outside the bar's range is not applied
    if (value < std::min(min, max) || value > std::max(min, max)) return;
    bar->setValue(std::abs(int(value) - int(min)));
}

void PrintPreviewWindow::ToggleSidePanel() {
    sidePanel_->setVisible(!sidePanel_->isVisibleTo(this));
    Form_Resize();
}

bool PrintPreviewWindow::SidePanelVisible() const { return sidePanel_->isVisibleTo(this); }

void PrintPreviewWindow::focusSink_KeyDown(int16_t KeyCode) {
    if (isMinimized() || (KeyCode != 38 && KeyCode != 40)) return;
    const bool vertical = vscroll_->isVisibleTo(this);
    if (!vertical && !hscroll_->isVisibleTo(this)) return;
    const int16_t min = vertical ? vMin_ : hMin_, max = vertical ? vMax_ : hMax_;
    SetBarValue(vertical, PreviewLayout::StepBar(min, max, BarValue(vertical), KeyCode == 40));
}

void PrintPreviewWindow::FocusSinkNow() {
    if (isVisible()) focusSink_->setFocus(Qt::OtherFocusReason);
}

// ---- keys and mouse ----

void PrintPreviewWindow::keyPressEvent(QKeyEvent* e) {
    // Keys a control passes on (the focus sink, the lists, the option buttons) arrive here too;
    // only a key the window gets with no control holding the focus prints.
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == this) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) CommandButton_Click(int16_t(PreviewCommand::Print));
        if (e->key() == Qt::Key_P && e->modifiers() == Qt::AltModifier) CommandButton_Click(int16_t(PreviewCommand::Print));
    }
    if (e->key() == Qt::Key_Escape) return;  // the preview closes by its buttons and its close box only
    e->accept();
}

void PrintPreviewWindow::mousePressEvent(QMouseEvent* e) {
    FocusSinkNow();
    e->accept();
}

bool PrintPreviewWindow::NumberBoxKey(QLineEdit* box, QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (box == copiesBox_) CommandButton_Click(int16_t(PreviewCommand::Print));
        else focusNextChild();
        return true;
    }
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        const int16_t code = e->key() == Qt::Key_Up ? 38 : 40;
        if (box == copiesBox_) NumberBoxes::StepNumberBox(code, box, 99, 1);
        else NumberBoxes::StepNumberBox(code, box, 100, 0);
        return true;
    }
    return DropsNonDigitKey(*e);
}

bool PrintPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == focusSink_ && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            focusSink_KeyDown(k->key() == Qt::Key_Up ? 38 : 40);
            return true;
        }
        // the sink holds the focus after almost every click; Return there does nothing
        return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    }
    if (watched == viewport_ && event->type() == QEvent::MouseButtonPress) {
        ToggleSidePanel();
        FocusSinkNow();
        return true;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == copiesBox_ || box == gapBoxes_[2] || box == gapBoxes_[3])) {
        if (event->type() == QEvent::KeyPress) return NumberBoxKey(box, static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn) {
            OleColor c = 0;
            NumberBoxes::MarkBoxFocused(box, c);
        } else if (event->type() == QEvent::FocusOut) {
            NumberBoxes::MarkBoxUnfocused(box, 0, 6);
        }
        return false;
    }
    auto* check = qobject_cast<QCheckBox*>(watched);
    if (check && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- the lock ----

void PrintPreviewWindow::SetControlsEnabled(bool enabled) {
    for (int i : {1, 2, 3}) frames_[size_t(i)]->setEnabled(enabled);
    for (int i = 0; i <= 3; ++i) labels_[size_t(i)]->setEnabled(enabled);
    for (QRadioButton* o : orientationOptions_) o->setEnabled(enabled);
    printerList_->setEnabled(enabled);
    paperList_->setEnabled(enabled);
    for (int i = 0; i <= 10; ++i) commandButtons_[size_t(i)]->setEnabled(enabled);
    copiesBox_->setEnabled(enabled);
    gapBoxes_[2]->setEnabled(enabled);
    gapBoxes_[3]->setEnabled(enabled);
}

// ---- option boxes ----

SheetOptions::SheetOptionStates PrintPreviewWindow::OptionStates() const {
    SheetOptions::SheetOptionStates s;
    for (int i = 0; i < SheetOptions::SheetOptionCount; ++i) s.Ticked[size_t(i)] = optionBoxes_[size_t(i)]->isChecked();
    return s;
}

SheetOptions::PrintMode PrintPreviewWindow::Mode() const {
    return modeOptions_[1]->isChecked() ? SheetOptions::PrintMode::Picture : SheetOptions::PrintMode::Text;
}

bool PrintPreviewWindow::Portrait() const { return orientationOptions_[0]->isChecked(); }

void PrintPreviewWindow::ShowCardImages(bool all) {
    std::vector<CutGuides::CardImage>& cards = page_->Cards;
    const int16_t count = SheetOptions::CardCount(layout_.SheetRows, layout_.SheetColumns).value_or(0);
    for (size_t i = 1; i < cards.size(); ++i) cards[i].Visible = all && int(i) < count;
    page_->update();
}

void PrintPreviewWindow::optionBox_Click(int16_t Index) {
    if (Index < 0 || Index >= SheetOptions::SheetOptionCount) return;
    const SheetOptions::SheetOptionStates s = OptionStates();
    const bool ticked = s.Ticked[size_t(Index)];
    const std::vector<CutGuides::CardImage>& cards = page_->Cards;
    const int16_t rows = layout_.SheetRows, columns = layout_.SheetColumns;
    const bool oneCard = rows - 1 == 0 && columns - 1 == 0;
    switch (SheetOption(Index)) {
    case SheetOption::CornerMarks:
        page_->DrawGuides(CutGuides::PreviewCornerMarks(cards, ticked, s[SheetOption::SingleCard]));
        break;
    case SheetOption::DividingLines:
        if (!oneCard) page_->DrawGuides(CutGuides::PreviewDividingLines(cards, rows, columns, ticked));
        break;
    case SheetOption::BaseMarks:
        if (!oneCard) page_->DrawGuides(CutGuides::PreviewBaseMarks(cards, rows, columns, ticked));
        break;
    case SheetOption::ColourPrint: break;
    case SheetOption::MirrorPrint: {
        mirrored_ = ticked;
        page_->CardPicture = SheetOptions::MirroredCapture(card_.WholeCardCapture, mirrored_);
        page_->update();
        const SheetOptions::ModeChoice mode = SheetOptions::ModeForMirror(mirrored_);
        modeOptions_[size_t(mode.Mode)]->setChecked(true);
        for (QRadioButton* o : modeOptions_) o->setEnabled(mode.ModeOptionsEnabled);
        break;
    }
    case SheetOption::SingleCard:
        if (ticked) {
            for (int i : {1, 2}) {
                optionBoxes_[size_t(i)]->setChecked(false);
                optionBoxes_[size_t(i)]->setEnabled(false);
            }
            ShowCardImages(false);
            SetControlsEnabled(false);
            commandButtons_[1]->setEnabled(true);
            commandButtons_[2]->setEnabled(true);
        } else {
            for (int i : {2, 1}) optionBoxes_[size_t(i)]->setEnabled(true);
            ShowCardImages(true);
            SetControlsEnabled(true);
        }
        page_->DrawGuides(CutGuides::PreviewCornerMarks(page_->Cards, OptionStates()[SheetOption::CornerMarks], ticked));
        SetBarValue(true, vMin_);
        break;
    }
    Store(SheetOptions::Caption(SheetOption(Index)), SheetOptions::StateText(ticked));
    FocusSinkNow();
}

// ---- number boxes and mode options ----

void PrintPreviewWindow::gapBox_Change(int16_t Index) {
    RecomputeLayout();
    const QString key = Index == 3 ? QStringLiteral("水平间隔") : QStringLiteral("垂直间隔");
    Store(key, Runtime::NumberText(Runtime::Val(gapBoxes_[size_t(Index)]->text())));
}

void PrintPreviewWindow::copiesBox_Change() {
    Store(QStringLiteral("输出份数"), Runtime::NumberText(Runtime::Val(copiesBox_->text())));
}

void PrintPreviewWindow::modeOption_Click(int16_t) {
    Store(QStringLiteral("文字方式"), SheetOptions::StateText(modeOptions_[0]->isChecked()));
    Store(QStringLiteral("图片方式"), SheetOptions::StateText(modeOptions_[1]->isChecked()));
}

void PrintPreviewWindow::orientationOption_Click(int16_t) {
    orientationPicture_->setPixmap(OrientationPicture(Portrait()));
    orientationPicture_->adjustSize();
    paperList_Click();
    FocusSinkNow();
}

// ---- printers and papers ----

void PrintPreviewWindow::FillPrinterList() {
    {
        const QSignalBlocker block(printerList_);
        printerList_->clear();
        for (const QString& name : printers_.PrinterNames()) SortedInsert(printerList_, name, QVariant());
        printerList_->setCurrentIndex(-1);
    }
    const QString current = session_.Printer.DeviceName.isEmpty() ? printers_.DefaultPrinterName()
                                                                   : session_.Printer.DeviceName;
    if (printerList_->count() == 0) {
        MessageBox(QStringLiteral("没有可用的打印机！"), MsgButtons::OK, MsgIcon::Information, kPaperTitle);
        return;
    }
    const int at = printerList_->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    printerList_->setCurrentIndex(at >= 0 ? at : 0);
}

void PrintPreviewWindow::printerList_Click() {
    if (printerList_->currentIndex() < 0) return;
    const QString name = printerList_->currentText();
    const QString previous = session_.Printer.DeviceName;
    if (!LoadDevMode(name)) {
        // the printer and papers in force stay, and the list shows that printer again; a
        // printer that has left the system leaves the list too
        session_.DevModePrinter.clear();
        const QSignalBlocker block(printerList_);
        if (!printers_.PrinterNames().contains(name)) printerList_->removeItem(printerList_->currentIndex());
        printerList_->setCurrentIndex(printerList_->findText(previous, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    session_.Printer = CurrentPrinter{};
    session_.Printer.DeviceName = name;
    // An offset no calibration could have stored counts as none.
    const auto offset = [&](const QString& key) {
        return float(Settings::GetNumber(host_.SettingsAppName, name, key, 0, -9999, 9999, false));
    };
    session_.CalibrationLeft = offset(QStringLiteral("left"));
    session_.CalibrationTop = offset(QStringLiteral("top"));
    session_.Printer.Port = printers_.Port(name);
    session_.Printer.Dpi = printers_.Resolution(name);
    FillPaperList(session_.DevModePrinter, session_.Printer.Port);
    const QSize dpi = session_.Printer.Dpi;
    labels_[0]->setText(QStringLiteral("分辩率:%1 × %2 DPI").arg(dpi.width()).arg(dpi.height()));
    labels_[0]->adjustSize();
}

bool PrintPreviewWindow::LoadDevMode(const QString& PrinterName) {
    // the list may name a printer that has left the system since it was filled
    if (!printers_.PrinterNames().contains(PrinterName) || !printers_.CanOpen(PrinterName)) {
        MessageBox(UnavailableText(PrinterName), MsgButtons::OK, MsgIcon::Information, kPaperTitle);
        return false;
    }
    if (PrinterName != session_.DevModePrinter) {
        session_.DevModePrinter = PrinterName;
        session_.DevModePaper = printers_.DefaultPaper(PrinterName);
    }
    return true;
}

void PrintPreviewWindow::FillPaperList(const QString& PrinterName, const QString&) {
    std::vector<PaperEntry> papers = printers_.Papers(PrinterName);
    if (papers.empty()) {
        const QSignalBlocker block(paperList_);
        paperList_->clear();
        papers_.clear();
        MessageBox(QStringLiteral("打印机") + PrinterName +
                       QStringLiteral("无有效的打印纸张规格！请检查是否正确安装了该打印机."),
                   MsgButtons::OK, MsgIcon::Information, kPaperTitle);
        return;
    }
    {
        const QSignalBlocker block(paperList_);
        paperList_->clear();
        papers_ = std::move(papers);
        for (size_t i = 0; i < papers_.size(); ++i) SortedInsert(paperList_, papers_[i].Name, int(i));
        paperList_->setCurrentIndex(-1);
    }
    SelectPaper(int32_t(papers_.size()));
}

std::vector<PaperEntry> PrintPreviewWindow::ListedPapers() const {
    std::vector<PaperEntry> out;
    for (int i = 0; i < paperList_->count(); ++i) out.push_back(papers_[size_t(paperList_->itemData(i).toInt())]);
    return out;
}

void PrintPreviewWindow::SelectPaper(int32_t Count) {
    const std::vector<PaperEntry> listed = ListedPapers();
    const int n = std::min<int>(Count, int(listed.size()));
    // the window chooses this paper, not the user: the user's printer defaults stay as they are
    const QScopedValueRollback<bool> choosing(windowChoosesPaper_, true);
    // Several papers can share a code (256 above all) and even a size ("US Letter" and "ANSI A"):
    // the very paper comes first, then an entry of the same size, then, for a real code, the
    // first entry with that code.
    auto select = [&](int16_t code, const QPageSize& size) {
        for (int pass = 0; pass < 3; ++pass)
            for (int i = 0; i < n; ++i) {
                const PaperEntry& e = listed[size_t(i)];
                if (e.Code != code) continue;
                const bool sameSize = size.isValid() && e.Size.isEquivalentTo(size);
                const bool found = pass == 0 ? sameSize && e.Size.key() == size.key()
                                 : pass == 1 ? sameSize
                                             : code != UserPaperCode;
                if (!found) continue;
                paperList_->setCurrentIndex(i);
                return true;
            }
        return false;
    };
    if (session_.PaperCode != -1 && select(session_.PaperCode, session_.PaperSize)) return;
    if (session_.DevModePaper) select(PaperCodeFor(*session_.DevModePaper), *session_.DevModePaper);
}

void PrintPreviewWindow::paperList_Click() {
    SetControlsEnabled(false);
    page_->hide();
    const int at = paperList_->currentIndex();
    if (at >= 0) {
        const PaperEntry& e = papers_[size_t(paperList_->itemData(at).toInt())];
        session_.PaperCode = e.Code;
        session_.PaperSize = e.Size;
    }
    PaperSizeTable::PaperSize size = PaperSizeTable::LookUpPaperSize(session_.PaperCode, Portrait());
    // a paper without a code of its own has its own size, not the table's
    if (session_.PaperCode == UserPaperCode && session_.PaperSize.isValid()) {
        const QSizeF mm = session_.PaperSize.size(QPageSize::Millimeter);
        const float w = float(Runtime::RoundHalfEven(mm.width() * 10)), h = float(Runtime::RoundHalfEven(mm.height() * 10));
        size = Portrait() ? PaperSizeTable::PaperSize{w, h} : PaperSizeTable::PaperSize{h, w};
    }
    layoutIn_.PaperWidth = size.PaperWidth;
    layoutIn_.PaperHeight = size.PaperHeight;
    RecomputeLayout();
    if (!windowChoosesPaper_) SetDefaultPrinterOrientation(Portrait() ? 1 : 2, session_.PaperCode);
    session_.Printer.PaperCode = session_.PaperCode;
    session_.Printer.Paper = session_.PaperSize;
    labels_[1]->setText(QStringLiteral("纸张类别:(%1)").arg(session_.PaperCode));
    labels_[1]->adjustSize();
    page_->show();
    ShowPrintableArea();
    FocusSinkNow();
    SetControlsEnabled(true);
}

void PrintPreviewWindow::ShowPrintableArea() {
    session_.Printer.Orientation = Portrait() ? 1 : 2;
    const QRectF area = printers_.PrintableArea(session_.Printer.DeviceName, session_.Printer.Paper,
                                                Portrait() ? QPageLayout::Portrait : QPageLayout::Landscape);
    session_.Printer.PrintableArea = area;
    page_->PrintableFrame = QRectF(float(area.x()), float(area.y()), Runtime::Fix(area.width()), Runtime::Fix(area.height()));
    page_->PrintableFrameVisible = true;
    page_->update();
}

int16_t PrintPreviewWindow::SetDefaultPrinterOrientation(int32_t Orientation, const int16_t& PaperCode) {
    QPageSize paper = session_.PaperSize;
    if (!paper.isValid() || PaperCodeFor(paper) != PaperCode)
        paper = QPageSize(QPageSize::id(int(PaperCode)));
    return printers_.SetUserDefaults(session_.Printer.DeviceName, paper, Orientation) ? -1 : 0;
}

int16_t PrintPreviewWindow::SetDefaultPrinterOrientation1(int32_t Orientation, int16_t CustomPaperLength, int16_t CustomPaperWidth) {
    const QPageSize custom(QSizeF(CustomPaperWidth / 10.0, CustomPaperLength / 10.0), QPageSize::Millimeter);
    return printers_.SetUserDefaults(session_.Printer.DeviceName, custom, Orientation) ? -1 : 0;
}

// ---- commands ----

void PrintPreviewWindow::CommandButton_Click(int16_t Index) {
    if (Index < 0 || Index > 10) return;
    auto step = [](QLineEdit* box, bool up, double bound) {
        const double n = Runtime::Val(box->text());
        const double next = up ? (n < bound ? n + 1 : n) : (n >= bound ? n - 1 : n);
        box->setText(Runtime::NumberText(next));
    };
    switch (PreviewCommand(Index)) {
    case PreviewCommand::Calibrate: {
        session_.CurrentMarginDialogMode = int16_t(MarginDialogMode::Calibration);
        const MsgResult answer = MessageBox(CalibrationQuestion(paperList_->currentText()), MsgButtons::YesNoCancel,
                                            MsgIcon::Question, QStringLiteral("打印校验页"));
        if (answer == MsgResult::No) {
            ShowMarginDialog();
        } else if (answer == MsgResult::Yes) {
            // a page that could not be printed has said so; nothing is measured from it
            if (!PrintCalibrationPage()) break;
            MessageBox(QStringLiteral("校准页打印完毕.请点[确定]后按“校准页”上的说明完成最后操作."), MsgButtons::OK,
                       MsgIcon::None, QStringLiteral("提示:"));
            ShowMarginDialog();
        }
        break;
    }
    case PreviewCommand::Print: PrintCopies(); break;
    case PreviewCommand::Close: close(); return;
    case PreviewCommand::WiderHorizontalGap: step(gapBoxes_[3], true, 100); break;
    case PreviewCommand::NarrowerHorizontalGap: step(gapBoxes_[3], false, 1); break;
    case PreviewCommand::WiderVerticalGap: step(gapBoxes_[2], true, 100); break;
    case PreviewCommand::NarrowerVerticalGap: step(gapBoxes_[2], false, 1); break;
    case PreviewCommand::MoreCopies: step(copiesBox_, true, 99); break;
    case PreviewCommand::FewerCopies: step(copiesBox_, false, 2); break;
    case PreviewCommand::FixMargins:
        session_.CurrentMarginDialogMode = int16_t(MarginDialogMode::FixedMargins);
        ShowMarginDialog();
        break;
    case PreviewCommand::SavePreview: SavePreview(); return;
    }
    FocusSinkNow();
}
