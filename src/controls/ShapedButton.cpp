#include "controls/ShapedButton.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "controls/ShapedButton_Region.h"
#include "platform/InputCodes.h"
#include "platform/Units.h"

namespace {
using InputCodes::ButtonCode;
using InputCodes::ShiftMask;
constexpr OleColor kButtonFace = 0x8000000F;
constexpr OleColor kButtonText = 0x80000012;
constexpr int kHoverInterval = 50;

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
int32_t AsLong(OleColor c) { return int32_t(c); }
OleColor AsColor(const QVariant& v) { return OleColor(uint32_t(v.toLongLong())); }

// Qt keys to the classic virtual-key codes the handlers are written for.
int16_t VirtualKey(int key) {
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return int16_t(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return int16_t(0x70 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_Return: case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Tab: return 0x09;
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_End: return 0x23;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Minus: return 0xBD;
    default: return int16_t(key & 0x7FFF);
    }
}

Qt::Key QtArrow(int16_t vk) {
    switch (vk) {
    case 0x25: return Qt::Key_Left;
    case 0x26: return Qt::Key_Up;
    case 0x27: return Qt::Key_Right;
    default: return Qt::Key_Down;
    }
}
}  // namespace

ButtonPicture ButtonPicture::FromFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    QImageReader reader(path);
    const QImage img = reader.read();
    if (img.isNull()) return {};
    if (suffix == QLatin1String("ico") || suffix == QLatin1String("cur")) return Icon(img);
    return Bitmap(img);
}

ShapedButton::ShapedButton(QWidget* parent, int16_t index) : ShapedButton(parent, index, DrawnByCaller{}) {
    DelayDrawing(false);
}

ShapedButton::ShapedButton(QWidget* parent, int16_t index, DrawnByCaller) : QAbstractButton(parent), index_(index) {
    delayRedraw_ = true;
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hoverTimer_.setInterval(kHoverInterval);
    connect(&hoverTimer_, &QTimer::timeout, this, &ShapedButton::PollHoverLeave);
    // the accessibility layer presses the button through QAbstractButton::click()
    connect(this, &QAbstractButton::clicked, this, [this] {
        lastMouseButton_ = 1;
        ClickNotify();
    });

    // a new button
    container_ = parentWidget();
    caption_ = objectName();
    capAlign_ = CaptionAlign::Center;
    showFocusRect_ = true;
    hoverFore_ = kButtonText;
    hoverBack_ = kButtonFace;
    containerColor_ = parentBackColor();
    back_ = kButtonFace;
    RebuildColorSet();
    resize(75, 25);
    PrepareSurface(true);
    BuildButtonRegion();
    LayoutButton(false);
    RedrawButton();
    syncAccessibleState();
}

ShapedButton::~ShapedButton() {
    hoverTimer_.stop();
    // leave the option group, so no member keeps a reference to a button that is gone
    if (mode_ == ButtonMode::OptionButton) RegisterOption(-1, false);
}

OleColor ShapedButton::parentBackColor() const {
    const QWidget* p = parentWidget();
    return p ? Ole::FromQColor(p->palette().color(p->backgroundRole())) : Ole::ResolveColor(kButtonFace);
}

void ShapedButton::setTextMeasurer(const ShapedButton_TextMeasurer* m) {
    measurer_ = m;
    LayoutButton(false);
    RedrawButton();
}

// --- properties -------------------------------------------------------------------------------

void ShapedButton::setButtonStyle(int32_t v) {
    if (!InRange(v, 0, 7)) return;
    const auto old = style_;
    style_ = ::ButtonStyle(v);
    const int s = int(shape_);
    if (s <= 3 || (s <= 6 && (old == ButtonStyle::FlatHover || style_ == ButtonStyle::FlatHover))) BuildButtonRegion();
    LayoutButton(false);
    RebuildColorSet();
    RedrawButton();
    changed("BackStyle");
}

void ShapedButton::setMode(int32_t v) {
    if (!InRange(v, 0, 2)) return;
    const auto next = ::ButtonMode(v);
    if (mode_ == ButtonMode::OptionButton && next != ButtonMode::OptionButton) RegisterOption(-1);
    if (next == ButtonMode::OptionButton && mode_ != ButtonMode::OptionButton) RegisterOption(1);
    if (next == ButtonMode::Command && mode_ != ButtonMode::Command) value_ = false;
    mode_ = next;
    syncAccessibleState();
    RedrawButton();
    changed("Mode");
}

void ShapedButton::setCaption(const QString& text) {
    if (const auto key = ShapedButton_Layout::AccessKeyOf(text)) accessKey_ = *key;
    caption_ = text;
    syncAccessibleState();
    LayoutButton(false);
    RedrawButton();
    changed("Caption");
}

void ShapedButton::setCaptionAlign(int32_t v) {
    if (!InRange(v, 0, 2)) return;
    const bool topOrBottom = picAlign_ == PictureAlign::TopCenter || picAlign_ == PictureAlign::BottomCenter;
    if (v != int32_t(CaptionAlign::Center) && topOrBottom && !picture_.isNull()) return;
    capAlign_ = ::CaptionAlign(v);
    LayoutButton(false);
    RedrawButton();
    changed("CapAlign");
}

void ShapedButton::setCaptionStyle(int32_t v) {
    if (!InRange(v, 0, 2)) return;
    capStyle_ = ::CaptionStyle(v);
    if (!caption_.isEmpty()) {
        LayoutButton(false);
        RedrawButton();
    }
    changed("CapStyle");
}

void ShapedButton::setCustomClick(int32_t v) {
    if (!InRange(v, 0, 8)) return;
    customClick_ = v;
    changed("CustomClick");
}

void ShapedButton::setButtonShape(int32_t v) {
    if (!InRange(v, 0, 8)) return;
    const bool custom = v >= 7;
    if (custom && (picture_.isNull() || picture_.isIcon)) return;
    if (custom && PictureSize() != 4) {
        DelayDrawing(true);
        setPictureSize(4);
        delayRedraw_ = false;
    }
    shape_ = ::ButtonShape(v);
    capAlign_ = CaptionAlign::Center;
    ResizeSteps();
    DelayDrawing(false);
    changed("Shape");
}

void ShapedButton::setPicture(const ButtonPicture& picture) {
    picture_ = picture;
    if (imageSizePixels_ == 0) imageSizePixels_ = 16;
    ExaminePicture();
    if (!isCustomShape()) {
        LayoutButton(true);
        RedrawButton();
    } else {
        if (picture_.isNull() || picture_.isIcon) shape_ = ButtonShape::Rectangle;
        ResizeSteps();
    }
    changed("Image");
}

void ShapedButton::setPictureAlign(int32_t v) {
    if (!InRange(v, 0, 5)) return;
    picAlign_ = ::PictureAlign(v);
    if (v >= 4) setCaptionAlign(CaptionAlign::Center);
    LayoutButton(false);
    RedrawButton();
    changed("ImgAlign");
}

void ShapedButton::setShowFocusRect(bool v) {
    showFocusRect_ = v;
    // at run time the default-button look goes as soon as the focus look is set either way
    stateFlags_ &= ~StateFlags::ShowsDefault;
    RedrawButton();
    changed("Focus");
}

void ShapedButton::setValue(bool v) {
    if (v && mode_ == ButtonMode::Command) return;
    value_ = v;
    if (v && mode_ == ButtonMode::OptionButton) RegisterOption(0);
    syncAccessibleState();
    RedrawButton();
    changed("Value");
}

void ShapedButton::setPictureSize(int32_t v) {
    if (!InRange(v, 0, 4) || isCustomShape()) return;
    imageSizePixels_ = int16_t(v * 8 + 16);
    LayoutButton(true);
    RedrawButton();
    changed("ImgSize");
}

void ShapedButton::setMousePointer(int16_t v) {
    mousePointer_ = v;
    applyCursor();
    changed("mPointer");
}

void ShapedButton::setMouseIcon(const ButtonPicture& icon) {
    mouseIcon_ = icon;
    if (!icon.isNull()) mousePointer_ = 99;
    applyCursor();
    changed("mIcon");
}

void ShapedButton::applyCursor() {
    static const std::pair<int16_t, Qt::CursorShape> kShapes[] = {
        {1, Qt::ArrowCursor}, {2, Qt::CrossCursor}, {3, Qt::IBeamCursor}, {4, Qt::ArrowCursor},
        {5, Qt::SizeAllCursor}, {6, Qt::SizeBDiagCursor}, {7, Qt::SizeVerCursor}, {8, Qt::SizeFDiagCursor},
        {9, Qt::SizeHorCursor}, {10, Qt::UpArrowCursor}, {11, Qt::WaitCursor}, {12, Qt::ForbiddenCursor},
        {13, Qt::BusyCursor}, {14, Qt::WhatsThisCursor}, {15, Qt::SizeAllCursor}};
    if (mousePointer_ == 99 && !mouseIcon_.isNull()) {
        setCursor(QCursor(QPixmap::fromImage(mouseIcon_.image)));
        return;
    }
    for (const auto& [code, shape] : kShapes)
        if (code == mousePointer_) { setCursor(shape); return; }
    unsetCursor();
}

int32_t ShapedButton::FontStyle() const {
    const QFont f = font();
    return (f.bold() ? 2 : 0) | (f.italic() ? 4 : 0) | (f.underline() ? 8 : 0);
}

void ShapedButton::setFontStyle(int32_t bits) {
    QFont f = font();
    f.setBold(bits & 2);
    f.setItalic(bits & 4);
    f.setUnderline(bits & 8);
    setFont(f);  // the font change lays out and redraws
}

void ShapedButton::setForeColor(OleColor c) {
    if (c == fore_) return;
    fore_ = c;
    if (locks_ != ::HoverColorLocks::ForeColor && locks_ != ::HoverColorLocks::Both) setHoverForeColor(fore_);
    delayRedraw_ = false;
    RedrawButton();
    changed("cFore");
}

void ShapedButton::setBackColor(OleColor c) {
    back_ = c;
    if (locks_ != ::HoverColorLocks::BackColor && locks_ != ::HoverColorLocks::Both)
        setHoverBackColor(gradMode_ != ::GradientMode::None ? gradColor_ : back_);
    RebuildColorSet();
    RedrawButton();
    changed("cBack");
}

void ShapedButton::setGradientColor(OleColor c) {
    const bool backLocked = locks_ == ::HoverColorLocks::BackColor || locks_ == ::HoverColorLocks::Both;
    if (!backLocked && gradMode_ != ::GradientMode::None) hoverBack_ = c;
    gradColor_ = c;
    RebuildColorSet();
    if (gradMode_ != ::GradientMode::None) RedrawButton();
    changed("cGradient");
}

void ShapedButton::setGradientMode(int32_t v) {
    if (!InRange(v, 0, 4)) return;
    gradMode_ = ::GradientMode(v);
    if (locks_ != ::HoverColorLocks::BackColor && locks_ != ::HoverColorLocks::Both) {
        hoverBack_ = gradMode_ == ::GradientMode::None ? back_ : gradColor_;
        RebuildColorSet();
    }
    RedrawButton();
    changed("Gradient");
}

void ShapedButton::setHoverColorLocks(int32_t v) {
    locks_ = ::HoverColorLocks(v);
    if (locks_ == ::HoverColorLocks::None || locks_ == ::HoverColorLocks::ForeColor)
        hoverBack_ = gradMode_ != ::GradientMode::None ? gradColor_ : back_;
    if (locks_ == ::HoverColorLocks::None || locks_ == ::HoverColorLocks::BackColor) hoverFore_ = fore_;
    RebuildColorSet();
    changed("LockHover");
}

void ShapedButton::addLock(::HoverColorLocks which) {
    if (locks_ == ::HoverColorLocks::None) locks_ = which;
    else if (locks_ != which) locks_ = ::HoverColorLocks::Both;
}

void ShapedButton::setHoverForeColor(OleColor c) {
    if (c == hoverFore_) return;
    hoverFore_ = c;
    if (c != fore_) addLock(::HoverColorLocks::ForeColor);
    changed("cFHover");
}

void ShapedButton::setHoverBackColor(OleColor c) {
    if (c == hoverBack_) return;
    hoverBack_ = c;
    if (c != back_) addLock(::HoverColorLocks::BackColor);
    RebuildColorSet();
    changed("cBHover");
}

void ShapedButton::Refresh() {
    delayRedraw_ = false;
    RedrawButton();
}

void ShapedButton::DelayDrawing(bool delay) {
    delayRedraw_ = delay;
    if (!delay) Refresh();
}

// --- stored settings --------------------------------------------------------------------------

void ShapedButton::WriteProperties(ShapedButton_PropertyBag& bag) const {
    bag.WriteProperty("Caption", caption_, QString());
    bag.WriteProperty("CapAlign", int32_t(capAlign_), 2);
    bag.WriteProperty("BackStyle", int32_t(style_), 0);
    bag.WriteProperty("Shape", int32_t(shape_), 0);
    bag.WriteProperty("Font", QVariant::fromValue(font()));
    bag.WriteProperty("cFore", AsLong(fore_), AsLong(kButtonText));
    bag.WriteProperty("cFHover", AsLong(hoverFore_), AsLong(kButtonText));
    bag.WriteProperty("cBhover", AsLong(hoverBack_), AsLong(back_));
    bag.WriteProperty("Focus", showFocusRect_, true);
    bag.WriteProperty("LockHover", int32_t(locks_), 0);
    bag.WriteProperty("cGradient", AsLong(gradColor_), AsLong(kButtonFace));
    bag.WriteProperty("Gradient", int32_t(gradMode_), 0);
    bag.WriteProperty("CapStyle", int32_t(capStyle_), 0);
    bag.WriteProperty("Mode", int32_t(mode_));
    bag.WriteProperty("Value", value_);
    bag.WriteProperty("CustomClick", customClick_, 0);
    bag.WriteProperty("ImgAlign", int32_t(picAlign_), 0);
    if (!picture_.isNull()) bag.WriteProperty("Image", QVariant::fromValue(picture_));
    else bag.remove("Image");
    bag.WriteProperty("ImgSize", int32_t(imageSizePixels_), 16);
    bag.WriteProperty("Enabled", isEnabled(), true);
    bag.WriteProperty("cBack", AsLong(back_));
    bag.WriteProperty("mPointer", int32_t(mousePointer_), 0);
    if (!mouseIcon_.isNull()) bag.WriteProperty("mIcon", QVariant::fromValue(mouseIcon_));
    else bag.remove("mIcon");
}

void ShapedButton::ReadProperties(const ShapedButton_PropertyBag& bag) {
    container_ = parentWidget();
    containerColor_ = parentBackColor();
    DelayDrawing(true);
    const QString caption = bag.ReadProperty("Caption", QString()).toString();
    caption_ = caption;
    capAlign_ = ::CaptionAlign(std::clamp(bag.ReadProperty("CapAlign", 2).toInt(), 0, 2));
    style_ = ::ButtonStyle(std::clamp(bag.ReadProperty("BackStyle", 0).toInt(), 0, 7));
    shape_ = ::ButtonShape(std::clamp(bag.ReadProperty("Shape", 0).toInt(), 0, 8));
    gradMode_ = ::GradientMode(std::clamp(bag.ReadProperty("Gradient", 0).toInt(), 0, 4));
    gradColor_ = AsColor(bag.ReadProperty("cGradient", AsLong(kButtonFace)));
    fore_ = AsColor(bag.ReadProperty("cFore", AsLong(kButtonText)));
    if (const QVariant f = bag.ReadProperty("Font"); f.typeId() == QMetaType::QFont) setFont(f.value<QFont>());
    showFocusRect_ = bag.ReadProperty("Focus", true).toBool();
    mode_ = ::ButtonMode(std::clamp(bag.ReadProperty("Mode", 0).toInt(), 0, 2));
    value_ = mode_ != ButtonMode::Command && bag.ReadProperty("Value", false).toBool();
    customClick_ = std::clamp(bag.ReadProperty("CustomClick", 0).toInt(), 0, 8);
    picture_ = bag.ReadProperty("Image").value<ButtonPicture>();
    imageSizePixels_ = int16_t(bag.ReadProperty("ImgSize", 16).toInt());
    if (imageSizePixels_ == 0) imageSizePixels_ = 16;
    picAlign_ = ::PictureAlign(std::clamp(bag.ReadProperty("ImgAlign", 0).toInt(), 0, 5));
    hoverFore_ = AsColor(bag.ReadProperty("cFHover", AsLong(kButtonText)));
    setEnabled(bag.ReadProperty("Enabled", true).toBool());
    back_ = AsColor(bag.ReadProperty("cBack", AsLong(parentBackColor())));
    hoverBack_ = AsColor(bag.ReadProperty("cBHover", AsLong(back_)));
    locks_ = ::HoverColorLocks(bag.ReadProperty("LockHover", 0).toInt());
    capStyle_ = ::CaptionStyle(std::clamp(bag.ReadProperty("CapStyle", 0).toInt(), 0, 2));
    setMouseIcon(bag.ReadProperty("mIcon").value<ButtonPicture>());
    setMousePointer(int16_t(bag.ReadProperty("mPointer", 0).toInt()));

    ExaminePicture();
    RebuildColorSet();
    setCaption(caption);
    if (mode_ == ButtonMode::OptionButton) RegisterOption(1);
    syncAccessibleState();
    delayRedraw_ = false;
    ResizeSteps();
}

// --- layout, region, colours ------------------------------------------------------------------

void ShapedButton::ResizeSteps() {
    PrepareSurface(true);
    if (delayRedraw_) return;
    BuildButtonRegion();
    LayoutButton(false);
    RedrawButton();
}

void ShapedButton::LayoutButton(bool prepare) {
    ShapedButton_Layout::Input in;
    in.SW = SW();
    in.SH = SH();
    in.shape = shape_;
    in.SlantInsetLeft = slantInsetLeft_;
    in.SlantRightStart = slantRightStart_;
    in.ImageSizePixels = imageSizePixels_;
    in.ButtonPictureWidth = picW_;
    in.ButtonPictureHeight = picH_;
    in.pictureAlign = picAlign_;
    in.captionAlign = capAlign_;
    in.captionStyle = capStyle_;
    in.caption = caption_;
    in.font = captionFont_;
    const auto r = ShapedButton_Layout::LayoutButton(in, measurer_ ? *measurer_ : ShapedButton_QtTextMeasurer::Instance(), prepare);
    captionRect_ = r.CaptionRect;
    pictureRect_ = r.PictureRect;
    if (r.prepare) PreparePicture(pictureRect_.width(), pictureRect_.height(), nullptr);
}

void ShapedButton::BuildButtonRegion() {
    slantInsetLeft_ = 0;
    slantRightStart_ = SW();
    mem_.clearClip();
    inset1_.reset();
    inset2_.reset();
    QRegion region;
    if (!isCustomShape()) {
        const bool slanted = shape_ >= ButtonShape::LeftSlant && shape_ <= ButtonShape::Parallelogram;
        if (slanted) {
            const int w = ShapedButton_Region::SlantWidth(SW(), SH());
            if (w != SW()) {
                DelayDrawing(true);
                resize(w, height());
                PrepareSurface(true);
                delayRedraw_ = false;
            }
        }
        const auto o = ShapedButton_Region::BuildOutline(shape_, style_, isEnabled(), SW(), SH());
        region = o.window;
        slantInsetLeft_ = o.SlantInsetLeft;
        slantRightStart_ = o.SlantRightStart;
        if (o.hasInsets) {
            inset1_ = o.inset1;
            inset2_ = o.inset2;
            if (style_ != ButtonStyle::FlatHover && !memory_.isNull()) {
                if (shape_ == ButtonShape::Oval3) {
                    mem_.frameRegion(region, ButtonFace::Black);
                } else {
                    const auto kept = gradMode_;
                    gradMode_ = ::GradientMode::TopToBottom;
                    FillGradient(ButtonFace::White, ButtonFace::Grey);
                    gradMode_ = kept;
                }
            }
        }
    } else {
        if (picW_ == 0 || picH_ == 0) return;  // the window keeps its region
        DelayDrawing(true);
        const QSize fit = ShapedButton_Layout::FitPictureSize(SW(), SH(), picW_, picH_);
        if (fit.isEmpty()) { delayRedraw_ = false; return; }
        resize(fit);
        PrepareSurface(true);
        slantRightStart_ = SW();
        delayRedraw_ = false;
        region = QRegion(0, 0, SW(), SH());
        PreparePicture(SW(), SH(), &region);
        if (inset1_ && inset2_) {
            const QRect b = region.boundingRect(), b1 = inset1_->boundingRect(), b2 = inset2_->boundingRect();
            inset1_->translate(b.left() - b1.left() + 1, b.top() - b1.top() + 1);
            inset2_->translate(b.left() - b2.left() + 2, b.top() - b2.top() + 2);
        }
        if (shape_ == ButtonShape::CustomGradient) {
            const auto kept = gradMode_;
            gradMode_ = ::GradientMode::TopToBottom;
            FillGradient(ButtonFace::White, ButtonFace::Grey);
            gradMode_ = kept;
        } else {
            mem_.frameRegion(region, Ole::ResolveColor(back_));
        }
    }
    window_ = region;
    pointerStillOver_ = false;
    setMask(region);
}

void ShapedButton::RebuildColorSet() {
    colours_ = ButtonFace::RebuildColorSet(style_, Ole::ResolveColor(back_), Ole::ResolveColor(hoverBack_));
}

void ShapedButton::RebuildCaptionFont() {
    // the character height in pixels of the point size
    QFont f = font();
    const double pt = f.pointSizeF() > 0 ? f.pointSizeF() : 9.0;
    f.setPixelSize(std::max(1, Units::WholePixels(Units::PointsToTwips(float(pt)))));
    captionFont_ = f;
}

void ShapedButton::ExaminePicture() {
    if (picture_.isNull()) {
        prepared_ = QImage();
        picW_ = picH_ = 0;
        return;
    }
    pictureIsIcon_ = picture_.isIcon ? 1 : 0;
    picW_ = picture_.image.width();
    picH_ = picture_.image.height();
    prepared_ = QImage();
}

// --- option groups ----------------------------------------------------------------------------

bool ShapedButton::RegisterOption(int16_t op, bool uncheckOthers) {
    QWidget* c = container_;
    if (!c) return false;
    const int n = c->property("zr_OptCount").toInt();
    auto member = [c](int i) { return qobject_cast<ShapedButton*>(c->property(QByteArray("zr_Obj") + QByteArray::number(i)).value<QObject*>()); };
    auto key = [](int i) { return QByteArray("zr_Obj") + QByteArray::number(i); };
    if (uncheckOthers && value_ && (op == 1 || n > 0)) {
        for (int i = 1; i <= n; ++i)
            if (ShapedButton* m = member(i); m && m != this) m->setValue(false);
    }
    switch (op) {
    case 1:
        c->setProperty("zr_OptCount", n + 1);
        c->setProperty(key(n + 1), QVariant::fromValue<QObject*>(this));
        break;
    case -1: {
        int at = 0;
        for (int i = 1; i <= n; ++i) {
            if (at == 0 && member(i) == this) { at = i; continue; }
            if (at != 0) c->setProperty(key(i - 1), c->property(key(i)));
        }
        if (at == 0) return false;  // not a member
        c->setProperty(key(n), QVariant());
        if (n == 1) c->setProperty("zr_OptCount", QVariant());
        else c->setProperty("zr_OptCount", n - 1);
        break;
    }
    case 2:
        for (int i = 1; i <= n; ++i)
            if (ShapedButton* m = member(i); m && m->Value()) return true;
        return false;
    default:
        break;
    }
    return true;
}

// --- input ------------------------------------------------------------------------------------

void ShapedButton::MousePress(int16_t Button, int16_t Shift, float X, float Y) {
    lastMouseButton_ = Button;
    if (Button == 1) {
        stateFlags_ |= StateFlags::MouseDown;
        heldDown_ = true;
        delayRedraw_ = false;
        RedrawButton();
    }
    emit MouseDown(index_, Button, Shift, X, Y);
}

void ShapedButton::MouseRelease(int16_t Button, int16_t Shift, float X, float Y) {
    heldDown_ = false;
    if (Button == 1) {
        stateFlags_ &= ~StateFlags::MouseDown;
        delayRedraw_ = false;
        if (mode_ == ButtonMode::Command) RedrawButton();
    }
    emit MouseUp(index_, Button, Shift, X, Y);
    lastMouseButton_ = Button;
}

void ShapedButton::ClickNotify() {
    if (lastMouseButton_ != 1) return;
    if (mode_ == ButtonMode::CheckBox) {
        setValue(!value_);
    } else if (mode_ == ButtonMode::OptionButton) {
        if (value_) return;
        setValue(true);
    }
    emit Click(index_);
}

void ShapedButton::DoubleClickNotify(float X, float Y) {
    emit DoubleClick(index_, lastMouseButton_);
    if (lastMouseButton_ == 1) {
        MousePress(1, 0, X, Y);
        lastMouseButton_ = -1;
    } else {
        emit MouseDown(index_, lastMouseButton_, 0, X, Y);
    }
}

bool ShapedButton::pointerOverWindow() const {
    if (PointerOverProbe) return pointerStillOver_ = PointerOverProbe();
    const QPoint global = QCursor::pos();
    return pointerStillOver_ = QApplication::widgetAt(global) == this && window_.contains(mapFromGlobal(global));
}

void ShapedButton::HoverStart(int16_t Button) {
    if (hoverTimerOn_ || !pointerOverWindow()) return;
    stateFlags_ |= StateFlags::PointerOver;
    emit MouseOnButton(index_, true);
    hoverTimer_.start();
    hoverTimerOn_ = true;
    delayRedraw_ = false;
    if (Button == 1) heldDown_ = true;
    RedrawButton();
}

void ShapedButton::MouseMoveOver(int16_t Button, int16_t Shift, float X, float Y) {
    HoverStart(Button);
    emit MouseMove(index_, Button, Shift, X, Y);
}

// The pointer cannot leave the button, nor the button move from under it, without an event of the
// button's; until one comes, a resting pointer's poll is not worth a round trip to the window system.
void ShapedButton::PollHoverLeave() {
    if (!pointerStillOver_) CheckHoverLeave();
}

void ShapedButton::CheckHoverLeave() {
    if (!hoverTimerOn_ || pointerOverWindow()) return;
    hoverTimer_.stop();
    stateFlags_ &= ~StateFlags::PointerOver;
    hoverTimerOn_ = false;
    delayRedraw_ = false;
    emit MouseOnButton(index_, false);
    heldDown_ = false;
    RedrawButton();
}

void ShapedButton::KeyDownNotify(int16_t KeyCode, int16_t Shift) {
    switch (KeyCode) {
    case 0x25: case 0x26: case 0x27: case 0x28:
        // arrows belong to the window, which moves the focus or the selection
        if (QWidget* c = container_)
            QCoreApplication::postEvent(c, new QKeyEvent(QEvent::KeyPress, QtArrow(KeyCode), Qt::NoModifier));
        KeyCode = 0;
        break;
    case 0x20:
        if (!(stateFlags_ & StateFlags::MouseDown)) {
            stateFlags_ |= StateFlags::PointerOver;
            heldDown_ = true;
            stateFlags_ |= StateFlags::MouseDown;
            RedrawButton();
            if (!hoverTimerOn_) stateFlags_ &= ~StateFlags::PointerOver;
        }
        break;
    default:
        break;
    }
    if (KeyCode != 0) emit KeyDown(index_, KeyCode, Shift);
}

void ShapedButton::KeyUpNotify(int16_t KeyCode, int16_t Shift) {
    heldDown_ = false;
    switch (KeyCode) {
    case 0x20:
        if (stateFlags_ & StateFlags::MouseDown) {
            lastMouseButton_ = 1;
            stateFlags_ &= ~StateFlags::MouseDown;
            if (mode_ == ButtonMode::Command) {
                RedrawButton();
            } else {
                emit KeyUp(index_, KeyCode, Shift);
                KeyCode = 0;
            }
            ClickNotify();
        }
        break;
    case 0x25: case 0x26: case 0x27: case 0x28:
        KeyCode = 0;
        if (mode_ == ButtonMode::OptionButton && !value_) {
            lastMouseButton_ = 1;
            ClickNotify();
        }
        break;
    case 0x10:
        KeyCode = 0;
        break;
    default:
        break;
    }
    if (KeyCode != 0) emit KeyUp(index_, KeyCode, Shift);
}

void ShapedButton::AccessKeyNotify(int16_t KeyAscii) {
    const bool enterOrEscape = KeyAscii == 13 || KeyAscii == 27;
    if (enterOrEscape && mode_ != ButtonMode::Command) return;
    if (!enterOrEscape && !(stateFlags_ & StateFlags::ShowsDefault)) RedrawButton();
    lastMouseButton_ = 1;
    ClickNotify();
}

void ShapedButton::FocusReceived() {
    if (mode_ == ButtonMode::OptionButton && !value_ && !RegisterOption(2)) {
        lastMouseButton_ = 1;
        ClickNotify();
    }
}

void ShapedButton::AmbientDisplayAsDefault(bool isDefault) {
    if (isDefault && showFocusRect_) stateFlags_ |= StateFlags::ShowsDefault;
    else stateFlags_ &= ~StateFlags::ShowsDefault;
    RedrawButton();
}

void ShapedButton::AmbientBackColor() {
    containerColor_ = parentBackColor();
    if (int(shape_) > 3 || style_ == ButtonStyle::FlatHover) RedrawButton();
}

// --- Qt events --------------------------------------------------------------------------------

void ShapedButton::paintEvent(QPaintEvent*) {
    if (delayRedraw_) {
        delayRedraw_ = false;
        RedrawButton(false);
    }
    QPainter p(this);
    if (!screen_.isNull()) p.drawImage(0, 0, screen_);
}

void ShapedButton::resizeEvent(QResizeEvent*) { ResizeSteps(); }

void ShapedButton::mousePressEvent(QMouseEvent* e) {
    // outside the shape the press belongs to what lies under it
    if (!window_.contains(e->position().toPoint())) { e->ignore(); return; }
    pressedHere_ = true;
    MousePress(ButtonCode(e->button()), ShiftMask(e->modifiers()), float(e->position().x()), float(e->position().y()));
}

void ShapedButton::mouseReleaseEvent(QMouseEvent* e) {
    // without a press of its own (the capture) a release outside the shape is not the button's
    if (!pressedHere_ && !window_.contains(e->position().toPoint())) { e->ignore(); return; }
    const bool clickOver = pressedHere_ && window_.contains(e->position().toPoint()) && !suppressClick_;
    if (!(e->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))) pressedHere_ = false;
    suppressClick_ = false;
    MouseRelease(ButtonCode(e->button()), ShiftMask(e->modifiers()), float(e->position().x()), float(e->position().y()));
    if (clickOver) ClickNotify();
}

void ShapedButton::mouseMoveEvent(QMouseEvent* e) {
    if (!pressedHere_ && !window_.contains(e->position().toPoint())) { e->ignore(); return; }
    MouseMoveOver(ButtonCode(e->buttons()), ShiftMask(e->modifiers()), float(e->position().x()), float(e->position().y()));
}

void ShapedButton::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!window_.contains(e->position().toPoint())) { e->ignore(); return; }
    // Qt has already delivered this click's press, so the second press is not run again
    emit DoubleClick(index_, lastMouseButton_);
    if (lastMouseButton_ == 1) lastMouseButton_ = -1;
    suppressClick_ = true;
}

void ShapedButton::keyPressEvent(QKeyEvent* e) {
    const int16_t vk = VirtualKey(e->key());
    if (!(e->isAutoRepeat() && vk == 0x20)) KeyDownNotify(vk, ShiftMask(e->modifiers()));
    const QString text = e->text();
    if (!text.isEmpty() && text.at(0).unicode() >= 8) emit KeyPress(index_, int(text.at(0).unicode()));
}

void ShapedButton::keyReleaseEvent(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;
    KeyUpNotify(VirtualKey(e->key()), ShiftMask(e->modifiers()));
}

void ShapedButton::focusInEvent(QFocusEvent* e) {
    QAbstractButton::focusInEvent(e);
    FocusReceived();
}

void ShapedButton::leaveEvent(QEvent* e) {
    QAbstractButton::leaveEvent(e);
    CheckHoverLeave();
}

void ShapedButton::changeEvent(QEvent* e) {
    QAbstractButton::changeEvent(e);
    switch (e->type()) {
    case QEvent::EnabledChange:
        if (style_ == ButtonStyle::DarkOutline && mode_ == ButtonMode::Command && int(shape_) <= 3) {
            DelayDrawing(true);
            BuildButtonRegion();
            LayoutButton(false);
            DelayDrawing(false);
        } else {
            RedrawButton();
        }
        changed("Enabled");
        break;
    case QEvent::FontChange:
        RebuildCaptionFont();
        LayoutButton(false);
        RedrawButton();
        changed("Font");
        break;
    case QEvent::PaletteChange:
        break;
    case QEvent::ParentChange: {
        QWidget* now = parentWidget();
        if (now == container_) break;
        const bool option = mode_ == ButtonMode::OptionButton;
        if (option) RegisterOption(-1, false);
        container_ = now;
        containerColor_ = parentBackColor();
        if (option) RegisterOption(1);
        RedrawButton();
        break;
    }
    default:
        break;
    }
}

bool ShapedButton::event(QEvent* e) {
    pointerStillOver_ = false;
    if (e->type() == QEvent::ToolTipChange) syncAccessibleState();  // the name of a button without a caption
    if (e->type() == QEvent::Shortcut) {
        AccessKeyNotify(int16_t(accessKey_.unicode()));
        return true;
    }
    return QAbstractButton::event(e);
}

bool ShapedButton::hitButton(const QPoint& pos) const { return window_.contains(pos); }

void ShapedButton::nextCheckState() {
    // the button keeps its own Value; a press from the accessibility layer runs Click instead
}

void ShapedButton::syncAccessibleState() {
    QString shown = ShapedButton_Layout::CaptionDrawText(caption_);
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    shown = shown.trimmed();
    setText(shown);  // also what the accessibility layer reads as the name
    // A picture or a sign ("+", "-") says nothing to a screen reader: its hover text says what it does.
    const bool saysWhat = std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); });
    QString name = saysWhat || toolTip().isEmpty() ? shown : toolTip();
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    setAccessibleName(name);
    setShortcut(accessKey_.isNull() ? QKeySequence() : QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(accessKey_.unicode()))));
    setCheckable(mode_ != ButtonMode::Command);
    if (isCheckable() && isChecked() != value_) {
        const QSignalBlocker block(this);
        setChecked(value_);
    }
}
