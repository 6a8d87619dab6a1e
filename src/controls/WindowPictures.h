#pragma once
#include <QImage>
#include <cstdint>

class QWidget;

// Pictures of windows and of the screen.
namespace WindowPictures {

// The rectangle (left, top, width, height in pixels) of the widget as a picture, rendered from
// the widget itself, never read from the screen: covered or off-screen parts come out right.
// Qt draws no frame of its own, so Client makes no difference. Null widget or empty size: a
// null image.
QImage CopyWindowToPicture(QWidget* hWnd, bool Client, int32_t Left, int32_t Top, int32_t Width, int32_t Height);

// Reads the screen: only for a user's own command (a screen colour picker, "copy screen"),
// never to move the program's pictures about.
QImage GrabScreenRect(int X1, int Y1, int X2, int Y2);
void CopyScreenRectToClipboard(int X1, int Y1, int X2, int Y2);

}  // namespace WindowPictures
