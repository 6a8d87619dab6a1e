#pragma once
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "print/layout/CutGuides.h"
#include "print/layout/SheetLayout.h"

// The output options of a sheet: which cut guides go with the cards, colour, mirror and a
// single sample card. Kept apart from the preview window so printing, the sheet picture and
// the window all read the same rules.
namespace SheetOptions {

// The index of the option box.
enum class SheetOption : int16_t {
    CornerMarks = 0,
    DividingLines = 1,
    BaseMarks = 2,
    ColourPrint = 3,
    MirrorPrint = 4,
    SingleCard = 5,
};
inline constexpr int SheetOptionCount = 6;

// The index of the selected mode button.
enum class PrintMode : int16_t { Text = 0, Picture = 1 };

// The box caption, which is also the key of its state in the settings section "Options".
QString Caption(SheetOption option);
QString ToolTip(SheetOption option);
inline const QString SettingsSection = QStringLiteral("Options");
// The stored state: "1" ticked, "0" not.
QString StateText(bool ticked);
// A stored text back to a state; only "1" ticks a box.
bool StateFromText(const QString& text);

struct SheetOptionStates {
    std::array<bool, SheetOptionCount> Ticked{};
    bool operator[](SheetOption o) const { return Ticked[size_t(o)]; }
    bool& operator[](SheetOption o) { return Ticked[size_t(o)]; }
    bool operator==(const SheetOptionStates&) const = default;
};

// The card picture as shown, printed and saved: the capture flipped left to right when the
// mirror is on, else the capture itself. Always made from the capture, so flips never pile up.
QImage MirroredCapture(const QImage& capture, bool mirrored);

// The mode the mirror forces and whether the user may still choose: a mirrored card only
// exists as a picture, so mirror on means picture mode, locked; off means text mode, free.
struct ModeChoice {
    PrintMode Mode = PrintMode::Text;
    bool ModeOptionsEnabled = true;
    bool operator==(const ModeChoice&) const = default;
};
ModeChoice ModeForMirror(bool mirrored);

// What switching single card does to the other boxes: the options switched off (in the
// order their switching runs, only those that were ticked) and whether boxes 1 and 2 can
// be used. Their state stays off when single card is switched off again.
struct SingleCardSwitch {
    std::vector<SheetOption> SwitchedOff;
    bool GuideBoxesEnabled = true;    // dividing lines and base marks
    bool SettingPanelsLocked = false; // all but printing, closing and the output options
    bool operator==(const SingleCardSwitch&) const = default;
};
SingleCardSwitch SwitchSingleCard(SheetOptionStates& states, bool on);

// Card count of a sheet as a 16-bit product; nullopt when it does not fit.
std::optional<int16_t> CardCount(int16_t rows, int16_t columns);

// Whether card image `index` is shown on the page: card 0 always, the others only while
// single card is off and they belong to the layout.
bool CardImageVisible(int index, int16_t rows, int16_t columns, bool singleCard);

// The card images of the page for the placed cards, each shown or hidden as above.
std::vector<CutGuides::CardImage> CardImagesOnPage(const std::vector<SheetLayout::CardPosition>& placed,
                                                   int16_t rows, int16_t columns, bool singleCard);

// The highest card index an output goes through: 0 in single-card mode, else count - 1
// (-1 when no card fits).
int LastCardIndex(int16_t cardCount, bool singleCard);

// The guides an output draws.
struct GuideChoice {
    bool CornerMarks = false;
    bool DividingLines = false;
    bool BaseMarks = false;
    bool operator==(const GuideChoice&) const = default;
};
GuideChoice GuidesToDraw(const SheetOptionStates& states);

}  // namespace SheetOptions
