#pragma once
#include <QImage>
#include <QString>
#include <QUrl>
#include <utility>
#include <vector>

class QWidget;

// Picture files as the panels take them, and the web image search they offer.

// A picture read from a file; null, with the reason in `error`, when it cannot be read.
QImage ReadPictureFile(const QString& path, QString* error);
// The same, saying in a message box why a file cannot be used.
QImage ReadPictureFileOrSay(const QString& path);
// The chosen file of the picture open dialog; empty when it is cancelled.
QString AskPictureFile(QWidget* owner, const QString& title, const QString& initDir);
// The seven entries of the picture open dialogs, "所有图片文件" first.
const std::vector<std::pair<QString, QString>>& PictureFileFilter();
// The web image search's result page for a query string whose values are already encoded.
QUrl ImageSearchQueryUrl(const QString& query);
// The result page for a search word, sent in code page 936 with the search's usual keys.
QUrl ImageSearchUrl(const QString& searchWord);
