#include "card/picSection.h"
#include "platform/Desktop.h"

namespace {

enum Key { VkSpace = 32, VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40, VkDelete = 46, VkP = 80 };
enum Mask { MaskShift = 1, MaskCtrl = 2, MaskAlt = 4 };

// The command of an arrow key under a modifier mask: Shift sizes, Ctrl pushes to an edge,
// Alt aligns, anything else nudges.
DesignCommand ArrowCommand(int key, int shift) {
    using D = DesignCommand;
    auto pick = [key](D left, D right, D up, D down) {
        switch (key) {
            case VkLeft: return left;
            case VkRight: return right;
            case VkUp: return up;
            default: return down;
        }
    };
    switch (shift) {
        case MaskShift: return pick(D::Narrower, D::Wider, D::Taller, D::Shorter);
        case MaskCtrl: return pick(D::MoveToLeftEdge, D::MoveToRightEdge, D::MoveToTopEdge, D::MoveToBottomEdge);
        case MaskAlt: return pick(D::AlignLeft, D::AlignRight, D::AlignTop, D::AlignBottom);
        default: return pick(D::NudgeLeft, D::NudgeRight, D::NudgeUp, D::NudgeDown);
    }
}

}  // namespace

int picSection::VirtualKeyFromQt(int qtKey) {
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

int picSection::ShiftMaskFromQt(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= MaskShift;
    if (modifiers & Qt::ControlModifier) mask |= MaskCtrl;
    if (modifiers & Qt::AltModifier) mask |= MaskAlt;
    return mask;
}

void picSection::picSection_KeyDown(int KeyCode, int Shift) {
    switch (KeyCode) {
        case VkSpace: {
            // The user asked to paste the clipboard's picture: into the selected pictures,
            // or, with nothing selected, as the card background.
            const bool anySelected = S.SingleSelected || S.GroupSelected;
            std::vector<Element*> targets;
            if (S.SingleSelected) {
                Element* e = Selected();
                if (e && e->Kind == ElementKind::Picture) targets.push_back(e);
            }
            if (S.GroupSelected)
                for (Element* e : GroupElements())
                    if (e->Kind == ElementKind::Picture) targets.push_back(e);
            QImage picture;
            if (!targets.empty() || !anySelected) {
                picture = Desktop::Current().ClipboardImage();
                if (picture.isNull()) return;  // no picture: nothing changes, the clipboard keeps its text
            }
            for (Element* e : targets) {
                e->Picture = picture;
                CardHooks::Call(Hooks.LogoPictureReplaced, picture);
            }
            if (!anySelected) CardHooks::Call(Hooks.ApplyBackgroundPicture, picture);
            Desktop::Current().ClearClipboard();
            // A new picture is a change of the card, whatever the panel did.
            EndCommand(!targets.empty());
            return;
        }
        case VkLeft:
        case VkRight:
        case VkUp:
        case VkDown:
            CardHooks::Call(Hooks.RunDesignCommand, ArrowCommand(KeyCode, Shift));
            return;
        case VkP:
            if (Shift == MaskAlt) CardHooks::Call(Hooks.RunDesignCommand, DesignCommand::PrintPreview);
            return;
        case VkDelete:
            // The key deletes only: the element clipboard and the command states stay as they are.
            DeleteSelectedCtlObject();
            return;
        default:
            return;
    }
}
