#pragma once
#include <QRect>
#include <QString>

class QWidget;
class ShapedButton;

// When a new button's face is first drawn: once its settings are made, or by a caller that sets
// up more and then ends the hold with DelayDrawing(false), so the face is drawn once.
enum class FirstDraw { Now, ByCaller };

// A command button of the program's windows: the shaped button with the common settings.
// Its Click(Index) signal carries `index`; the object name is "cool(index)".
ShapedButton* MakeProgramButton(QWidget* parent, int index, const QString& caption, const QString& toolTip,
                               const QRect& twips, FirstDraw draw = FirstDraw::Now);
// The same placed in pixels.
ShapedButton* MakeProgramButtonPx(QWidget* parent, int index, const QString& caption, const QString& toolTip,
                                 const QRect& pixels, FirstDraw draw = FirstDraw::Now);

// A caption of our own made fit for the button's byte-count measuring: one trailing blank
// for each double-byte character.
QString PaddedCaption(const QString& caption);
