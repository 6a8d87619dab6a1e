#include "styling/LogoPanel.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "card/CardHooks.h"
#include "card/CardSurface.h"
#include "platform/AppFolder.h"
#include "platform/Cp936.h"
#include "platform/Desktop.h"
#include "platform/Runtime.h"
#include "styling/CardEdit.h"
#include "styling/ColorControls.h"
#include "styling/ColorPanels.h"
#include "styling/ColorTypes.h"
#include "styling/LogoEffects.h"
#include "styling/PictureFiles.h"
#include "styling/PanelLayout.h"

namespace {

const std::array<LogoSearchKeyword, 35> kKeywords = {{
    {"农业", "农业标志"},     {"林业", "林业标志"},         {"牧业", "牧业标志"},       {"渔业", "渔业标志"},
    {"采矿业", "采矿标志"},   {"制造业", "制造业标志"},     {"电力", "电力标志"},       {"天然气", "天然气标志"},
    {"水", "水标志"},         {"供应", "供应业标志"},       {"建筑标志", "建筑标志"},   {"交通运输", "交通运输标志"},
    {"仓储", "仓储标志"},     {"邮政", "邮政标志"},         {"信息传输", "信息传输标志"}, {"计算机服务", "计算机服务"},
    {"软件", "软件标志"},     {"餐饮", "餐饮标志"},         {"金融", "金融标志"},       {"房地产", "房地产标志"},
    {"租赁", "租赁标志"},     {"商务服务", "商务服务标志"}, {"技术服务", "技术服务标志"}, {"水利", "水利标志"},
    {"环境", "环境标志"},     {"教育", "教育标志"},         {"卫生", "卫生标志"},       {"社会保障", "社会保障标志"},
    {"社会福利", "社会福利标志"}, {"文化", "文化标志"},     {"体育", "体育标志"},       {"娱乐", "娱乐标志"},
    {"管理", "管理标志"},     {"社会组织", "社会组织标志"}, {"医疗", "医疗标志"},
}};

const char* const kAngleCaptions[8] = {"45", "90", "135", "180", "0", "225", "270", "315"};
const QString kMissingLibrary = QStringLiteral("<标志图库丢失,请重新安装软件.>");
const QString kLogoPattern = QStringLiteral("*.bmp;*.gif;*.jpg;*.wmf;*.emf;*.ico;*.cur;*.dib");
constexpr int kBoxPixels = 129;  // elementPicture and the preview boxes: 1935 twips

// A picture scaled straight into a box of that size, over the box's white.
QImage ScaledIntoBox(const QImage& picture, QSize box) {
    QImage out(box, QImage::Format_RGB32);
    out.fill(Qt::white);
    if (!picture.isNull() && !box.isEmpty()) {
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), box), picture);
    }
    return out;
}

QLabel* MakeLabel(QWidget* panel, const QString& name, const QString& text, float left, float top) {
    auto* l = new QLabel(text, panel);
    l->setObjectName(name);
    l->adjustSize();
    PlacePanel(l, left, top);
    return l;
}

}  // namespace

const std::array<LogoSearchKeyword, 35>& LogoSearchKeywords() { return kKeywords; }

QUrl LogoSearchUrl(int row) {
    if (row < 0 || row >= int(kKeywords.size())) return QUrl();
    const QString word = QString::fromUtf8(kKeywords[size_t(row)].Word);
    // One row has always asked with its keys in another order.
    if (row == 28)
        return ImageSearchQueryUrl(QStringLiteral("tn=baiduimage&word=") + Cp936::PercentEncode(word) +
                                   QStringLiteral("&z=0&lm=-1&ct=201326592&cl=0"));
    return ImageSearchUrl(word);
}

QSize LogoPreviewSize(QSize source) {
    const float W = float(source.width()), H = float(source.height());
    if (W <= 0 || H <= 0) return QSize();
    float a;
    if (H < W) {
        a = W / 145.0f;
        if (H / a > 129.0f) a = H / 129.0f;
    } else {
        a = H / 129.0f;
        if (W / a > 145.0f) a = W / 145.0f;
    }
    return QSize(int(Runtime::RoundHalfEven(W / a)), int(Runtime::RoundHalfEven(H / a)));
}

LogoPanel::LogoPanel(CardSurface& card, ColorPanels& colors, QWidget* panel, QObject* parent)
    : QObject(parent), Card(card), Colors(colors) {
    Build(panel);
}

LogoPanel::~LogoPanel() = default;

void LogoPanel::Build(QWidget* panel) {
    MakePanelCaption(panel, 20, QStringLiteral("标志图库"), 90);
    categoryList = new QComboBox(panel);
    categoryList->setObjectName(QStringLiteral("combo1(2)"));
    categoryList->setToolTip(QStringLiteral("标志分类"));
    categoryList->setAccessibleName(QStringLiteral("标志分类"));
    PlacePanel(categoryList, 120, 360, 3060, 330);
    connect(categoryList, &QComboBox::activated, this, [this] { categoryList_Click(); });
    logoList = new QListWidget(panel);
    logoList->setObjectName(QStringLiteral("File1"));
    logoList->setToolTip(QStringLiteral("点击后加入当前标志"));
    logoList->setAccessibleName(QStringLiteral("标志图库"));
    PlacePanel(logoList, 120, 750, 3060, 1320);
    connect(logoList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { logoList_Click(item->text()); });

    effectPreviewTitle = MakeLabel(panel, QStringLiteral("Label4(6)"), QStringLiteral("效果预览"), 690, 2190);
    elementPictureBox = new QWidget(panel);
    elementPictureBox->setObjectName(QStringLiteral("Picture4(0)"));
    elementPictureBox->setStyleSheet(QStringLiteral("background:white"));
    PlacePanel(elementPictureBox, 690, 2460, 1935, 1935);
    elementPicture = new QLabel(elementPictureBox);
    elementPicture->setObjectName(QStringLiteral("Image5"));
    elementPicture->setGeometry(0, 0, kBoxPixels, kBoxPixels);
    elementPicture->setScaledContents(true);
    elementPicture->setAccessibleName(QStringLiteral("效果预览"));
    for (QLabel** box : {&previewSource, &effectPreview}) {
        *box = new QLabel(panel);
        (*box)->setObjectName(box == &previewSource ? QStringLiteral("Picture4(1)") : QStringLiteral("Picture4(2)"));
        (*box)->setStyleSheet(QStringLiteral("background:white"));
        (*box)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        PlacePanel(*box, 690, 2460, 1935, 1935);
        (*box)->installEventFilter(this);
    }
    elementPictureBox->raise();

    // The transparency runs from 150 at the slider's left end to 1 at its right end: the bar
    // holds the value negated, since a scroll bar only counts up to the right.
    transparencyLabel = MakeLabel(panel, QStringLiteral("Label4(5)"), QStringLiteral("透明度(150):"), 120, 4530);
    transparencySlider = new QScrollBar(Qt::Horizontal, panel);
    transparencySlider->setObjectName(QStringLiteral("HScroll2"));
    transparencySlider->setRange(-150, -1);
    transparencySlider->setPageStep(5);
    transparencySlider->setSingleStep(1);
    transparencySlider->setValue(-150);
    // A change counts once the thumb is let go, not at every step of a drag.
    transparencySlider->setTracking(false);
    // named without the value its caption shows: the slider reports its value itself
    transparencySlider->setAccessibleName(QStringLiteral("透明度"));
    PlacePanel(transparencySlider, 1440, 4530, 1740, 240);
    connect(transparencySlider, &QScrollBar::valueChanged, this, [this] { transparencySlider_Change(); });
    rotationLabel = MakeLabel(panel, QStringLiteral("Label4(8)"), QStringLiteral("旋转度(0):"), 120, 4890);
    rotationSlider = new QScrollBar(Qt::Horizontal, panel);
    rotationSlider->setObjectName(QStringLiteral("HScroll3"));
    rotationSlider->setRange(0, 360);
    rotationSlider->setPageStep(5);
    rotationSlider->setSingleStep(1);
    rotationSlider->setTracking(false);
    rotationSlider->setAccessibleName(QStringLiteral("旋转度"));
    PlacePanel(rotationSlider, 1440, 4890, 1740, 240);
    connect(rotationSlider, &QScrollBar::valueChanged, this, [this] { rotationSlider_Change(); });
    for (int i = 0; i < 8; ++i) {
        QLabel* l = MakeLabel(panel, QStringLiteral("Label4(%1)").arg(9 + i), QString::fromUtf8(kAngleCaptions[i]),
                              120, 5220);
        // One row under the slider, each caption centred in its eighth.
        l->move(PanelPx(120 + (i + 0.5f) * 3060 / 8) - l->width() / 2, l->y());
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        AngleLabels[size_t(i)] = l;
    }

    MakePanelCaption(panel, 21, QStringLiteral("其它来源"), 5880);
    MakePanelCaption(panel, 22, QStringLiteral("百度搜索"), 7200);
    QLabel* keywordCaption = MakeLabel(panel, QStringLiteral("Label4(21)"), QStringLiteral("选择搜索关键字:"), 120, 7500);
    searchWords = new QComboBox(panel);
    searchWords->setObjectName(QStringLiteral("Combo2"));
    for (const LogoSearchKeyword& k : kKeywords) searchWords->addItem(QString::fromUtf8(k.Text));
    searchWords->setCurrentIndex(-1);
    PlacePanel(searchWords, 120, 7770, 3060, 330);
    keywordCaption->setBuddy(searchWords);  // the caption names the box for screen readers
    connect(searchWords, &QComboBox::activated, this, [this](int row) { searchWords_Click(row); });
    MakeLabel(panel, QStringLiteral("Label4(22)"), QStringLiteral("快速加入提示:"), 120, 8250);
    QLabel* hint = MakeLabel(panel, QStringLiteral("Label4(23)"),
                             QStringLiteral("在网页上复制图片后，单击名片上的标志图，按空格键即可加入。"), 120, 8490);
    hint->setWordWrap(true);
    PlacePanel(hint, 120, 8490, 3060, 660);
}

bool LogoPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == previewSource || watched == effectPreview) {
            const QPointF p = static_cast<QMouseEvent*>(event)->position();
            preview_MouseDown(int(std::lround(p.x())), int(std::lround(p.y())));
        }
        for (int i = 0; i < 8; ++i)
            if (watched == AngleLabels[size_t(i)]) AngleLabel_Press(9 + i);
    }
    return QObject::eventFilter(watched, event);
}

void LogoPanel::Show(QLabel* box, const QImage& drawing) {
    box->setPixmap(drawing.isNull() ? QPixmap() : QPixmap::fromImage(drawing));
}

void LogoPanel::ShowElementPicture(const QImage& picture) {
    Image5Picture = picture;
    elementPicture->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

void LogoPanel::Form_Load() {
    ShowElementPicture(Card.Img.Template().Picture);
    elementPictureBox->raise();
    LoadLogoCategories();
}

void LogoPanel::LoadLogoCategories() {
    categoryList->clear();
    const QStringList categories =
        QDir(AppFolder::File(QStringLiteral("bzt"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (categories.isEmpty()) {
        categoryList->addItem(kMissingLibrary);
        logoList->clear();
        return;
    }
    categoryList->addItems(categories);
    // The program's own library opens on its all-trades category.
    const int preferred = int(categories.indexOf(QStringLiteral("各行业标志")));
    categoryList->setCurrentIndex(preferred >= 0 ? preferred : 0);
    categoryList_Click();
}

void LogoPanel::categoryList_Click() {
    logoFolder = AppFolder::Join(AppFolder::File(QStringLiteral("bzt")), categoryList->currentText());
    logoList->clear();
    // A missing folder lists nothing.
    logoList->addItems(QDir(logoFolder).entryList(kLogoPattern.split(u';'), QDir::Files, QDir::Name | QDir::IgnoreCase));
    CardEdit::FocusCard(Card);
}

std::vector<Element*> LogoPanel::PictureTargets() { return Card.SelectedPictures(); }

bool LogoPanel::GiveLogo(const QImage& taken) {
    rotationSlider->setValue(0);
    const std::vector<Element*> targets = PictureTargets();
    const QImage picture = targets.empty() ? taken : Card.WithinPictureBound(taken);
    {
        CardChange change(Card);  // a new logo records no undo step
        for (Element* e : targets) {
            e->Picture = picture;
            ShowElementPicture(picture);
            LoadLogoLibrary();
        }
        change.Keep(!targets.empty());
    }
    tpgw();
    CreateSrc();
    return !targets.empty();
}

void LogoPanel::logoList_Click(const QString& fileName) {
    if (PictureTargets().empty()) {
        // Nothing to give the logo to: only the preview is rebuilt.
        rotationSlider->setValue(0);
        tpgw();
        CreateSrc();
        return;
    }
    const QImage picture = ReadPictureFileOrSay(AppFolder::Join(logoFolder, fileName));
    if (picture.isNull()) return;
    GiveLogo(picture);
}

void LogoPanel::LogoFromFile() {
    const QString path =
        AskPictureFile(categoryList->window(), QStringLiteral("打开标志图片文件..."), AppFolder::File(QStringLiteral("bzt")));
    if (path.isEmpty()) return;
    const bool single = CardEdit::Single(Card) != nullptr;
    if (single && PictureTargets().empty()) return;  // one element, not a picture
    if (!single && !Card.S.GroupSelected) return;    // nothing selected
    const QImage picture = ReadPictureFileOrSay(path);
    if (picture.isNull()) return;
    // A group counts as changed even when none of its members is a picture.
    CardChange change(Card);
    const bool given = GiveLogo(picture);
    change.Keep(given || Card.S.GroupSelected);
}

void LogoPanel::LoadLogoLibrary() {
    SourceDrawing = ScaledIntoBox(Image5Picture, elementPicture->size());
    Show(previewSource, SourceDrawing);
    previewSource->resize(SourceDrawing.size());
    previewSource->raise();
}

void LogoPanel::tpgw() {
    // The sliders' source follows every new picture of the element; only a picture the sliders
    // wrote themselves keeps it, so turns never add up.
    const bool ownResult = !Image5Picture.isNull() && Image5Picture.cacheKey() == writtenKey_;
    if (ownResult) {
        clsDIB.CreateFromPicture(ScaledIntoBox(UnturnedSource, SourceDrawing.size()));
        SourceDrawing = ScaledIntoBox(TurnedSource, SourceDrawing.size());
        Show(previewSource, SourceDrawing);
    } else {
        UnturnedSource = TurnedSource = Image5Picture;
        writtenKey_ = 0;
        if (!SourceDrawing.isNull()) clsDIB.CreateFromPicture(SourceDrawing);
    }
    if (clsDIB.IsEmpty()) return;
    PreviewDrawing = clsDIB.Image().copy();
    Show(effectPreview, PreviewDrawing);
}

void LogoPanel::CreateSrc() {
    if (clsDIB.IsEmpty()) return;
    const QSize size = LogoPreviewSize(QSize(clsDIB.Width(), clsDIB.Height()));
    if (size.isEmpty() || !LogoPreviewDIB.Create(size.width(), size.height())) return;
    {
        QPainter p(&LogoPreviewDIB.Image());
        clsDIB.PaintPicture(p, 3, 0, 0, size.width(), size.height());
    }
    PreviewDrawing = LogoPreviewDIB.Image().copy();
    effectPreview->resize(size);
    Show(effectPreview, PreviewDrawing);
}

void LogoPanel::DoTransition() { PreviewDrawing = LogoEffects::Fade(SourceDrawing, Steps); }

bool LogoPanel::WriteBack(const QImage& result) {
    const std::vector<Element*> targets = PictureTargets();
    if (result.isNull() || targets.empty()) return false;
    CardChange change(Card);
    const QImage picture = Card.WithinPictureBound(result);
    for (Element* e : targets) e->Picture = picture;
    writtenKey_ = picture.cacheKey();
    return true;
}

int LogoPanel::Transparency() const { return -transparencySlider->value(); }
void LogoPanel::SetTransparency(int value) { transparencySlider->setValue(-value); }

void LogoPanel::transparencySlider_Change() {
    const int value = Transparency();
    transparencyLabel->setText(QStringLiteral("透明度(%1):").arg(value));
    transparencyLabel->adjustSize();
    if (value == 150 || value == 1) {
        PreviewDrawing = SourceDrawing;
        WriteBack(TurnedSource);
    } else {
        Steps = uint8_t(value);
        DoTransition();
        WriteBack(LogoEffects::Fade(TurnedSource, Steps));
    }
    effectPreview->resize(SourceDrawing.size());
    Show(effectPreview, PreviewDrawing);
    effectPreview->raise();
    CardEdit::FocusCard(Card);
}

void LogoPanel::RotateLogoPreview(float sngAngle, OleColor lngBackColor) {
    (void)lngBackColor;  // the turned picture always lies on white
    if (LogoPreviewDIB.IsEmpty()) return;
    QImage drawing(effectPreview->size(), QImage::Format_RGB32);
    drawing.fill(Qt::white);
    QPainter p(&drawing);
    if (sngAngle != 0) {
        LogoRotatedDIB.ClearUp();
        LogoRotatedDIB.CreateFromPicture(LogoEffects::Rotate(LogoPreviewDIB.Image(), sngAngle));
        const QSize fit = LogoPreviewSize(QSize(LogoRotatedDIB.Width(), LogoRotatedDIB.Height()));
        LogoRotatedDIB.PaintPicture(p, 3, 0, 0, fit.width(), fit.height());
    } else {
        LogoPreviewDIB.PaintPicture(p, 1, 0, 0);
    }
    p.end();
    PreviewDrawing = drawing;
    Show(effectPreview, PreviewDrawing);
}

void LogoPanel::rotationSlider_Change() {
    const int value = rotationSlider->value();
    CreateSrc();
    RotateLogoPreview(float(value), 0xFFFFFF);
    rotationLabel->setText(QStringLiteral("旋转度(%1):").arg(value));
    rotationLabel->adjustSize();
    // Always from the unturned picture: turns never add up. The turned picture is larger
    // than the unturned one and is kept within the bound too.
    TurnedSource = Card.WithinPictureBound(LogoEffects::Rotate(UnturnedSource, float(value)));
    WriteBack(TurnedSource);
    // The source box takes the turned preview, so a later fade fades the turned picture.
    if (!PreviewDrawing.isNull()) {
        SourceDrawing = PreviewDrawing;
        previewSource->resize(SourceDrawing.size());
        Show(previewSource, SourceDrawing);
    }
    SetTransparency(150);
    previewSource->raise();
    CardEdit::FocusCard(Card);
}

void LogoPanel::AngleLabel_Press(int index) {
    if (index >= 9 && index <= 16) {
        const double angle = AngleLabels[size_t(index - 9)]->text().trimmed().toDouble();
        rotationSlider->setValue(int(Runtime::RoundHalfEven(angle)));
    }
    CardEdit::FocusCard(Card);
}

void LogoPanel::searchWords_Click(int row) {
    const QUrl url = LogoSearchUrl(row);
    if (!url.isEmpty()) Desktop::Current().OpenUrl(url);
    CardEdit::FocusCard(Card);
}

void LogoPanel::preview_MouseDown(int x, int y) {
    const QRgb pixel = SourceDrawing.valid(x, y) ? SourceDrawing.pixel(x, y) : 0;
    const OleColor c = PickedColorFromPixel(int32_t(Ole::RGB(qRed(pixel), qGreen(pixel), qBlue(pixel))));
    CardChange change(Card);  // the picked colour becomes the card's background
    Colors.ShapeColor[size_t(PaletteSlot::Background)]->SetColor(c);
    Colors.ApplyColorTarget(ColorTarget::CardBackground, c);
    Card.GripColor = ysqf(int32_t(c));
}

void LogoPanel::RefreshLogoPreview() {
    const Element* e = Card.Selected();
    ShowElementPicture(e && e->Kind == ElementKind::Picture ? e->Picture : Card.Img.Template().Picture);
    LoadLogoLibrary();
    tpgw();
    CreateSrc();
}

void LogoPanel::LogoPictureReplaced(const QImage& picture) {
    // The new picture is the sliders' source before the rotation goes back to 0, so that reset
    // writes the new picture, not the last one.
    UnturnedSource = TurnedSource = picture;
    writtenKey_ = picture.cacheKey();
    rotationSlider->setValue(0);
    ShowElementPicture(picture);
    LoadLogoLibrary();
    tpgw();
    CreateSrc();
}

void LogoPanel::ResetLogoRotation() { rotationSlider->setValue(0); }
