#pragma once
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include "platform/desktop/Printers.h"

// The PDF queue of the private CUPS server that scripts/test.sh starts.
inline const QString kPdfQueue = QStringLiteral("VexmoraPDF");

inline bool CupsQueueThere() {
    return !qEnvironmentVariableIsEmpty("CUPS_SERVER") && Printers::System().PrinterNames().contains(kPdfQueue);
}

#define REQUIRE_CUPS_QUEUE()                                                                              \
    if (!CupsQueueThere())                                                                                \
    GTEST_SKIP() << "needs the private CUPS server with its PDF queue (run through scripts/test.sh, which " \
                    "starts it from scripts/services/cups.sh)"

// HOME of a folder of the test's own for as long as it lives: the user's printer defaults go there.
struct PrivateHome {
    QTemporaryDir dir;
    QByteArray old = qgetenv("HOME");
    PrivateHome() { qputenv("HOME", dir.path().toLocal8Bit()); }
    ~PrivateHome() { qputenv("HOME", old); }
};

// A CUPS administration command (lpadmin, cupsreject, cupsaccept) on the private server.
inline bool CupsAdmin(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A PDF queue of a test's own on the private server, so that stopping it stops no other test;
// removed again when it goes out of scope.
struct OwnPdfQueue {
    QString name;
    bool made = false;
    explicit OwnPdfQueue(const QString& queue) : name(queue) {
        made = CupsAdmin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                                      QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
                                                      QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"),
                                                      QStringLiteral("-o"), QStringLiteral("PageSize=A4")});
    }
    ~OwnPdfQueue() {
        if (made) CupsAdmin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
    }
    bool Reject() { return CupsAdmin(QStringLiteral("cupsreject"), {name}); }
    // Deletes the queue from the server, as an administrator would.
    bool Delete() {
        if (!made || !CupsAdmin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name})) return false;
        made = false;
        return true;
    }
    bool Accept() { return CupsAdmin(QStringLiteral("cupsaccept"), {name}); }
};
