#pragma once
#include <cstdint>
#include <span>

#include "card/CardTypes.h"

// What a key on the card surface does. The card's key handler and the help's key list both walk
// this one table, so the list a user reads is the behaviour the card has.
enum class CardKeyAction : uint8_t {
    RunCommand,    // hands Command to the designer's dispatcher
    PastePicture,  // the clipboard's picture into the selected pictures, or as the background
    DeleteOnly,    // deletes the selection; clipboard and command states stay as they are
};

struct CardKeyRow {
    int16_t VirtualKey;  // the key code the handler receives
    int16_t Shift;       // modifier mask (1 Shift, 2 Ctrl, 4 Alt); -1 for every mask no other row names
    CardKeyAction Action;
    DesignCommand Command;  // for RunCommand
    const char* KeyText;    // UTF-8, as the help shows the key
    const char* What;       // UTF-8, what the key does
};

std::span<const CardKeyRow> CardKeyTable();

// The row for a key under a modifier mask, or nullptr when the key does nothing.
const CardKeyRow* FindCardKey(int virtualKey, int shift);
