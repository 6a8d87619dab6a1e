#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "card/CardTypes.h"

class DesignerWindow;

enum MenuFlag : uint8_t { MenuDisabled = 1, MenuHidden = 2, MenuTicked = 4, MenuPopUp = 8 };

// One item of the designer's menu tree, in display order. A caption "-" is a separator;
// an item that other items name as parent is a submenu. Parent empty: the menu bar
// (or, with MenuPopUp, a pop-up of its own).
struct MenuRow {
    const char* Name;
    const char* Parent;
    const char* Caption;  // UTF-8, "&" before the access key
    const char* Shortcut; // portable key text, empty for none
    uint8_t Flags;
    // The commands the item hands to RunDesignCommand, in order.
    std::array<std::optional<DesignCommand>, 2> Commands;
    void (DesignerWindow::*Handler)();
    int16_t RecentEntry;  // the recent-file entry 0 … 8, -1 for other items

    QString NameText() const { return QString::fromLatin1(Name); }
    QString CaptionText() const { return QString::fromUtf8(Caption); }
    bool IsSeparator() const { return Caption[0] == '-' && Caption[1] == 0; }
};

const std::vector<MenuRow>& MenuTable();

// Keys of the designer window that no menu item carries.
struct DesignerKeyRow {
    const char* Key;   // portable key text
    const char* What;  // UTF-8, what the key does
    void (DesignerWindow::*Handler)();
};

const std::vector<DesignerKeyRow>& DesignerKeyTable();
