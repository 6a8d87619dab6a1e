#pragma once
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <span>

#include "platform/OleColor.h"

class QLabel;
class QLineEdit;
class QWidget;

// Free routines shared by several windows: pictures of windows, number boxes, the text
// progress bar and the angle arrow.
namespace SharedRoutines {

// The rectangle (left, top, width, height in pixels) of the widget as a picture, rendered from
// the widget itself, never read from the screen: covered or off-screen parts come out right.
// Qt draws no frame of its own, so Client makes no difference. Null widget or empty size: a
// null image.
QImage CopyWindowToPicture(QWidget* hWnd, bool Client, int32_t Left, int32_t Top, int32_t Width, int32_t Height);

// Reads the screen: only for a user's own command (a screen colour picker, "copy screen"),
// never to move the program's pictures about.
QImage GrabScreenRect(int X1, int Y1, int X2, int Y2);
void CopyScreenRectToClipboard(int X1, int Y1, int X2, int Y2);

// KeyAscii when its character (either case) is in Allowed, or is backspace and AllowBackspace; else 0.
int16_t FilterKeyAscii(int16_t KeyAscii, const QString& Allowed, bool AllowBackspace);
// Up (38) adds 1 below Max, Down (40) takes 1 above Min; other keys do nothing.
void StepNumberBox(int16_t KeyCode, QLineEdit* Box, float Max, float Min);
// Pale orange while the pointer is over a number box; Color receives it.
void MarkBoxFocused(QLineEdit* Box, OleColor& Color);
// White again (nothing when First > Last).
void MarkBoxUnfocused(QLineEdit* Box, int16_t First, int16_t Last);
inline constexpr OleColor FocusedBoxColor = 0xC0E0FF;

// The percentage centred on the box's back colour and a bar of Percent hundredths of its width
// painted in not-xor of the fore colour: on white, a fore-coloured bar with the text white over it.
void DrawPercentBar(QImage& Box, OleColor BackColor, OleColor ForeColor, double Percent, const QFont& font = QFont());
// The same into a label's pixmap, with the label's Window and WindowText colours.
void DrawPercentBar(QLabel* Box, double Percent);
// The text the bar shows: "50%", and "%" alone for 0.
QString PercentText(double Percent);

// A white arrow head with a black outline at the centre of the picture, turned by Angle degrees.
void DrawAngleArrow(QImage& Box, float Angle);
// Turns the points about Centre in place; a positive angle turns counter-clockwise on the screen.
void RotatePoints(QPoint Centre, std::span<QPoint> Points, float Angle);

}  // namespace SharedRoutines
