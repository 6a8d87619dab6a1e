#include "shell/CommandButton.h"

#include "controls/ProgramButton.h"
#include "controls/ShapedButton.h"
#include "controls/ShapedButton_ProgramStyle.h"
#include "shell/CommandIcons.h"

ShapedButton* MakeCommandButton(const CommandRow& row, QWidget* parent) {
    const QRect twips(int(row.Left), int(row.Top), int(row.Width), int(row.Height));
    // The face is drawn once, when everything below is set.
    ShapedButton* b =
        MakeProgramButton(parent, row.Index, row.CaptionText(), row.ToolTipText(), twips, FirstDraw::ByCaller);
    // The toolbar's backdrops, grips and the parts-box title light up in the gradient colour,
    // the ornament in its own; the two backdrops do not keep a hover colour.
    const int i = row.Index;
    const bool decoration = i == 15 || i == 16 || i == 18 || i == 19 || i == 54;
    ApplyProgramButtonStyle(*b, i == 17 ? 0x00FF8080 : decoration ? ProgramButtonGradientColor : ProgramButtonHoverBackColor);
    if (i == 15 || i == 18) b->setHoverColorLocks(HoverColorLocks::None);
    if (QImage picture = CommandPicture(DesignCommand(row.Index)); !picture.isNull())
        b->setPicture(ButtonPicture::Icon(std::move(picture)));
    b->setEnabled(row.Starts != CommandStart::Disabled);
    b->DelayDrawing(false);
    // The dot buttons stay hidden until the background panel's mode shows them.
    if (row.Starts == CommandStart::Hidden) b->setVisible(false);
    return b;
}
