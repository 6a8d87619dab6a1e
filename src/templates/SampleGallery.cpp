#include "templates/SampleGallery.h"

#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>

#include "card/CardSurface.h"
#include "controls/ProgramButton.h"
#include "controls/ProgramWindow.h"
#include "controls/ShapedButton.h"
#include "platform/AppFolder.h"
#include "platform/BitmapFile.h"
#include "platform/MessageBox.h"
#include "platform/OleColor.h"

SampleGallery::SampleGallery(DesignerState& state, CardSurface& card, QWidget* parent) : QDialog(parent), S(state), card_(card) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("创意名片"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setFixedSize(600, 380);
    FillBackground(this, DialogBackColor);
    categoryList_ = new QComboBox(this);
    categoryList_->setObjectName(QStringLiteral("Combo1"));
    categoryList_->addItems({QStringLiteral("横版名片"), QStringLiteral("竖版名片")});
    categoryList_->setGeometry(10, 10, 160, 24);
    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("File1"));
    files_->setGeometry(10, 40, 160, 290);
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("Picture1"));
    preview_->setGeometry(180, 10, 410, 320);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::StyledPanel);
    const char* captions[] = {"取 消(&C)   ", "关 闭(&X)   "};
    for (int i = 0; i < 2; ++i) {
        ShapedButton* b = MakeProgramButtonPx(this, i, QString::fromUtf8(captions[i]), QString(),
                                             QRect(i == 0 ? 380 : 490, 342, 100, 26));
        buttons_[i] = b;
        connect(b, &ShapedButton::Click, this, [this](int index) { CommandButton_Click(index); });
    }
    connect(categoryList_, &QComboBox::currentIndexChanged, this, [this] { categoryList_Click(); });
    connect(files_, &QListWidget::currentRowChanged, this, [this] { sampleList_Click(); });
}

QStringList SampleGallery::PicturePatterns() {
    return {QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.jpg"), QStringLiteral("*.wmf"),
            QStringLiteral("*.emf"), QStringLiteral("*.ico"), QStringLiteral("*.cur"), QStringLiteral("*.dib"),
            QStringLiteral("*.png")};
}

QString SampleGallery::Folder() const {
    if (S.BackgroundPickMode) return AppFolder::File(QStringLiteral("lsbjt"));
    return AppFolder::File(categoryList_->currentIndex() == 1 ? QStringLiteral("mpxs/zb") : QStringLiteral("mpxs/hb"));
}

void SampleGallery::Form_Load() {
    categoryList_->setVisible(!S.BackgroundPickMode);
    if (S.BackgroundPickMode) {
        static_cast<ShapedButton*>(buttons_[1])->setCaption(QStringLiteral("确定(&Y)   "));
    }
    categoryList_Click();
}

void SampleGallery::categoryList_Click() {
    files_->clear();
    for (const QString& name : QDir(Folder()).entryList(PicturePatterns(), QDir::Files, QDir::Name)) files_->addItem(name);
    if (files_->count() > 0) files_->setCurrentRow(0);
    else {
        chosen_ = QImage();
        preview_->setText(QStringLiteral("没有图片"));
    }
}

void SampleGallery::sampleList_Click() {
    const QListWidgetItem* item = files_->currentItem();
    if (!item) return;
    QImageReader reader(AppFolder::Join(Folder(), item->text()));
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // A picture that claims an absurd size is not decoded.
    if (size.isValid() && qint64(size.width()) * size.height() > BitmapFile::MaxPixels) {
        chosen_ = QImage();
        preview_->setText(QStringLiteral("图片太大，无法显示"));
        return;
    }
    chosen_ = reader.read();
    if (chosen_.isNull()) {
        preview_->setText(QStringLiteral("无法读取该图片"));
        return;
    }
    preview_->setPixmap(QPixmap::fromImage(chosen_.scaled(preview_->size() - QSize(8, 8), Qt::KeepAspectRatio,
                                                          Qt::SmoothTransformation)));
}

void SampleGallery::CommandButton_Click(int index) {
    if (index == 1 && S.BackgroundPickMode) {
        if (chosen_.isNull()) {
            MessageBox(QStringLiteral("请先选择一张背景图片。"), MsgButtons::OK, MsgIcon::Information, QStringLiteral("提示"));
            return;
        }
        // The picture scaled straight to the card: no screen grab, no clipboard.
        card_.SetBackground(chosen_, BackgroundFit::Stretch);
    }
    accept();
}

void SampleGallery::done(int r) {
    S.BackgroundPickMode = false;
    QDialog::done(r);
}
