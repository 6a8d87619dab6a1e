// Writes the help's shortcut page from the designer's menu table, its own keys and the card's key
// table, so the page cannot say what the program does not do.
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTextStream>
#include <cstdio>

#include "card/CardKeyTable.h"
#include "shell/Menus.h"

namespace {

QString Html(const QString& text) { return text.toHtmlEscaped(); }

// "打开(&O)..." → "打开(O)..."; "[文 件(&F)]" → "文件"
QString PlainCaption(const char* caption) {
    QString c = QString::fromUtf8(caption);
    c.remove(u'&');
    if (c.startsWith(u'[') && c.endsWith(u']')) {
        c = c.mid(1, c.size() - 2);
        const qsizetype open = c.indexOf(u'(');
        if (open > 0) c.truncate(open);
        c.remove(u' ');
    }
    return c.trimmed();
}

QString MenuPath(const std::vector<MenuRow>& table, const MenuRow& row) {
    QString path = PlainCaption(row.Caption);
    for (const char* parent = row.Parent; parent && *parent;) {
        const MenuRow* up = nullptr;
        for (const MenuRow& r : table)
            if (qstrcmp(r.Name, parent) == 0) up = &r;
        if (!up) break;
        path = PlainCaption(up->Caption) + QStringLiteral(" → ") + path;
        parent = up->Parent;
    }
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: help_keys OUTPUT.html\n");
        return 2;
    }
    QString page;
    QTextStream out(&page);
    out << "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head><meta charset=\"utf-8\"><title>快捷键 - Vexmora 帮助</title>"
           "<link rel=\"stylesheet\" href=\"style.css\"></head>\n<body>\n"
           "<header><h1><a href=\"index.html\">Vexmora 名片设计</a> · 快捷键</h1></header>\n"
           "<nav><a href=\"index.html\">目录</a><a href=\"start.html\">入门</a><a href=\"editing.html\">编辑元素</a>"
           "<a href=\"styling.html\">样式</a><a href=\"files.html\">文件与导出</a><a href=\"printing.html\">打印</a>"
           "<a href=\"picture.html\">图片编辑</a><a href=\"keys.html\">快捷键</a></nav>\n<main>\n";
    out << "<h2>菜单</h2>\n<table>\n<tr><th>按键</th><th>菜单项</th></tr>\n";
    const std::vector<MenuRow>& menus = MenuTable();
    for (const MenuRow& row : menus)
        if (row.Shortcut[0] != 0 && !(row.Flags & MenuHidden))
            out << "<tr><td><kbd>" << Html(QString::fromLatin1(row.Shortcut)) << "</kbd></td><td>"
                << Html(MenuPath(menus, row)) << "</td></tr>\n";
    for (const DesignerKeyRow& row : DesignerKeyTable())
        out << "<tr><td><kbd>" << Html(QString::fromLatin1(row.Key)) << "</kbd></td><td>"
            << Html(QString::fromUtf8(row.What)) << "</td></tr>\n";
    out << "</table>\n<h2>名片编辑区</h2>\n<p>名片编辑区有焦点时：</p>\n<table>\n<tr><th>按键</th><th>作用</th></tr>\n";
    for (const CardKeyRow& row : CardKeyTable())
        out << "<tr><td><kbd>" << Html(QString::fromUtf8(row.KeyText)) << "</kbd></td><td>"
            << Html(QString::fromUtf8(row.What)) << "</td></tr>\n";
    out << "</table>\n</main>\n</body>\n</html>\n";
    out.flush();

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(page.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "help_keys: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
