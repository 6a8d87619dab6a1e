#pragma once
#include <QPainter>
#include <QPrinter>
#include <map>

#include "platform/desktop/Printers.h"

// Printers of a test's own making, put in place of the system's for as long as it lives.
class FakePrinters : public Printers {
public:
    struct Printer {
        std::vector<PaperEntry> papers;
        std::optional<QPageSize> defaultPaper;
        QSize dpi{600, 600};
        QString port = QStringLiteral("usb://fake");
        bool opens = true;
        bool accepting = true;  // false: takes no jobs, as after cupsreject
        bool stopsWhileDrawing = false;  // stops taking jobs while the next document is drawn
        QMarginsF margins{200, 200, 200, 200};  // twips
    };
    FakePrinters() { Printers::Replace(this); }
    ~FakePrinters() override { Printers::Replace(nullptr); }

    QStringList order;  // system order
    std::map<QString, Printer> printers;
    QString defaultName;
    std::vector<std::tuple<QString, QString, int>> defaultsWritten;  // printer, paper key, orientation
    // Every printer opened draws into its own PDF here (Qt's own PDF output): job1.pdf, job2.pdf ...
    QString outputFolder;
    int jobs = 0;
    QString lastOpened;  // the printer the last document is drawn on

    Printer& Add(const QString& name, std::vector<PaperEntry> papers, std::optional<QPageSize> def = std::nullopt) {
        order << name;
        Printer& p = printers[name];
        p.papers = std::move(papers);
        p.defaultPaper = def;
        return p;
    }
    static PaperEntry Paper(const QString& name, QPageSize::PageSizeId id) {
        const QPageSize s(id);
        return {name, PaperCodeFor(s), s};
    }

    QStringList PrinterNames() override { return order; }
    QString DefaultPrinterName() override { return defaultName; }
    bool CanOpen(const QString& name) override { return printers.count(name) && printers[name].opens; }
    std::vector<PaperEntry> Papers(const QString& name) override {
        return CanOpen(name) ? printers[name].papers : std::vector<PaperEntry>{};
    }
    std::optional<QPageSize> DefaultPaper(const QString& name) override {
        return CanOpen(name) ? printers[name].defaultPaper : std::nullopt;
    }
    QSize Resolution(const QString& name) override { return CanOpen(name) ? printers[name].dpi : QSize(); }
    QRectF PrintableArea(const QString& name, const QPageSize& paper, QPageLayout::Orientation o) override {
        if (!CanOpen(name)) return {};
        QSizeF pt = paper.size(QPageSize::Point);
        if (o == QPageLayout::Landscape) pt.transpose();
        const QMarginsF m = printers[name].margins;
        return {m.left(), m.top(), pt.width() * 20 - m.left() - m.right(), pt.height() * 20 - m.top() - m.bottom()};
    }
    QString Port(const QString& name) override { return CanOpen(name) ? printers[name].port : QString(); }
    bool SetUserDefaults(const QString& name, const QPageSize& paper, int orientation) override {
        if (!CanOpen(name)) return false;
        defaultsWritten.emplace_back(name, paper.key(), orientation);
        return true;
    }
    bool AcceptsJobs(const QString& name) override { return CanOpen(name) && printers[name].accepting; }
    // The document is written whatever happens; a printer that stopped accepting while it was
    // drawn refuses it, as the system does.
    JobEnd EndJob(QPainter& painter) override {
        if (!painter.end()) return JobEnd::PaintFailed;
        const auto it = printers.find(lastOpened);
        if (it == printers.end()) return JobEnd::Refused;
        if (it->second.stopsWhileDrawing) it->second.accepting = false;
        return it->second.accepting ? JobEnd::Accepted : JobEnd::Refused;
    }
    std::unique_ptr<QPrinter> OpenPrinter(const QString& name) override {
        if (!CanOpen(name)) return nullptr;
        lastOpened = name;
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setResolution(printers[name].dpi.width());
        if (!outputFolder.isEmpty()) p->setOutputFileName(outputFolder + QStringLiteral("/job%1.pdf").arg(++jobs));
        return p;
    }
};
