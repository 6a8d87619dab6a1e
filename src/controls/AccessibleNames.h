#pragma once

class QWidget;

// Screen readers on this desktop read a combo box's current entry as its name ("9", "A4"), whatever
// name the program gives it. Once installed, a combo box is announced by its own name (its
// accessible name, else the label that is its buddy, else its hover text) and its entry is its
// value. Idempotent; to be called before the first combo box is made, as Qt makes a widget's
// accessible interface with the widget.
void InstallAccessibleComboNames();

