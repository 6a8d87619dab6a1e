#include "online/FeedbackWindow.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/MessageBox.h"

namespace {
const QString kTitle = QStringLiteral("意见反馈");
constexpr int kTextLimit = 20000;  // characters
}  // namespace

FeedbackWindow::FeedbackWindow(const QString& programVersion, QWidget* parent) : QDialog(parent), programVersion_(programVersion) {
    setObjectName(QStringLiteral("Dialog3"));
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* kinds = new QGroupBox(QStringLiteral("类别"), this);
    auto* kindRow = new QHBoxLayout(kinds);
    for (int i = 0; i < 3; ++i) {
        options_[size_t(i)] = new QRadioButton(FeedbackKindCaption(FeedbackKind(i)), kinds);
        options_[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        kindRow->addWidget(options_[size_t(i)]);
    }
    kindRow->addStretch();
    layout->addWidget(kinds);
    auto* form = new QFormLayout;
    address_ = new QLineEdit(this);
    address_->setObjectName(QStringLiteral("Text1"));
    address_->setMaxLength(254);
    address_->setPlaceholderText(QStringLiteral("可不填;填写后我们会回复到这个邮箱"));
    form->addRow(QStringLiteral("您的邮箱:"), address_);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("内容:"), this));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text2"));
    text_->setAccessibleName(QStringLiteral("内容"));
    layout->addWidget(text_, 1);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(status_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    send_ = new QPushButton(QStringLiteral("发送"), this);
    send_->setObjectName(QStringLiteral("Command1"));
    send_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    cancel_->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(send_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    resize(460, 380);
    connect(send_, &QPushButton::clicked, this, &FeedbackWindow::sendButton_Click);
    connect(cancel_, &QPushButton::clicked, this, &FeedbackWindow::reject);
    connect(&sender_, &SmtpSender::Finished, this, &FeedbackWindow::OnSent);
}

FeedbackWindow::~FeedbackWindow() = default;

void FeedbackWindow::Form_Load(int16_t presetFeedbackKind) {
    const int index = presetFeedbackKind >= 0 && presetFeedbackKind < 3 ? presetFeedbackKind : 0;
    options_[size_t(index)]->setChecked(true);
    status_->clear();
    text_->setFocus();
}

FeedbackKind FeedbackWindow::Kind() const {
    for (int i = 0; i < 3; ++i)
        if (options_[size_t(i)]->isChecked()) return FeedbackKind(i);
    return FeedbackKind::Suggestion;
}

void FeedbackWindow::sendButton_Click() {
    if (Sending()) return;
    const QString text = text_->toPlainText();
    const QString address = address_->text().trimmed();
    QString problem;
    if (text.trimmed().isEmpty()) problem = QStringLiteral("请填写反馈内容。");
    else if (text.size() > kTextLimit) problem = QStringLiteral("反馈内容太长,请不要超过 %1 个字。").arg(kTextLimit);
    else if (!address.isEmpty() && !IsMailAddress(address)) problem = QStringLiteral("您的邮箱地址不正确,请检查后再发送。");
    if (!problem.isEmpty()) {
        MessageBox(problem, MsgButtons::OK, MsgIcon::Exclamation, kTitle);
        emit SendFinished(false);
        return;
    }
    const OnlineSettings::MailSettings settings = OnlineSettings::Mail();
    if (!sender_.Start(settings, ComposeFeedbackMail(settings.Mailbox, Kind(), text, address, programVersion_))) {
        MessageBox(sender_.Error(), MsgButtons::OK, MsgIcon::Exclamation, kTitle);
        emit SendFinished(false);
        return;
    }
    send_->setEnabled(false);
    status_->setText(QStringLiteral("正在发送 …"));
}

void FeedbackWindow::OnSent() {
    send_->setEnabled(true);
    status_->clear();
    if (!sender_.Succeeded()) {
        MessageBox(sender_.Error() + QStringLiteral("\r\n您填写的内容已保留,可以稍后再发送。"), MsgButtons::OK,
                   MsgIcon::Exclamation, kTitle);
        emit SendFinished(false);
        return;
    }
    MessageBox(QStringLiteral("发送成功,感谢您的反馈!"), MsgButtons::OK, MsgIcon::Information, kTitle);
    emit SendFinished(true);
    accept();
}
