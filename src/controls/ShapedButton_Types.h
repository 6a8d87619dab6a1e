#pragma once
#include <QImage>
#include <QMetaType>
#include <cstdint>

#include "platform/OleColor.h"

// The value kinds of the shaped push button. Members keep their stored numbers.
enum class ButtonStyle : int32_t {
    Standard3D = 0, Framed3D = 1, ShadedRound = 2, DarkOutline = 3,
    Flat = 4, FlatHover = 5, SoftBevel = 6, BlackRounded = 7
};
enum class ButtonMode : int32_t { Command = 0, CheckBox = 1, OptionButton = 2 };
enum class CaptionAlign : int32_t { Left = 0, Right = 1, Center = 2 };
enum class CaptionStyle : int32_t { Flat = 0, Embossed = 1, Engraved = 2 };
enum class ButtonShape : int32_t {
    Rectangle = 0, LeftSlant = 1, RightSlant = 2, Parallelogram = 3,
    Oval = 4, Oval2 = 5, Oval3 = 6, Custom = 7, CustomGradient = 8
};
enum class PictureAlign : int32_t {
    LeftEdge = 0, LeftOfCaption = 1, RightEdge = 2, RightOfCaption = 3, TopCenter = 4, BottomCenter = 5
};
enum class PictureSize : int32_t { Px16 = 0, Px24 = 1, Px32 = 2, Px40 = 3, Px48 = 4 };
enum class GradientMode : int32_t { None = 0, LeftToRight = 1, RightToLeft = 2, TopToBottom = 3, BottomToTop = 4 };
enum class HoverColorLocks : int32_t { None = 0, BackColor = 1, ForeColor = 2, Both = 3 };

namespace StateFlags {
inline constexpr int16_t ShowsDefault = 1;
inline constexpr int16_t MouseDown = 2;
inline constexpr int16_t PointerOver = 4;
inline constexpr int16_t CustomClickShifted = 0x400;
}  // namespace StateFlags

// A picture for a button face or pointer: a bitmap (drawn with its top-left colour as the
// key) or an icon (drawn with its own transparency).
struct ButtonPicture {
    QImage image;
    bool isIcon = false;

    static ButtonPicture Bitmap(const QImage& img) { return {img.convertToFormat(QImage::Format_RGB32), false}; }
    static ButtonPicture Icon(const QImage& img) { return {img.convertToFormat(QImage::Format_ARGB32), true}; }
    // .ico and .cur files are icons; anything else Qt reads is a bitmap. Null when unreadable.
    static ButtonPicture FromFile(const QString& path);

    bool isNull() const { return image.isNull(); }
    bool operator==(const ButtonPicture& o) const { return isIcon == o.isIcon && image == o.image; }
};
Q_DECLARE_METATYPE(ButtonPicture)

// A rectangle as left, top, right, bottom: right and bottom are outside it.
struct ButtonRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    ButtonRect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const ButtonRect&) const = default;
};
