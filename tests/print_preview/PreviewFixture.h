#pragma once
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "card/CardHooks.h"
#include "card/CardPainter.h"
#include "card/DesignerState.h"
#include "card/CardSurface.h"
#include "print/preview/PrintPreviewWindow.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "support/TestEnv.h"

// A standard card (90 × 54 mm) with one text label, captured as the print command does, and a
// preview over it.
class PreviewFixture : public testing::Test {
protected:
    TestEnv env;
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};
    PrintSession session;
    std::unique_ptr<PrintPreviewWindow> preview;

    PreviewCard Captured() {
        PreviewCard c;
        CardPainter::Options atZoomOne;
        atZoomOne.atZoomOne = true;
        c.WholeCardCapture = CardPainter::Render(card, 1.0, atZoomOne);
        c.CardWidth = card.UnzoomedWidth();
        c.CardHeight = card.UnzoomedHeight();
        c.Card = &card;
        return c;
    }
    PrintPreviewWindow& Open() {
        preview = std::make_unique<PrintPreviewWindow>(Captured(), session, PreviewHost{});
        preview->resize(1200, 800);
        preview->Form_Load();
        return *preview;
    }
    void Close() {
        preview->close();
        preview.reset();
    }
    QString Stored(const QString& key) const {
        return Settings::GetSetting(QStringLiteral("tormel"), QStringLiteral("Options"), key);
    }
};
