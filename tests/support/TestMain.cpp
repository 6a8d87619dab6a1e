// Every test executable runs headless under one QApplication.
#include <QApplication>
#include <gmock/gmock.h>

#include "platform/Fonts.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Fonts::InstallSubstitutions();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
