#include <gtest/gtest.h>

#include <QFile>

#include "document/CardDocument.h"
#include "shell/DesignerWindow.h"
#include "support/TestEnv.h"

TEST(DocumentClose, ClosingAfterAFailedSaveDoesNotQuit) {
    TestEnv env;
    DesignerState S;
    DesignerWindow designer(S);
    designer.Form_Load();
    Element* e = designer.Card.LoadNext(ElementKind::Line);
    e->Tag = "0";
    e->Visible = true;
    S.DocumentSaved = false;
    {
        QFile f(env.tempPath("plainfile"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    env.desktop.answerFile(env.tempPath("plainfile/x.jvk"));
    env.answer({MsgResult::Yes, MsgResult::OK});
    bool cancel = false;
    designer.QueryUnload(cancel);
    EXPECT_TRUE(cancel);
    ASSERT_EQ(env.asked().size(), 2u);
    EXPECT_TRUE(env.asked()[1].text.startsWith("保存时出错！ '"));
    // A cancelled save dialog does not quit either.
    env.desktop.cancelDialog();
    S.CurrentFilePath = "新建名片";
    env.answer({MsgResult::Yes});
    cancel = false;
    designer.QueryUnload(cancel);
    EXPECT_TRUE(cancel);
}
