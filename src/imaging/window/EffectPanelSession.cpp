#include "imaging/window/EffectPanelSession.h"
#include "imaging/window/HookCall.h"

void EffectPanelSession::setApply(bool on) {
    ApplyEnabled = on;
    CallHook(hooks.SetApplyEnabled, on);
}

void EffectPanelSession::Activate() {
    BasePicture = S.P.Pic1.copy();
    // A preview of an earlier showing must never be applied to this one.
    PreviewPicture = QImage();
    setApply(false);
    CallHook(hooks.SetPreviewEnabled, true);
}

void EffectPanelSession::PreviewEffect(const std::function<void()>& runEffect) {
    S.P.Pic1 = BasePicture.copy();
    if (runEffect) runEffect();
    setApply(true);
    PreviewPicture = S.P.Pic1.copy();
}

bool EffectPanelSession::ApplyEffect() {
    if (!ApplyEnabled || PreviewPicture.isNull()) return false;
    S.P.Pic1 = BasePicture.copy();
    S.PushImageUndo();
    S.P.Pic1 = PreviewPicture.copy();
    CallHook(hooks.HidePanel);
    return true;
}

void EffectPanelSession::CancelEffect() {
    S.P.Pic1 = BasePicture.copy();
    CallHook(hooks.HidePanel);
}
