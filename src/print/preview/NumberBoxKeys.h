#pragma once
class QKeyEvent;

// The number boxes of the preview and its dialog take digits and Backspace; true for any other
// character key, which the box then drops. Keys without a character (arrows, Delete) pass.
bool DropsNonDigitKey(const QKeyEvent& e);
