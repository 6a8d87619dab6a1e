#pragma once
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QString>
#include <QStringList>

// The poppler tools that read printed pages back.
inline QString RunTool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString PdfText(const QString& pdf) {
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The font lines of pdffonts, without its two heading lines.
inline QStringList PdfFonts(const QString& pdf) {
    QStringList lines = RunTool(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts);
    return lines.mid(2);
}

// The first page in grey at the given resolution.
inline QImage PdfPage(const QString& pdf, int dpi, const QString& folder) {
    QDir().mkpath(folder);
    const QString base = folder + QStringLiteral("/page");
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                         QStringLiteral("-singlefile"), pdf, base});
    QImageReader reader(base + QStringLiteral(".pgm"));
    reader.setAllocationLimit(1024);  // megabytes: a whole page at 600 dpi
    return reader.read();
}
