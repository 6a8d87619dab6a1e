#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/MessageBox.h"
#include "platform/UserFolder.h"

namespace {
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class UserData : public testing::Test {
protected:
    void SetUp() override {
        shipped = dir.filePath("share/mycard");
        Write(shipped + "/商务/a.jvk", "shipped a");
        Write(shipped + "/教育/c.jvk", "shipped c");
        QDir().mkpath(shipped + "/空类别");
        // shipped content is read-only in an installed program
        QFile::setPermissions(shipped + "/商务/a.jvk", QFileDevice::ReadOwner | QFileDevice::ReadOther);
        UserFolder::SetPath(dir.filePath("home/.local/share/vexmora"));
    }
    void TearDown() override { UserFolder::SetPath({}); }
    QTemporaryDir dir;
    QString shipped;
};
}  // namespace

TEST(UserFolderPath, FollowsXdgDataHome) {
    QTemporaryDir dir;
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    EXPECT_EQ(UserFolder::Path(), dir.path() + "/vexmora");
    EXPECT_EQ(UserFolder::File("mycard"), dir.path() + "/vexmora/mycard");
    if (old.isEmpty()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", old);
}

TEST_F(UserData, FirstStartCopiesTheShippedTemplatesAsTheUsersOwn) {
    ASSERT_TRUE(UserFolder::SeedCards(shipped));
    const QString mycard = UserFolder::File("mycard");
    EXPECT_EQ(Read(mycard + "/商务/a.jvk"), "shipped a");
    EXPECT_EQ(Read(mycard + "/教育/c.jvk"), "shipped c");
    EXPECT_TRUE(QDir(mycard + "/空类别").exists());
    // the user's copy of a read-only shipped template can be changed
    EXPECT_TRUE(QFile::permissions(mycard + "/商务/a.jvk") & QFileDevice::WriteOwner);
}

TEST_F(UserData, LaterStartsKeepWhatTheUserChangedAddedAndDeleted) {
    ASSERT_TRUE(UserFolder::SeedCards(shipped));
    const QString mycard = UserFolder::File("mycard");
    Write(mycard + "/商务/a.jvk", "the user's a");
    Write(mycard + "/我的/mine.jvk", "mine");
    ASSERT_TRUE(QDir(mycard + "/教育").removeRecursively());
    Write(shipped + "/新/n.jvk", "a later version's template");

    ASSERT_TRUE(UserFolder::SeedCards(shipped));
    EXPECT_EQ(Read(mycard + "/商务/a.jvk"), "the user's a");
    EXPECT_EQ(Read(mycard + "/我的/mine.jvk"), "mine");
    EXPECT_FALSE(QDir(mycard + "/教育").exists());
    EXPECT_FALSE(QDir(mycard + "/新").exists());
}

TEST_F(UserData, NoShippedTemplatesStillGivesAnEmptyMycard) {
    EXPECT_TRUE(UserFolder::SeedCards(dir.filePath("nowhere")));
    EXPECT_TRUE(QDir(UserFolder::File("mycard")).exists());
}

TEST_F(UserData, AnUnwritableDataFolderIsReportedNotFatal) {
    // a file where the data folder should be: nothing can be made under it
    Write(dir.filePath("blocked"), "x");
    UserFolder::SetPath(dir.filePath("blocked/vexmora"));
    EXPECT_FALSE(UserFolder::SeedCards(shipped));
}

TEST_F(UserData, AFirstStartCutOffIsCompletedAtTheNextWithoutTouchingTheUsersFiles) {
    // Cut off after the first template: mycard is there, a.jvk already changed by the user, no c.jvk.
    const QString mycard = UserFolder::File("mycard");
    Write(mycard + "/商务/a.jvk", "the user's a");
    // and a start that could not finish: a file stands where a category folder goes
    Write(mycard + "/教育", "in the way");
    EXPECT_FALSE(UserFolder::SeedCards(shipped));
    EXPECT_TRUE(QDir(mycard + "/空类别").exists());

    ASSERT_TRUE(QFile::remove(mycard + "/教育"));
    ASSERT_TRUE(UserFolder::SeedCards(shipped));
    EXPECT_EQ(Read(mycard + "/商务/a.jvk"), "the user's a");
    EXPECT_EQ(Read(mycard + "/教育/c.jvk"), "shipped c");

    // complete now: what the user deletes afterwards stays deleted
    ASSERT_TRUE(QFile::remove(mycard + "/教育/c.jvk"));
    ASSERT_TRUE(UserFolder::SeedCards(shipped));
    EXPECT_FALSE(QFile::exists(mycard + "/教育/c.jvk"));
}

TEST_F(UserData, ADataFolderThatCannotTakeTheTemplatesSaysSoAtStart) {
    std::vector<MessageRequest> asked;
    SetMessageBoxHandler([&](const MessageRequest& r) {
        asked.push_back(r);
        return MsgResult::OK;
    });
    UserFolder::SeedCardsAtStart(shipped);
    EXPECT_TRUE(asked.empty());  // a data folder that takes them says nothing

    Write(dir.filePath("blocked"), "x");
    UserFolder::SetPath(dir.filePath("blocked/vexmora"));
    UserFolder::SeedCardsAtStart(shipped);
    SetMessageBoxHandler({});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "无法写入数据文件夹 " + dir.filePath("blocked/vexmora") +
                                 " ,自带的名片模板没有全部复制过去.请检查该文件夹的权限和磁盘剩余空间,然后重新启动程序.");
    EXPECT_EQ(asked[0].icon, MsgIcon::Exclamation);
}
