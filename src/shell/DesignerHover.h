#pragma once
#include <QList>

class DesignerWindow;
class HoverHelp;
class QWidget;

// Attaches the designer's hover help to every control of its table that the window has,
// found by object name, and marks the backgrounds that re-arm the balloon.
HoverHelp* AttachDesignerHover(DesignerWindow& w);
// Gives the named controls among `controls` their status and balloon texts.
void AttachDesignerHoverTo(HoverHelp& help, const QList<QWidget*>& controls);
