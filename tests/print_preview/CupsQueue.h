#pragma once
#include <gtest/gtest.h>

#include <QString>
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
