#pragma once
#include "platform/OleColor.h"

class QLabel;
class QString;
class QWidget;

// The light blue of the program's dialogs, frames and strips.
inline constexpr OleColor DialogBackColor = 0x00FBDBC4;

// Fills a widget's background with a colour, drawn by the widget itself behind its children.
void FillBackground(QWidget* w, OleColor colour);

// A caption named "Label1(index)" with its top left corner at a point in twips, sized to its text.
QLabel* MakeProgramLabel(QWidget* parent, int index, const QString& text, int leftTwips, int topTwips);
