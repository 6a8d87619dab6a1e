#include "sources/SymbolDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "card/CardSurface.h"

SymbolDialog::SymbolDialog(CardSurface& card, QWidget* parent) : QDialog(parent), card_(card) {
    setObjectName(QStringLiteral("frmAbout1"));
    setWindowTitle(QStringLiteral("插入符号"));
    grid_ = new QListWidget(this);
    grid_->setObjectName(QStringLiteral("List1"));
    grid_->setAccessibleName(QStringLiteral("符号"));
    grid_->setViewMode(QListView::IconMode);
    grid_->setGridSize(QSize(36, 36));
    grid_->setMovement(QListView::Static);
    grid_->setResizeMode(QListView::Adjust);
    QFont big = grid_->font();
    big.setPixelSize(22);
    grid_->setFont(big);
    for (const QString& s : Symbols()) {
        auto* item = new QListWidgetItem(s, grid_);
        item->setTextAlignment(Qt::AlignCenter);
    }
    grid_->setMinimumSize(360, 220);
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("Label1"));
    QFont huge = preview_->font();
    huge.setPixelSize(56);
    preview_->setFont(huge);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setMinimumSize(90, 90);
    preview_->setFrameShape(QFrame::Box);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cool(0)"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cool(1)"));
    connect(ok, &QPushButton::clicked, this, &SymbolDialog::Ok_Click);
    connect(cancel, &QPushButton::clicked, this, &SymbolDialog::Cancel_Click);
    connect(grid_, &QListWidget::currentRowChanged, this, &SymbolDialog::Preview);
    connect(grid_, &QListWidget::itemDoubleClicked, this, [this] { Ok_Click(); });

    auto* top = new QHBoxLayout;
    top->addWidget(grid_, 1);
    top->addWidget(preview_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    grid_->setCurrentRow(0);
}

const QStringList& SymbolDialog::Symbols() {
    static const QStringList list = QString::fromUtf8(
        "☆★○●◎◇◆□■△▲▽▼※→←↑↓☎✉♀♂♪♫☀☁☂☃✈✔✘✿❀❤♠♣♥♦"
        "§№〒℃℡™©®°±×÷√∞∮∑∏∈∩∪≈≠≤≥〓").split(QString(), Qt::SkipEmptyParts);
    return list;
}

QString SymbolDialog::Previewed() const { return preview_->text(); }

void SymbolDialog::Preview(int index) {
    if (index >= 0 && index < Symbols().size()) preview_->setText(Symbols()[index]);
}

void SymbolDialog::Ok_Click() {
    if (Element* e = card_.Selected(); e && !Previewed().isEmpty()) {
        CardChange change(card_);  // the new field's Added step follows this dialog
        e->Caption = Previewed();
        if (e->AutoSize) e->FitToCaption();
    }
    Finish();
    accept();
}

void SymbolDialog::Cancel_Click() {
    Finish();
    reject();
}

void SymbolDialog::Finish() {
    CardHooks::Call(card_.Hooks.ShowPanel, PropertyPanel::Text);
    CardHooks::Call(card_.Hooks.GetTextFormat);
}
