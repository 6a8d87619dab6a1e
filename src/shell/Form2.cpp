#include "shell/Form2.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

Form2::Form2(const QImage& wholeCard, const QImage& withoutText, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    auto picture = [this, layout](const QImage& img, const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setPixmap(QPixmap::fromImage(img));
        l->setFrameShape(QFrame::Box);
        layout->addWidget(l);
        return l;
    };
    whole_ = picture(wholeCard, "Picture1(9)");
    noText_ = picture(withoutText, "Picture1(0)");
    // The designer showed the hourglass while it captured the card.
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}
