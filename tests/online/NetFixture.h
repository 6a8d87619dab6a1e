#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QUuid>
#include <functional>

#include "platform/Settings.h"
#include "support/TestEnv.h"

// Runs the event loop until `done` holds, for at most `ms`.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 15000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A loopback port that nothing listens on.
inline quint16 ClosedPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}

// The HTTP test server of scripts/services/net.sh: each case serves a folder of its own.
class NetFixture : public testing::Test {
protected:
    TestEnv env;
    QString served;  // the case's folder on the server
    QString url;     // its URL, ending in "/"

    void SetUp() override {
        const QString root = qEnvironmentVariable("VEXMORA_HTTP_ROOT");
        const QString base = qEnvironmentVariable("VEXMORA_HTTP_URL");
        if (root.isEmpty() || base.isEmpty())
            GTEST_SKIP() << "needs the HTTP test server that scripts/services/net.sh starts (run scripts/test.sh)";
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
        served = root + u'/' + name;
        ASSERT_TRUE(QDir().mkpath(served));
        url = base + u'/' + name + u'/';
        Settings::SaveSetting("tormel", "Online", "UpdateUrl", url);
        Settings::SaveSetting("tormel", "Online", "FontUrl", url);
    }
    void TearDown() override {
        if (!served.isEmpty()) QDir(served).removeRecursively();
    }
    void Serve(const QString& name, const QByteArray& bytes) {
        QFile f(served + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};
