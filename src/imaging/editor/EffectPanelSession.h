#pragma once
#include <QImage>
#include <functional>

#include "imaging/pipeline/ImageState.h"

// Preview, apply and cancel of a parameter panel over the working picture. Every preview
// starts from the picture taken at activation; apply installs the last preview as one undo
// step; cancel puts the activation picture back.
class EffectPanelSession {
public:
    struct Hooks {
        std::function<void(bool)> SetPreviewEnabled;
        std::function<void(bool)> SetApplyEnabled;
        std::function<void()> HidePanel;
    };

    explicit EffectPanelSession(ImageState& state) : S(state) {}

    ImageState& S;
    Hooks hooks;

    QImage BasePicture;
    QImage PreviewPicture;
    bool ApplyEnabled = false;

    void Activate();
    // Restores the base picture, runs the effect (which may be empty: nothing is drawn),
    // then enables apply and keeps the result.
    void PreviewEffect(const std::function<void()>& runEffect);
    // Returns false, changing nothing, when no preview was made since activation.
    bool ApplyEffect();
    void CancelEffect();

private:
    void setApply(bool on);
};
