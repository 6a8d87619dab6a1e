#include "sources/JobTitleWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "platform/MessageBox.h"
#include "sources/Pinyin.h"

JobTitleWindow::JobTitleWindow(const QString& designerText, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("yhdz"));
    setWindowTitle(QStringLiteral("中英文职务对照"));
    auto* prompt = new QLabel(QStringLiteral("输入职务的拼音首字母检索:"), this);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("Text1"));
    chinese_ = new QListWidget(this);
    chinese_->setObjectName(QStringLiteral("List1"));
    english_ = new QListWidget(this);
    english_->setObjectName(QStringLiteral("List2"));
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("Label2"));
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("Command1"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(prompt, 0, 0);
    layout->addWidget(search_, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("中文职务"), this), 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("英文职务"), this), 1, 1);
    layout->addWidget(chinese_, 2, 0);
    layout->addWidget(english_, 2, 1);
    layout->addWidget(count_, 3, 0);
    layout->addWidget(close, 3, 1, Qt::AlignRight);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
    resize(560, 420);

    connect(search_, &QLineEdit::textChanged, this, [this] { searchBox_Change(); });
    connect(chinese_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { List_DblClick(false, chinese_->row(item)); });
    connect(english_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { List_DblClick(true, english_->row(item)); });
    // The two lists are one table: they scroll and select together.
    connect(chinese_->verticalScrollBar(), &QScrollBar::valueChanged, english_->verticalScrollBar(), &QScrollBar::setValue);
    connect(english_->verticalScrollBar(), &QScrollBar::valueChanged, chinese_->verticalScrollBar(), &QScrollBar::setValue);
    connect(chinese_, &QListWidget::currentRowChanged, english_, [this](int row) { english_->setCurrentRow(row); });
    connect(english_, &QListWidget::currentRowChanged, chinese_, [this](int row) { chinese_->setCurrentRow(row); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    if (!titles_.Load(JobTitles::DefaultPath()))
        MessageBox(QStringLiteral("职务对照表文件丢失,请重新安装软件."), MsgButtons::OK, MsgIcon::Exclamation,
                   QStringLiteral("提示"));
    const QString initials = Pinyin::Initials(designerText);
    if (search_->text() == initials) searchBox_Change();  // an empty start lists every title
    search_->setText(initials);
}

void JobTitleWindow::searchBox_Change() {
    shown_ = titles_.Search(search_->text());
    chinese_->clear();
    english_->clear();
    for (const JobTitles::Entry* e : shown_) {
        chinese_->addItem(e->Chinese);
        english_->addItem(e->English);
    }
    if (!shown_.empty()) chinese_->setCurrentRow(0);
    count_->setText(QStringLiteral("共 %1 项").arg(shown_.size()));
}

void JobTitleWindow::List_DblClick(bool english, int row) {
    if (row < 0 || size_t(row) >= shown_.size()) return;
    const QString title = english ? shown_[size_t(row)]->English : shown_[size_t(row)]->Chinese;
    if (TitleChosen) TitleChosen(title);
    accept();
}

void ShowJobTitleWindow(QWidget* parent, const QString& designerText, const std::function<void(const QString&)>& writeBack) {
    JobTitleWindow window(designerText, parent);
    window.TitleChosen = writeBack;
    window.exec();
}
