#pragma once

class DesignerWindow;
class HoverHelp;

// Attaches the designer's hover help to every control of its table that the window has,
// found by object name, and marks the backgrounds that re-arm the balloon.
HoverHelp* AttachDesignerHover(DesignerWindow& w);
