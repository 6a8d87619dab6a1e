#pragma once
#include <QFont>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "controls/ShapedButton_Types.h"

// Measuring a caption: the seam between the button's layout and the fonts of the machine.
class ShapedButton_TextMeasurer {
public:
    virtual ~ShapedButton_TextMeasurer() = default;
    // The size the text takes when word-wrapped into maxWidth (lines broken at "\n",
    // "&" marking the access key), like a calculating text draw.
    virtual QSize Measure(const QString& text, const QFont& font, int maxWidth, int maxHeight) const = 0;
};

// The measurer over Qt's font metrics.
class ShapedButton_QtTextMeasurer : public ShapedButton_TextMeasurer {
public:
    QSize Measure(const QString& text, const QFont& font, int maxWidth, int maxHeight) const override;
    static const ShapedButton_QtTextMeasurer& Instance();
};

namespace ShapedButton_Layout {

// The part of a caption that is measured and drawn: "||" becomes a line break and only as
// many code page 936 bytes as the caption has characters count, so a caption with
// double-byte characters needs one spare trailing blank per such character.
QString CaptionDrawText(const QString& caption);

// The access key of a caption: the character after its last "&" (empty when the "&" ends it);
// nullopt when there is no "&" at all.
std::optional<QChar> AccessKeyOf(const QString& caption);

// A picture's native size scaled (up or down) to fit.
QSize FitPictureSize(int maxWidth, int maxHeight, int pictureWidth, int pictureHeight);

struct Input {
    int SW = 0, SH = 0;
    ButtonShape shape = ButtonShape::Rectangle;
    int SlantInsetLeft = 0, SlantRightStart = 0;
    int ImageSizePixels = 16;
    int ButtonPictureWidth = 0, ButtonPictureHeight = 0;
    PictureAlign pictureAlign = PictureAlign::LeftEdge;
    CaptionAlign captionAlign = CaptionAlign::Center;
    CaptionStyle captionStyle = CaptionStyle::Flat;
    QString caption;
    QFont font;
};

struct Result {
    ButtonRect CaptionRect;
    ButtonRect PictureRect;
    bool prepare = false;  // the prepared copy of the picture is to be remade at PictureRect's size
    int L = 0, R = 0, RL = 0;
    int measureWidth = 0, measureHeight = 0;  // the box the caption was measured in
};

Result LayoutButton(const Input& in, const ShapedButton_TextMeasurer& measurer, bool prepare);

}  // namespace ShapedButton_Layout
