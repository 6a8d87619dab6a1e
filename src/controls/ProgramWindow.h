#pragma once
#include "platform/OleColor.h"

class QWidget;

// The light blue of the program's dialogs, frames and strips.
inline constexpr OleColor DialogBackColor = 0x00FBDBC4;

// Fills a widget's background with a colour, drawn by the widget itself behind its children.
void FillBackground(QWidget* w, OleColor colour);
