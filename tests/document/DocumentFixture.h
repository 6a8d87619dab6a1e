#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <deque>

#include "card/CardSurface.h"
#include "document/CardDocument.h"
#include "support/TestEnv.h"

// A card surface with its document, dialogs answered from a script.
class DocumentTest : public testing::Test {
protected:
    TestEnv env;
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};
    CardDocument doc{S, card};
    std::vector<DialogRequest>& dialogsShown = env.desktop.dialogs;
    QString caption;

    void SetUp() override {
        S.AppTitle = QStringLiteral("【名片】");
        doc.Hooks.SetCaption = [this](const QString& c) { caption = c; };
    }
    // The next file dialog's answer; one with no answer left is cancelled.
    void AnswerFile(const QString& path) { env.desktop.answerFile(path); }
    // The one filter of a card dialog in its "text|pattern" form.
    static QString FilterOf(const DialogRequest& r) {
        return r.filters.empty() ? QString() : r.filters[0].first + "|" + r.filters[0].second;
    }

    Element* Make(ElementKind kind) {
        Element* e = card.LoadNext(kind);
        if (!e) return nullptr;
        e->Tag = QStringLiteral("0");
        e->Visible = true;
        if (IsLabelBased(kind)) e->LinkTimeout = int16_t(kind);
        S.SelectedElement = e->Ref();
        card.AddToZOrderList();
        return e;
    }

    static QByteArray ReadAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void WriteAll(const QString& path, const QByteArray& b) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }

    // Saves the card through Save As to `path`.
    bool SaveTo(const QString& path) {
        AnswerFile(path);
        return doc.SaveCardFile(true);
    }

    // A card with one element of each kind, a picture and a background.
    void BuildSampleCard() {
        Element* line = Make(ElementKind::Line);
        line->X1 = 150; line->Y1 = 300; line->X2 = 1500; line->Y2 = 300;
        line->BorderColor = 0x000000FF; line->BorderStyle = 2; line->BorderWidth = 3;
        Element* shape = Make(ElementKind::Shape);
        shape->Left = 300; shape->Top = 450; shape->Width = 600; shape->Height = 450;
        shape->FillStyle = 4; shape->BorderColor = 0x00FF0000; shape->BorderStyle = 1; shape->BorderWidth = 2;
        shape->BackColor = 0x0000FF00; shape->BackStyle = 1; shape->Shape = 2;
        Element* label = Make(ElementKind::TextLabel);
        label->Left = 1200; label->Top = 600; label->Caption = QStringLiteral("张三丰");
        label->FontName = QStringLiteral("黑体"); label->FontSize = 12; label->FontBold = true;
        label->ForeColor = 0x00102030; label->Alignment = 2;
        label->FitToCaption();
        Element* field = Make(ElementKind::SymbolField);
        field->Left = 150; field->Top = 1500; field->Caption = QStringLiteral("★"); field->FitToCaption();
        Element* pic = Make(ElementKind::Picture);
        pic->Left = 3000; pic->Top = 300; pic->Width = 900; pic->Height = 900;
        QImage img(3, 2, QImage::Format_RGB32);
        img.fill(qRgb(10, 20, 30));
        img.setPixel(1, 1, qRgb(200, 100, 50));
        pic->Picture = img;
        Element* block = Make(ElementKind::ColorBlock);
        block->Left = 4000; block->Top = 2000; block->Width = 300; block->Height = 300; block->BackColor = 0x00336699;
        QImage bg(340, 204, QImage::Format_RGB32);
        bg.fill(qRgb(250, 240, 230));
        card.OriginalPicture = bg;
        card.Picture = bg;
        S.DocumentSaved = false;
    }
};
