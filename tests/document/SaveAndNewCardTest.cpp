#include <QDir>
#include <QFileInfo>

#include "DocumentFixture.h"
#include "support/FileSizeLimit.h"
#include "document/CardFileCodec.h"
#include "platform/BitmapFile.h"

TEST_F(DocumentTest, SaveOfASavedCardDoesNothing) {
    EXPECT_TRUE(doc.SaveCardFile(false));
    EXPECT_TRUE(dialogsShown.empty());
    // Save As still asks for a name.
    doc.SaveCardFile(true);
    ASSERT_EQ(dialogsShown.size(), 1u);
    EXPECT_EQ(dialogsShown[0].title, "保存名片文件...");
    EXPECT_EQ(FilterOf(dialogsShown[0]), "名片文件 (*.jvk)|*.jvk");
    EXPECT_EQ(QDir::cleanPath(dialogsShown[0].initDir), QDir::cleanPath(env.dataFolder() + "/mycard"));
}

TEST_F(DocumentTest, CancelledDialogChangesNothing) {
    Make(ElementKind::Line);
    S.DocumentSaved = false;
    EXPECT_FALSE(doc.SaveCardFile(false));
    EXPECT_EQ(S.CurrentFilePath, "新建名片");
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_TRUE(caption.isEmpty());
}

TEST_F(DocumentTest, ExtensionRule) {
    struct Case { QString typed, saved; };
    const Case kCases[] = {
        {"card1", "card1.jvk"}, {"card2.JVK", "card2.JVK.jvk"}, {"card3.jvk", "card3.jvk"}, {QString("card4.jvk") + QChar(0) + "junk", "card4.jvk"},
    };
    Make(ElementKind::Line);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.saved.toStdString());
        S.DocumentSaved = false;
        S.CurrentFilePath = "新建名片";
        AnswerFile(env.tempPath(c.typed));
        ASSERT_TRUE(doc.SaveCardFile(false));
        EXPECT_TRUE(QFileInfo::exists(env.tempPath(c.saved)));
        EXPECT_EQ(S.CurrentFilePath, env.tempPath(c.saved));
        EXPECT_EQ(caption, S.AppTitle + " - " + env.tempPath(c.saved));
        EXPECT_TRUE(S.DocumentSaved);
    }
}

TEST_F(DocumentTest, ReplaceQuestionOnlyForAnotherExistingFile) {
    Make(ElementKind::Line);
    S.DocumentSaved = false;
    ASSERT_TRUE(SaveTo(env.tempPath("mine.jvk")));
    EXPECT_TRUE(env.asked().empty());
    WriteAll(env.tempPath("other.jvk"), "other");
    // Save As onto another existing file: No keeps everything.
    env.answer({MsgResult::No});
    S.DocumentSaved = false;
    EXPECT_FALSE(SaveTo(env.tempPath("other.jvk")));
    ASSERT_EQ(env.asked().size(), 1u);
    EXPECT_EQ(env.asked()[0].text, env.tempPath("other.jvk") + " 已经存在.是否覆盖该文件?");
    EXPECT_EQ(env.asked()[0].title, "提示");
    EXPECT_EQ(env.asked()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ReadAll(env.tempPath("other.jvk")), "other");
    EXPECT_EQ(S.CurrentFilePath, env.tempPath("mine.jvk"));
    // Yes replaces it.
    env.answer({MsgResult::Yes});
    EXPECT_TRUE(SaveTo(env.tempPath("other.jvk")));
    EXPECT_TRUE(CardFileCodec::Parse(ReadAll(env.tempPath("other.jvk"))));
    // Save of the titled card, and Save As onto its own file, ask nothing.
    S.DocumentSaved = false;
    EXPECT_TRUE(doc.SaveCardFile(false));
    EXPECT_TRUE(SaveTo(env.tempPath("other.jvk")));
    EXPECT_EQ(env.asked().size(), 2u);
}

TEST_F(DocumentTest, FailedWriteKeepsTheOldFileAndSaysSo) {
    BuildSampleCard();
    const QString path = env.tempPath("kept.jvk");
    ASSERT_TRUE(SaveTo(path));
    const QByteArray old = ReadAll(path);
    ASSERT_GT(old.size(), 4096);
    Make(ElementKind::Shape);
    S.DocumentSaved = false;
    {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(doc.SaveCardFile(false));
    }
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_FALSE(S.DocumentSaved);
    ASSERT_EQ(env.asked().size(), 1u);
    // A write cut short has no error text of its own: the message says what happened.
    EXPECT_EQ(env.asked()[0].text, "保存时出错！ '" + path + " : 磁盘已满或文件过大");
    EXPECT_EQ(env.asked()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(QDir(env.tempPath("")).entryList({"kept*"}, QDir::Files), QStringList{"kept.jvk"});
}

TEST_F(DocumentTest, ACardWhosePicturesWouldNotOpenAgainIsNotSaved) {
    // The largest card with a background: opening it stretches the background up to the largest
    // zoom, which leaves room for pictures of about 20.6 million pixels in all.
    card.Width = card.Height = std::nextafter(CardFileCodec::MaxCardLength, 0.0f);
    card.Picture = QImage(1, 1, QImage::Format_RGB32);
    card.Picture.fill(Qt::white);
    Element* logo = Make(ElementKind::Picture);
    logo->Picture = QImage(4700, 4700, QImage::Format_RGB32);
    logo->Picture.fill(Qt::red);
    S.DocumentSaved = false;
    const QString path = env.tempPath("too-big.jvk");
    EXPECT_FALSE(SaveTo(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(S.DocumentSaved);
    ASSERT_EQ(env.asked().size(), 1u);  // refused before a name is asked for
    EXPECT_EQ(env.asked()[0].text, "名片中的图片太大,保存后将无法再打开.请缩小或删除一些图片后再保存.");

    logo->Picture = QImage(4500, 4500, QImage::Format_RGB32);  // just within: saved, and it opens
    logo->Picture.fill(Qt::red);
    ASSERT_TRUE(SaveTo(path));
    EXPECT_TRUE(CardFileCodec::Check(ReadAll(path)));
}

TEST_F(DocumentTest, FolderThatCannotBeWrittenReportsTheError) {
    // A path below a regular file cannot be created, for root as for anyone.
    WriteAll(env.tempPath("plainfile"), "x");
    Make(ElementKind::Line);
    S.DocumentSaved = false;
    const QString path = env.tempPath("plainfile/card.jvk");
    EXPECT_FALSE(SaveTo(path));
    ASSERT_EQ(env.asked().size(), 1u);
    EXPECT_TRUE(env.asked()[0].text.startsWith("保存时出错！ '" + path + " : "));
    EXPECT_GT(env.asked()[0].text.size(), ("保存时出错！ '" + path + " : ").size());
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_EQ(S.CurrentFilePath, "新建名片");  // the card keeps its name
    EXPECT_TRUE(caption.isEmpty());

    // Save As of a titled card, changed or not, leaves its name and saved state as they were.
    const QString mine = env.tempPath("mine.jvk");
    ASSERT_TRUE(SaveTo(mine));
    const QString captionBefore = caption;
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed card" : "unchanged card");
        S.DocumentSaved = !changed;
        EXPECT_FALSE(SaveTo(path));
        EXPECT_EQ(S.CurrentFilePath, mine);
        EXPECT_EQ(caption, captionBefore);
        EXPECT_EQ(S.DocumentSaved, !changed);
    }
    // Ctrl+S of the changed card still saves it under its own name.
    EXPECT_TRUE(doc.SaveCardFile(false));
    EXPECT_TRUE(S.DocumentSaved);
    EXPECT_TRUE(CardFileCodec::Parse(ReadAll(mine)));
}

TEST_F(DocumentTest, APictureChangedSinceTheLastSaveIsWrittenAfresh) {
    BuildSampleCard();
    const QString path = env.tempPath("again.jvk");
    ASSERT_TRUE(SaveTo(path));
    Element* pic = card.Img.At(1);
    ASSERT_NE(pic, nullptr);
    pic->Picture.setPixel(0, 0, qRgb(1, 2, 3));
    S.DocumentSaved = false;
    ASSERT_TRUE(doc.SaveCardFile(false));
    DesignerState S2;
    CardHooks hooks2;
    CardSurface card2{S2, hooks2};
    CardDocument doc2{S2, card2};
    ASSERT_TRUE(doc2.ReadCardFile(path));
    ASSERT_NE(card2.Img.At(1), nullptr);
    EXPECT_EQ(card2.Img.At(1)->Picture.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(card2.Img.At(1)->Picture.pixel(1, 1), qRgb(200, 100, 50));
}

TEST_F(DocumentTest, NewCardAsksAndResetsEverything) {
    Make(ElementKind::TextLabel);
    Element* cut = Make(ElementKind::TextLabel);
    cut->Visible = false;  // on the element clipboard
    S.ClipboardFilled = true;
    S.SingleSelected = true;
    S.Zoomed = true;
    S.ZoomFactor = 1.5f;
    card.Width = 3000;
    card.Height = 5000;
    card.Picture = QImage(10, 10, QImage::Format_RGB32);
    doc.Undo.UndoSteps.resize(2);
    doc.Undo.UndoPosition = 1;
    S.DocumentSaved = false;
    env.answer({MsgResult::Yes});  // then the save dialog is cancelled: the new card still comes
    doc.OpenNewFile();
    ASSERT_EQ(env.asked().size(), 1u);
    EXPECT_EQ(env.asked()[0].text, "您想保存改变到当前名片 新建名片吗?");
    EXPECT_EQ(env.asked()[0].title, "确认保存更改...");
    EXPECT_TRUE(card.AllElements().empty());
    EXPECT_FLOAT_EQ(card.Width, 7654.5f);
    EXPECT_FLOAT_EQ(card.Height, 4592.7f);
    EXPECT_TRUE(card.Picture.isNull());
    EXPECT_EQ(card.BackColor, 0x00FFFFFFu);
    EXPECT_EQ(card.LabelCount, 0);
    EXPECT_EQ(card.ZOrderCount, 0);
    EXPECT_FALSE(S.ClipboardFilled);
    EXPECT_FALSE(S.SingleSelected);
    EXPECT_TRUE(S.DocumentSaved);
    EXPECT_FALSE(doc.Undo.UndoEnabled());
    EXPECT_FALSE(doc.Undo.RedoEnabled());
    EXPECT_EQ(S.CurrentFilePath, "新建名片");
    EXPECT_EQ(caption, S.AppTitle + " - 新建名片");
    EXPECT_EQ(card.LoadNext(ElementKind::TextLabel)->Index, 1);
    // Written at zoom 1.
    doc.BuildCardRecord();
    EXPECT_FLOAT_EQ(doc.CurrentCard.Width, 5103.0f);
    EXPECT_FLOAT_EQ(doc.CurrentCard.Height, 3061.8f);
    // A saved card asks nothing.
    doc.OpenNewFile();
    EXPECT_EQ(env.asked().size(), 1u);
}

TEST_F(DocumentTest, NewCardStopsWhenTheSaveFailed) {
    Make(ElementKind::Line);
    WriteAll(env.tempPath("plainfile"), "x");
    AnswerFile(env.tempPath("plainfile/a.jvk"));
    S.DocumentSaved = false;
    env.answer({MsgResult::Yes, MsgResult::OK});
    doc.OpenNewFile();
    EXPECT_EQ(card.AllElements().size(), 1u);
}

TEST_F(DocumentTest, BitmapExport) {
    Element* block = Make(ElementKind::ColorBlock);
    block->Left = 0; block->Top = 0; block->Width = 150; block->Height = 150; block->BackColor = Ole::RGB(0, 0, 255);
    card.Grip[0].Visible = true;
    QString status;
    hooks.SetStatusText = [&](const QString& s) { status = s; };
    S.DocumentSaved = false;
    struct Case { QString typed, written; };
    const Case kCases[] = {{"pic", "pic.bmp"}, {"PIC2.BMP", "PIC2.BMP"}, {"pic3.jpg", "pic3.jpg.bmp"}};
    for (const Case& c : kCases) {
        AnswerFile(env.tempPath(c.typed));
        doc.ExportBitmap();
        EXPECT_EQ(status, "当前名片已另存为图片格式: " + env.tempPath(c.written));
        const QImage img = BitmapFile::Decode(ReadAll(env.tempPath(c.written)));
        EXPECT_EQ(img.size(), QSize(340, 204));
        EXPECT_EQ(img.pixel(2, 2), qRgb(0, 0, 255));
    }
    EXPECT_FALSE(card.Grip[0].Visible);
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_EQ(S.CurrentFilePath, "新建名片");
    EXPECT_EQ(dialogsShown[0].title, "存名片为图片格式文件...");
    EXPECT_EQ(FilterOf(dialogsShown[0]), "位图文件(*.bmp)|*.bmp");
    // An existing name asks first; No writes nothing.
    env.answer({MsgResult::No});
    AnswerFile(env.tempPath("pic"));
    doc.ExportBitmap();
    EXPECT_EQ(env.asked().back().text, "该文件已经存在.是否覆盖该文件?" + env.tempPath("pic.bmp"));
    EXPECT_EQ(status, "保存为图片文件被用户取消。");
    // A blank after the name: the trimmed name is the file written, so it is the one asked about.
    WriteAll(env.tempPath("keep.bmp"), "mine");
    env.answer({MsgResult::No});
    AnswerFile(env.tempPath("keep.bmp "));
    doc.ExportBitmap();
    EXPECT_EQ(env.asked().back().text, "该文件已经存在.是否覆盖该文件?" + env.tempPath("keep.bmp"));
    EXPECT_EQ(status, "保存为图片文件被用户取消。");
    EXPECT_EQ(ReadAll(env.tempPath("keep.bmp")), "mine");
    // Zoomed: one and a half times the size.
    S.Zoomed = true;
    S.ZoomFactor = 1.5f;
    card.Width = 7654.5f;
    card.Height = 4592.7f;
    AnswerFile(env.tempPath("zoomed"));
    doc.ExportBitmap();
    EXPECT_EQ(BitmapFile::Decode(ReadAll(env.tempPath("zoomed.bmp"))).size(), QSize(510, 306));
    // A failed write says so instead of reporting success.
    WriteAll(env.tempPath("plainfile"), "x");
    status.clear();
    AnswerFile(env.tempPath("plainfile/x"));
    doc.ExportBitmap();
    EXPECT_TRUE(status.isEmpty());
    EXPECT_TRUE(env.asked().back().text.startsWith("保存时出错！ '"));
}

TEST_F(DocumentTest, BitmapExportOfACardBeyondTheSizeDialogSaysSo) {
    // Such a card is no longer read from a file; whatever put it on the surface, no picture of
    // 66,667 pixels a side is made and nothing is written.
    card.Width = 1.0e6f;
    card.Height = 1.0e6f;
    AnswerFile(env.tempPath("huge"));
    doc.ExportBitmap();
    EXPECT_TRUE(dialogsShown.empty());
    ASSERT_EQ(env.asked().size(), 1u);
    EXPECT_EQ(env.asked()[0].text, "名片太大，无法保存为图片。");
    EXPECT_FALSE(QFile::exists(env.tempPath("huge.bmp")));
}

TEST_F(DocumentTest, TemplateAndMissingFiles) {
    Make(ElementKind::Line);
    S.DocumentSaved = false;
    ASSERT_TRUE(SaveTo(env.tempPath("tpl.jvk")));
    S.TemplatePath = env.tempPath("tpl.jvk");
    Make(ElementKind::Shape);
    doc.OpenChosenTemplate();
    EXPECT_EQ(card.ShapeCount, 0);
    EXPECT_EQ(S.CurrentFilePath, env.tempPath("tpl.jvk"));
    EXPECT_TRUE(env.asked().empty());  // no save question for the template
    S.TemplatePath = env.tempPath("gone.jvk");
    doc.OpenChosenTemplate();
    ASSERT_EQ(env.asked().size(), 1u);
    EXPECT_EQ(env.asked()[0].title, "提示!");
    EXPECT_EQ(env.asked()[0].icon, MsgIcon::Information);
    EXPECT_EQ(S.CurrentFilePath, env.tempPath("tpl.jvk"));
    // The open dialog is silent about a missing file.
    AnswerFile(env.tempPath("gone.jvk"));
    doc.OpenCardFile();
    EXPECT_EQ(env.asked().size(), 1u);
}

TEST_F(DocumentTest, QuestionsAndDialogsOfOpenAndSave) {
    Make(ElementKind::Line);
    S.DocumentSaved = false;
    ASSERT_TRUE(SaveTo(env.tempPath("titled.jvk")));
    EXPECT_EQ(dialogsShown.back().title, "保存名片文件...");
    // Save As of a titled card has its own dialog title.
    ASSERT_TRUE(SaveTo(env.tempPath("titled.jvk")));
    EXPECT_EQ(dialogsShown.back().title, "另存名片文件...");
    EXPECT_EQ(dialogsShown.back().kind, DialogRequest::Kind::Save);
    // Open asks about the unsaved card first, then shows the open dialog in mycard.
    S.DocumentSaved = false;
    env.answer({MsgResult::No});
    AnswerFile(env.tempPath("titled.jvk"));
    doc.OpenCardFile();
    ASSERT_EQ(env.asked().size(), 1u);
    EXPECT_EQ(env.asked()[0].text, "您想保存当前名片吗?");
    EXPECT_EQ(env.asked()[0].title, "保存名片");
    EXPECT_EQ(env.asked()[0].icon, MsgIcon::Question);
    EXPECT_EQ(env.asked()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogsShown.back().title, "打开名片文件...");
    EXPECT_EQ(dialogsShown.back().kind, DialogRequest::Kind::Open);
    EXPECT_EQ(FilterOf(dialogsShown.back()), "名片文件 (*.jvk)|*.jvk");
    EXPECT_EQ(QDir::cleanPath(dialogsShown.back().initDir), QDir::cleanPath(env.dataFolder() + "/mycard"));
    // A recent-file entry asks the same question; a new card asks its own, without an icon.
    doc.LoadRecentFiles();
    S.DocumentSaved = false;
    env.answer({MsgResult::No});
    doc.mLastFile_Click(0);
    ASSERT_EQ(env.asked().size(), 2u);
    EXPECT_EQ(env.asked()[1].text, "您想保存当前名片吗?");
    EXPECT_EQ(env.asked()[1].icon, MsgIcon::Question);
    EXPECT_TRUE(S.DocumentSaved);
    S.DocumentSaved = false;
    env.answer({MsgResult::No});
    doc.OpenNewFile();
    ASSERT_EQ(env.asked().size(), 3u);
    EXPECT_EQ(env.asked()[2].text, "您想保存改变到当前名片 " + env.tempPath("titled.jvk") + "吗?");
    EXPECT_EQ(env.asked()[2].icon, MsgIcon::None);
    EXPECT_EQ(env.asked()[2].buttons, MsgButtons::YesNo);
}

TEST_F(DocumentTest, WhatIsSavedOpensAgain) {
    // A label fitted to a long caption in the largest font is wider than any length a file may
    // hold, and the zoom takes lengths through a factor and back: the file written still opens.
    Element* wide = Make(ElementKind::TextLabel);
    wide->FontSize = CardFileCodec::MaxFontSize;
    wide->Caption = QString(200, u'W');
    wide->FitToCaption();
    ASSERT_GT(wide->Width, CardFileCodec::MaxLength);
    Element* edge = Make(ElementKind::ColorBlock);
    edge->Left = CardFileCodec::MaxLength;
    card.Width = std::nextafter(CardFileCodec::MaxCardLength, 0.0f);
    for (const bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed);
        S.Zoomed = zoomed;
        S.ZoomFactor = zoomed ? 1.5f : 1.0f;
        if (zoomed) {
            card.Width *= 1.5f;
            edge->Left *= 1.5f;
        }
        const QString path = env.tempPath(zoomed ? "zoomed.jvk" : "plain.jvk");
        ASSERT_TRUE(SaveTo(path));
        EXPECT_TRUE(CardFileCodec::Check(ReadAll(path)));
    }
}

// A card named on the command line (the file manager's "open with"): the open dialog's path,
// with the usual messages for a file that is missing or no card.
TEST_F(DocumentTest, ACardNamedFromOutsideOpensAsTheOpenDialogsChoice) {
    Make(ElementKind::Line);
    S.DocumentSaved = false;
    ASSERT_TRUE(SaveTo(env.tempPath("given.jvk")));
    doc.ResetCard();
    caption.clear();

    EXPECT_TRUE(doc.OpenCardFileAt(env.tempPath("given.jvk")));
    EXPECT_EQ(S.CurrentFilePath, env.tempPath("given.jvk"));
    EXPECT_EQ(caption, S.AppTitle + " - " + env.tempPath("given.jvk"));
    EXPECT_EQ(doc.Recent.FindRecentFile(env.tempPath("given.jvk")), 0);
    EXPECT_TRUE(env.asked().empty());

    struct Case { const char* name; QByteArray bytes; QString said; };
    const Case kCases[] = {
        {"gone.jvk", {}, "指定的文件不存在,可能已经被用户移除."},
        {"bad.jvk", "not a card", "无法打开名片文件 " + env.tempPath("bad.jvk") + " : 文件已损坏或不是名片文件."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.isEmpty()) WriteAll(env.tempPath(c.name), c.bytes);
        const size_t before = env.asked().size();
        EXPECT_FALSE(doc.OpenCardFileAt(env.tempPath(c.name)));
        ASSERT_EQ(env.asked().size(), before + 1);
        EXPECT_EQ(env.asked().back().text, c.said);
        EXPECT_EQ(S.CurrentFilePath, env.tempPath("given.jvk"));  // the open card stays
    }
}
