#pragma once
#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <functional>
#include <optional>

#include "controls/ButtonFace.h"
#include "controls/ShapedButton_Canvas.h"
#include "controls/ShapedButton_Layout.h"
#include "controls/ShapedButton_PropertyBag.h"
#include "controls/ShapedButton_Types.h"

// The shaped push button of every window: it draws its own face (eight styles, gradients,
// hover colours, a picture and a caption with access key), takes a rectangular, slanted, oval
// or picture-cut window shape, and works as a command button, check box or option button.
//
// Windows create it in code, set objectName and Index, call ApplyProgramButtonStyle and then
// Caption and Picture, and connect Click. Coordinates are pixels; colours are OLE colours.
class ShapedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ShapedButton(QWidget* parent = nullptr, int16_t index = 0);
    // A button whose caller sets everything first and then calls DelayDrawing(false): its face
    // is drawn then, not also once at the default size.
    struct DrawnByCaller {};
    ShapedButton(QWidget* parent, int16_t index, DrawnByCaller);
    ~ShapedButton() override;

    // --- properties (a setter that rejects a value leaves everything unchanged) ---
    ::ButtonStyle ButtonStyle() const { return style_; }
    void setButtonStyle(int32_t v);
    void setButtonStyle(::ButtonStyle v) { setButtonStyle(int32_t(v)); }
    ::ButtonMode Mode() const { return mode_; }
    void setMode(int32_t v);
    void setMode(::ButtonMode v) { setMode(int32_t(v)); }
    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    ::CaptionAlign CaptionAlign() const { return capAlign_; }
    void setCaptionAlign(int32_t v);
    void setCaptionAlign(::CaptionAlign v) { setCaptionAlign(int32_t(v)); }
    ::CaptionStyle CaptionStyle() const { return capStyle_; }
    void setCaptionStyle(int32_t v);
    void setCaptionStyle(::CaptionStyle v) { setCaptionStyle(int32_t(v)); }
    int32_t CustomClick() const { return customClick_; }
    void setCustomClick(int32_t v);
    ::ButtonShape ButtonShape() const { return shape_; }
    void setButtonShape(int32_t v);
    void setButtonShape(::ButtonShape v) { setButtonShape(int32_t(v)); }
    const ButtonPicture& Picture() const { return picture_; }
    void setPicture(const ButtonPicture& picture);
    ::PictureAlign PictureAlign() const { return picAlign_; }
    void setPictureAlign(int32_t v);
    void setPictureAlign(::PictureAlign v) { setPictureAlign(int32_t(v)); }
    bool ShowFocusRect() const { return showFocusRect_; }
    void setShowFocusRect(bool v);
    bool Value() const { return value_; }
    void setValue(bool v);
    // 0..4 for 16, 24, 32, 40, 48 pixels
    int32_t PictureSize() const { return (imageSizePixels_ - 16) / 8; }
    void setPictureSize(int32_t v);
    int16_t ImageSizePixels() const { return imageSizePixels_; }
    // 0 default, 1 arrow, 2 cross, 3 I-beam, 5 size all, 6-9 sizes, 11 wait, 12 no drop, 99 MouseIcon
    int16_t MousePointer() const { return mousePointer_; }
    void setMousePointer(int16_t v);
    const ButtonPicture& MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const ButtonPicture& icon);
    // bit 2 bold, 4 italic, 8 underline; the font itself is QWidget::setFont
    int32_t FontStyle() const;
    void setFontStyle(int32_t bits);
    OleColor ForeColor() const { return fore_; }
    void setForeColor(OleColor c);
    OleColor BackColor() const { return back_; }
    void setBackColor(OleColor c);
    OleColor GradientColor() const { return gradColor_; }
    void setGradientColor(OleColor c);
    ::GradientMode GradientMode() const { return gradMode_; }
    void setGradientMode(int32_t v);
    void setGradientMode(::GradientMode v) { setGradientMode(int32_t(v)); }
    ::HoverColorLocks HoverColorLocks() const { return locks_; }
    void setHoverColorLocks(int32_t v);
    void setHoverColorLocks(::HoverColorLocks v) { setHoverColorLocks(int32_t(v)); }
    OleColor HoverForeColor() const { return hoverFore_; }
    void setHoverForeColor(OleColor c);
    OleColor HoverBackColor() const { return hoverBack_; }
    void setHoverBackColor(OleColor c);
    // the position in its window's control array, passed with every event
    int16_t Index() const { return index_; }
    void setIndex(int16_t i) { index_ = i; }
    // Enabled, Visible, ToolTipText and Font are the widget's own (setEnabled, setToolTip, setFont).

    void Refresh();
    // While True no redraw happens, so several changes can be drawn once.
    void DelayDrawing(bool delay);
    bool DrawingDelayed() const { return delayRedraw_; }

    // --- stored settings ---
    void WriteProperties(ShapedButton_PropertyBag& bag) const;
    void ReadProperties(const ShapedButton_PropertyBag& bag);

    // --- notifications, as the window system would deliver them (Button 1 left, 2 right, 4 middle;
    // Shift 1 shift, 2 ctrl, 4 alt; key codes are the classic virtual-key codes) ---
    void MousePress(int16_t Button, int16_t Shift, float X, float Y);
    void MouseRelease(int16_t Button, int16_t Shift, float X, float Y);
    void MouseMoveOver(int16_t Button, int16_t Shift, float X, float Y);
    void ClickNotify();
    void DoubleClickNotify(float X, float Y);
    void KeyDownNotify(int16_t KeyCode, int16_t Shift);
    void KeyUpNotify(int16_t KeyCode, int16_t Shift);
    void AccessKeyNotify(int16_t KeyAscii);
    void FocusReceived();
    // the container shows this button as its default button
    void AmbientDisplayAsDefault(bool isDefault);
    // the container's back colour changed
    void AmbientBackColor();
    // run on a leave, and by the hover timer every 50 ms while the pointer is inside
    void CheckHoverLeave();

    // --- seams ---
    void setTextMeasurer(const ShapedButton_TextMeasurer* m);
    // replaces "the window under the pointer is this button" (tests)
    std::function<bool()> PointerOverProbe;

    // --- state, for windows, tests and the gallery ---
    int16_t StateFlagsValue() const { return stateFlags_; }
    bool HoverTimerOn() const { return hoverTimerOn_; }
    bool HeldDown() const { return heldDown_; }
    int16_t LastMouseButton() const { return lastMouseButton_; }
    QChar AccessKey() const { return accessKey_; }
    ButtonRect CaptionRect() const { return captionRect_; }
    ButtonRect PictureRect() const { return pictureRect_; }
    const QImage& PreparedPicture() const { return prepared_; }
    const ButtonFace::ColorSet& Colors() const { return colours_; }
    int SlantInsetLeft() const { return slantInsetLeft_; }
    int SlantRightStart() const { return slantRightStart_; }
    const QRegion& WindowRegion() const { return window_; }
    const std::optional<QRegion>& InsetRegion1() const { return inset1_; }
    const std::optional<QRegion>& InsetRegion2() const { return inset2_; }
    QWidget* ContainerWindow() const { return container_; }
    OleColor ContainerColor() const { return containerColor_; }
    // the composed face, and what the window shows (the face with its region frame)
    const QImage& MemoryImage() const { return memory_; }
    const QImage& ScreenImage() const { return screen_; }
    // faces copied to the window since the button was made
    int RedrawCount() const { return redrawCount_; }

signals:
    void MouseDown(int Index, int Button, int Shift, float X, float Y);
    void MouseUp(int Index, int Button, int Shift, float X, float Y);
    void MouseMove(int Index, int Button, int Shift, float X, float Y);
    void KeyDown(int Index, int KeyCode, int Shift);
    void KeyPress(int Index, int KeyAscii);
    void KeyUp(int Index, int KeyCode, int Shift);
    void MouseOnButton(int Index, bool OnButton);
    void Click(int Index);
    void DoubleClick(int Index, int Button);
    // a stored setting changed (its key), so the host may store the settings again
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;

private:
    friend class ShapedButton_Painter;

    bool pressed() const { return (stateFlags_ & 6) == 6; }
    bool checkedLook() const { return value_ || (heldDown_ && mode_ != ::ButtonMode::Command); }
    bool isCustomShape() const { return shape_ == ::ButtonShape::Custom || shape_ == ::ButtonShape::CustomGradient; }
    int SW() const { return width(); }
    int SH() const { return height(); }
    // a hover colour set on its own stops following the normal colours
    void addLock(::HoverColorLocks which);
    void changed(const char* key) { emit PropertyChanged(QString::fromLatin1(key)); }

    // redraw, layout and picture
    void RedrawButton(bool refresh = true);
    void PrepareSurface(bool create);
    void LayoutButton(bool prepare);
    void ResizeSteps();
    void BuildButtonRegion();
    void PreparePicture(int width, int height, QRegion* region);
    void DrawButtonPicture(ButtonRect r);
    void ExaminePicture();
    void RebuildColorSet();
    void RebuildCaptionFont();
    bool CustomClickShift();
    void FillGradient(OleColor start, OleColor end);
    void DrawBox(int left, int top, int right, int bottom, OleColor fill);
    void selectPen(OleColor colour, bool dotted = false);
    void polyline(std::initializer_list<QPoint> points);

    // option groups: 1 register, -1 unregister, 0 uncheck the others, 2 is any member checked
    bool RegisterOption(int16_t op, bool uncheckOthers = true);
    void HoverStart(int16_t Button);
    bool pointerOverWindow() const;
    void PollHoverLeave();
    void syncAccessibleState();
    void applyCursor();
    OleColor parentBackColor() const;

    ::ButtonStyle style_ = ::ButtonStyle::Standard3D;
    ::ButtonMode mode_ = ::ButtonMode::Command;
    QString caption_;
    ::CaptionAlign capAlign_ = ::CaptionAlign::Center;
    ::CaptionStyle capStyle_ = ::CaptionStyle::Flat;
    int32_t customClick_ = 0;
    ::ButtonShape shape_ = ::ButtonShape::Rectangle;
    ButtonPicture picture_;
    ::PictureAlign picAlign_ = ::PictureAlign::LeftEdge;
    int16_t imageSizePixels_ = 16;
    bool showFocusRect_ = true;
    bool value_ = false;
    int16_t mousePointer_ = 0;
    ButtonPicture mouseIcon_;
    OleColor fore_ = 0x80000012, back_ = 0x8000000F, gradColor_ = 0;
    OleColor hoverFore_ = 0x80000012, hoverBack_ = 0x8000000F;
    ::GradientMode gradMode_ = ::GradientMode::None;
    ::HoverColorLocks locks_ = ::HoverColorLocks::None;
    int16_t index_ = 0;

    QPointer<QWidget> container_;
    OleColor containerColor_ = 0;
    int16_t stateFlags_ = 0;
    bool hoverTimerOn_ = false;
    bool heldDown_ = false;
    int16_t lastMouseButton_ = 0;
    bool delayRedraw_ = false;
    bool suppressClick_ = false;
    bool pressedHere_ = false;
    // the pointer was found over the button and the button has had no event since
    mutable bool pointerStillOver_ = false;
    bool syncingSize_ = false;
    QChar accessKey_;
    ButtonFace::ColorSet colours_;
    int pictureIsIcon_ = 0, picW_ = 0, picH_ = 0;

    QImage memory_;
    ShapedButton_Canvas mem_{memory_};
    QImage screen_;
    QFont captionFont_;
    ButtonRect captionRect_, pictureRect_;
    QImage prepared_;
    int slantInsetLeft_ = 0, slantRightStart_ = 0;
    QRegion window_;
    std::optional<QRegion> inset1_, inset2_;
    OleColor penColour_ = 0;
    bool penDotted_ = false;
    QTimer hoverTimer_;
    int redrawCount_ = 0;
    const ShapedButton_TextMeasurer* measurer_ = nullptr;
};
