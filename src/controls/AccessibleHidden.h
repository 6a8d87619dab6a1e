#pragma once

class QWidget;

// Leaves a purely decorative widget (a toolbar row's backdrop) out of the accessibility tree:
// its plain container lists every other child, so a screen reader never meets a nameless
// button that does nothing. The widget itself keeps working as before.
void HideFromAccessibility(QWidget* decoration);
