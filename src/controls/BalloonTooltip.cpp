#include "controls/BalloonTooltip.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <cmath>
#include <cstdlib>

#include "platform/Runtime.h"

namespace {

constexpr int kTail = 17;
constexpr int kShadowOffset = 3;
constexpr int kDotsPerMeter96 = 3780;  // 96 dpi: measuring and drawing agree on font sizes

QImage MeasureDevice() {
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.setDotsPerMeterX(kDotsPerMeter96);
    device.setDotsPerMeterY(kDotsPerMeter96);
    return device;
}

// Lines break at CR, LF and CR LF only; nothing wraps.
QString Lines(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextExpandTabs;

QSize TextSize(const QFont& font, const QString& text) {
    const QImage device = MeasureDevice();
    const QFontMetrics fm(font, &device);
    return fm.boundingRect(QRect(0, 0, 100000, 100000), kTextFlags, Lines(text)).size();
}

QFont Weighted(const QFont& font, bool bold) {
    QFont f = font;
    f.setBold(bold);
    return f;
}

QColor Colour(OleColor c) { return Ole::ToQColor(c); }

int RoundEven(double v) { return int(Runtime::RoundHalfEven(v)); }

// Pixels of the window that belong to the balloon.
class ShapeGrid {
public:
    ShapeGrid(int w, int h) : w_(w), h_(h), on_(size_t(w) * size_t(h), 1) {}
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && on_[size_t(y) * w_ + x]; }
    void clear(int x, int y) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) on_[size_t(y) * w_ + x] = 0;
    }
    QRegion region() const {
        QRegion r;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_;) {
                if (!at(x, y)) { ++x; continue; }
                const int start = x;
                while (x < w_ && at(x, y)) ++x;
                r += QRect(start, y, x - start, 1);
            }
        return r;
    }
    int width() const { return w_; }
    int height() const { return h_; }

private:
    int w_, h_;
    std::vector<uchar> on_;
};

// The balloon's outline: a tail of 17 rows beside a body with rounded corners.
ShapeGrid BalloonShape(int W, int H, int tailX, int tailY) {
    const int Ht = H + kTail;
    ShapeGrid g(W, Ht);
    const bool tailTop = tailY > 0;
    const bool extendsRight = tailX > 0;
    const int c = extendsRight ? 18 : W - 18;
    for (int k = 0; k < kTail; ++k) {
        const int row = tailTop ? k : Ht - 1 - k;
        const int from = extendsRight ? c : c - k;
        const int to = extendsRight ? c + k : c;
        for (int x = 0; x < W; ++x)
            if (x < from || x > to) g.clear(x, row);
    }
    const int bodyFirst = tailTop ? kTail : 0;
    const int bodyLast = tailTop ? Ht - 1 : H - 1;
    static constexpr int kTopLeft[5] = {5, 4, 2, 1, 1};
    static constexpr int kOther[5] = {5, 3, 2, 1, 1};
    for (int r = 0; r < 5; ++r) {
        const int top = bodyFirst + r, bottom = bodyLast - r;
        for (int i = 0; i < kTopLeft[r]; ++i) g.clear(i, top);
        for (int i = 0; i < kOther[r]; ++i) {
            g.clear(W - 1 - i, top);
            g.clear(i, bottom);
            g.clear(W - 1 - i, bottom);
        }
    }
    return g;
}

class BalloonWindow : public QWidget {
public:
    explicit BalloonWindow(QImage image)
        // transparent for input at the window system, not only inside Qt: an X window with only
        // WA_TransparentForMouseEvents still takes the pointer and the clicks over its shape, and
        // QApplication::widgetAt then reshapes it on every call to look through it, which sends
        // the pointer back and forth between the balloon and the control beneath
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                               Qt::NoDropShadowWindowHint | Qt::WindowTransparentForInput),
          image_(std::move(image)) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setWindowTitle(QStringLiteral("VYK-EXTOOLTIP"));
        setObjectName(QStringLiteral("ExToolTipBalloon"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

}  // namespace

ToolTipPlacement PlaceToolTip(QPoint cursor, QSize body, const QRect& screen, bool balloon, int shadow) {
    const int x = cursor.x(), y = cursor.y(), W = body.width(), H = body.height();
    ToolTipPlacement p;
    if (x + W > screen.x() + screen.width()) {
        // the shadow falls right and down, onto the pointer, unless the balloon moves left by it
        p.PopupLeft = x - W - shadow;
        p.TailX = -kTail;
    } else {
        p.PopupLeft = x + 1;
        p.TailX = kTail;
    }
    // above the pointer unless there is no room there and there is room below
    if (y + H > screen.y() + screen.height()) {
        p.PopupTop = y - H;
        p.TailY = -kTail;
    } else if (y - H - 20 < screen.y()) {
        p.PopupTop = y + 1;
        p.TailY = kTail;
    } else {
        p.PopupTop = y - H;
        p.TailY = -kTail;
    }
    if (!balloon) p.TailX = p.TailY = 0;
    p.window = QRect(p.PopupLeft - p.TailX, p.PopupTop + p.TailY, W, H + std::abs(p.TailY));
    if (balloon) {
        const int column = p.TailX > 0 ? 18 : W - 18;
        p.tip = QPoint(p.window.left() + column, p.TailY > 0 ? p.window.top() : p.window.bottom());
    }
    return p;
}

BalloonTooltip::BalloonTooltip(QObject* parent) : QObject(parent) {
    CursorPos = [] { return QCursor::pos(); };
    WindowAt = [](QPoint p) { return QApplication::widgetAt(p); };
    ScreenAt = [](QPoint p) {
        QScreen* s = QGuiApplication::screenAt(p);
        if (!s) s = QGuiApplication::primaryScreen();
        return s ? s->geometry() : QRect(0, 0, 1024, 768);
    };
    timer_.setInterval(TickIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &BalloonTooltip::TimerTick);
}

BalloonTooltip::~BalloonTooltip() {
    RemoveWatches();
    StopTimer();
    DestroyBalloon();
}

void BalloonTooltip::SetManualTicks(bool manual) {
    manualTicks_ = manual;
    dozing_ = false;
    if (manual) timer_.stop();
    else if (timerRunning_) timer_.start(TickIntervalMs);
}

void BalloonTooltip::StartTimer() {
    timerRunning_ = true;
    dozing_ = false;
    if (!manualTicks_) timer_.start(TickIntervalMs);
}

void BalloonTooltip::StopTimer() {
    timerRunning_ = false;
    dozing_ = false;
    timer_.stop();
}

// With the balloon up, or spent, and the pointer resting on the target, a tick only counts
// towards KillTime or closes again what is closed: nothing else can change before an event of
// the target. The timer then sleeps until KillTime is due (for good once spent), and the ticks
// slept are counted when it wakes, so a resting pointer wakes the program at most once.
void BalloonTooltip::TimerTick() {
    Wake();
    Tick();
    if (manualTicks_ || !timerRunning_ || !shown_ || !armed_ || !pointerStillOver_) return;
    dozing_ = true;
    dozeClock_.start();
    if (balloon_) timer_.start(std::max(KillTime - tickCount_, 1) * TickIntervalMs);
    else timer_.stop();
}

void BalloonTooltip::Wake() {
    if (!dozing_) return;
    dozing_ = false;
    if (balloon_) tickCount_ += int32_t(dozeClock_.elapsed() / TickIntervalMs);
    timer_.start(TickIntervalMs);
}

void BalloonTooltip::RestoreDefaults() { static_cast<ExToolTipProperties&>(*this) = ExToolTipProperties{}; }

void BalloonTooltip::RemoveWatches() {
    if (target_ && watching_) target_->removeEventFilter(this);
    watching_ = false;
    balloonWatched_ = false;
}

bool BalloonTooltip::ShowToolTip(QWidget* aWnd, const QString& Title, const QString& Text, int32_t cIcon,
                            int32_t TransparentAlpha) {
    return Show(aWnd, Title, Text, cIcon, QPixmap(), TransparentAlpha);
}

bool BalloonTooltip::ShowToolTip(QWidget* aWnd, const QString& Title, const QString& Text, const QPixmap& icon,
                            int32_t TransparentAlpha) {
    return Show(aWnd, Title, Text, icon.isNull() ? 0 : -1, icon, TransparentAlpha);
}

bool BalloonTooltip::Show(QWidget* aWnd, const QString& Title, const QString& Text, int32_t cIcon, const QPixmap& icon,
                     int32_t TransparentAlpha) {
    RemoveWatches();
    // ticks of a target no longer watched must not count for the next one
    if (!balloon_) StopTimer();
    if (target_ != aWnd) {
        disconnect(targetGone_);
        target_ = aWnd;
        if (aWnd)
            targetGone_ = connect(aWnd, &QObject::destroyed, this, [this] {
                watching_ = false;
                target_ = nullptr;
                StopTimer();
                DestroyBalloon();
                armed_ = shown_ = false;
            });
    }
    title_ = Title;
    text_ = Text;
    if (TransparentAlpha < 0 || TransparentAlpha > 255) return false;
    // opacity is a percentage; the old blend table stopped at 100
    tipAlpha_ = std::min<int32_t>(TransparentAlpha, 100);
    tipIcon_ = cIcon;
    iconPicture_ = icon;
    Measure();

    if (balloon_) {
        // an open balloon is only closed; it is no longer watched, so Alive stays
        StopTimer();
        DestroyBalloon();
        return true;
    }
    if (!aWnd) return false;
    armed_ = shown_ = false;
    pointerStillOver_ = false;
    aWnd->installEventFilter(this);
    watching_ = true;
    Alive = true;
    return true;
}

void BalloonTooltip::Measure() {
    if (title_.isEmpty()) title_ = QStringLiteral(" ");
    const QSize title = TextSize(Weighted(Font, true), title_);
    int w = title.width(), h = title.height();
    if (tipIcon_ != 0) {
        w += IconSize + 25;
        h += IconSize;
    }
    const QSize text = TextSize(Weighted(Font, false), text_);
    h += text.height();
    w = std::max(w, text.width());
    bodyHeight_ = h + (title_.trimmed().isEmpty() ? 0 : 13);
    bodyWidth_ = w + 20;
}

bool BalloonTooltip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_ && watching_) {
        Wake();
        // the pointer crosses the target only with an event of the target's (a move, the leave
        // Qt sends, a hide); until one comes, a pointer found over it is still there
        pointerStillOver_ = false;
        switch (event->type()) {
            case QEvent::MouseMove: OnMouseMove(); break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: OnMouseActivate(); break;
            default: break;
        }
    }
    return false;  // every message goes on to the target unchanged
}

bool BalloonTooltip::PointerOverTarget() {
    if (!target_) return false;
    // asked on every tick: a resting pointer must not cost a window-system round trip each time
    if (!pointerStillOver_) pointerStillOver_ = WindowAt(CursorPos()) == target_;
    return pointerStillOver_;
}

void BalloonTooltip::OnMouseMove() {
    if (PointerOverTarget()) {
        if (!armed_) {
            armed_ = true;
            StartTimer();
        }
    } else {
        armed_ = false;  // the next tick closes everything
    }
}

void BalloonTooltip::OnMouseActivate() {
    StopTimer();
    DestroyBalloon();
    armed_ = false;
    RestoreDefaults();
    // a balloon that was up does not come back while the pointer stays; Shown keeps that
    Alive = true;
}

void BalloonTooltip::Tick() {
    if (!target_ || !watching_) return;
    if (armed_ && !shown_) {
        cursorBefore_ = cursorNow_;
        cursorNow_ = CursorPos();
        if (cursorNow_ == cursorBefore_) {
            ++tickCount_;
            if (tickCount_ > DelayTime) {
                tickCount_ = 0;
                if (Alive) {
                    CreateBalloon();
                    shown_ = true;
                }
                return;
            }
        } else {
            tickCount_ = 0;
        }
    }
    if (!PointerOverTarget()) {
        StopTimer();
        DestroyBalloon();
        armed_ = shown_ = false;
        RestoreDefaults();
    } else if (tickCount_ >= KillTime) {
        // spent: repeated on every tick until the pointer leaves
        DestroyBalloon();
        RestoreDefaults();
    } else if (armed_ && balloon_) {
        ++tickCount_;
    }
}

BalloonTooltip::Composed BalloonTooltip::Compose(const ToolTipPlacement& placement) {
    const int W = bodyWidth_, H = bodyHeight_;
    const bool balloon = ToolTipStyle != ::ToolTipStyle::Rectangle;
    const int w = placement.window.width(), h = placement.window.height();
    const int T = placement.TailY > 0 ? kTail : 0;
    const int shadow = Shadow ? kShadowOffset : 0;

    const ShapeGrid shape = balloon ? BalloonShape(W, H, placement.TailX, placement.TailY) : ShapeGrid(W, H);
    Composed out;
    out.image = QImage(w + shadow, h + shadow, QImage::Format_ARGB32_Premultiplied);
    out.image.setDotsPerMeterX(kDotsPerMeter96);
    out.image.setDotsPerMeterY(kDotsPerMeter96);
    out.image.fill(Qt::transparent);
    QImage body(w, h, QImage::Format_ARGB32_Premultiplied);
    body.setDotsPerMeterX(kDotsPerMeter96);
    body.setDotsPerMeterY(kDotsPerMeter96);
    body.fill(Qt::white);
    {
        QPainter p(&body);
        switch (BackStyle) {
            case ::ToolTipBackStyle::Solid: p.fillRect(body.rect(), Colour(BackColor)); break;
            case ::ToolTipBackStyle::Picture:
                if (!Picture.isNull()) p.fillRect(body.rect(), QBrush(Picture));
                break;
            default: {
                GradientColorStart = Ole::ResolveColor(GradientColorStart);
                GradientColorEnd = Ole::ResolveColor(GradientColorEnd);
                const bool across = BackStyle == ::ToolTipBackStyle::HorizontalGradient;
                const int n = across ? w : h;
                const int s[3] = {Ole::Red(GradientColorStart), Ole::Green(GradientColorStart),
                                  Ole::Blue(GradientColorStart)};
                const int e[3] = {Ole::Red(GradientColorEnd), Ole::Green(GradientColorEnd), Ole::Blue(GradientColorEnd)};
                float step[3];
                for (int k = 0; k < 3; ++k) step[k] = n > 0 ? float(double(e[k] - s[k]) / n) : 0.0f;
                for (int i = 0; i <= n; ++i) {
                    const QColor col(RoundEven(s[0] + double(float(i) * step[0])),
                                     RoundEven(s[1] + double(float(i) * step[1])),
                                     RoundEven(s[2] + double(float(i) * step[2])));
                    if (across) p.fillRect(i, 0, 1, h, col);
                    else p.fillRect(0, i, w, 1, col);
                }
                break;
            }
        }
        // the outline is the shape's own border, one pixel wide
        const QRgb outline = Colour(TextColor).rgb();
        for (int y = 0; y < shape.height(); ++y)
            for (int x = 0; x < shape.width(); ++x)
                if (shape.at(x, y) && (!shape.at(x - 1, y) || !shape.at(x + 1, y) || !shape.at(x, y - 1) ||
                                       !shape.at(x, y + 1)))
                    body.setPixel(x, y, outline);

        const bool withIcon = tipIcon_ != 0;
        if (withIcon) {
            QPixmap icon = iconPicture_;
            if (tipIcon_ >= 1 && tipIcon_ <= 3) {
                static constexpr QStyle::StandardPixmap kIcons[3] = {QStyle::SP_MessageBoxInformation,
                                                                      QStyle::SP_MessageBoxWarning,
                                                                      QStyle::SP_MessageBoxCritical};
                icon = QApplication::style()->standardIcon(kIcons[tipIcon_ - 1]).pixmap(IconSize <= 24 ? 16 : 32);
            }
            if (!icon.isNull()) {
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawPixmap(QRect(12, T + 8, IconSize, IconSize), icon);
            }
        }
        p.setPen(Colour(TextColor));
        p.setFont(Weighted(Font, true));
        const QPoint titleAt = withIcon ? QPoint(20 + T + IconSize, T + RoundEven(IconSize / 2.0) + 1) : QPoint(10, T + 6);
        p.drawText(QRect(titleAt, QSize(100000, 100000)), kTextFlags, Lines(title_));
        const QFont regular = Weighted(Font, false);
        const int th = TextSize(regular, title_).height();
        const int d = title_.trimmed().isEmpty() ? RoundEven(th / 2.0 - 5) + (withIcon ? IconSize : 0)
                                                 : (withIcon ? IconSize : 3) + th;
        p.setFont(regular);
        p.drawText(QRect(QPoint(10, T + 5 + d), QSize(100000, 100000)), kTextFlags, Lines(text_));
    }

    const QRegion shapeRegion = shape.region();
    QPainter p(&out.image);
    if (shadow) {
        p.setClipRegion(shapeRegion.translated(shadow, shadow));
        p.fillRect(out.image.rect(), QColor(96, 96, 96));
    }
    p.setClipRegion(shapeRegion);
    p.drawImage(0, 0, body);
    if (balloon || shadow) out.shape = shadow ? shapeRegion + shapeRegion.translated(shadow, shadow) : shapeRegion;
    return out;
}

ToolTipPlacement BalloonTooltip::Place(QPoint cursor, const QRect& screen) const {
    return PlaceToolTip(cursor, QSize(bodyWidth_, bodyHeight_), screen, ToolTipStyle != ::ToolTipStyle::Rectangle,
                        Shadow ? kShadowOffset : 0);
}

QImage BalloonTooltip::RenderBalloon(QPoint cursor, const QRect& screen) {
    return Compose(Place(cursor, screen)).image;
}

void BalloonTooltip::CreateBalloon() {
    const ToolTipPlacement placement = Place(cursorNow_, ScreenAt(cursorNow_));
    Composed composed = Compose(placement);
    auto* window = new BalloonWindow(composed.image);
    window->setGeometry(QRect(placement.window.topLeft(), composed.image.size()));
    if (!composed.shape.isEmpty()) window->setMask(composed.shape);
    window->setWindowOpacity(tipAlpha_ / 100.0);
    window->show();
    balloon_ = window;
    balloonWatched_ = true;
    connect(window, &QObject::destroyed, this, [this] {
        balloon_ = nullptr;
        if (balloonWatched_) {
            balloonWatched_ = false;
            Alive = false;
        }
    });
}

void BalloonTooltip::DestroyBalloon() {
    if (!balloon_) return;
    QWidget* window = balloon_;
    const bool watched = balloonWatched_;
    balloon_ = nullptr;
    balloonWatched_ = false;
    window->disconnect(this);
    delete window;
    if (watched) Alive = false;
}
