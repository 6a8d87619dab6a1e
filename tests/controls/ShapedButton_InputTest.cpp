#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QEventLoop>
#include <QTimer>

#include "controls/ShapedButton_ProgramStyle.h"
#include "ShapedButton_TestSupport.h"

namespace {
struct Fixture : testing::Test {
    QWidget window;
    ShapedButton b{&window, 3};
    Fixture() {
        window.resize(300, 200);
        window.show();
        b.setGeometry(10, 10, 100, 24);
        ApplyProgramButtonStyle(b);
        b.PointerOverProbe = [this] { return pointerInside; };
    }
    bool pointerInside = true;
};
const QPoint kMiddle(50, 12);
}  // namespace

using ShapedButtonInput = Fixture;

TEST_F(ShapedButtonInput, LeftClickRaisesDownUpClickWithTheIndex) {
    EventLog log(b);
    SendClick(&b, Qt::LeftButton, kMiddle);
    EXPECT_EQ(log.events, (QStringList{"MouseDown 1", "MouseUp 1", "Click 3"}));
}

TEST_F(ShapedButtonInput, RightClickDoesNothing) {
    EventLog log(b);
    SendMouse(&b, QEvent::MouseButtonPress, Qt::RightButton, kMiddle, Qt::RightButton);
    EXPECT_FALSE(b.StateFlagsValue() & StateFlags::MouseDown);
    SendMouse(&b, QEvent::MouseButtonRelease, Qt::RightButton, kMiddle);
    EXPECT_EQ(log.events, (QStringList{"MouseDown 2", "MouseUp 2"}));
}

TEST_F(ShapedButtonInput, SpaceClicksOnReleaseBeforeKeyUp) {
    EventLog log(b);
    SendKey(&b, QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(b.StateFlagsValue() & StateFlags::MouseDown);
    EXPECT_TRUE(b.HeldDown());
    SendKey(&b, QEvent::KeyRelease, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(log.events, (QStringList{"KeyDown 32", "KeyPress 32", "Click 3", "KeyUp 32"}));
    EXPECT_FALSE(b.StateFlagsValue() & StateFlags::MouseDown);
}

TEST_F(ShapedButtonInput, SpaceHeldLooksPressedWithoutThePointer) {
    pointerInside = false;
    b.KeyDownNotify(0x20, 0);
    // drawn pressed: the sunken ring's bottom row is white
    EXPECT_EQ(b.ScreenImage().pixel(50, 23) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_FALSE(b.StateFlagsValue() & StateFlags::PointerOver);
}

TEST_F(ShapedButtonInput, ArrowKeysGoToTheWindow) {
    struct Catcher : QObject {
        int key = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) key = static_cast<QKeyEvent*>(e)->key();
            return false;
        }
    } catcher;
    window.installEventFilter(&catcher);
    EventLog log(b);
    SendKey(&b, QEvent::KeyPress, Qt::Key_Right);
    QCoreApplication::sendPostedEvents(&window, QEvent::KeyPress);
    EXPECT_EQ(catcher.key, int(Qt::Key_Right));
    EXPECT_TRUE(log.events.isEmpty());
}

TEST_F(ShapedButtonInput, DoubleClickGivesOneClick) {
    EventLog log(b);
    b.MousePress(1, 0, 5, 5);
    b.MouseRelease(1, 0, 5, 5);
    b.ClickNotify();
    b.DoubleClickNotify(5, 5);
    b.MouseRelease(1, 0, 5, 5);
    EXPECT_EQ(log.events, (QStringList{"MouseDown 1", "MouseUp 1", "Click 3", "DoubleClick 1", "MouseDown 1", "MouseUp 1"}));
}

TEST_F(ShapedButtonInput, QtDoubleClickSequenceGivesOneClick) {
    EventLog log(b);
    SendClick(&b, Qt::LeftButton, kMiddle);
    SendMouse(&b, QEvent::MouseButtonPress, Qt::LeftButton, kMiddle, Qt::LeftButton);
    SendMouse(&b, QEvent::MouseButtonDblClick, Qt::LeftButton, kMiddle, Qt::LeftButton);
    SendMouse(&b, QEvent::MouseButtonRelease, Qt::LeftButton, kMiddle);
    EXPECT_EQ(log.events.filter("Click 3").size(), 1);
    EXPECT_EQ(log.events.filter("DoubleClick").size(), 1);
}

TEST_F(ShapedButtonInput, HoverEntersOnMoveAndLeavesOnTheTimer) {
    EventLog log(b);
    pointerInside = true;
    b.MouseMoveOver(0, 0, 5, 5);
    b.MouseMoveOver(0, 0, 6, 5);
    EXPECT_TRUE(b.HoverTimerOn());
    b.CheckHoverLeave();  // still inside: nothing
    pointerInside = false;
    b.CheckHoverLeave();
    EXPECT_FALSE(b.HoverTimerOn());
    EXPECT_FALSE(b.StateFlagsValue() & StateFlags::PointerOver);
    EXPECT_EQ(log.events, (QStringList{"MouseOnButton 1", "MouseOnButton 0"}));
}

TEST_F(ShapedButtonInput, TheHoverPollOfARestingPointerDoesNotAskWhereItIs) {
    int asked = 0;
    b.PointerOverProbe = [&] { ++asked; return pointerInside; };
    const auto run = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    SendMouse(&b, QEvent::MouseMove, Qt::NoButton, kMiddle);
    ASSERT_TRUE(b.HoverTimerOn());
    run(60);  // the hover face painted
    asked = 0;
    run(250);  // four polls or more, with no event of the button's
    EXPECT_EQ(asked, 0);
    pointerInside = false;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&b, &leave);
    EXPECT_FALSE(b.HoverTimerOn());
}

TEST_F(ShapedButtonInput, PressDragOffAndBack) {
    b.MouseMoveOver(0, 0, 5, 5);
    b.MousePress(1, 0, 5, 5);
    EXPECT_EQ(b.ScreenImage().pixel(50, 23) & 0xFFFFFF, 0xFFFFFFu);  // sunken
    pointerInside = false;
    b.CheckHoverLeave();
    EXPECT_NE(b.ScreenImage().pixel(0, 5) & 0xFFFFFF, 0x808080u);  // no ring
    pointerInside = true;
    b.MouseMoveOver(1, 0, 5, 5);
    EXPECT_TRUE(b.HeldDown());
    EXPECT_EQ(b.ScreenImage().pixel(0, 5) & 0xFFFFFF, 0x808080u);  // sunken again
}

TEST_F(ShapedButtonInput, ClickOutsideTheOvalIsIgnored) {
    b.setButtonShape(ButtonShape::Oval);
    EventLog log(b);
    SendClick(&b, Qt::LeftButton, QPoint(1, 1));
    EXPECT_TRUE(log.events.isEmpty());
    SendClick(&b, Qt::LeftButton, QPoint(50, 12));
    EXPECT_EQ(log.events.filter("Click").size(), 1);
}

TEST_F(ShapedButtonInput, CheckBoxFlips) {
    b.setMode(ButtonMode::CheckBox);
    b.ClickNotify();  // last button is not the left one yet
    EXPECT_FALSE(b.Value());
    SendClick(&b, Qt::LeftButton, kMiddle);
    EXPECT_TRUE(b.Value());
    SendClick(&b, Qt::LeftButton, kMiddle);
    EXPECT_FALSE(b.Value());
}

TEST_F(ShapedButtonInput, AccessKeyClicks) {
    EventLog log(b);
    b.setCaption(QStringLiteral("打印(&P)  "));
    EXPECT_EQ(b.shortcut(), QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key_P)));
    b.AccessKeyNotify('P');
    EXPECT_EQ(log.events, QStringList{"Click 3"});
    b.setMode(ButtonMode::CheckBox);
    b.AccessKeyNotify(13);
    EXPECT_FALSE(b.Value());
}

TEST_F(ShapedButtonInput, AccessibilityShowsCaptionStateAndPress) {
    b.setCaption(QStringLiteral("打印(&P)  "));
    b.setToolTip(QStringLiteral("打印名片"));
    b.setMode(ButtonMode::CheckBox);
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(&b);
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(acc->text(QAccessible::Name), QStringLiteral("打印(P)"));
    EXPECT_EQ(acc->text(QAccessible::Description), QStringLiteral("打印名片"));
    EXPECT_TRUE(acc->state().checkable);
    EXPECT_FALSE(acc->state().checked);
    ASSERT_NE(acc->actionInterface(), nullptr);
    // a check box is toggled, a command button pressed
    EXPECT_TRUE(acc->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    EventLog log(b);
    b.click();  // where the press action ends
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(acc->state().checked);
    EXPECT_EQ(log.events, QStringList{"Click 3"});
}

// --- option groups ---

namespace {
struct Group : testing::Test {
    QWidget container;
    std::vector<std::unique_ptr<ShapedButton>> members;
    Group() {
        container.resize(200, 200);
        container.show();
        for (int i = 0; i < 3; ++i) {
            members.push_back(std::make_unique<ShapedButton>(&container, int16_t(i)));
            members.back()->setMode(ButtonMode::OptionButton);
        }
    }
    ShapedButton* memberAt(int n) {
        return qobject_cast<ShapedButton*>(container.property(QByteArray("zr_Obj") + QByteArray::number(n)).value<QObject*>());
    }
    int count() { return container.property("zr_OptCount").toInt(); }
};
}  // namespace

using ShapedButtonOptionGroup = Group;

TEST_F(ShapedButtonOptionGroup, KeepsOneChecked) {
    ASSERT_EQ(count(), 3);
    EventLog log(*members[1]);
    SendClick(members[0].get(), Qt::LeftButton, {10, 10});
    SendClick(members[1].get(), Qt::LeftButton, {10, 10});
    EXPECT_FALSE(members[0]->Value());
    EXPECT_TRUE(members[1]->Value());
    EXPECT_FALSE(members[2]->Value());
    SendClick(members[1].get(), Qt::LeftButton, {10, 10});  // already checked: no Click
    EXPECT_TRUE(members[1]->Value());
    EXPECT_EQ(log.events.filter("Click").size(), 1);
}

TEST_F(ShapedButtonOptionGroup, LeavingRenumbersTheRest) {
    members[0]->setMode(ButtonMode::Command);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(memberAt(1), members[1].get());
    EXPECT_EQ(memberAt(2), members[2].get());
    EXPECT_FALSE(container.property("zr_Obj3").isValid());
}

TEST_F(ShapedButtonOptionGroup, DestroyedMemberLeavesNoEntry) {
    members[1]->setValue(true);
    members[1].reset();
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(memberAt(1), members[0].get());
    EXPECT_EQ(memberAt(2), members[2].get());
    members[2]->setValue(true);  // walks the group: must not touch the destroyed button
    EXPECT_FALSE(members[0]->Value());
    members[0].reset();
    members[2].reset();
    EXPECT_FALSE(container.property("zr_OptCount").isValid());
}

TEST_F(ShapedButtonOptionGroup, FocusChecksTheFirstOfAnUncheckedGroup) {
    members[2]->FocusReceived();
    EXPECT_TRUE(members[2]->Value());
    members[0]->FocusReceived();  // the group has a checked member now
    EXPECT_FALSE(members[0]->Value());
}

TEST_F(ShapedButtonOptionGroup, ArrowReleaseChecksAnOptionButton) {
    members[1]->KeyUpNotify(0x28, 0);
    EXPECT_TRUE(members[1]->Value());
}
