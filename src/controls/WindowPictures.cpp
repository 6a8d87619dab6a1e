#include "controls/WindowPictures.h"

#include <QWidget>

#include "platform/Desktop.h"

namespace WindowPictures {

QImage CopyWindowToPicture(QWidget* hWnd, bool /*Client*/, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    if (!hWnd || Width <= 0 || Height <= 0) return {};
    QImage picture(Width, Height, QImage::Format_RGB32);
    if (picture.isNull()) return {};
    picture.fill(Qt::black);
    hWnd->render(&picture, QPoint(0, 0), QRegion(Left, Top, Width, Height));
    return picture;
}

QImage GrabScreenRect(int X1, int Y1, int X2, int Y2) {
    const int w = int16_t(X2 - X1), h = int16_t(Y2 - Y1);
    if (w <= 0 || h <= 0) return {};
    return Desktop::Current().GrabScreen(QRect(X1, Y1, w, h));
}

void CopyScreenRectToClipboard(int X1, int Y1, int X2, int Y2) {
    const QImage picture = GrabScreenRect(X1, Y1, X2, Y2);
    if (!picture.isNull()) Desktop::Current().SetClipboardImage(picture);
}

}  // namespace WindowPictures
