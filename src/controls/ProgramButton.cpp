#include "controls/ProgramButton.h"

#include <cmath>

#include "controls/ShapedButton.h"
#include "controls/ShapedButton_ProgramStyle.h"
#include "platform/Cp936.h"
#include "platform/Units.h"

ShapedButton* MakeProgramButtonPx(QWidget* parent, int index, const QString& caption, const QString& toolTip,
                                 const QRect& pixels, FirstDraw draw) {
    // every setting below would draw the face again
    auto* b = new ShapedButton(parent, int16_t(index), ShapedButton::DrawnByCaller{});
    b->setObjectName(QStringLiteral("cool(%1)").arg(index));
    b->setGeometry(pixels);
    ApplyProgramButtonStyle(*b);
    b->setCaption(caption);
    b->setToolTip(toolTip);
    if (draw == FirstDraw::Now) b->DelayDrawing(false);
    return b;
}

ShapedButton* MakeProgramButton(QWidget* parent, int index, const QString& caption, const QString& toolTip,
                               const QRect& twips, FirstDraw draw) {
    return MakeProgramButtonPx(parent, index, caption, toolTip, Units::WholePixels(QRectF(twips)), draw);
}

QString PaddedCaption(const QString& caption) {
    return caption + QString(Cp936::ByteLength(caption) - caption.size(), u' ');
}
