#include <gtest/gtest.h>

#include <QAccessible>
#include <QFileDialog>
#include <QTemporaryDir>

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
