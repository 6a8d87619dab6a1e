#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>
#include <QWidget>

#include "controls/BalloonTooltip.h"
#include "ShapedButton_TestSupport.h"

TEST(BalloonTooltip, PlacementNearEachScreenEdge) {
    const QRect screen(0, 0, 1024, 768);
    const QSize body(100, 40);
    struct Case { const char* where; QPoint cursor; int tailX, tailY; QRect window; QPoint tip; };
    const Case kCases[] = {
        // room above and to the right: above, extending right, tip two pixels right of the pointer
        {"middle", {500, 400}, 17, -17, QRect(484, 343, 100, 57), {502, 399}},
        {"right edge", {1000, 400}, -17, -17, QRect(917, 343, 100, 57), {999, 399}},
        {"top edge", {500, 30}, 17, 17, QRect(484, 48, 100, 57), {502, 48}},
        {"bottom edge", {500, 750}, 17, -17, QRect(484, 693, 100, 57), {502, 749}},
        {"left edge", {0, 400}, 17, -17, QRect(-16, 343, 100, 57), {2, 399}},
        {"top right corner", {1000, 10}, -17, 17, QRect(917, 28, 100, 57), {999, 28}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.where);
        const ToolTipPlacement p = PlaceToolTip(c.cursor, body, screen, true);
        EXPECT_EQ(p.TailX, c.tailX);
        EXPECT_EQ(p.TailY, c.tailY);
        EXPECT_EQ(p.window, c.window);
        EXPECT_EQ(p.tip, c.tip);
    }
    // a rectangle: no tail, one pixel right of the pointer, bottom row just above it
    const ToolTipPlacement r = PlaceToolTip({500, 400}, body, screen, false);
    EXPECT_EQ(r.window, QRect(501, 360, 100, 40));
    EXPECT_EQ(PlaceToolTip({1000, 30}, body, screen, false).window, QRect(900, 31, 100, 40));
    // extending left, the balloon moves left by its shadow, which would otherwise fall on the pointer
    EXPECT_EQ(PlaceToolTip({1000, 400}, body, screen, true, 3).tip, QPoint(996, 399));
    EXPECT_EQ(PlaceToolTip({1000, 400}, body, screen, false, 3).window, QRect(897, 360, 100, 40));
    EXPECT_EQ(PlaceToolTip({500, 400}, body, screen, true, 3).window, QRect(484, 343, 100, 57));
    // a screen that does not start at 0
    EXPECT_EQ(PlaceToolTip({1100, 400}, body, QRect(1024, 0, 1024, 768), true).TailX, 17);
}

namespace {
// A tooltip with a scripted pointer and manual ticks over one target widget.
struct Rig {
    QWidget target;
    QWidget elsewhere;
    BalloonTooltip tip;
    QPoint pointer{200, 200};
    bool over = true;
    Rig() {
        target.resize(50, 20);
        target.setMouseTracking(true);  // as every control with hover help has it
        target.show();
        tip.SetManualTicks(true);
        tip.CursorPos = [this] { return pointer; };
        tip.WindowAt = [this](QPoint) { return over ? &target : &elsewhere; };
        tip.ScreenAt = [](QPoint) { return QRect(0, 0, 1024, 768); };
    }
    void move(QPoint to) {
        pointer = to;
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), QPointF(to), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &e);
    }
    void press() {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(pointer), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &e);
    }
    void styled() {
        tip.DelayTime = 2;
        tip.KillTime = 5;
        tip.ToolTipStyle = ToolTipStyle::Balloon;
        tip.Shadow = true;
    }
};
}  // namespace

namespace {
// Hover until the balloon is up; null if it does not come.
QWidget* ShowBalloon(Rig& rig, QPoint at) {
    rig.tip.ShowToolTip(&rig.target, QStringLiteral("增大字号"), "  ", 2, 100);
    rig.move(at);
    for (int i = 0; i < 4 && !rig.tip.PopupWindow(); ++i) rig.tip.Tick();
    return rig.tip.PopupWindow();
}
// The pixels the balloon window covers on the screen: its shape, or all of it without one.
QRegion Footprint(const QWidget* w) {
    const QRegion shape = w->mask().isEmpty() ? QRegion(w->rect()) : w->mask();
    return shape.translated(w->pos());
}
}  // namespace

TEST(BalloonTooltip, NeverLiesUnderThePointerNorTakesIt) {
    struct Look { const char* name; ToolTipStyle style; bool shadow; };
    const Look kLooks[] = {{"balloon with shadow", ToolTipStyle::Balloon, true},
                           {"balloon", ToolTipStyle::Balloon, false},
                           {"rectangle with shadow", ToolTipStyle::Rectangle, true},
                           {"rectangle", ToolTipStyle::Rectangle, false}};
    const QPoint kPointers[] = {{500, 400}, {1000, 400}, {1023, 400}, {1010, 767}, {1015, 5},
                                {500, 10},  {0, 400},    {3, 760},    {1020, 100}};
    for (const Look& look : kLooks)
        for (const QPoint& at : kPointers) {
            SCOPED_TRACE(testing::Message() << look.name << " at " << at.x() << "," << at.y());
            Rig rig;
            rig.styled();
            rig.tip.ToolTipStyle = look.style;
            rig.tip.Shadow = look.shadow;
            QWidget* balloon = ShowBalloon(rig, at);
            ASSERT_NE(balloon, nullptr);
            EXPECT_FALSE(Footprint(balloon).contains(at));
            // the window system gives it an empty input shape: pointer and clicks go to what is beneath
            EXPECT_TRUE(balloon->windowFlags().testFlag(Qt::WindowTransparentForInput));
        }
}

TEST(BalloonTooltip, ARestingPointerIsNotAskedForOnEveryTick) {
    Rig rig;
    rig.styled();
    rig.tip.KillTime = 40;
    ASSERT_NE(ShowBalloon(rig, {500, 400}), nullptr);
    int asked = 0;
    rig.tip.CursorPos = [&] { ++asked; return rig.pointer; };
    rig.tip.WindowAt = [&](QPoint) { ++asked; return rig.over ? &rig.target : &rig.elsewhere; };
    for (int i = 0; i < 100; ++i) rig.tip.Tick();  // up, then spent, the pointer resting all along
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(rig.tip.PopupWindow(), nullptr);
    // leaving reaches the target as an event, and the next tick closes everything
    rig.over = false;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&rig.target, &leave);
    rig.tip.Tick();
    EXPECT_FALSE(rig.tip.TimerRunning());
    EXPECT_FALSE(rig.tip.Shown());
}

namespace {
// Runs the event loop until done() or ms have passed.
template <class Done>
void RunUntil(Done done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
struct TimerWakes : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Timer) ++n;
        return false;
    }
};
}  // namespace

TEST(BalloonTooltip, ItsTimerSleepsWhileThePointerRests) {
    Rig rig;
    rig.styled();
    rig.tip.KillTime = 20;
    rig.tip.SetManualTicks(false);
    QTimer* timer = rig.tip.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    TimerWakes wakes;
    timer->installEventFilter(&wakes);
    rig.tip.ShowToolTip(&rig.target, QStringLiteral("增大字号"), "  ", 2, 100);
    rig.move({500, 400});
    RunUntil([&] { return rig.tip.PopupWindow() != nullptr; }, 2000);
    ASSERT_NE(rig.tip.PopupWindow(), nullptr);
    wakes.n = 0;
    RunUntil([&] { return rig.tip.PopupWindow() == nullptr; }, 5000);
    EXPECT_EQ(rig.tip.PopupWindow(), nullptr);  // KillTime still ends it
    EXPECT_LE(wakes.n, 3);                      // not once a tick
    RunUntil([] { return false; }, 50);  // what the closing sent the target has settled
    wakes.n = 0;
    RunUntil([] { return false; }, 150);
    EXPECT_EQ(wakes.n, 0);  // spent: nothing to do until the pointer moves
    EXPECT_TRUE(rig.tip.TimerRunning());
    rig.over = false;
    rig.move({900, 700});
    RunUntil([&] { return !rig.tip.TimerRunning(); }, 2000);
    EXPECT_FALSE(rig.tip.TimerRunning());  // leaving still closes everything on the next tick
    EXPECT_FALSE(rig.tip.Shown());
}

TEST(BalloonTooltip, AClickAtThePointerReachesTheButtonUnderTheBalloon) {
    Rig rig;
    ShapedButton button(&rig.elsewhere, 7);
    button.setGeometry(0, 0, 40, 24);
    button.PointerOverProbe = [] { return true; };
    EventLog log(button);
    rig.styled();
    rig.tip.ShowToolTip(&button, QStringLiteral("增大字号"), "  ", 2, 100);
    rig.tip.WindowAt = [&button](QPoint) { return &button; };
    const QPoint at(1010, 300);
    rig.pointer = at;
    SendMouse(&button, QEvent::MouseMove, Qt::NoButton, {20, 12});
    for (int i = 0; i < 4 && !rig.tip.PopupWindow(); ++i) rig.tip.Tick();
    ASSERT_NE(rig.tip.PopupWindow(), nullptr);
    SendClick(&button, Qt::LeftButton, {20, 12});
    EXPECT_TRUE(log.events.contains(QStringLiteral("Click 7")));
    EXPECT_EQ(rig.tip.PopupWindow(), nullptr);  // the press closes the balloon
    EXPECT_TRUE(rig.tip.Alive);
    for (int i = 0; i < 10; ++i) rig.tip.Tick();
    EXPECT_EQ(rig.tip.PopupWindow(), nullptr);  // and it does not come back while the pointer rests
    EXPECT_FALSE(rig.tip.TimerRunning());
}

TEST(BalloonTooltip, OneWalkThroughTheStates) {
    Rig rig;
    rig.styled();
    ASSERT_TRUE(rig.tip.ShowToolTip(&rig.target, QStringLiteral("颜色"), "  ", 2, 100));
    EXPECT_TRUE(rig.tip.Alive);
    EXPECT_FALSE(rig.tip.Armed());  // waiting for the pointer
    EXPECT_FALSE(rig.tip.TimerRunning());

    rig.move({200, 200});
    EXPECT_TRUE(rig.tip.Armed());
    EXPECT_TRUE(rig.tip.TimerRunning());
    rig.tip.Tick();  // first reading of the pointer
    rig.tip.Tick();  // still: 1
    rig.move({201, 200});
    rig.tip.Tick();  // moved: the count starts again
    EXPECT_EQ(rig.tip.TickCount(), 0);
    rig.tip.Tick();
    rig.tip.Tick();
    EXPECT_EQ(rig.tip.PopupWindow(), nullptr);
    rig.tip.Tick();  // rested for more than DelayTime ticks
    ASSERT_NE(rig.tip.PopupWindow(), nullptr);
    EXPECT_TRUE(rig.tip.Shown());
    EXPECT_TRUE(rig.tip.PopupWindow()->isVisible());
    EXPECT_EQ(rig.tip.PopupWindow()->windowOpacity(), 1.0);

    rig.move({230, 205});  // moving once it is up changes nothing
    for (int i = 0; i < 4; ++i) rig.tip.Tick();
    EXPECT_NE(rig.tip.PopupWindow(), nullptr);
    rig.tip.Tick();  // KillTime ticks up: spent
    rig.tip.Tick();
    EXPECT_EQ(rig.tip.PopupWindow(), nullptr);
    EXPECT_FALSE(rig.tip.Alive);
    EXPECT_EQ(rig.tip.DelayTime, 100);  // the defaults are back
    EXPECT_EQ(rig.tip.KillTime, 500);
    for (int i = 0; i < 10; ++i) rig.tip.Tick();
    EXPECT_EQ(rig.tip.PopupWindow(), nullptr);  // no second balloon while the pointer stays

    rig.tip.DelayTime = 7;
    rig.over = false;
    rig.move({400, 400});
    rig.tip.Tick();  // the pointer left: everything closes
    EXPECT_FALSE(rig.tip.TimerRunning());
    EXPECT_FALSE(rig.tip.Armed());
    EXPECT_FALSE(rig.tip.Shown());
    EXPECT_EQ(rig.tip.DelayTime, 100);
    EXPECT_EQ(rig.tip.ToolTipStyle, ToolTipStyle::Rectangle);
    EXPECT_FALSE(rig.tip.Shadow);
    EXPECT_EQ(rig.tip.TextColor, 0x80000012u);
    EXPECT_EQ(rig.tip.GradientColorEnd, 0x80000001u);
}

TEST(BalloonTooltip, LeavingClosesTheBalloonAndRestoresTheDefaults) {
    Rig rig;
    rig.styled();
    rig.tip.DelayTime = 0;
    rig.tip.ShowToolTip(&rig.target, "a", "b", 0, 100);
    rig.move({200, 200});
    rig.tip.Tick();  // the pointer had been read at nothing before: moved
    rig.tip.Tick();  // still: comes up at DelayTime 0
    ASSERT_NE(rig.tip.PopupWindow(), nullptr);
    rig.over = false;
    rig.move({300, 300});
    EXPECT_FALSE(rig.tip.Armed());
    rig.tip.Tick();
    EXPECT_EQ(rig.tip.PopupWindow(), nullptr);
    EXPECT_FALSE(rig.tip.Alive);
    EXPECT_EQ(rig.tip.KillTime, 500);
}

TEST(BalloonTooltip, PressingCloseKeepsAliveAndShowToolTipOnAnOpenBalloonOnlyCloses) {
    Rig rig;
    rig.styled();
    rig.tip.ShowToolTip(&rig.target, "a", "b", 1, 100);
    rig.move({200, 200});
    for (int i = 0; i < 4; ++i) rig.tip.Tick();
    ASSERT_NE(rig.tip.PopupWindow(), nullptr);
    rig.press();
    EXPECT_EQ(rig.tip.PopupWindow(), nullptr);
    EXPECT_TRUE(rig.tip.Alive);
    EXPECT_FALSE(rig.tip.TimerRunning());
    EXPECT_EQ(rig.tip.DelayTime, 100);

    rig.styled();
    rig.tip.ShowToolTip(&rig.target, "a", "b", 1, 100);
    rig.move({200, 200});
    for (int i = 0; i < 4; ++i) rig.tip.Tick();
    ASSERT_NE(rig.tip.PopupWindow(), nullptr);
    rig.tip.Alive = true;
    rig.tip.ShowToolTip(&rig.target, "c", "d", 1, 100);
    EXPECT_EQ(rig.tip.PopupWindow(), nullptr);
    EXPECT_TRUE(rig.tip.Alive);     // no longer watched: closing it does not count
    EXPECT_EQ(rig.tip.KillTime, 5);  // nor restore the defaults
    EXPECT_FALSE(rig.tip.TimerRunning());
    rig.move({200, 200});  // nothing is watched until the next call
    for (int i = 0; i < 10; ++i) rig.tip.Tick();
    EXPECT_EQ(rig.tip.PopupWindow(), nullptr);
    EXPECT_FALSE(rig.tip.TimerRunning());
    rig.tip.ShowToolTip(&rig.target, "c", "d", 1, 100);
    EXPECT_FALSE(rig.tip.Armed());
    rig.move({200, 200});
    EXPECT_TRUE(rig.tip.Armed());
}

TEST(BalloonTooltip, OpacityIsClampedAndOutOfRangeAlphaDisarms) {
    Rig rig;
    EXPECT_TRUE(rig.tip.ShowToolTip(&rig.target, "a", "b", 0, 180));
    EXPECT_EQ(rig.tip.TipAlpha(), 100);
    EXPECT_TRUE(rig.tip.ShowToolTip(&rig.target, "a", "b", 0, 40));
    EXPECT_EQ(rig.tip.TipAlpha(), 40);
    rig.tip.Alive = false;
    EXPECT_FALSE(rig.tip.ShowToolTip(&rig.target, "a", "b", 0, 256));
    EXPECT_FALSE(rig.tip.Alive);
    rig.move({200, 200});
    EXPECT_FALSE(rig.tip.Armed());
}

TEST(BalloonTooltip, BodySizeFollowsTitleIconAndText) {
    Rig rig;
    rig.tip.ShowToolTip(&rig.target, "", "  ", 0, 100);
    const int plainW = rig.tip.BodyWidth(), plainH = rig.tip.BodyHeight();
    rig.tip.ShowToolTip(&rig.target, "Title", "  ", 0, 100);
    EXPECT_EQ(rig.tip.BodyHeight(), plainH + 13);  // a title that is not blank adds 13
    const int titledW = rig.tip.BodyWidth();
    EXPECT_GE(titledW, plainW);
    rig.tip.IconSize = 16;
    rig.tip.ShowToolTip(&rig.target, "", "  ", 2, 100);
    EXPECT_EQ(rig.tip.BodyHeight(), plainH + 16);
    rig.tip.ShowToolTip(&rig.target, "Title", "  ", 2, 100);
    EXPECT_EQ(rig.tip.BodyWidth(), titledW + 16 + 25);
}

TEST(BalloonTooltip, BalloonShapeAndGradientEnds) {
    Rig rig;
    rig.styled();
    rig.tip.BackStyle = ToolTipBackStyle::HorizontalGradient;
    rig.tip.GradientColorStart = 0x0000FF;
    rig.tip.GradientColorEnd = 0xFF0000;
    rig.tip.Shadow = false;
    rig.tip.ShowToolTip(&rig.target, QStringLiteral("按钮"), "  ", 0, 100);
    const int W = rig.tip.BodyWidth(), H = rig.tip.BodyHeight();
    const QImage img = rig.tip.RenderBalloon({500, 400}, QRect(0, 0, 1024, 768));
    ASSERT_EQ(img.size(), QSize(W, H + 17));
    // tail at the bottom, extending right: its tip is column 18 of the last row
    EXPECT_EQ(qAlpha(img.pixel(18, H + 16)), 255);
    EXPECT_EQ(qAlpha(img.pixel(19, H + 16)), 0);
    EXPECT_EQ(qAlpha(img.pixel(34, H)), 255);
    EXPECT_EQ(qAlpha(img.pixel(35, H)), 0);
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);  // rounded corner
    EXPECT_EQ(qAlpha(img.pixel(5, 0)), 255);
    // the outline is the text colour; just inside it the gradient runs red to blue
    EXPECT_EQ(img.pixel(5, 0) & 0xFFFFFF, Ole::ToQColor(0x80000012).rgb() & 0xFFFFFF);
    const float step = float(255.0 / W);
    for (int i : {1, W / 2, W - 2}) {
        SCOPED_TRACE(i);
        const int red = int(std::nearbyint(255 - double(float(i) * step)));
        const int blue = int(std::nearbyint(double(float(i) * step)));
        EXPECT_EQ(img.pixel(i, H / 2) & 0xFFFFFF, qRgb(red, 0, blue) & 0xFFFFFF);
    }
    EXPECT_EQ(rig.tip.GradientColorStart, 0x0000FFu);
}

TEST(BalloonTooltip, RendersABalloonForALook) {
    Rig rig;
    rig.tip.BackStyle = ToolTipBackStyle::HorizontalGradient;
    rig.tip.GradientColorStart = 0x80000015;
    rig.tip.GradientColorEnd = 0x80000001;
    rig.tip.TextColor = 0xFFFFFF;
    rig.tip.ToolTipStyle = ToolTipStyle::Balloon;
    rig.tip.Shadow = true;
    rig.tip.Font = QFont(QStringLiteral("宋体"), 9);
    rig.tip.ShowToolTip(&rig.target, QStringLiteral("选择背景颜色"), "  ", 2, 100);
    const QImage img = rig.tip.RenderBalloon({500, 30}, QRect(0, 0, 1024, 768));
    EXPECT_FALSE(img.isNull());
    // the resolved colours are written back
    EXPECT_EQ(rig.tip.GradientColorStart, Ole::ResolveColor(0x80000015));
    const QByteArray out = qgetenv("VEXMORA_TOOLTIP_PNG");
    if (!out.isEmpty()) img.save(QString::fromLocal8Bit(out));
}
