#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <vector>

#include "platform/MessageBox.h"
#include "support/FakeDesktop.h"
#include "support/QtPrinters.h"

// A private program folder, user data folder and settings folder for one test case, message boxes answered
// from a script and a scripted desktop. Everything is restored when it goes out of scope.
class TestEnv {
public:
    // withData: lay the project's data/ content into the program folder first, and seed the data
    // folder's mycard from it as a first start does.
    explicit TestEnv(bool withData = false);
    ~TestEnv();

    QString appFolder() const { return app_; }
    QString dataFolder() const { return data_; }
    QString settingsFolder() const { return settings_; }
    QString tempPath(const QString& name) const;

    FakeDesktop desktop;  // dialogs, clipboard, addresses and tools of this case

    // Answers for the next message boxes, in order; once they run out every box gets `fallback`.
    void answer(std::initializer_list<MsgResult> answers) { answers_.insert(answers_.end(), answers); }
    MsgResult fallback = MsgResult::OK;
    const std::vector<MessageRequest>& asked() const { return asked_; }
    QStringList askedTexts() const;

private:
    QTemporaryDir dir_;
    QString app_, data_, settings_;
    std::deque<MsgResult> answers_;
    std::vector<MessageRequest> asked_;
};
