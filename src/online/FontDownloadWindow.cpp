#include "online/FontDownloadWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "online/Download.h"
#include "online/OnlineSettings.h"
#include "online/UserFonts.h"
#include "platform/MessageBox.h"
#include "platform/WholeFile.h"

namespace {
const QString kTitle = QStringLiteral("字体下载");
const QString kInstalled = QStringLiteral("已安装");
constexpr qint64 kListLimit = 256 * 1024;
constexpr qint64 kFontLimit = qint64(100) << 20;
constexpr int kFontStallMs = 30000;

// The families of a font file's bytes, empty when they are no font; nothing stays loaded.
QStringList FontFamilies(const QByteArray& bytes) {
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    if (id < 0) return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QFontDatabase::removeApplicationFont(id);
    return families;
}
}  // namespace

FontDownloadWindow::FontDownloadWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("mmmmmss"));
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    table_ = new QTreeWidget(this);
    table_->setObjectName(QStringLiteral("List1"));
    table_->setAccessibleName(QStringLiteral("字体列表"));
    table_->setHeaderLabels({QStringLiteral("字体"), QStringLiteral("文件"), QStringLiteral("状态")});
    table_->setRootIsDecorated(false);
    table_->header()->setStretchLastSection(false);
    table_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Label1"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);  // names from the font host are shown as they are
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    install_ = new QPushButton(QStringLiteral("下载并安装"), this);
    install_->setObjectName(QStringLiteral("Command1"));
    close_ = new QPushButton(QStringLiteral("关闭"), this);
    close_->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(install_);
    buttons->addWidget(close_);
    layout->addWidget(table_);
    layout->addWidget(status_);
    layout->addWidget(progress_);
    layout->addLayout(buttons);
    resize(480, 360);
    connect(install_, &QPushButton::clicked, this, &FontDownloadWindow::installButton_Click);
    connect(close_, &QPushButton::clicked, this, &FontDownloadWindow::reject);
    connect(table_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        Install(table_->indexOfTopLevelItem(item));
    });
}

FontDownloadWindow::~FontDownloadWindow() = default;

void FontDownloadWindow::SetStatus(const QString& text) { status_->setText(text); }

void FontDownloadWindow::Form_Load() {
    table_->clear();
    list_ = {};
    install_->setEnabled(false);
    QString why;
    const QUrl folder = OnlineSettings::CheckedFolderUrl(OnlineSettings::FontUrl(), &why);
    if (!folder.isValid()) {
        SetStatus(QStringLiteral("无法读取字体列表:%1。").arg(why));
        emit ListRead();
        return;
    }
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    download_ = std::make_unique<Download>(*network_, OnlineSettings::FileUrl(folder, QStringLiteral("fontlist.txt")),
                                           kListLimit, ListTimeoutMs);
    connect(download_.get(), &Download::Finished, this, &FontDownloadWindow::OnList);
    SetStatus(QStringLiteral("正在读取字体列表 …"));
    download_->Start();
}

void FontDownloadWindow::OnList() {
    const bool ok = download_->Succeeded();
    const QString error = download_->Error();
    list_ = ok ? FontList::Parse(download_->Data()) : FontList{};
    download_.release()->deleteLater();
    if (!ok) {
        SetStatus(QStringLiteral("无法读取字体列表:%1。请稍后再试。").arg(error));
        emit ListRead();
        return;
    }
    for (const FontListEntry& e : list_.Entries) {
        const bool installed = QFile::exists(UserFonts::PathFor(e.File));
        table_->addTopLevelItem(new QTreeWidgetItem({e.Name, e.File, installed ? kInstalled : QString()}));
    }
    if (table_->topLevelItemCount() > 0) table_->setCurrentItem(table_->topLevelItem(0));
    install_->setEnabled(!list_.Entries.empty());
    QString text = QStringLiteral("共有 %1 种字体可以下载。").arg(list_.Entries.size());
    if (list_.Refused > 0) text += QStringLiteral("另有 %1 个条目不是安全的字体文件名,已忽略。").arg(list_.Refused);
    SetStatus(text);
    emit ListRead();
}

void FontDownloadWindow::installButton_Click() {
    const int row = table_->indexOfTopLevelItem(table_->currentItem());
    if (row < 0) {
        MessageBox(QStringLiteral("请先选择要下载的字体。"), MsgButtons::OK, MsgIcon::Information, kTitle);
        return;
    }
    Install(row);
}

void FontDownloadWindow::Install(int row) {
    if (Busy() || row < 0 || row >= int(list_.Entries.size())) return;
    const FontListEntry& e = list_.Entries[size_t(row)];
    const QString path = UserFonts::PathFor(e.File);
    const QUrl folder = OnlineSettings::CheckedFolderUrl(OnlineSettings::FontUrl());
    if (path.isEmpty() || !folder.isValid()) return;
    if (!QDir().mkpath(UserFonts::Folder())) {
        MessageBox(QStringLiteral("无法创建字体文件夹 %1。").arg(UserFonts::Folder()), MsgButtons::OK, MsgIcon::Exclamation, kTitle);
        emit InstallFinished(false);
        return;
    }
    // Kept in memory until it has proved to be a font: the font folder may hold the user's own file
    // of that name, which a failed or refused download must leave as it is.
    download_ = std::make_unique<Download>(*network_, OnlineSettings::FileUrl(folder, e.File), kFontLimit, kFontStallMs);
    connect(download_.get(), &Download::Progress, this, [this](qint64 received, qint64 total) {
        if (total > 0) progress_->setValue(int(received * 1000 / total));
    });
    connect(download_.get(), &Download::Finished, this, [this, row, path] { OnFont(row, path); });
    install_->setEnabled(false);
    progress_->setValue(0);
    SetStatus(QStringLiteral("正在下载 %1 …").arg(e.Name));
    download_->Start();
}

void FontDownloadWindow::OnFont(int row, const QString& path) {
    const bool ok = download_->Succeeded();
    const QString error = download_->Error();
    const QByteArray bytes = ok ? download_->Data() : QByteArray();
    download_.release()->deleteLater();
    install_->setEnabled(true);
    const FontListEntry& e = list_.Entries[size_t(row)];
    const auto fail = [this](const QString& text) {
        SetStatus(QString());
        progress_->setValue(0);
        MessageBox(text, MsgButtons::OK, MsgIcon::Exclamation, kTitle);
        emit InstallFinished(false);
    };
    if (!ok) return fail(QStringLiteral("下载字体 %1 失败:%2").arg(e.Name, error));
    if (FontFamilies(bytes).isEmpty())
        return fail(QStringLiteral("下载的文件 %1 不是可用的字体,没有安装。").arg(e.File));
    if (QFileInfo::exists(path) &&
        MessageBox(QStringLiteral("字体文件夹里已经有文件 %1。是否用下载的字体 %2 替换它?").arg(e.File, e.Name),
                   MsgButtons::YesNo, MsgIcon::Question, kTitle) != MsgResult::Yes) {
        SetStatus(QStringLiteral("字体 %1 没有安装,原有的文件 %2 保持不变。").arg(e.Name, e.File));
        progress_->setValue(0);
        emit InstallFinished(false);
        return;
    }
    QString why;
    if (!WholeFile::Save(path, bytes, &why)) return fail(QStringLiteral("无法保存字体文件 %1:%2").arg(path, why));
    const QStringList families = UserFonts::Load(path);
    progress_->setValue(1000);
    if (QTreeWidgetItem* item = table_->topLevelItem(row)) item->setText(2, kInstalled);
    SetStatus(QStringLiteral("字体 %1 已安装。").arg(families.join(QStringLiteral("、"))));
    if (FontsInstalled) FontsInstalled(families);
    emit InstallFinished(true);
}

void FontDownloadWindow::reject() {
    download_.reset();  // an unfinished font is not left behind
    QDialog::reject();
}
