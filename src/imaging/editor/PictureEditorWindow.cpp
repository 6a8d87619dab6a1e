#include "imaging/editor/PictureEditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <cmath>
#include <new>
#include <vector>

#include "card/CardSurface.h"
#include "controls/ProgramWindow.h"
#include "platform/BitmapFile.h"
#include "platform/InputCodes.h"
#include "controls/ProgramButton.h"
#include "controls/ShapedButton.h"
#include "imaging/editor/EffectMenus.h"
#include "imaging/pipeline/EffectPanelTable.h"
#include "imaging/editor/EffectPreviews.h"
#include "imaging/editor/EffectParameterPanel.h"
#include "imaging/editor/EchoPanel.h"
#include "imaging/editor/BlendPanel.h"
#include "platform/UserFolder.h"
#include "platform/MessageBox.h"
#include "platform/Runtime.h"
#include "platform/Units.h"
#include "platform/WholeFile.h"

namespace ImageWindow {

constexpr OleColor kViewportColor = 0x00AE9990;

// The working picture Picture with the dotted selection frame; its presses and moves go to the
// window's handlers in picture pixels.
class PictureView : public QWidget {
public:
    PictureView(PictureEditorWindow& window, QWidget* parent) : QWidget(parent), w_(window) {
        setObjectName(QStringLiteral("Pic1"));
        setAccessibleName(QStringLiteral("图片"));
        setFocusPolicy(Qt::ClickFocus);
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);  // it fills itself: the panels behind it are not painted
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        const QImage& picture = w_.P.Picture;
        // An opaque picture hides what it covers: only the rest shows the viewport's colour.
        QRegion bare(rect());
        if (!picture.hasAlphaChannel()) bare -= picture.rect();
        for (const QRect& r : bare) p.fillRect(r, Ole::ToQColor(kViewportColor));
        // Drawn one rectangle of the exposed region at a time: clipped to a rectangle the picture
        // is copied row by row, where a region of several (the corner between the scroll bars)
        // sends it through the general blender on the worker threads.
        for (const QRect& r : e->region()) {
            p.setClipRect(r);
            p.drawImage(0, 0, picture);
        }
        p.setClipping(false);
        if (w_.SelectionFrameShown()) {
            p.setPen(QPen(QColor(0, 0, 255), 1, Qt::DotLine));
            p.drawRect(w_.SelectionFrame());
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        w_.pictureBox_MouseDown(InputCodes::ButtonCode(e->buttons() | e->button()), InputCodes::ShiftMask(e->modifiers()), float(e->position().x()),
                          float(e->position().y()));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        w_.pictureBox_MouseMove(InputCodes::ButtonCode(e->buttons()), InputCodes::ShiftMask(e->modifiers()), float(e->position().x()),
                          float(e->position().y()));
    }

private:
    PictureEditorWindow& w_;
};

class WorkPaints;

// A widget that holds what it is told to show while the work is quick (see WorkPaints).
class HeldPaint {
public:
    void Release() {
        if (!held_) return;
        held_ = false;
        ShowHeld();
    }

protected:
    explicit HeldPaint(WorkPaints& paints);
    ~HeldPaint() = default;
    // Whether a change is to be held, the work being quick so far; else it is shown now, and
    // what was held before is out of date.
    bool Hold();
    virtual void ShowHeld() = 0;  // painting only what changed

    WorkPaints& paints_;

private:
    bool held_ = false;
};

// No window events run while an effect works, so what it shows meanwhile is painted at once.
// A paint costs more than a step of a small effect, though: while working the window paints
// at most every 40 ms (and whenever a caller insists), leaving the rest to the event loop.
// Nor is anything shown in a work's first 40 ms: the status line and the progress strip hold
// their texts, so work quicker than that shows only its end, painted with the picture by the
// event loop, and what ends as it began is not painted at all. Longer work shows its texts
// from then on.
class WorkPaints {
public:
    static constexpr int IntervalMs = 40;

    void Watch(HeldPaint* held) { held_.push_back(held); }
    void Begin() { work_.start(); }
    void End() {
        work_.invalidate();
        release();
    }
    bool Holding() const { return work_.isValid() && !work_.hasExpired(IntervalMs); }

    void Paint(QWidget* w, bool always = false) {
        release();
        if (always || !painted_.isValid() || painted_.hasExpired(IntervalMs)) {
            w->repaint();  // paints whatever else of the window waits, too
            painted_.start();
        } else {
            w->update();
        }
    }

private:
    void release() {
        for (HeldPaint* h : held_) h->Release();
    }

    std::vector<HeldPaint*> held_;
    QElapsedTimer work_;  // since the work began; invalid while idle
    QElapsedTimer painted_;
};

HeldPaint::HeldPaint(WorkPaints& paints) : paints_(paints) { paints_.Watch(this); }

bool HeldPaint::Hold() {
    held_ = paints_.Holding();
    return held_;
}

// The progress strip Picture2(1): a bar as wide as the percentage, the number centred. The
// end of a pass is always shown.
class ProgressStrip : public QWidget, public HeldPaint {
public:
    ProgressStrip(WorkPaints& paints, QWidget* parent) : QWidget(parent), HeldPaint(paints) {
        setObjectName(QStringLiteral("Picture2(1)"));
        setAttribute(Qt::WA_OpaquePaintEvent);  // the strip fills itself: nothing behind it is painted
        FillBackground(this, DialogBackColor);
    }
    void Show(const QString& percent) {
        if (percent == text_) return;  // redrawn only when the number changes
        text_ = percent;
        if (!Hold()) paints_.Paint(this, percent == QLatin1String("100"));
    }
    // Emptied after a pass: the next paint shows it, whoever makes it.
    void Clear() {
        if (text_.isEmpty()) return;
        text_.clear();
        if (!Hold()) update();
    }
    QString Text() const { return text_; }

protected:
    void ShowHeld() override {
        if (text_ != painted_) update();
    }
    void paintEvent(QPaintEvent*) override {
        painted_ = text_;
        QPainter p(this);
        p.fillRect(rect(), Ole::ToQColor(DialogBackColor));
        if (text_.isEmpty()) return;
        const int percent = std::clamp(text_.toInt(), 0, 100);
        p.fillRect(QRect(0, 0, width() * percent / 100, height()), QColor(0, 0, 255));
        p.setPen(QColor(255, 255, 255));
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.drawText(rect(), Qt::AlignCenter, (percent == 0 ? QString() : QString::number(percent)) + u'%');
    }

private:
    QString text_;
    QString painted_;  // the text the strip last showed
};

// The status line Label2. Its style sheet's background covers it wholly, so it paints that
// itself (an opaque widget's is not painted for it) and the panel behind it is not painted
// again at each new text.
class StatusLine : public QLabel, public HeldPaint {
public:
    StatusLine(WorkPaints& paints, QWidget* parent) : QLabel(parent), HeldPaint(paints) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // An effect's text: held while its work is quick.
    void Show(const QString& text) {
        if (Hold()) {
            heldText_ = text;
            return;
        }
        setText(text);
        paints_.Paint(this);
    }

protected:
    void ShowHeld() override { setText(heldText_); }  // the same text as before changes nothing
    void paintEvent(QPaintEvent* e) override {
        {
            QPainter p(this);
            QStyleOption opt;
            opt.initFrom(this);
            style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
        }
        QLabel::paintEvent(e);
    }

private:
    QString heldText_;
};

// An undo thumbnail Image1(i): its frame and, inside it, the picture already fitted to the inside
// (see thumbnailOf), drawn as it is: the label's own paint would copy and rescale a new picture
// at its first paint, and every step gives all five labels new pictures.
class ThumbnailLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override {
        const QPixmap shown = pixmap();
        const QRect inside = contentsRect();
        if (shown.isNull() || shown.deviceIndependentSize().toSize() != inside.size() || !isEnabled()) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        drawFrame(&p);
        p.drawPixmap(inside.topLeft(), shown);
    }
};

// The picture at size, each pixel taken from the one under its centre: the image control's
// stretch without smoothing. Qt's own fast scaling paints through a painter, which costs a
// picture of the editor's size more than the effect that made it.
QImage Sampled(const QImage& picture, QSize size) {
    if (picture.depth() != 32 || picture.isNull()) return picture.scaled(size);
    QImage out(size, picture.hasAlphaChannel() ? picture.format() : QImage::Format_RGB32);
    const int W = picture.width(), H = picture.height();
    std::vector<int> columns(size_t(size.width()));
    for (int x = 0; x < size.width(); ++x) columns[size_t(x)] = int((2 * qint64(x) + 1) * W / (2 * size.width()));
    std::vector<const QRgb*> rows(size_t(size.height()));
    for (int y = 0; y < size.height(); ++y)
        rows[size_t(y)] = reinterpret_cast<const QRgb*>(picture.constScanLine(int((2 * qint64(y) + 1) * H / (2 * size.height()))));
    // All the pixels asked for first: a picture left alone for a while is out of the caches, and
    // these loads do not wait for each other.
    for (const QRgb* from : rows)
        for (int x : columns) __builtin_prefetch(from + x);
    for (int y = 0; y < size.height(); ++y) {
        const QRgb* from = rows[size_t(y)];
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) to[x] = from[columns[size_t(x)]];
    }
    return out;
}

bool WriteBitmap(const QImage& picture, const QString& path, QString* error) {
    const QByteArray bytes = BitmapFile::Encode(picture);
    if (bytes.isEmpty()) {
        *error = QStringLiteral("图片为空");
        return false;
    }
    return WholeFile::Save(path, bytes, error);
}

}  // namespace ImageWindow

using namespace ImageWindow;

PictureEditorWindow::PictureEditorWindow(DesignerState& state, CardSurface& card, QWidget* parent)
    : QDialog(parent), S(state), Card(card), paints_(std::make_unique<WorkPaints>()) {
    setObjectName(QStringLiteral("FMain"));
    setWindowTitle(QStringLiteral("图像处理"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    body->setFixedSize(664, 388);
    FillBackground(body, DialogBackColor);
    layout->addWidget(body);

    // The three panels of the window: left column, middle frame, right column.
    const QRect columns[3] = {{2, 2, 75, 343}, {80, 2, 503, 343}, {586, 2, 75, 343}};
    for (int i = 0; i < 3; ++i) {
        auto* shape = new QLabel(body);
        shape->setObjectName(QStringLiteral("Shape3(%1)").arg(i));
        shape->setGeometry(columns[i]);
        shape->setStyleSheet(QStringLiteral("background: #C4DBFB; border: 1px solid white;"));
    }

    struct Button { int index; const char* caption; const char* tip; QRect at; bool oval; };
    const Button buttons[] = {
        {2, "撤消  ", "撤消", {8, 8, 63, 25}, false},
        {3, "全选  ", "选择整个图片", {592, 8, 63, 25}, false},
        {0, "确定(&Y)  ", "把当前图设置为名片背景", {588, 260, 69, 27}, true},
        {1, "关闭(&N)  ", "关闭该窗口", {588, 304, 69, 27}, true},
    };
    for (const Button& b : buttons) {
        ShapedButton* button =
            MakeProgramButtonPx(body, b.index, QString::fromUtf8(b.caption), QString::fromUtf8(b.tip), b.at);
        if (b.oval) button->setButtonShape(ButtonShape::Oval);
        button->setEnabled(b.index < 2);
        connect(button, &ShapedButton::Click, this, [this](int i) { CommandButton_Click(i); });
        commandButtons_[size_t(b.index)] = button;
    }
    const int thumbTops[5] = {60, 115, 171, 228, 286};
    for (int i = 0; i < 5; ++i) {
        auto* thumb = new ThumbnailLabel(body);
        thumb->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        thumb->setGeometry(14, thumbTops[i], 49, 49);
        thumb->setFrameStyle(QFrame::Box | QFrame::Plain);
        thumb->setScaledContents(true);
        thumbs_[size_t(i)] = thumb;
    }
    selectionLabel_ = new QLabel(QStringLiteral("选    择"), body);
    selectionLabel_->setObjectName(QStringLiteral("Label4"));
    selectionLabel_->setGeometry(588, 64, 70, 70);
    infoLabel_ = new QLabel(QStringLiteral("图片信息:"), body);
    infoLabel_->setObjectName(QStringLiteral("Label1"));
    infoLabel_->setGeometry(588, 150, 70, 80);
    for (QLabel* l : {selectionLabel_, infoLabel_}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setStyleSheet(QStringLiteral("color: palette(highlight);"));
    }

    // The viewport PicX, centred in the middle frame.
    auto* picXFrame = new QFrame(body);
    picXFrame->setObjectName(QStringLiteral("PicX"));
    picXFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    picXFrame->setGeometry(80 + (503 - 487) / 2, 2 + (343 - 329) / 2, 487, 329);
    picX_ = new QWidget(picXFrame);
    picX_->setGeometry(1, 1, 485, 327);
    FillBackground(picX_, kViewportColor);
    pictureBox_ = new PictureView(*this, picX_);
    horizontalBar_ = new QScrollBar(Qt::Horizontal, picX_);
    horizontalBar_->setObjectName(QStringLiteral("HS1"));
    verticalBar_ = new QScrollBar(Qt::Vertical, picX_);
    verticalBar_->setObjectName(QStringLiteral("VS1"));
    const int bar = 16;
    verticalBar_->setGeometry(picX_->width() - bar, 0, bar, picX_->height() - bar);
    horizontalBar_->setGeometry(0, picX_->height() - bar, picX_->width() - bar, bar);
    // The bars run from 0 down to a negative end: moving the thumb right or down shows more
    // of the right or bottom of the picture.
    for (QScrollBar* b : {horizontalBar_, verticalBar_}) {
        b->setInvertedAppearance(true);
        b->setInvertedControls(true);
        b->setSingleStep(1);
        b->setVisible(false);
    }
    connect(horizontalBar_, &QScrollBar::valueChanged, this, [this] { horizontalBar_Change(); });
    connect(verticalBar_, &QScrollBar::valueChanged, this, [this] { verticalBar_Change(); });

    status_ = new StatusLine(*paints_, body);
    status_->setObjectName(QStringLiteral("Label2"));
    status_->setGeometry(0, 346, 664, 21);
    status_->setAlignment(Qt::AlignCenter);
    status_->setFrameStyle(QFrame::Box | QFrame::Plain);
    status_->setStyleSheet(QStringLiteral("color: #C00000; background: #C4DBFB;"));
    progress_ = new ProgressStrip(*paints_, body);
    progress_->setGeometry(0, 367, 664, 21);

    buildMenus();
    connectHooks();
    setFixedSize(sizeHint());
}

PictureEditorWindow::~PictureEditorWindow() = default;

QWidget* PictureEditorWindow::PictureBox() const { return pictureBox_; }
QLabel* PictureEditorWindow::StatusLabel() const { return status_; }
QString PictureEditorWindow::ProgressText() const { return progress_->Text(); }

void PictureEditorWindow::buildMenus() {
    auto add = [this](QMenu* menu, const QString& name, const QString& caption, auto slot) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        actions_.insert(name, a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* file = menuBar_->addMenu(QStringLiteral("文件"));
    file->setObjectName(QStringLiteral("mnuFile"));
    add(file, QStringLiteral("mnuFiles(1)"), QStringLiteral("保存图片"), [this] {
        if (!busy_) SavePicture();
    });
    QMenu* selection = menuBar_->addMenu(QStringLiteral("选择"));
    selection->setObjectName(QStringLiteral("mnuSelection"));
    add(selection, QStringLiteral("mnuSel(2)"), QStringLiteral("全选"), [this] { SelectAll_Click(); })->setEnabled(false);
    QMenu* edit = menuBar_->addMenu(QStringLiteral("编辑"));
    add(edit, QStringLiteral("cx"), QStringLiteral("撤消"), [this] { Undo_Click(); })->setEnabled(false);
    for (const EffectMenu& m : EffectMenus()) {
        QMenu* menu = menuBar_->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.control));
        buildMenu(menu, m.items);
    }
}

void PictureEditorWindow::buildMenu(QMenu* menu, const char* array) {
    for (const EffectMenuItem* item : ItemsOf(array)) {
        const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(item->array)).arg(item->index);
        QAction* a = nullptr;
        bool enabled = true;
        switch (item->kind) {
            case EffectMenuKind::Separator: a = menu->addSeparator(); break;
            case EffectMenuKind::Submenu: {
                QMenu* sub = menu->addMenu(QString::fromUtf8(item->caption));
                sub->setObjectName(QString::fromLatin1(item->submenu));
                buildMenu(sub, item->submenu);
                a = sub->menuAction();
                // A submenu none of whose effects is built yet shows disabled as well.
                enabled = false;
                for (QAction* child : sub->actions()) enabled = enabled || (!child->isSeparator() && child->isEnabled());
                break;
            }
            case EffectMenuKind::Direct: enabled = item->run != nullptr; break;
            case EffectMenuKind::ColourPanel: enabled = PreviewOf(item->code) != nullptr; break;
            case EffectMenuKind::EchoPanel: enabled = OtherPanelRoutines().Echo != nullptr; break;
            case EffectMenuKind::FillPanel:
                enabled = item->code == 0 ? OtherPanelRoutines().BlendPicture != nullptr
                                          : OtherPanelRoutines().BlendPattern != nullptr;
                break;
        }
        if (!a) {
            a = menu->addAction(QString::fromUtf8(item->caption));
            connect(a, &QAction::triggered, this, [this, item] { RunMenuItem(*item); });
        }
        a->setObjectName(name);
        a->setEnabled(enabled);
        actions_.insert(name, a);
    }
}

void PictureEditorWindow::connectHooks() {
    P.hooks.SetStatus = [this](const QString& text) {
        status_->Show(text);
    };
    P.hooks.SetBusy = [this](bool busy) { setBusy(busy); };
    P.hooks.ShowProgress = [this](const QString& percent) { progress_->Show(percent); };
    P.hooks.ClearProgress = [this] { progress_->Clear(); };
    P.hooks.RefreshPicture = [this] { showPicture(); };
    State.hooks.SetSelectionText = [this](const QString& text) { selectionLabel_->setText(QString(text).replace(QChar(13), u'\n')); };
    State.hooks.SetPictureInfo = [this](const QString& text) { infoLabel_->setText(QString(text).replace(QChar(13), u'\n')); };
    State.hooks.SetUndoEnabled = [this](bool on) {
        actions_.value(QStringLiteral("cx"))->setEnabled(on);
        commandButtons_[2]->setEnabled(on);
    };
    State.hooks.SetSelectAllEnabled = [this](bool on) {
        actions_.value(QStringLiteral("mnuSel(2)"))->setEnabled(on);
        commandButtons_[3]->setEnabled(on);
    };
    State.hooks.HideSelectionMark = [this] {
        frameShown_ = false;
        pictureBox_->update();
    };
    State.hooks.SetThumbnail = [this](int slot, const QImage& picture) {
        QLabel* thumb = thumbs_[size_t(slot)];
        // A thumbnail's frame and stretched picture cover the whole label: what lies behind it is
        // painted only while it is empty.
        thumb->setAttribute(Qt::WA_OpaquePaintEvent, !picture.isNull());
        if (picture.isNull())
            thumb->clear();
        else
            thumb->setPixmap(thumbnailOf(picture, *thumb));
    };
}

QPixmap PictureEditorWindow::thumbnailOf(const QImage& picture, const QLabel& thumb) {
    // Every step moves each picture of the ring one slot on: one already shown keeps its
    // thumbnail. A picture's key changes whenever its pixels do.
    const qint64 key = picture.cacheKey();
    if (const auto it = thumbnails_.constFind(key); it != thumbnails_.cend()) return *it;
    if (thumbnails_.size() >= 2 * ImageState::UndoSlots) thumbnails_.clear();
    // The 49 x 49 picture smoothed to the label's inside here, as the label would smooth it at
    // its first paint: a thumbnail that moves on a slot is then not smoothed again.
    const QImage shrunk = QPixmap::fromImage(Sampled(picture, QSize(49, 49))).toImage();
    const qreal ratio = thumb.devicePixelRatio();
    QPixmap fitted = QPixmap::fromImage(
        shrunk.scaled(thumb.contentsRect().size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    fitted.setDevicePixelRatio(ratio);
    return *thumbnails_.insert(key, fitted);
}

void PictureEditorWindow::setBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        paints_->Begin();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        paints_->End();
        QApplication::restoreOverrideCursor();
    }
}

bool PictureEditorWindow::picturePermitted(const QSize& size) {
    if (size.width() <= MaxPictureSide && size.height() <= MaxPictureSide &&
        qint64(size.width()) * size.height() <= MaxPicturePixels)
        return true;
    MessageBox(QStringLiteral("图片太大(%1 X %2),无法进行图像处理。").arg(size.width()).arg(size.height()),
               MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("提示"));
    return false;
}

namespace {
// The background is edited at its own pixels; a card without one at its size at zoom 1.
QSize BackgroundEditSize(const CardSurface& card) {
    const QImage background = card.StoredBackground();
    return background.isNull() ? card.UnzoomedPixelSize() : background.size();
}
}  // namespace

QImage PictureEditorWindow::takePicture() const {
    if (S.EditingBackground) {
        // The card's own drawing without the elements on it: its colour, and over it the
        // background at the resolution the card keeps it.
        const QImage background = Card.StoredBackground();
        QImage surface(BackgroundEditSize(Card), QImage::Format_RGB32);
        surface.fill(Ole::ToQColor(Card.BackColor));
        if (!background.isNull()) {
            QPainter p(&surface);
            p.drawImage(0, 0, background);
        }
        return surface;
    }
    if (S.SingleSelected) {
        const Element* e = Card.Find(S.SelectedElement);
        if (e && e->Kind == ElementKind::Picture && !e->Picture.isNull()) return e->Picture;
    }
    // The picture box's empty design state: 225 x 165 twips of its background colour.
    QImage empty(15, 11, QImage::Format_RGB32);
    empty.fill(Ole::ToQColor(kViewportColor));
    return empty;
}

bool PictureEditorWindow::Form_Load() {
    setWindowTitle(QStringLiteral("图像处理"));
    frameShown_ = false;
    status_->clear();
    progress_->Clear();
    QSize size;
    if (S.EditingBackground)
        size = BackgroundEditSize(Card);
    else if (const Element* e = S.SingleSelected ? Card.Find(S.SelectedElement) : nullptr;
             e && e->Kind == ElementKind::Picture)
        size = e->Picture.size();
    if (!picturePermitted(size)) return false;
    try {
        P.SetPicture(takePicture());
        layoutScrollBars();
        State.Open(P.Picture);
    } catch (const std::bad_alloc&) {
        P.SetPicture(QImage());
        MessageBox(QStringLiteral("内存不足,无法打开该图片。"), MsgButtons::OK, MsgIcon::Exclamation,
                   QStringLiteral("提示"));
        return false;
    }
    showPicture();
    return true;
}

void PictureEditorWindow::ShowModal() {
    if (!Form_Load()) return;
    exec();
    // Pictures of this job are not kept beyond it.
    P.SetPicture(QImage());
    State.ClearImageUndo();
}

void PictureEditorWindow::layoutScrollBars() {
    const ScrollBarLayout L = LayoutScrollBars(P.Width(), P.Height(), picX_->width(), picX_->height(),
                                               verticalBar_->width(), horizontalBar_->height());
    pictureBox_->move(0, 0);
    for (QScrollBar* b : {horizontalBar_, verticalBar_}) {
        QSignalBlocker block(b);
        b->setRange(0, 0);
        b->setValue(0);
        b->setVisible(false);
    }
    if (L.HorizontalShown) {
        horizontalBar_->setRange(L.HorizontalMax, 0);
        horizontalBar_->setPageStep(std::max<int>(1, L.HorizontalLargeChange));
        horizontalBar_->setVisible(true);
        horizontalBar_->raise();
    }
    if (L.VerticalShown) {
        verticalBar_->setRange(L.VerticalMax, 0);
        verticalBar_->setPageStep(std::max<int>(1, L.VerticalLargeChange));
        verticalBar_->setVisible(true);
        verticalBar_->raise();
    }
}

void PictureEditorWindow::showPicture() {
    pictureBox_->resize(P.Picture.size().expandedTo(QSize(1, 1)));
    // Only the part of the picture the viewport shows beside its scroll bars is painted again:
    // the bars lie over the picture, and painting under them would paint them too, unchanged.
    QRegion shown = QRegion(QRect(QPoint(0, 0), picX_->size())).translated(-pictureBox_->pos());
    for (const QScrollBar* b : {horizontalBar_, verticalBar_})
        if (b->isVisibleTo(picX_)) shown -= b->geometry().translated(-pictureBox_->pos());
    pictureBox_->update(shown & pictureBox_->rect());
}

void PictureEditorWindow::horizontalBar_Change() {
    pictureBox_->move(horizontalBar_->value(), pictureBox_->y());
    pictureBox_->setFocus();
}

void PictureEditorWindow::verticalBar_Change() {
    pictureBox_->move(pictureBox_->x(), verticalBar_->value());
    pictureBox_->setFocus();
}

void PictureEditorWindow::CommandButton_Click(int index) {
    if (busy_) return;
    switch (index) {
        case 0: OK_Click(); break;
        case 1: reject(); break;
        case 2: Undo_Click(); break;
        case 3: SelectAll_Click(); break;
        default: break;
    }
}

void PictureEditorWindow::OK_Click() {
    if (busy_) return;
    if (S.EditingBackground) {
        // Setting the background marks the card unsaved and repaints it.
        Card.SetBackground(P.Picture, BackgroundFit::Stretch);
    } else if (S.SingleSelected) {
        Element* e = Card.Find(S.SelectedElement);
        if (e && e->Kind == ElementKind::Picture) {
            CardChange change(Card);
            e->Picture = Card.WithinPictureBound(P.Picture).copy();
            // The logo panel's rotation goes back to 0 and its preview shows the new picture.
            CardHooks::Call(Card.Hooks.LogoPictureReplaced, e->Picture);
        }
    }
    accept();
}

void PictureEditorWindow::reject() {
    if (busy_) return;
    QDialog::reject();
}

void PictureEditorWindow::Undo_Click() {
    if (busy_) return;
    if (State.PopImageUndo()) showPicture();
}

void PictureEditorWindow::SelectAll_Click() {
    if (busy_) return;
    State.SelectWholeImage();
}

void PictureEditorWindow::SavePicture() {
    dialogs_.hwnd = this;
    dialogs_.setFilter(QStringLiteral("位图文件 (*.bmp)|*.bmp"));
    dialogs_.Flags = 0x80804;
    // where the user can write, as every other save dialog: the shipped lsbjt is read-only when installed
    dialogs_.InitDir = UserFolder::File(QStringLiteral("mycard"));
    dialogs_.DialogTitle = QStringLiteral("保存图片...");
    if (!dialogs_.ShowSave()) return;
    QString name = dialogs_.FilePath().trimmed();
    if (name.right(4).compare(QStringLiteral(".bmp"), Qt::CaseInsensitive) != 0) name += QStringLiteral(".bmp");
    if (QFileInfo::exists(name)) {
        const MsgResult answer = MessageBox(QStringLiteral("该文件已经存在.是否覆盖该文件?") + name, MsgButtons::YesNo,
                                            MsgIcon::Question, QStringLiteral("提示"));
        if (answer != MsgResult::Yes) {
            status_->setText(QStringLiteral("同名文件存在,未进行保存。"));
            return;
        }
    }
    // The old file is replaced only by a complete new one; a failure is said, never shown as saved.
    QString error;
    if (WriteBitmap(P.Picture, name, &error)) {
        status_->setText(QStringLiteral("图片已被保存: ") + name);
    } else {
        status_->setText(QStringLiteral("图片未能保存: ") + name);
        MessageBox(QStringLiteral("图片未能保存: ") + name + u'\n' + error, MsgButtons::OK, MsgIcon::Exclamation,
                   QStringLiteral("提示"));
    }
}

void PictureEditorWindow::pictureBox_MouseDown(int16_t /*Button*/, int16_t /*Shift*/, float X, float Y) {
    if (busy_) return;
    frameShown_ = true;
    P.SelX1 = int16_t(Runtime::RoundHalfEven(X));
    P.SelY1 = int16_t(Runtime::RoundHalfEven(Y));
    P.SelX2 = 0;
    P.SelY2 = 0;
    DragStartX = P.SelX1;
    DragStartY = P.SelY1;
    DragWidth = 0;
    DragHeight = 0;
    frame_ = QRect(P.SelX1, P.SelY1, 0, 0);
    pictureBox_->update();
    State.ShowSelection();
    State.hooks.SetSelectAllEnabled(true);
}

void PictureEditorWindow::pictureBox_MouseMove(int16_t Button, int16_t /*Shift*/, float X, float Y) {
    if (busy_ || Button != 1) return;
    DragWidth = int16_t(int16_t(Runtime::RoundHalfEven(X)) - DragStartX);
    DragHeight = int16_t(int16_t(Runtime::RoundHalfEven(Y)) - DragStartY);
    P.SelX1 = DragStartX;
    P.SelY1 = DragStartY;
    P.SelX2 = DragWidth;
    P.SelY2 = DragHeight;
    if (DragWidth < 0) {
        P.SelX1 = int16_t(std::max(DragStartX + DragWidth, 0));
        P.SelX2 = int16_t(DragStartX - P.SelX1);
    }
    if (DragHeight < 0) {
        P.SelY1 = int16_t(std::max(DragStartY + DragHeight, 0));
        P.SelY2 = int16_t(DragStartY - P.SelY1);
    }
    if (P.SelX1 + P.SelX2 > P.Width()) P.SelX2 = int16_t(P.Width() - P.SelX1);
    if (P.SelY1 + P.SelY2 > P.Height()) P.SelY2 = int16_t(P.Height() - P.SelY1);
    frame_ = QRect(P.SelX1, P.SelY1, P.SelX2, P.SelY2);
    pictureBox_->update();
    State.ShowSelection();
}

void PictureEditorWindow::RunMenuItem(const EffectMenuItem& item) {
    if (busy_) return;
    switch (item.kind) {
        case EffectMenuKind::Separator:
        case EffectMenuKind::Submenu:
            return;
        case EffectMenuKind::Direct:
            if (!item.run) return;
            State.PushImageUndo();
            item.run(P);
            break;
        case EffectMenuKind::ColourPanel: {
            const EffectPanelEntry* entry = FindEffectPanel(item.code);
            if (!entry || !PreviewOf(item.code)) return;
            CurrentEffect = item.code;
            ParameterWindow()->setWindowTitle(QString::fromUtf8(entry->caption));
            ParameterWindow()->ShowModal();
            break;
        }
        case EffectMenuKind::EchoPanel:
            if (!OtherPanelRoutines().Echo) return;
            ParameterWindow()->setWindowTitle(QStringLiteral("变形"));
            EchoWindow()->ShowModal();
            break;
        case EffectMenuKind::FillPanel:
            if (!(item.code == 0 ? OtherPanelRoutines().BlendPicture != nullptr
                                 : OtherPanelRoutines().BlendPattern != nullptr))
                return;
            CurrentFillSource = item.code;
            BlendWindow()->setWindowTitle(QStringLiteral("绘制填充"));
            BlendWindow()->ShowModal();
            break;
    }
    showPicture();
}

EffectParameterPanel* PictureEditorWindow::ParameterWindow() {
    if (!color_) color_ = new EffectParameterPanel(State, CurrentEffect, this);
    return color_;
}

EchoPanel* PictureEditorWindow::EchoWindow() {
    if (!echo_) echo_ = new EchoPanel(State, this);
    return echo_;
}

BlendPanel* PictureEditorWindow::BlendWindow() {
    if (!picture_) picture_ = new BlendPanel(State, CurrentFillSource, this);
    return picture_;
}
