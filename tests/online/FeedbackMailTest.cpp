#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "NetFixture.h"
#include "online/FeedbackWindow.h"

TEST(FeedbackMail, AddressCheck) {
    for (const char* good : {"li.ming@example.com", "a+b@mail.example.cn"}) EXPECT_TRUE(IsMailAddress(good)) << good;
    for (const char* bad : {"", "li.ming", "@example.com", "a@b", "a@example.com\r\nBcc: x@example.com",
                            "a b@example.com", "<a@example.com>", "a@-example.com"})
        EXPECT_FALSE(IsMailAddress(bad)) << bad;
}

TEST(FeedbackMail, TlsIsRequiredBeyondThisMachine) {
    struct Case { const char* server; int port; const char* url; bool tls; };
    const Case kCases[] = {
        {"smtp.example.com", 25, "smtp://smtp.example.com:25/vexmora", true},
        {"smtp.example.com", 587, "smtp://smtp.example.com:587/vexmora", true},
        {"smtp.example.com", 465, "smtps://smtp.example.com:465/vexmora", true},
        {"127.0.0.1", 2525, "smtp://127.0.0.1:2525/vexmora", false},
        {"localhost", 25, "smtp://localhost:25/vexmora", false},
        {"smtp.example.com/evil?x", 25, "", true},
        {"", 25, "", true},
        {"smtp.example.com", 0, "", true},  // a port setting that is no number
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.server);
        OnlineSettings::MailSettings s;
        s.Server = c.server;
        s.Port = c.port;
        const MailTransport t = MailTransportFor(s);
        EXPECT_EQ(t.Url, QString::fromUtf8(c.url));
        if (!t.Url.isEmpty()) {
            EXPECT_EQ(t.TlsRequired, c.tls);
        }
    }
}

// The SMTP sink of scripts/services/net.sh.
class Feedback : public testing::Test {
protected:
    TestEnv env;
    QString maildir;
    void SetUp() override {
        maildir = qEnvironmentVariable("VEXMORA_SMTP_MAILDIR");
        if (maildir.isEmpty()) GTEST_SKIP() << "needs the SMTP sink that scripts/services/net.sh starts (run scripts/test.sh)";
        UseServer(qEnvironmentVariable("VEXMORA_SMTP_HOST"), qEnvironmentVariable("VEXMORA_SMTP_PORT").toInt(),
                  qEnvironmentVariable("VEXMORA_SMTP_USER"), qEnvironmentVariable("VEXMORA_SMTP_PASSWORD"));
    }
    void UseServer(const QString& host, int port, const QString& user, const QString& password) {
        Settings::SaveSetting("tormel", "Feedback", "SmtpServer", host);
        Settings::SaveSetting("tormel", "Feedback", "SmtpPort", QString::number(port));
        Settings::SaveSetting("tormel", "Feedback", "Mailbox", "feedback@vexmora.test");
        Settings::SaveSetting("tormel", "Feedback", "UserName", user);
        Settings::SaveSetting("tormel", "Feedback", "Password", password);
    }
    // The mail of the sink whose text holds `marker`: its header and decoded body.
    struct Mail { QString header, body; };
    Mail MailWith(const QString& marker) {
        QDirIterator it(maildir, {"*.eml"}, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QByteArray raw = f.readAll();
            const qsizetype split = raw.indexOf("\r\n\r\n");
            if (split < 0) continue;
            Mail m{QString::fromUtf8(raw.left(split + 2)),
                   QString::fromUtf8(QByteArray::fromBase64(raw.mid(split + 4).replace("\r\n", "")))};
            if (m.body.contains(marker)) return m;
        }
        return {};
    }
    // Sends what the window holds; the result, once the window has its answer.
    bool Send(FeedbackWindow& w) {
        bool finished = false, ok = false;
        auto c = QObject::connect(&w, &FeedbackWindow::SendFinished, [&](bool result) { finished = true; ok = result; });
        w.sendButton_Click();
        EXPECT_TRUE(WaitUntil([&] { return finished; }, 40000));
        QObject::disconnect(c);
        return ok;
    }
};

TEST_F(Feedback, AMailArrivesWithTheKindAndText) {
    FeedbackWindow w("1.0.0");
    w.Form_Load(1);
    EXPECT_TRUE(w.KindOption(1)->isChecked());
    EXPECT_EQ(w.Kind(), FeedbackKind::ErrorReport);
    const QString marker = QUuid::createUuid().toString();
    const QString longLine = QString(600, u'错');  // 1800 bytes on one line
    w.MessageText()->setPlainText(longLine + "\n第二行 " + marker);
    w.AddressBox()->setText("li.ming@example.com");
    EXPECT_TRUE(Send(w));
    EXPECT_EQ(env.askedTexts().back(), "发送成功,感谢您的反馈!");
    const Mail mail = MailWith(marker);
    ASSERT_FALSE(mail.body.isEmpty());
    EXPECT_TRUE(mail.header.contains("X-Envelope-To: feedback@vexmora.test\r\n"));
    EXPECT_TRUE(mail.header.contains("Reply-To: <li.ming@example.com>\r\n"));
    EXPECT_TRUE(mail.header.contains("Subject: =?UTF-8?B?" +
                                     QString::fromLatin1(QStringLiteral("[报告错误] Vexmora V1.0.0").toUtf8().toBase64())));
    EXPECT_TRUE(mail.body.startsWith("类别:报告错误\r\n版本:1.0.0\r\n联系邮箱:li.ming@example.com\r\n\r\n"));
    EXPECT_TRUE(mail.body.contains(longLine + "\r\n第二行 " + marker));
    EXPECT_FALSE(mail.header.contains(qEnvironmentVariable("VEXMORA_SMTP_PASSWORD")));
}

TEST_F(Feedback, FailuresSayWhyAndKeepTheTypedText) {
    struct Case { const char* name; bool deadServer; const char* password; const char* address; const char* expect; };
    const Case kCases[] = {
        {"wrong password", false, "wrong", "", "邮件服务器拒绝了登录,请检查设置中的邮件账号和密码。\r\n您填写的内容已保留,可以稍后再发送。"},
        {"dead server", true, nullptr, "", nullptr},
        {"bad address", false, nullptr, "li.ming@example.com\r\nBcc: all@example.com", "您的邮箱地址不正确,请检查后再发送。"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const quint16 dead = ClosedPort();
        if (c.deadServer) UseServer("127.0.0.1", dead, "u", "p");
        else UseServer(qEnvironmentVariable("VEXMORA_SMTP_HOST"), qEnvironmentVariable("VEXMORA_SMTP_PORT").toInt(),
                       qEnvironmentVariable("VEXMORA_SMTP_USER"),
                       c.password ? QString::fromUtf8(c.password) : qEnvironmentVariable("VEXMORA_SMTP_PASSWORD"));
        FeedbackWindow w("1.0.0");
        w.Form_Load(2);
        const QString typed = "请问怎样批量打印?" + QUuid::createUuid().toString();
        w.MessageText()->setPlainText(typed);
        w.AddressBox()->setText(QString::fromUtf8(c.address));
        EXPECT_FALSE(Send(w));
        const QString expect = c.expect ? QString::fromUtf8(c.expect)
                                        : QStringLiteral("无法连接邮件服务器 127.0.0.1,请检查网络后再试。\r\n您填写的内容已保留,可以稍后再发送。");
        EXPECT_EQ(env.askedTexts().back(), expect);
        EXPECT_EQ(w.MessageText()->toPlainText(), typed);
        EXPECT_EQ(w.AddressBox()->text(), QString::fromUtf8(c.address));
        EXPECT_TRUE(w.KindOption(2)->isChecked());
        EXPECT_TRUE(w.SendButton()->isEnabled());
        EXPECT_NE(w.result(), QDialog::Accepted);
        EXPECT_TRUE(MailWith(typed).body.isEmpty());
    }
}
