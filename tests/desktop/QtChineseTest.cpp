#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "platform/desktop/QtChinese.h"

namespace {
// Every name and description the accessibility tree gives below `root`.
void CollectNames(QAccessibleInterface* node, QStringList& out, int depth = 0) {
    if (!node || depth > 40) return;
    if (!node->state().invisible) {
        for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description}) {
            const QString text = node->text(t);
            if (!text.isEmpty()) out << text;
        }
    }
    for (int i = 0; i < node->childCount(); ++i) CollectNames(node->child(i), out, depth + 1);
}
}  // namespace

// The program's file dialogs are Qt's own widget dialogs; under the machine's default locale
// (whatever the test runs with) they speak Chinese once the translation is in.
TEST(QtChinese, TheFileDialogSpeaksChinese) {
    ASSERT_TRUE(InstallQtChinese()) << "qtbase_zh_CN.qm is missing: the package qt6-translations-l10n";
    EXPECT_TRUE(InstallQtChinese());  // a second call adds nothing

    QTemporaryDir dir;
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        SCOPED_TRACE(int(mode));
        QFileDialog dialog(nullptr, QStringLiteral("打开名片文件..."), dir.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(mode);
        dialog.setNameFilter(QStringLiteral("名片文件 (*.jvk)"));
        dialog.show();
        QStringList names;
        CollectNames(QAccessible::queryAccessibleInterface(&dialog), names);
        const QString all = names.join(u'|');
        const QString accept = mode == QFileDialog::AcceptOpen ? QStringLiteral("打开(O)") : QStringLiteral("保存(S)");
        for (const QString& chinese : {accept, QStringLiteral("取消"), QStringLiteral("查找范围："),
                                       QStringLiteral("文件名称(N)："), QStringLiteral("文件类型："), QStringLiteral("后退")})
            EXPECT_TRUE(names.contains(chinese)) << chinese.toStdString() << " not in " << all.toStdString();
        for (const char* english : {"Open", "Save", "Cancel", "Look in:", "File name:", "Files of type:", "Back"})
            EXPECT_FALSE(names.contains(QString::fromLatin1(english))) << english << " in " << all.toStdString();
    }
}

// Under a system locale that is not Chinese (ctest runs this under LC_ALL=C), the file dialog's
// list gives a folder's type, a file's type, its size and its date in Chinese, as the program's
// set-up (translations and locale) and its file dialogs make it.
TEST(QtChinese, TheFileDialogsListSpeaksChinese) {
    if (QLocale::system().language() == QLocale::Chinese) GTEST_SKIP() << "needs a system locale that is not Chinese";
    ASSERT_TRUE(InstallQtChinese());

    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("名片")));
    QFile text(dir.filePath(QStringLiteral("说明.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    ASSERT_TRUE(text.setFileTime(QDateTime(QDate(2026, 12, 27), QTime(8, 33, 59)), QFileDevice::FileModificationTime));
    text.close();

    QFileDialog dialog(nullptr, QStringLiteral("打开名片文件..."), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ShowSizesAndDatesInDefaultLocale(dialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(view);
    const QAbstractItemModel* list = view->model();
    // The row of `name` in the shown folder, as the list shows it: name, size, type, date.
    auto row = [&](const QString& name) {
        QStringList cells;
        for (int r = 0; r < list->rowCount(view->rootIndex()); ++r) {
            if (list->index(r, 0, view->rootIndex()).data().toString() != name) continue;
            for (int c = 0; c < 4; ++c) cells << list->index(r, c, view->rootIndex()).data().toString();
        }
        return cells;
    };
    // the types come from a gatherer thread, a moment after the names
    QTRY_VERIFY_WITH_TIMEOUT(!row(QStringLiteral("说明.txt")).value(2).isEmpty() && !row(QStringLiteral("名片")).value(2).isEmpty(), 5000);
    EXPECT_EQ(row(QStringLiteral("名片")).value(2).toStdString(), "文件夹");
    EXPECT_EQ(row(QStringLiteral("说明.txt")).join(u'|').toStdString(), "说明.txt|5 字节|纯文本文档|2026/12/27 08:33");
}

// The program's own lists (templates, logos, backgrounds) read folders in plain character order,
// which the Chinese locale leaves as it is: capitals before small letters, 吧 (U+5427) before 啊 (U+554A).
TEST(QtChinese, FolderListingsKeepTheirOrder) {
    ASSERT_TRUE(InstallQtChinese());
    QTemporaryDir dir;
    const QStringList names = {QStringLiteral("Zebra"), QStringLiteral("apple"), QStringLiteral("吧"), QStringLiteral("啊")};
    for (const QString& name : names) ASSERT_TRUE(QDir(dir.path()).mkdir(name));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), names);
}
