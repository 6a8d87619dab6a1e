#include "imaging/editor/BlendPanel.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "controls/ProgramWindow.h"
#include "platform/BitmapFile.h"
#include "controls/ProgramButton.h"
#include "controls/ShapedButton.h"
#include "imaging/editor/Draw3DFrame.h"
#include "imaging/editor/EffectPreviews.h"
#include "imaging/pipeline/EffectSliders.h"
#include "platform/AppFolder.h"

namespace {

const QPoint kThumbBox(88, 210);

// A picture file as the browser loads it; null when unreadable or too large to hold (the
// thumbnail's size is worked out in 16 bits).
QImage LoadPicture(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > 32767 || size.height() > 32767 ||
                           qint64(size.width()) * size.height() > BitmapFile::MaxPixels))
        return QImage();
    const QImage picture = reader.read();
    return picture.width() > 32767 || picture.height() > 32767 ? QImage() : picture;
}

}  // namespace

BlendPanel::BlendPanel(ImageState& state, const int16_t& fillSource, QWidget* parent)
    : EffectPanel(state, QStringLiteral("FPicture"), QStringLiteral("Form1"), parent), fillSource_(fillSource) {
    setFixedSize(420, 380);
    canvas_ = QImage(size(), QImage::Format_RGB32);
    canvas_.fill(Ole::ToQColor(DialogBackColor));

    drives_ = new QComboBox(this);
    drives_->setObjectName(QStringLiteral("Drive1"));
    drives_->setGeometry(10, 10, 170, 22);
    drives_->addItem(QDir::rootPath());
    drives_->addItem(QDir::homePath());
    connect(drives_, &QComboBox::activated, this, [this](int i) { SetFolder(drives_->itemText(i)); });
    dirs_ = new QListWidget(this);
    dirs_->setObjectName(QStringLiteral("Dir1"));
    dirs_->setGeometry(10, 36, 170, 160);
    connect(dirs_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        SetFolder(QDir(folder_).absoluteFilePath(item->text()));
    });
    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("File1"));
    files_->setGeometry(190, 10, 220, 186);
    connect(files_, &QListWidget::itemClicked, this, [this] { pictureList_Click(); });

    thumb_ = new QLabel(this);
    thumb_->setObjectName(QStringLiteral("Image1"));
    thumb_->setScaledContents(true);
    thumb_->setGeometry(QRect(kThumbBox, QSize(100, 100)));
    Draw3DFrame(canvas_, DialogBackColor, thumb_->geometry(), 5, 1);
    sizeLabel_ = new QLabel(QStringLiteral("Picture: 000 X 000"), this);
    sizeLabel_->setObjectName(QStringLiteral("Label1(0)"));
    sizeLabel_->setGeometry(60, 322, 160, 18);
    sizeLabel_->setAlignment(Qt::AlignCenter);

    const char* frameCaptions[2] = {"溶合图片", "溶合图案"};
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QGroupBox(QString::fromUtf8(frameCaptions[i]), this);
        frame->setObjectName(QStringLiteral("Frame1(%1)").arg(i));
        frame->setGeometry(220, 206, 190, 120);
        auto* caption = new QLabel(QStringLiteral("透明度"), frame);
        caption->setObjectName(QStringLiteral("Label1(%1)").arg(i + 1));
        caption->setGeometry(8, 22, 44, 17);
        auto* bar = new QScrollBar(Qt::Horizontal, frame);
        bar->setObjectName(QStringLiteral("HScroll1(%1)").arg(i));
        bar->setRange(1, 10);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(1);
        bar->setTracking(false);
        bar->setGeometry(54, 22, 90, 17);
        auto* value = new QLabel(QStringLiteral("000"), frame);
        value->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        value->setGeometry(150, 22, 34, 17);
        connect(bar, &QScrollBar::valueChanged, value,
                [value](int v) { value->setText(SliderLabelText(SliderLabel::Tenths, v)); });
        frames_[size_t(i)] = frame;
        bars_[size_t(i)] = bar;
        values_[size_t(i)] = value;
    }
    options_[0] = new QRadioButton(QStringLiteral("拉伸后溶合到图片"), frames_[0]);
    options_[1] = new QRadioButton(QStringLiteral("依自身大小来溶合"), frames_[0]);
    for (int i = 0; i < 2; ++i) {
        options_[size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        options_[size_t(i)]->setGeometry(8, 50 + 28 * i, 170, 22);
    }

    MakeButtons({40, 165, 290}, 344, QSize(90, 26), false);

    SetFolder(AppFolder::File(QStringLiteral("bj")));
    options_[0]->setChecked(true);
}

const QStringList& BlendPanel::FilePatterns() {
    static const QStringList patterns = {"*.bmp", "*.gif", "*.jpg", "*.wmf", "*.emf", "*.ico", "*.cur", "*.dib"};
    return patterns;
}

void BlendPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, canvas_);
}

void BlendPanel::Form_Activate() {
    commandButtons_[0]->setEnabled(false);
    commandButtons_[2]->setEnabled(false);
    for (QGroupBox* f : frames_) f->setVisible(false);
    if (fillSource_ == 1) {
        const QString patterns = AppFolder::File(QStringLiteral("Patterns"));
        if (QDir(patterns).absolutePath() != QDir(folder_).absolutePath()) SetFolder(patterns);
    }
    selectFirstFile();
    for (QScrollBar* bar : bars_) bar->setValue(5);
    Session.Activate();
    // The preview needs a file; activation of the session turned it on unconditionally.
    commandButtons_[0]->setEnabled(files_->currentItem() != nullptr);
    commandButtons_[2]->setEnabled(false);
    if (fillSource_ == 0 || fillSource_ == 1) frames_[size_t(fillSource_)]->setVisible(true);
}

void BlendPanel::SetFolder(const QString& path) {
    folder_ = QDir(path).absolutePath();
    listFolders();
    directoryChanged();
}

void BlendPanel::listFolders() {
    dirs_->clear();
    QDir dir(folder_);
    if (!dir.isRoot()) dirs_->addItem(QStringLiteral(".."));
    dirs_->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
}

void BlendPanel::directoryChanged() {
    commandButtons_[0]->setEnabled(false);
    files_->clear();
    files_->addItems(QDir(folder_).entryList(FilePatterns(), QDir::Files, QDir::Name | QDir::IgnoreCase));
    selectFirstFile();
    if (files_->currentItem()) commandButtons_[0]->setEnabled(true);
}

void BlendPanel::selectFirstFile() {
    if (files_->count() == 0) return;
    files_->setCurrentRow(0);
    pictureList_Click();
}

void BlendPanel::pictureList_Click() {
    const QListWidgetItem* item = files_->currentItem();
    if (!item) return;
    // An unreadable file leaves the earlier picture in place.
    const QImage loaded = LoadPicture(QDir(folder_).filePath(item->text()));
    if (!loaded.isNull()) {
        otherPicture_ = loaded.convertToFormat(QImage::Format_RGB32);
        thumb_->setPixmap(QPixmap::fromImage(otherPicture_));
    }
    const ThumbnailFit fit = FitThumbnail(int16_t(otherPicture_.width()), int16_t(otherPicture_.height()));
    sizeLabel_->setText(QStringLiteral("大小: ") + PaddedNumber(otherPicture_.width(), 3) + QStringLiteral(" X ") +
                        PaddedNumber(otherPicture_.height(), 3));
    thumb_->setGeometry(int(fit.topLeft.x()), int(fit.topLeft.y()), fit.width, fit.height);
}

ThumbnailFit BlendPanel::FitThumbnail(int16_t w, int16_t h) {
    int tw = w, th = h;
    float f = 1.0f;
    // The divisor grows in single precision, which decides results at exact boundaries.
    while (tw > 100 || th > 100) {
        tw = int(std::floor(double(w) / double(f)));
        th = int(std::floor(double(h) / double(f)));
        f = float(f + 0.1);
    }
    return {tw, th, QPointF((100 - tw) / 2.0 + kThumbBox.x(), (100 - th) / 2.0 + kThumbBox.y())};
}

void BlendPanel::PreviewEffect() {
    Session.PreviewEffect([this] {
        if (otherPicture_.isNull()) return;
        const PanelRoutines& routines = OtherPanelRoutines();
        if (fillSource_ == 0 && routines.BlendPicture) {
            float t = float(bars_[0]->value());
            int16_t stretch = options_[0]->isChecked() ? int16_t(-1) : int16_t(0);
            routines.BlendPicture(Session.S.P, otherPicture_, t, stretch);
        } else if (fillSource_ == 1 && routines.BlendPattern) {
            float t = float(bars_[1]->value());
            routines.BlendPattern(Session.S.P, otherPicture_, t);
        }
    });
}
