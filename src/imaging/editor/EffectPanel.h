#pragma once
#include <QDialog>
#include <array>

#include "imaging/editor/EffectPanelSession.h"

class ShapedButton;

// What the three parameter panels share: a modal tool window without a control box, the
// buttons cool(0) preview, cool(2) apply and cool(1) cancel, and the session that keeps the
// picture of the activation. Apply and cancel hide the panel; it is not destroyed.
class EffectPanel : public QDialog {
    Q_OBJECT
public:
    EffectPanelSession Session;

    // Activation, then the panel modally until apply or cancel.
    void ShowModal();
    virtual void Form_Activate() = 0;
    void CommandButton_Click(int index);
    virtual void PreviewEffect() = 0;
    void ApplyEffect() { Session.ApplyEffect(); }
    void CancelEffect() { Session.CancelEffect(); }

    ShapedButton* CommandButton(int index) const { return commandButtons_[size_t(index)]; }

protected:
    EffectPanel(ImageState& state, const QString& name, const QString& caption, QWidget* parent);
    // The buttons left to right (preview, apply, cancel) at the given lefts; apply starts
    // disabled, preview as asked.
    void MakeButtons(const std::array<int, 3>& lefts, int top, QSize size, bool previewEnabled);
    void reject() override;  // Escape cancels, as the cancel button does

    std::array<ShapedButton*, 3> commandButtons_{};
};
