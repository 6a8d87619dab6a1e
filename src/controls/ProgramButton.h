#pragma once
#include <QRect>
#include <QString>

class QWidget;
class ShapedButton;

// A command button of the program's windows: the shaped button with the common settings.
// Its Click(Index) signal carries `index`; the object name is "cool(index)".
ShapedButton* MakeProgramButton(QWidget* parent, int index, const QString& caption, const QString& toolTip,
                               const QRect& twips);
// The same placed in pixels.
ShapedButton* MakeProgramButtonPx(QWidget* parent, int index, const QString& caption, const QString& toolTip,
                                 const QRect& pixels);

// A caption of our own made fit for the button's byte-count measuring: one trailing blank
// for each double-byte character.
QString PaddedCaption(const QString& caption);
