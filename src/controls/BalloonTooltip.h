#pragma once
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "platform/OleColor.h"

class QWidget;

enum class ToolTipStyle : int32_t { Rectangle = 0, Balloon = 1 };  // any value but 0 is a balloon
// Every value other than 1, 2 and 4 paints like VerticalGradient.
enum class ToolTipBackStyle : int32_t { Solid = 1, HorizontalGradient = 2, VerticalGradient = 3, Picture = 4 };

// Where a balloon goes: the pointer, the balloon's body size and the screen in, the window's
// rectangle and the tail out. PopupLeft/PopupTop are the anchor before the tail offsets. shadow is
// how far the drop shadow falls right and down (0 for none); window is the balloon without it.
// Balloon, tail and shadow keep off the pointer's own pixel.
struct ToolTipPlacement {
    int32_t PopupLeft = 0, PopupTop = 0;
    int32_t TailX = 0, TailY = 0;  // +-17 for a balloon, 0 for a rectangle
    QRect window;
    QPoint tip;  // the tail's tip in screen pixels (balloons only)
};
ToolTipPlacement PlaceToolTip(QPoint cursor, QSize body, const QRect& screen, bool balloon, int shadow = 0);

// The tooltip's look; all of it returns to these values whenever a balloon closes by itself.
struct ExToolTipProperties {
    bool Shadow = false;
    QFont Font;  // the application's default font
    int32_t IconSize = 16;
    ::ToolTipStyle ToolTipStyle = ::ToolTipStyle::Rectangle;
    OleColor TextColor = 0x80000012;           // button text: title, text and outline
    OleColor GradientColorStart = 0x80000018;  // info background
    OleColor GradientColorEnd = 0x80000001;    // desktop
    OleColor BackColor = 0x80000018;
    ::ToolTipBackStyle BackStyle = ::ToolTipBackStyle::Solid;
    int32_t DelayTime = 100;  // ticks the pointer must rest before the balloon comes up
    int32_t KillTime = 500;   // ticks the balloon stays up
    QImage Picture;           // tiled by ToolTipBackStyle::Picture
};

// The program's balloon tooltip. ShowToolTip arms a target widget; the balloon then comes up
// beside the pointer once the pointer has rested there for DelayTime ticks, and goes when the
// pointer leaves, a button is pressed on the target, or KillTime ticks have passed.
class BalloonTooltip : public QObject, public ExToolTipProperties {
public:
    explicit BalloonTooltip(QObject* parent = nullptr);
    ~BalloonTooltip() override;

    // True once a target is armed; false when a watched balloon window goes away.
    bool Alive = false;

    // cIcon: 0 none, 1 information, 2 warning, 3 critical (Qt's standard icons at IconSize).
    // TransparentAlpha is the balloon's opacity in percent; above 100 counts as 100, and a
    // value outside 0..255 leaves the tooltip disarmed and gives false. With a balloon open the
    // call only closes it. Nothing is shown here: the target's mouse moves and the ticks do it,
    // so the target needs mouse tracking on (every control with hover help has it).
    bool ShowToolTip(QWidget* aWnd, const QString& Title, const QString& Text, int32_t cIcon, int32_t TransparentAlpha);
    // The same with a picture of the caller's as the icon, drawn at IconSize.
    bool ShowToolTip(QWidget* aWnd, const QString& Title, const QString& Text, const QPixmap& icon,
                     int32_t TransparentAlpha);

    // One tick of the target's timer. The program's ticks come from a QTimer; with manual ticks
    // (tests) only calls of Tick count.
    void Tick();
    void SetManualTicks(bool manual);
    static constexpr int TickIntervalMs = 15;  // the interval old systems gave a 1 ms request

    // Where the pointer is, which widget is deepest under a point and the screen of a point;
    // tests replace them.
    std::function<QPoint()> CursorPos;
    std::function<QWidget*(QPoint)> WindowAt;
    std::function<QRect(QPoint)> ScreenAt;

    QWidget* PopupWindow() const { return balloon_; }
    QWidget* TargetWindow() const { return target_; }
    bool Armed() const { return armed_; }
    bool Shown() const { return shown_; }
    bool TimerRunning() const { return timerRunning_; }
    int32_t TickCount() const { return tickCount_; }
    int32_t BodyWidth() const { return bodyWidth_; }
    int32_t BodyHeight() const { return bodyHeight_; }
    int32_t TipAlpha() const { return tipAlpha_; }

    // The balloon the last ShowToolTip would show with the pointer at cursor, composed off
    // screen (transparent outside its shape), placed as on that screen.
    QImage RenderBalloon(QPoint cursor, const QRect& screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Composed {
        QImage image;
        QRegion shape;  // empty: no window shape
    };
    bool Show(QWidget* aWnd, const QString& Title, const QString& Text, int32_t cIcon, const QPixmap& icon,
              int32_t TransparentAlpha);
    void Measure();
    ToolTipPlacement Place(QPoint cursor, const QRect& screen) const;
    Composed Compose(const ToolTipPlacement& placement);
    void CreateBalloon();
    void DestroyBalloon();
    void RemoveWatches();
    void TimerTick();
    void Wake();
    void StartTimer();
    void StopTimer();
    void RestoreDefaults();
    bool PointerOverTarget();
    void OnMouseMove();
    void OnMouseActivate();

    QWidget* target_ = nullptr;
    QMetaObject::Connection targetGone_;
    bool watching_ = false;
    QWidget* balloon_ = nullptr;
    bool balloonWatched_ = false;
    QString title_, text_;
    int32_t tipAlpha_ = 100;
    int32_t tipIcon_ = 0;
    QPixmap iconPicture_;
    int32_t tickCount_ = 0;
    bool armed_ = false, shown_ = false;
    bool pointerStillOver_ = false;  // found over the target, and no event of the target's since
    QPoint cursorNow_, cursorBefore_;
    int32_t bodyWidth_ = 0, bodyHeight_ = 0;
    QTimer timer_{this};
    bool dozing_ = false;
    QElapsedTimer dozeClock_;
    bool manualTicks_ = false;
    bool timerRunning_ = false;
};
