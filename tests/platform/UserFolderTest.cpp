#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
