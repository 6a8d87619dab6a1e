#include "platform/desktop/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>
#include <cups/cups.h>

#include "platform/LateLibrary.h"
#include "platform/Units.h"
#include "platform/WholeFile.h"

namespace {

// libcups is opened when a printer is first asked about, not when the program starts: it
// and the libraries it needs (TLS, Avahi, Kerberos …) would otherwise all load with the designer.
// The functions of libcups this file calls, each named once.
#define VEXMORA_CUPS_FUNCTIONS(X, p) \
    X(p, GetNamedDest) X(p, GetOption) X(p, FreeDests) X(p, ParseOptions) X(p, FreeOptions) X(p, LastError)

struct CupsLibrary {
    VEXMORA_LATE_FUNCTIONS(VEXMORA_CUPS_FUNCTIONS, cups)
    bool loaded = false;

    // nullptr when libcups cannot be opened; every caller then answers as for an unknown printer
    static const CupsLibrary* Get() {
        static const CupsLibrary library = [] {
            CupsLibrary l;
            LateLibrary lib(QStringLiteral("cups"), 2);
            l.loaded = l.TakeAll(lib);
            return l;
        }();
        return library.loaded ? &library : nullptr;
    }
};

// The destination by name with its options, freed when it goes.
struct NamedDest {
    explicit NamedDest(const QString& name) : cups(CupsLibrary::Get()) {
        if (cups && !name.isEmpty()) dest = cups->GetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
    }
    ~NamedDest() {
        if (dest) cups->FreeDests(1, dest);
    }
    NamedDest(const NamedDest&) = delete;
    NamedDest& operator=(const NamedDest&) = delete;
    const char* Option(const char* key) const { return cups->GetOption(key, dest->num_options, dest->options); }

    const CupsLibrary* cups;
    cups_dest_t* dest = nullptr;
};

// Option values are written with a backslash before every character that would end them.
QByteArray EscapedValue(const QByteArray& value) {
    QByteArray out;
    for (const char c : value) {
        if (c == ' ' || c == '\t' || c == '\\' || c == '\'' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

struct LpLine {
    QByteArray keyword;  // "Dest" or "Default"
    QByteArray name;     // printer, or printer/instance
    std::vector<std::pair<QByteArray, QByteArray>> options;
};

std::optional<LpLine> ParseLine(const CupsLibrary& cups, const QByteArray& raw) {
    const QByteArray line = raw.trimmed();
    const int s1 = line.indexOf(' ');
    if (s1 < 0) return std::nullopt;
    LpLine l;
    l.keyword = line.left(s1);
    if (l.keyword.compare("Dest", Qt::CaseInsensitive) != 0 && l.keyword.compare("Default", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QByteArray rest = line.mid(s1 + 1).trimmed();
    const int s2 = rest.indexOf(' ');
    l.name = s2 < 0 ? rest : rest.left(s2);
    const QByteArray opts = s2 < 0 ? QByteArray() : rest.mid(s2 + 1);
    cups_option_t* parsed = nullptr;
    const int n = cups.ParseOptions(opts.constData(), 0, &parsed);
    for (int i = 0; i < n; ++i) l.options.emplace_back(parsed[i].name, parsed[i].value);
    cups.FreeOptions(n, parsed);
    return l;
}

QByteArray LineText(const LpLine& l) {
    QByteArray t = l.keyword + ' ' + l.name;
    for (const auto& [k, v] : l.options) t += ' ' + k + '=' + EscapedValue(v);
    return t;
}

bool SameName(const QByteArray& a, const QString& printer) {
    return QString::fromUtf8(a).compare(printer, Qt::CaseInsensitive) == 0;
}

// The printers of the system: Qt for papers, resolution and printable area, libcups for the
// device URI. CUPS_SERVER chooses the server, as for every CUPS client.
class CupsPrinters final : public Printers {
public:
    QStringList PrinterNames() override { return QPrinterInfo::availablePrinterNames(); }
    QString DefaultPrinterName() override { return QPrinterInfo::defaultPrinterName(); }

    bool CanOpen(const QString& name) override {
        if (!NamedDest(name).dest) return false;
        return !QPrinterInfo::printerInfo(name).isNull();
    }

    std::vector<PaperEntry> Papers(const QString& name) override {
        std::vector<PaperEntry> out;
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull()) return out;
        for (const QPageSize& size : info.supportedPageSizes())
            out.push_back({size.name(), PaperCodeFor(size), size});
        return out;
    }

    std::optional<QPageSize> DefaultPaper(const QString& name) override {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull() || !info.defaultPageSize().isValid()) return std::nullopt;
        return info.defaultPageSize();
    }

    QSize Resolution(const QString& name) override {
        const std::unique_ptr<QPrinter> p = OpenPrinter(name);
        if (!p) return {};
        return {p->logicalDpiX(), p->logicalDpiY()};
    }

    QRectF PrintableArea(const QString& name, const QPageSize& paper, QPageLayout::Orientation o) override {
        const std::unique_ptr<QPrinter> p = OpenPrinter(name);
        if (!p) return {};
        p->setPageOrientation(o);
        if (paper.isValid()) p->setPageSize(paper);
        const QRectF inches = p->pageLayout().paintRect(QPageLayout::Inch);
        return {inches.x() * Units::TwipsPerInch, inches.y() * Units::TwipsPerInch, inches.width() * Units::TwipsPerInch,
                inches.height() * Units::TwipsPerInch};
    }

    QString Port(const QString& name) override {
        const NamedDest d(name);
        if (!d.dest) return {};
        const char* uri = d.Option("device-uri");
        return PortFromDeviceUri(uri ? QString::fromUtf8(uri) : QString());
    }

    bool SetUserDefaults(const QString& name, const QPageSize& paper, int orientation) override {
        if (!CanOpen(name)) return false;
        std::vector<std::pair<QString, QString>> options;
        if (paper.isValid()) options.emplace_back(QStringLiteral("media"), paper.key());
        options.emplace_back(QStringLiteral("orientation-requested"),
                             orientation == 2 ? QStringLiteral("4") : QStringLiteral("3"));
        return UserPrinterDefaults::SetOptions(name, options);
    }

    std::unique_ptr<QPrinter> OpenPrinter(const QString& name) override {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull()) return nullptr;
        auto p = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        if (!p->isValid()) return nullptr;
        return p;
    }

    bool AcceptsJobs(const QString& name) override {
        const NamedDest d(name);
        if (!d.dest) return false;
        const char* accepting = d.Option("printer-is-accepting-jobs");
        // a server that does not say is taken at its word when the job is sent
        return !accepting || qstrcmp(accepting, "false") != 0;
    }

    JobEnd EndJob(QPainter& painter) override {
        if (!painter.end()) return JobEnd::PaintFailed;
        // Qt hands the finished document to CUPS as the painter ends and keeps the answer to
        // itself; it is still the last answer from the server on this thread
        const CupsLibrary* cups = CupsLibrary::Get();
        return cups && cups->LastError() <= IPP_STATUS_OK_EVENTS_COMPLETE ? JobEnd::Accepted : JobEnd::Refused;
    }
};

Printers* g_replacement = nullptr;

}  // namespace

QString PortFromDeviceUri(const QString& uri) {
    // a network printer's URI may carry a user name and password, which are not to be shown
    QUrl url(uri);
    if (!url.isValid() || url.userInfo().isEmpty()) return uri;
    url.setUserInfo(QString());
    return url.toString();
}

int16_t PaperCodeFor(const QPageSize& size) {
    const int id = size.isValid() ? size.windowsId() : 0;
    return id > 0 && id < UserPaperCode ? int16_t(id) : UserPaperCode;
}

Printers& Printers::System() {
    static CupsPrinters system;
    return g_replacement ? *g_replacement : system;
}

void Printers::Replace(Printers* replacement) { g_replacement = replacement; }

namespace UserPrinterDefaults {

QString FilePath() { return QDir::homePath() + QStringLiteral("/.cups/lpoptions"); }

bool SetOptions(const QString& printer, const std::vector<std::pair<QString, QString>>& options, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // the other printers' lines are read back through libcups; without it they could be garbled
    const CupsLibrary* cups = CupsLibrary::Get();
    if (!cups) return fail(QStringLiteral("打印组件无法启动。"));
    const QString path = FilePath();
    QList<QByteArray> lines;
    QFile in(path);
    if (in.exists()) {
        if (!in.open(QIODevice::ReadOnly)) return fail(in.errorString());
        lines = in.readAll().split('\n');
        in.close();
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    }
    int at = -1;
    LpLine line{"Dest", printer.toUtf8(), {}};
    for (int i = 0; i < lines.size(); ++i) {
        const std::optional<LpLine> l = ParseLine(*cups, lines[i]);
        if (l && SameName(l->name, printer)) {
            at = i;
            line = *l;
            break;
        }
    }
    for (const auto& [k, v] : options) {
        const QByteArray key = k.toUtf8();
        auto it = std::find_if(line.options.begin(), line.options.end(), [&](const auto& o) { return o.first == key; });
        if (it != line.options.end()) it->second = v.toUtf8();
        else line.options.emplace_back(key, v.toUtf8());
    }
    if (at < 0) lines.append(LineText(line));
    else lines[at] = LineText(line);

    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return fail(QStringLiteral("cannot create ") + path);
    QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QString why;
    if (!WholeFile::Save(path, lines.join('\n') + '\n', &why)) return fail(why);
    return true;
}

std::vector<std::pair<QString, QString>> Options(const QString& printer) {
    std::vector<std::pair<QString, QString>> out;
    const CupsLibrary* cups = CupsLibrary::Get();
    QFile in(FilePath());
    if (!cups || !in.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& raw : in.readAll().split('\n')) {
        const std::optional<LpLine> l = ParseLine(*cups, raw);
        if (!l || !SameName(l->name, printer)) continue;
        for (const auto& [k, v] : l->options) out.emplace_back(QString::fromUtf8(k), QString::fromUtf8(v));
        break;
    }
    return out;
}

}  // namespace UserPrinterDefaults
