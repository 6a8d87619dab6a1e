#pragma once
#include "shell/DesignCommand.h"

class QAbstractButton;
class QWidget;

// Makes one button of cool from its row of the command table: name, place, size, caption,
// tooltip, picture and starting state. The caller connects its click.
QAbstractButton* MakeCommandButton(const CommandRow& row, QWidget* parent);
