#include "support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/AppFolder.h"
#include "platform/Settings.h"
#include "platform/UserFolder.h"

namespace {
void CopyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + u'/' + QDir(from).relativeFilePath(src);
        if (it.fileInfo().isDir()) QDir().mkpath(dst);
        else QFile::copy(src, dst);
    }
}
}  // namespace

TestEnv::TestEnv(bool withData) {
    app_ = dir_.path() + QStringLiteral("/app");
    data_ = dir_.path() + QStringLiteral("/data");
    settings_ = dir_.path() + QStringLiteral("/settings");
    QDir().mkpath(app_);
    QDir().mkpath(data_);
    QDir().mkpath(settings_);
    if (withData) {
        QString data = QString::fromLocal8Bit(qgetenv("VEXMORA_DATA_DIR"));
        if (data.isEmpty()) data = QStringLiteral(VEXMORA_SOURCE_DATA_DIR);
        if (!data.isEmpty()) CopyTree(data, app_);
    }
    AppFolder::SetPath(app_);
    UserFolder::SetPath(data_);
    if (withData) UserFolder::SeedCards(AppFolder::File(QStringLiteral("mycard")));
    Settings::SetFolder(settings_);
    // No test may reach beyond this machine: the online services start out pointed at a closed
    // loopback port; tests that use the test servers point them there.
    Settings::SaveSetting("tormel", "Online", "UpdateUrl", "http://127.0.0.1:9/");
    Settings::SaveSetting("tormel", "Online", "FontUrl", "http://127.0.0.1:9/");
    Settings::SaveSetting("tormel", "Feedback", "SmtpServer", "127.0.0.1");
    Settings::SaveSetting("tormel", "Feedback", "SmtpPort", "9");
    SetMessageBoxHandler([this](const MessageRequest& r) {
        asked_.push_back(r);
        if (answers_.empty()) return fallback;
        const MsgResult a = answers_.front();
        answers_.pop_front();
        return a;
    });
}

TestEnv::~TestEnv() {
    SetMessageBoxHandler({});
    AppFolder::SetPath({});
    UserFolder::SetPath({});
    Settings::SetFolder({});
}

QString TestEnv::tempPath(const QString& name) const { return dir_.path() + u'/' + name; }

QStringList TestEnv::askedTexts() const {
    QStringList out;
    for (const auto& r : asked_) out << r.text;
    return out;
}
