#pragma once
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "styling/ColorTypes.h"

class ColorPanels;

// The full-screen colour picker: a borderless window over the whole screen showing a
// photograph of the screen taken at the eyedropper's click. A press takes the colour of the
// pixel under the pointer for the eyedropper's target and brings the designer back; Esc
// brings it back with nothing taken.
class ScreenColorPicker : public QWidget {
    Q_OBJECT
public:
    // colors: where the colour goes; designer: the window brought back, maximised.
    ScreenColorPicker(ColorPanels& colors, QWidget* designer);

    QWidget* ScreenShot() const { return screenShot_; }
    // The screen's photograph ScreenShot shows, at its own pixel size.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    // Handlers; X and Y are pixels of the photograph.
    void screenShot_MouseDown(int16_t Button, int16_t Shift, int X, int Y);
    void Form_KeyDown(int16_t KeyCode, int16_t Shift);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void RestoreDesigner();

    ColorPanels& colors_;
    QPointer<QWidget> designer_;
    QWidget* screenShot_ = nullptr;
    QImage picture_;
};

// The eyedropper's road from the icon's click to the picker window.
namespace Eyedropper {

// The click on a panel's eyedropper icon Image2: records the target, minimises the designer,
// lets the screen catch up and opens the picker (null: see StartEyedropper).
ScreenColorPicker* OpenPicker(ColorPanels& colors, QWidget* designer, PaletteSlot slot);
// Places, photographs and shows the picker; null when the screen cannot be read, after the
// designer has been brought back and the user told why.
ScreenColorPicker* StartEyedropper(ColorPanels& colors, QWidget* designer);
// The whole screen at its pixel size; null where the desktop does not let it be read.
QImage CaptureScreen();
QString ScreenUnreadableMessage();

}  // namespace Eyedropper
