#include "online/Frmmm.h"

#include <QCloseEvent>
#include <QFile>

#include "platform/AppFolder.h"

Frmmm::Frmmm(bool& updateBusy, QWidget* parent) : QWidget(parent), UpdateBusy(updateBusy) {
    setObjectName(QStringLiteral("Frmmm"));
    setWindowTitle(QStringLiteral("软件升级"));
}

QStringList Frmmm::LeftoverFiles() {
    return {QStringLiteral("nuvoresk.txt"), QStringLiteral("gxsj.sh"), QStringLiteral("vexmora-setup.download")};
}

void Frmmm::Form_Load() {
    hide();
    UpdateBusy = false;
    for (const QString& name : LeftoverFiles()) QFile::remove(AppFolder::File(name));
}

void Frmmm::closeEvent(QCloseEvent* e) {
    if (UpdateBusy) e->ignore();
    else e->accept();
}
