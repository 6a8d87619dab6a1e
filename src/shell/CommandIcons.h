#pragma once
#include <QIcon>
#include <QImage>

#include "shell/DesignCommand.h"

// The small pictures of the command buttons, drawn in code so they stay sharp and ours.
// A command without a picture gets a null icon.
QIcon CommandIcon(DesignCommand command);
// The same picture, as the buttons take it.
QImage CommandPicture(DesignCommand command);
// Draws every command's picture on a worker thread, once, while start-up shows the splash;
// CommandPicture then waits for it rather than drawing again.
void StartDrawingCommandPictures();
inline constexpr int CommandIconSize = 16;  // pixels, width and height: the buttons' picture size
