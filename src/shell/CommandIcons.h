#pragma once
#include <QIcon>

#include "shell/DesignCommand.h"

// The small pictures of the command buttons, drawn in code so they stay sharp and ours.
// A command without a picture gets a null icon.
QIcon CommandIcon(DesignCommand command);
inline constexpr int CommandIconSize = 16;  // pixels, width and height: the buttons' picture size
