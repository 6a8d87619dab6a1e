#include "card/CardKeyTable.h"
#include "card/CardSurface.h"
#include "platform/Desktop.h"
#include "platform/InputCodes.h"

namespace {

enum Key { VkSpace = 32, VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40, VkDelete = 46, VkP = 80 };
enum Mask { MaskShift = 1, MaskCtrl = 2, MaskAlt = 4 };

using D = DesignCommand;
using A = CardKeyAction;
constexpr D NoCommand = D::NewCard;  // unused by rows that run no command

// Shift sizes, Ctrl pushes to an edge, Alt aligns, anything else nudges.
constexpr CardKeyRow kCardKeys[] = {
    {VkLeft, MaskShift, A::RunCommand, D::Narrower, "Shift+←", "减小宽度"},
    {VkRight, MaskShift, A::RunCommand, D::Wider, "Shift+→", "增大宽度"},
    {VkUp, MaskShift, A::RunCommand, D::Taller, "Shift+↑", "增大高度"},
    {VkDown, MaskShift, A::RunCommand, D::Shorter, "Shift+↓", "减小高度"},
    {VkLeft, MaskCtrl, A::RunCommand, D::MoveToLeftEdge, "Ctrl+←", "移到最左边"},
    {VkRight, MaskCtrl, A::RunCommand, D::MoveToRightEdge, "Ctrl+→", "移到最右边"},
    {VkUp, MaskCtrl, A::RunCommand, D::MoveToTopEdge, "Ctrl+↑", "移到最上端"},
    {VkDown, MaskCtrl, A::RunCommand, D::MoveToBottomEdge, "Ctrl+↓", "移到最下端"},
    {VkLeft, MaskAlt, A::RunCommand, D::AlignLeft, "Alt+←", "多个元素左对齐"},
    {VkRight, MaskAlt, A::RunCommand, D::AlignRight, "Alt+→", "多个元素右对齐"},
    {VkUp, MaskAlt, A::RunCommand, D::AlignTop, "Alt+↑", "多个元素顶端对齐"},
    {VkDown, MaskAlt, A::RunCommand, D::AlignBottom, "Alt+↓", "多个元素底端对齐"},
    {VkLeft, -1, A::RunCommand, D::NudgeLeft, "←", "左移半毫米"},
    {VkRight, -1, A::RunCommand, D::NudgeRight, "→", "右移半毫米"},
    {VkUp, -1, A::RunCommand, D::NudgeUp, "↑", "上移半毫米"},
    {VkDown, -1, A::RunCommand, D::NudgeDown, "↓", "下移半毫米"},
    {VkP, MaskAlt, A::RunCommand, D::PrintPreview, "Alt+P", "预览/打印名片"},
    {VkDelete, -1, A::DeleteOnly, NoCommand, "Delete", "从名片中清除所选元素"},
    {VkSpace, -1, A::PastePicture, NoCommand, "空格",
     "把剪贴板中的图片放入所选图片元素；未选中元素时作为名片背景"},
};


}  // namespace

std::span<const CardKeyRow> CardKeyTable() { return kCardKeys; }

const CardKeyRow* FindCardKey(int virtualKey, int shift) {
    const CardKeyRow* other = nullptr;
    for (const CardKeyRow& row : kCardKeys) {
        if (row.VirtualKey != virtualKey) continue;
        if (row.Shift == shift) return &row;
        if (row.Shift == -1) other = &row;
    }
    return other;
}

int CardSurface::VirtualKeyFromQt(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Space: return VkSpace;
        case Qt::Key_Left: return VkLeft;
        case Qt::Key_Up: return VkUp;
        case Qt::Key_Right: return VkRight;
        case Qt::Key_Down: return VkDown;
        case Qt::Key_Delete: return VkDelete;
        default: break;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    return 0;
}

int CardSurface::ShiftMaskFromQt(Qt::KeyboardModifiers modifiers) { return InputCodes::ShiftMask(modifiers); }

void CardSurface::picSection_KeyDown(int KeyCode, int Shift) {
    const CardKeyRow* key = FindCardKey(KeyCode, Shift);
    if (!key) return;
    switch (key->Action) {
        case A::PastePicture: {
            // The user asked to paste the clipboard's picture: into the selected pictures,
            // or, with nothing selected, as the card background.
            const bool anySelected = S.SingleSelected || S.GroupSelected;
            const std::vector<Element*> targets = SelectedPictures();
            QImage picture;
            if (!targets.empty() || !anySelected) {
                picture = Desktop::Current().ClipboardImage();
                if (picture.isNull()) return;  // no picture: nothing changes, the clipboard keeps its text
            }
            const QImage kept = targets.empty() ? QImage() : WithinPictureBound(picture);
            CardChange change(*this);
            for (Element* e : targets) {
                e->Picture = kept;
                CardHooks::Call(Hooks.LogoPictureReplaced, kept);
            }
            if (!anySelected) CardHooks::Call(Hooks.ApplyBackgroundPicture, picture);
            Desktop::Current().ClearClipboard();
            // A new picture is a change of the card, whatever the panel did.
            EndCommand(change, !targets.empty());
            return;
        }
        case A::RunCommand:
            CardHooks::Call(Hooks.RunDesignCommand, key->Command);
            return;
        case A::DeleteOnly:
            // The key deletes only: the element clipboard and the command states stay as they are.
            DeleteSelectedCtlObject();
            return;
    }
}
