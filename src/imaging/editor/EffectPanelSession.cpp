#include "imaging/editor/EffectPanelSession.h"
#include "imaging/pipeline/HookCall.h"

void EffectPanelSession::setApply(bool on) {
    ApplyEnabled = on;
    CallHook(hooks.SetApplyEnabled, on);
}

void EffectPanelSession::Activate() {
    BasePicture = S.P.Picture.copy();
    // A preview of an earlier showing must never be applied to this one.
    PreviewPicture = QImage();
    setApply(false);
    CallHook(hooks.SetPreviewEnabled, true);
}

void EffectPanelSession::PreviewEffect(const std::function<void()>& runEffect) {
    S.P.Picture = BasePicture.copy();
    if (runEffect) runEffect();
    setApply(true);
    PreviewPicture = S.P.Picture.copy();
}

bool EffectPanelSession::ApplyEffect() {
    if (!ApplyEnabled || PreviewPicture.isNull()) return false;
    S.P.Picture = BasePicture.copy();
    S.PushImageUndo();
    S.P.Picture = PreviewPicture.copy();
    CallHook(hooks.HidePanel);
    return true;
}

void EffectPanelSession::CancelEffect() {
    S.P.Picture = BasePicture.copy();
    CallHook(hooks.HidePanel);
}
