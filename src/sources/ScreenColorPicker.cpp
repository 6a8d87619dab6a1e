#include "sources/ScreenColorPicker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "platform/Desktop.h"
#include "platform/InputCodes.h"
#include "platform/MessageBox.h"
#include "platform/OleColor.h"
#include "sources/PauseSeconds.h"
#include "styling/ColorControls.h"
#include "styling/ColorPanels.h"

namespace {

// Events that are already waiting run (repaints, the window manager's answers); the user's
// input waits, so no command can start in the middle of the eyedropper's steps.
void LetWindowsCatchUp() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// ScreenShot: the photograph, stretched over the box; any button pressed reports the pixel.
class ScreenPicture : public QWidget {
public:
    ScreenPicture(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
        setObjectName(QStringLiteral("Picture1"));
    }
    std::function<void(int16_t, int16_t, int, int)> pressed;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(rect(), picture_);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (!pressed || picture_.isNull() || width() <= 0 || height() <= 0) return;
        // the photograph may hold more pixels than the box has points (a scaled screen)
        const int x = int(e->position().x() * picture_.width() / width());
        const int y = int(e->position().y() * picture_.height() / height());
        // a button without a code of its own picks as the left one does
        const int16_t button = std::max<int16_t>(InputCodes::ButtonCode(e->button()), 1);
        pressed(button, InputCodes::ShiftMask(e->modifiers()), x, y);
    }

private:
    const QImage& picture_;
};

}  // namespace

ScreenColorPicker::ScreenColorPicker(ColorPanels& colors, QWidget* designer)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint),
      colors_(colors), designer_(designer) {
    setObjectName(QStringLiteral("frmScreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* picture = new ScreenPicture(picture_, this);
    picture->pressed = [this](int16_t b, int16_t s, int x, int y) { screenShot_MouseDown(b, s, x, y); };
    screenShot_ = picture;
    setFocusPolicy(Qt::StrongFocus);
}

void ScreenColorPicker::SetPicture(const QImage& picture) {
    picture_ = picture;
    screenShot_->update();
}

void ScreenColorPicker::RestoreDesigner() {
    if (designer_) designer_->showMaximized();
    LetWindowsCatchUp();
}

void ScreenColorPicker::screenShot_MouseDown(int16_t, int16_t, int X, int Y) {
    if (!picture_.valid(X, Y)) return;
    const OleColor c = Ole::FromQColor(picture_.pixelColor(X, Y));
    RestoreDesigner();
    hide();
    colors_.ApplyPickedColor(c);
    close();
}

void ScreenColorPicker::Form_KeyDown(int16_t KeyCode, int16_t) {
    if (KeyCode != 27) return;
    RestoreDesigner();
    close();
}

void ScreenColorPicker::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) Form_KeyDown(27, 0);
    else QWidget::keyPressEvent(e);
}

namespace Eyedropper {

QString ScreenUnreadableMessage() { return QStringLiteral("无法读取屏幕图像,屏幕取色器在此桌面上不可用."); }

QImage CaptureScreen() {
    const QSize size = Desktop::Current().ScreenSize();
    if (size.isEmpty()) return {};
    return Desktop::Current().GrabScreen(QRect(QPoint(0, 0), size));
}

ScreenColorPicker* OpenPicker(ColorPanels& colors, QWidget* designer, PaletteSlot slot) {
    colors.TakeEyedropperTarget(slot);
    if (designer) designer->showMinimized();
    LetWindowsCatchUp();
    return StartEyedropper(colors, designer);
}

ScreenColorPicker* StartEyedropper(ColorPanels& colors, QWidget* designer) {
    auto* screen = new ScreenColorPicker(colors, designer);
    screen->setGeometry(QRect(QPoint(0, 0), Desktop::Current().ScreenSize()));
    screen->ScreenShot()->setGeometry(screen->rect());
    screen->setCursor(EyedropperCursor());
    // the minimised designer has to be gone from the screen before it is photographed
    PauseSeconds(0.2);
    const QImage shot = CaptureScreen();
    if (shot.isNull()) {
        delete screen;
        if (designer) designer->showMaximized();
        MessageBox(ScreenUnreadableMessage(), MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("提示"));
        return nullptr;
    }
    screen->SetPicture(shot);
    screen->show();
    screen->activateWindow();
    screen->setFocus();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    return screen;
}

}  // namespace Eyedropper
