#pragma once
#include <QString>

class QLabel;
class QWidget;

// A length of a panel's layout, in twips, as whole pixels.
int PanelPx(float twips);

// A group caption of a property panel, one of the control array Label1, at a top in twips.
QLabel* MakePanelCaption(QWidget* panel, int index, const QString& text, float top);

// Places a control of a panel at a position, and optionally a size, in twips.
void PlacePanel(QWidget* w, float left, float top);
void PlacePanel(QWidget* w, float left, float top, float width, float height);

// Chains the controls of `panel` that Tab stops at in reading order: row by row from the top,
// left to right within a row, after `after` when one is given. Controls hidden for now take
// their place too, so one that shows later is reached where it lies. Returns the last control
// chained, or `after` when the panel has none.
QWidget* ChainTabsByReading(QWidget* panel, QWidget* after = nullptr);
