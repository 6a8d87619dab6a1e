#pragma once
#include "shell/DesignCommand.h"

class QWidget;
class ShapedButton;

// Makes one button of cool from its row of the command table: name, place, size, caption,
// tooltip, picture and starting state, with the program's common button look. The caller
// connects its Click.
ShapedButton* MakeCommandButton(const CommandRow& row, QWidget* parent);
