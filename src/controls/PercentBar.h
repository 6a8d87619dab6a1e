#pragma once
#include <QFont>
#include <QImage>
#include <QString>

#include "platform/OleColor.h"

class QLabel;

// The text progress bar of long jobs.
namespace PercentBar {

// The percentage centred on the box's back colour and a bar of Percent hundredths of its width
// painted in not-xor of the fore colour: on white, a fore-coloured bar with the text white over it.
void DrawPercentBar(QImage& Box, OleColor BackColor, OleColor ForeColor, double Percent, const QFont& font = QFont());
// The same into a label's pixmap, with the label's Window and WindowText colours.
void DrawPercentBar(QLabel* Box, double Percent);
// The text the bar shows: "50%", and "%" alone for 0.
QString PercentText(double Percent);

}  // namespace PercentBar
