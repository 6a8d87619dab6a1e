#include "sources/CameraWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <vector>

#include "card/CardSurface.h"
#include "sources/CameraFrameSource.h"

namespace {

// A part smaller than this (a click rather than a drag) means the whole photo.
constexpr int kSmallestCrop = 2;

// The picture area: the live picture or the photo fitted into the widget, the chosen part
// outlined, or the window's message in place of a picture.
class PhotoView : public QWidget {
public:
    explicit PhotoView(const CameraWindow& window, QWidget* parent) : QWidget(parent), w_(window) {
        setObjectName(QStringLiteral("Picture1"));
        setAccessibleName(QStringLiteral("摄像头画面"));
        setMinimumSize(480, 360);
        setCursor(Qt::CrossCursor);
    }
    std::function<void(QPoint)> down, move, up;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x20, 0x20, 0x20));
        const QImage& shown = w_.Photo().isNull() ? w_.Frame() : w_.Photo();
        if (shown.isNull()) {
            p.setPen(Qt::white);
            QFont f = font();
            f.setPointSize(f.pointSize() + 3);
            p.setFont(f);
            const QString text = w_.Message().isEmpty() ? QStringLiteral("正在打开摄像头...") : w_.Message();
            p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, text);
            return;
        }
        const QRectF target = Target(shown.size());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, shown);
        if (w_.Photo().isNull()) return;
        const QRect crop = w_.Crop();
        if (crop == w_.Photo().rect()) return;
        const double scale = target.width() / shown.width();
        const QRectF part(target.left() + crop.left() * scale, target.top() + crop.top() * scale,
                          crop.width() * scale, crop.height() * scale);
        QPainterPath outside;
        outside.addRect(target);
        outside.addRect(part);
        p.fillPath(outside, QColor(0, 0, 0, 120));
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        p.drawRect(part);
    }
    void mousePressEvent(QMouseEvent* e) override { Call(down, e); }
    void mouseMoveEvent(QMouseEvent* e) override { Call(move, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { Call(up, e); }

private:
    // Where a picture of this size lies, fitted into the widget with its proportions kept.
    QRectF Target(QSize picture) const {
        const QSizeF fitted = QSizeF(picture).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    }
    void Call(const std::function<void(QPoint)>& f, QMouseEvent* e) {
        if (!f || w_.Photo().isNull() || !(e->buttons() & Qt::LeftButton || e->button() == Qt::LeftButton)) return;
        const QRectF target = Target(w_.Photo().size());
        const double scale = w_.Photo().width() / target.width();
        const QPointF p = (e->position() - target.topLeft()) * scale;
        f(QPoint(int(p.x()), int(p.y())));
        update();
    }
    const CameraWindow& w_;
};

}  // namespace

CameraWindow::CameraWindow(CardSurface& card, std::unique_ptr<FrameSource> source, QWidget* parent)
    : QDialog(parent), card_(card), source_(std::move(source)) {
    setObjectName(QStringLiteral("sp"));
    setWindowTitle(QStringLiteral("视频获取"));
    setModal(true);
    if (!source_) source_ = std::make_unique<CameraFrameSource>();
    auto* view = new PhotoView(*this, this);
    view->down = [this](QPoint p) { Crop_MouseDown(p); };
    view->move = [this](QPoint p) { Crop_MouseMove(p); };
    view->up = [this](QPoint p) { Crop_MouseUp(p); };
    view_ = view;
    hint_ = new QLabel(QStringLiteral("拍照后,在照片上拖动鼠标框选要用的部分."), this);
    hint_->setObjectName(QStringLiteral("Label1"));
    take_ = new QPushButton(QStringLiteral("拍照"), this);
    take_->setObjectName(QStringLiteral("cmdTake"));
    ok_ = new QPushButton(QStringLiteral("确定"), this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint_, 1);
    buttons->addWidget(take_);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);
    connect(take_, &QPushButton::clicked, this, [this] { cmdTake_Click(); });
    connect(ok_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(source_.get(), &FrameSource::FrameReady, this, &CameraWindow::Frame_Arrived);
    connect(source_.get(), &FrameSource::Failed, this, &CameraWindow::Source_Failed);
    UpdateButtons();
}

CameraWindow::~CameraWindow() { source_->Stop(); }

void CameraWindow::Form_Load() {
    QString message;
    if (!source_->Start(message)) ShowMessage(message);
    UpdateButtons();
}

void CameraWindow::ShowMessage(const QString& message) {
    message_ = message;
    frame_ = QImage();
    photo_ = QImage();
    hint_->clear();  // the message stands in the picture's place
    // Painted text is invisible to a screen reader; the picture area carries it as its description.
    view_->setAccessibleDescription(message);
    view_->update();
    UpdateButtons();
}

void CameraWindow::UpdateButtons() {
    const bool pictures = message_.isEmpty();
    take_->setEnabled(pictures && (!frame_.isNull() || !photo_.isNull()));
    take_->setText(photo_.isNull() ? QStringLiteral("拍照") : QStringLiteral("重拍"));
    ok_->setEnabled(pictures && !photo_.isNull());
}

void CameraWindow::Frame_Arrived(const QImage& frame) {
    if (!message_.isEmpty() || frame.isNull()) return;
    frame_ = frame;
    if (photo_.isNull()) view_->update();
    UpdateButtons();
}

void CameraWindow::Source_Failed(const QString& message) {
    source_->Stop();
    ShowMessage(message);
}

void CameraWindow::cmdTake_Click() {
    if (!message_.isEmpty()) return;
    if (photo_.isNull()) {
        if (frame_.isNull()) return;
        photo_ = frame_.convertToFormat(QImage::Format_RGB32);
    } else {
        photo_ = QImage();  // back to the live picture for another photo
    }
    crop_ = QRect();
    dragging_ = false;
    view_->update();
    UpdateButtons();
}

QRect CameraWindow::Crop() const {
    if (photo_.isNull()) return {};
    return crop_.isEmpty() ? photo_.rect() : crop_;
}

QImage CameraWindow::CroppedPhoto() const { return photo_.isNull() ? QImage() : photo_.copy(Crop()); }

void CameraWindow::Crop_MouseDown(QPoint p) {
    if (photo_.isNull()) return;
    dragStart_ = p;
    dragging_ = true;
    crop_ = QRect();
}

void CameraWindow::Crop_MouseMove(QPoint p) {
    if (!dragging_) return;
    // Corners are pixels: the rectangle holds both the start and the pointer's pixel.
    const QRect dragged = QRect(dragStart_, p).normalized().intersected(photo_.rect());
    crop_ = dragged.width() < kSmallestCrop || dragged.height() < kSmallestCrop ? QRect() : dragged;
    view_->update();
}

void CameraWindow::Crop_MouseUp(QPoint p) {
    if (!dragging_) return;
    Crop_MouseMove(p);
    dragging_ = false;
}

void CameraWindow::cmdOK_Click() {
    if (photo_.isNull()) return;
    const QImage picture = card_.WithinPictureBound(CroppedPhoto());
    const std::vector<Element*> targets = card_.SelectedPictures();
    {
        CardChange change(card_);
        for (Element* e : targets) {
            e->Picture = picture;
            // the logo panel turns its rotation back to 0 and previews the photo
            CardHooks::Call(card_.Hooks.LogoPictureReplaced, picture);
        }
        change.Keep(!targets.empty());
    }
    source_->Stop();
    accept();
}

void CameraWindow::cmdCancel_Click() { reject(); }

void CameraWindow::reject() {
    source_->Stop();
    QDialog::reject();
}

void ShowCameraWindow(QWidget* parent, CardSurface& card) {
    CameraWindow window(card, nullptr, parent);
    window.Form_Load();
    window.exec();
}
