#pragma once
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;

// One paper a printer offers: its name as the driver gives it, its paper code (the Windows
// code of the size, 256 for a size that has none) and its own size, so that two papers with
// code 256 stay apart.
struct PaperEntry {
    QString Name;
    int16_t Code = 0;
    QPageSize Size;
};

inline constexpr int16_t UserPaperCode = 256;
// The paper code of a size: its Windows code, or 256 when it has none.
int16_t PaperCodeFor(const QPageSize& size);

// A printer's port as the program shows it: its device URI without user name or password.
QString PortFromDeviceUri(const QString& uri);

// The installed printers and what the program asks of them. The program uses the system's
// printers (CUPS, through Qt and libcups); tests can put a replacement in their place.
class Printers {
public:
    virtual ~Printers() = default;

    // Device names in the system's order, and the user's default printer (empty when none).
    virtual QStringList PrinterNames() = 0;
    virtual QString DefaultPrinterName() = 0;
    // False for a printer that is not there any more or cannot be reached.
    virtual bool CanOpen(const QString& name) = 0;
    virtual std::vector<PaperEntry> Papers(const QString& name) = 0;
    virtual std::optional<QPageSize> DefaultPaper(const QString& name) = 0;
    // Dots per inch across and down.
    virtual QSize Resolution(const QString& name) = 0;
    // The printable area of a paper in twips, measured from the paper's top-left corner.
    virtual QRectF PrintableArea(const QString& name, const QPageSize& paper, QPageLayout::Orientation o) = 0;
    // Where the printer is connected: its device URI without any user name or password in it.
    virtual QString Port(const QString& name) = 0;
    // Makes paper and orientation (1 portrait, 2 landscape) the user's own defaults for the
    // printer; the printer's settings for every user stay as they are. False when the printer
    // cannot be opened or the user's defaults cannot be written.
    virtual bool SetUserDefaults(const QString& name, const QPageSize& paper, int orientation) = 0;
    // A printer to draw on, set to the named device; null when it cannot be opened.
    virtual std::unique_ptr<QPrinter> OpenPrinter(const QString& name) = 0;
    // False for a printer that takes no new jobs now (a queue stopped with cupsreject).
    virtual bool AcceptsJobs(const QString& name) = 0;
    // Ends the document a painter draws on a printer from OpenPrinter, and says whether it
    // reached the printer: drawn, and taken as a job by the system.
    enum class JobEnd { Accepted, PaintFailed, Refused };
    virtual JobEnd EndJob(QPainter& painter) = 0;

    // The printers the program uses: the system's, unless a replacement is in place.
    static Printers& System();
    // Puts a replacement in place (tests); null restores the system's printers.
    static void Replace(Printers* replacement);
};

// The user's own printer defaults file (~/.cups/lpoptions), written by hand rather than by
// cupsSetDests, which writes the defaults of every user when it runs as root.
namespace UserPrinterDefaults {
QString FilePath();
// Sets the options on the printer's "Dest" line (adding one when there is none), keeping
// every other line and option; written through a temporary file. False when not written.
bool SetOptions(const QString& printer, const std::vector<std::pair<QString, QString>>& options,
                QString* error = nullptr);
// The options stored for the printer in the user's file.
std::vector<std::pair<QString, QString>> Options(const QString& printer);
}  // namespace UserPrinterDefaults
