#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include "card/CardKeyTable.h"
#include "shell/Menus.h"

namespace {

// The help as the program ships it: the pages laid beside the executable, the generated one included.
QString HelpFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/help"); }

QString Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Local targets of href and src attributes, without fragments; outside links are not ours to check.
QStringList LocalTargets(const QString& html) {
    static const QRegularExpression attr(QStringLiteral(R"re((?:href|src)\s*=\s*"([^"]*)")re"));
    QStringList targets;
    for (auto it = attr.globalMatch(html); it.hasNext();) {
        QString t = it.next().captured(1);
        const QUrl url(t);
        if (!url.scheme().isEmpty()) continue;
        t = t.section(u'#', 0, 0);
        if (!t.isEmpty()) targets << QUrl::fromPercentEncoding(t.toUtf8());
    }
    return targets;
}

}  // namespace

TEST(HelpPages, EveryLinkAndPictureExistsAndEveryPageIsReachableFromTheIndex) {
    const QDir help(HelpFolder());
    ASSERT_TRUE(QFileInfo::exists(help.filePath(QStringLiteral("index.html")))) << HelpFolder().toStdString();
    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList queue{QStringLiteral("index.html")};
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        const QString html = Read(help.filePath(page));
        ASSERT_FALSE(html.isEmpty()) << page.toStdString();
        for (const QString& target : LocalTargets(html)) {
            const QString path = QDir::cleanPath(QFileInfo(help.filePath(page)).dir().filePath(target));
            EXPECT_TRUE(QFileInfo(path).isFile()) << page.toStdString() << " → " << target.toStdString();
            EXPECT_TRUE(path.startsWith(help.absolutePath() + u'/')) << target.toStdString();
            const QString name = help.relativeFilePath(path);
            if (name.endsWith(QStringLiteral(".html")) && !reached.contains(name) && QFileInfo(path).isFile()) {
                reached.insert(name);
                queue << name;
            }
        }
    }
    for (const QString& page : help.entryList({QStringLiteral("*.html")}, QDir::Files))
        EXPECT_TRUE(reached.contains(page)) << page.toStdString() << " cannot be reached from the index";
}

TEST(HelpPages, TheKeyPageListsEveryShortcutOfTheMenusAndEveryKeyOfTheCard) {
    const QString keys = Read(HelpFolder() + QStringLiteral("/keys.html"));
    ASSERT_FALSE(keys.isEmpty());
    auto listed = [&keys](const QString& key) { return keys.contains(QStringLiteral("<kbd>") + key.toHtmlEscaped() + QStringLiteral("</kbd>")); };
    for (const MenuRow& row : MenuTable())
        if (row.Shortcut[0] != 0 && !(row.Flags & MenuHidden))
            EXPECT_TRUE(listed(QString::fromLatin1(row.Shortcut))) << row.Name;
    for (const DesignerKeyRow& row : DesignerKeyTable()) EXPECT_TRUE(listed(QString::fromLatin1(row.Key))) << row.Key;
    for (const CardKeyRow& row : CardKeyTable()) {
        EXPECT_TRUE(listed(QString::fromUtf8(row.KeyText))) << row.KeyText;
        EXPECT_TRUE(keys.contains(QString::fromUtf8(row.What).toHtmlEscaped())) << row.What;
    }
}
