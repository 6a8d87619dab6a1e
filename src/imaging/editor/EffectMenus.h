#pragma once
#include <cstdint>
#include <vector>

class PixelPipeline;

// What a click on an item of the image window's effect menus does.
enum class EffectMenuKind : int8_t {
    Separator,
    Submenu,      // a title; its items are the rows of `submenu`
    Direct,       // undo push, then `run` on the selection
    ColourPanel,  // the parameter panel for effect `code`
    EchoPanel,    // the echo panel
    FillPanel,    // the blending panel, `code` the fill source (0 picture, 1 pattern)
};

// A direct effect: the routine with its own arguments behind the selection.
using DirectEffect = void (*)(PixelPipeline&);

// One item of an effect menu. `array` and `index` name it as its menu's item array does
// (separators and submenu titles counted). A direct item without `run` is an effect not
// built yet: it shows disabled.
struct EffectMenuItem {
    const char* array;
    int16_t index;
    const char* caption;  // UTF-8
    EffectMenuKind kind;
    DirectEffect run = nullptr;
    int16_t code = -1;
    const char* submenu = nullptr;
};

// A top-level effect menu of the menu bar and the item array it holds.
struct EffectMenu {
    const char* caption;  // UTF-8
    const char* control;
    const char* items;
};

// Left to right after "文件", "选择" and "编辑".
const std::vector<EffectMenu>& EffectMenus();
// Every item of every effect menu and submenu, grouped by array in index order.
const std::vector<EffectMenuItem>& EffectMenuItems();
// The rows of one item array, in index order.
std::vector<const EffectMenuItem*> ItemsOf(const char* array);
