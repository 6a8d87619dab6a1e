#pragma once
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>

#include "PictureHelpers.h"
#include "card/CardSurface.h"
#include "imaging/editor/EffectMenus.h"
#include "imaging/editor/PictureEditorWindow.h"
#include "support/TestEnv.h"

// A card of 10 x 6 pixels with a grey background and the picture editor over it; the card's
// repaints and logo-panel refreshes are counted.
struct Editor {
    TestEnv env{true};
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};
    int repaints = 0;
    int logoRefreshes = 0;
    std::unique_ptr<PictureEditorWindow> w;

    Editor() {
        hooks.Repaint = [this] { ++repaints; };
        hooks.LogoPictureReplaced = [this](const QImage&) { ++logoRefreshes; };
        card.Width = 150;
        card.Height = 90;
        card.BackColor = Rgb(100, 100, 100);
        S.DocumentSaved = true;
        w = std::make_unique<PictureEditorWindow>(S, card);
    }

    // Opens on the background without showing the window.
    void OpenBackground() {
        S.EditingBackground = true;
        ASSERT_TRUE(w->Form_Load());
    }

    // Runs `script` once the next modal loop has started, then `open` (which starts it).
    static void WhileModal(const std::function<void()>& script, const std::function<void()>& open) {
        QTimer::singleShot(0, script);
        open();
    }

    void Click(const char* array, int index) {
        for (const EffectMenuItem& item : EffectMenuItems())
            if (QLatin1String(item.array) == QLatin1String(array) && item.index == index) return w->RunMenuItem(item);
        ADD_FAILURE() << array << "(" << index << ") is no menu item";
    }
};
