#include "templates/frmAbout4.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAbout4::frmAbout4(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout4"));
    setWindowTitle(QStringLiteral("模板选择"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("请选择名片模板，或从空白名片开始。"), this));
    auto* row = new QHBoxLayout;
    open_ = new QPushButton(QStringLiteral("打开模版(&Y)"), this);
    open_->setObjectName(QStringLiteral("cool(0)"));
    open_->setEnabled(false);  // until a template is chosen
    blank_ = new QPushButton(QStringLiteral("空白名片(&N)"), this);
    blank_->setObjectName(QStringLiteral("cool(1)"));
    row->addStretch();
    row->addWidget(open_);
    row->addWidget(blank_);
    layout->addLayout(row);
    connect(blank_, &QPushButton::clicked, this, &QDialog::reject);
}
