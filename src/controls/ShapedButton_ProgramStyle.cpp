#include "controls/ShapedButton_ProgramStyle.h"

#include "controls/ShapedButton.h"
#include "platform/Fonts.h"

void ApplyProgramButtonStyle(ShapedButton& b, OleColor hoverBackColor) {
    const bool held = b.DrawingDelayed();  // a caller setting up more keeps its own hold
    b.DelayDrawing(true);
    b.setFont(Fonts::Make(QStringLiteral("宋体"), 9));
    b.setButtonStyle(ButtonStyle::FlatHover);
    b.setMode(ButtonMode::Command);
    b.setCaptionAlign(CaptionAlign::Center);
    b.setGradientMode(GradientMode::TopToBottom);
    b.setBackColor(ProgramButtonBackColor);
    b.setGradientColor(ProgramButtonGradientColor);
    b.setHoverBackColor(hoverBackColor);
    b.setHoverColorLocks(HoverColorLocks::BackColor);
    b.setShowFocusRect(false);
    b.setPictureSize(0);
    if (!held) b.DelayDrawing(false);
}
