#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>

#include "CupsQueue.h"
#include "platform/desktop/Printers.h"
#include "support/QtPrinters.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

}  // namespace

TEST(Printers, TheQueueIsListedWithItsPapersCodesAndPort) {
    REQUIRE_CUPS_QUEUE();
    Printers& p = Printers::System();
    ASSERT_TRUE(p.CanOpen(kPdfQueue));
    EXPECT_FALSE(p.CanOpen(QStringLiteral("NoSuchPrinter")));
    const std::vector<PaperEntry> papers = p.Papers(kPdfQueue);
    auto find = [&](const QString& key) {
        return std::find_if(papers.begin(), papers.end(), [&](const PaperEntry& e) { return e.Size.key() == key; });
    };
    ASSERT_NE(find(QStringLiteral("A4")), papers.end());
    EXPECT_EQ(find(QStringLiteral("A4"))->Code, 9);
    EXPECT_EQ(find(QStringLiteral("Letter"))->Code, 1);
    // sizes without a code of their own are 256, each keeping its own size
    const auto a = find(QStringLiteral("8x12")), b = find(QStringLiteral("13x19"));
    ASSERT_NE(a, papers.end());
    ASSERT_NE(b, papers.end());
    EXPECT_EQ(a->Code, 256);
    EXPECT_EQ(b->Code, 256);
    EXPECT_FALSE(a->Size.isEquivalentTo(b->Size));
    EXPECT_EQ(p.Port(kPdfQueue), QStringLiteral("cups-pdf:/"));
    const QSize dpi = p.Resolution(kPdfQueue);
    EXPECT_GT(dpi.width(), 0);
    EXPECT_EQ(dpi.width(), dpi.height());
    // the printable area lies inside the paper, at the printer's unprintable margin
    const QRectF area = p.PrintableArea(kPdfQueue, QPageSize(QPageSize::A4), QPageLayout::Portrait);
    EXPECT_GT(area.x(), 0);
    EXPECT_GT(area.y(), 0);
    EXPECT_LE(area.right(), 11907 + 1);
    EXPECT_LE(area.bottom(), 16840 + 1);
    const QRectF wide = p.PrintableArea(kPdfQueue, QPageSize(QPageSize::A4), QPageLayout::Landscape);
    EXPECT_GT(wide.width(), wide.height());
}

TEST(Printers, UserDefaultsGoToTheUsersOwnFileNeverTheSystemWide) {
    REQUIRE_CUPS_QUEUE();
    const QString system = QStringLiteral("/etc/cups/lpoptions");
    const QByteArray systemBefore = ReadAll(system);
    PrivateHome home;
    ASSERT_TRUE(Printers::System().SetUserDefaults(kPdfQueue, QPageSize(QPageSize::A5), 2));
    EXPECT_EQ(ReadAll(system), systemBefore);
    const QString user = home.dir.path() + QStringLiteral("/.cups/lpoptions");
    ASSERT_TRUE(QFile::exists(user));
    const auto options = UserPrinterDefaults::Options(kPdfQueue);
    const std::vector<std::pair<QString, QString>> expected = {{QStringLiteral("media"), QStringLiteral("A5")},
                                                               {QStringLiteral("orientation-requested"), QStringLiteral("4")}};
    EXPECT_EQ(options, expected);
    // and the CUPS client reads them as the user's defaults
    QProcess lpoptions;
    lpoptions.start(QStringLiteral("lpoptions"), {QStringLiteral("-p"), kPdfQueue});
    ASSERT_TRUE(lpoptions.waitForFinished(10000));
    const QString shown = QString::fromUtf8(lpoptions.readAllStandardOutput());
    EXPECT_TRUE(shown.contains(QStringLiteral("media=A5"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("orientation-requested=4"))) << shown.toStdString();
    EXPECT_FALSE(Printers::System().SetUserDefaults(QStringLiteral("NoSuchPrinter"), QPageSize(QPageSize::A4), 1));
}

TEST(Printers, AQueueThatRefusesJobsIsToldApartAndAJobItRefusesIsNotTakenForPrinted) {
    REQUIRE_CUPS_QUEUE();
    OwnPdfQueue queue(QStringLiteral("VexmoraRefusing"));
    ASSERT_TRUE(queue.made);
    Printers& p = Printers::System();
    EXPECT_TRUE(p.AcceptsJobs(queue.name));
    EXPECT_FALSE(p.AcceptsJobs(QStringLiteral("NoSuchPrinter")));
    // a document drawn while the queue took jobs, ended after it stopped
    auto job = [&](bool rejectFirst) {
        const std::unique_ptr<QPrinter> printer = p.OpenPrinter(queue.name);
        EXPECT_TRUE(printer);
        if (!printer) return Printers::JobEnd::PaintFailed;
        QPainter painter;
        EXPECT_TRUE(painter.begin(printer.get()));
        painter.drawLine(0, 0, 100, 100);
        if (rejectFirst) {
            EXPECT_TRUE(queue.Reject());
            EXPECT_FALSE(p.AcceptsJobs(queue.name));
        }
        return p.EndJob(painter);
    };
    EXPECT_EQ(job(true), Printers::JobEnd::Refused);
    ASSERT_TRUE(queue.Accept());
    EXPECT_TRUE(p.AcceptsJobs(queue.name));
    EXPECT_EQ(job(false), Printers::JobEnd::Accepted);
}

TEST(UserPrinterDefaults, KeepsEveryOtherLineAndOptionAndUpdatesInPlace) {
    PrivateHome home;
    QDir().mkpath(home.dir.path() + QStringLiteral("/.cups"));
    {
        QFile f(UserPrinterDefaults::FilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Default Other sides=two-sided-long-edge\n"
                "Dest Office job-sheets=none,none printer-info=Room\\ 2 media=Letter\n");
    }
    ASSERT_TRUE(UserPrinterDefaults::SetOptions(QStringLiteral("office"), {{QStringLiteral("media"), QStringLiteral("A4")}}));
    ASSERT_TRUE(UserPrinterDefaults::SetOptions(QStringLiteral("New"), {{QStringLiteral("orientation-requested"), QStringLiteral("3")}}));
    EXPECT_EQ(QString::fromUtf8(ReadAll(UserPrinterDefaults::FilePath())),
              QString::fromUtf8("Default Other sides=two-sided-long-edge\n"
                         "Dest Office job-sheets=none,none media=A4 printer-info=Room\\ 2\n"
                         "Dest New orientation-requested=3\n"));
    const auto office = UserPrinterDefaults::Options(QStringLiteral("Office"));
    ASSERT_EQ(office.size(), 3u);
    EXPECT_EQ(office[2], std::make_pair(QStringLiteral("printer-info"), QStringLiteral("Room 2")));
}

TEST(Printers, APortNeverShowsTheUserAndPasswordOfItsUri) {
    const std::pair<const char*, const char*> cases[] = {
        {"cups-pdf:/", "cups-pdf:/"},
        {"usb://HP/LaserJet?serial=42", "usb://HP/LaserJet?serial=42"},
        {"smb://jan:secret@server/printer", "smb://server/printer"},
        {"ipp://admin@10.0.0.5:631/ipp/print", "ipp://10.0.0.5:631/ipp/print"},
        {"", ""},
    };
    for (const auto& [uri, port] : cases) EXPECT_EQ(PortFromDeviceUri(QString::fromLatin1(uri)), QString::fromLatin1(port)) << uri;
}
