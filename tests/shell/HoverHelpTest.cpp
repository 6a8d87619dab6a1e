#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "card/DesignerState.h"
#include "controls/BalloonTooltip.h"
#include "shell/HoverHelp.h"

TEST(HoverHelp, OneBalloonPerVisitAndTheStatusLineFollows) {
    DesignerState S;
    BalloonTooltip tip;
    tip.SetManualTicks(true);
    S.SharedToolTip = &tip;
    QStringList status;
    HoverHelp help(S, [&](const QString& t) { status << t; });
    QWidget strip;
    auto* a = new QPushButton("a", &strip);
    auto* b = new QPushButton("b", &strip);
    auto* quiet = new QPushButton("c", &strip);
    help.Attach(a, HoverText{true, "打开名片", true, "打开名片", 0, {}});
    help.Attach(b, HoverText{true, "保存名片", true, "保存名片", 2, {}});
    help.Attach(quiet, HoverText{false, {}, true, "仅中文", 2, {}});
    help.AttachBackground(&strip);

    help.Hover(a);
    EXPECT_TRUE(S.ToolTipShown);
    EXPECT_TRUE(tip.Alive);
    EXPECT_EQ(tip.TargetWindow(), a);
    // The style is applied before the balloon is armed.
    EXPECT_EQ(tip.KillTime, 2000);
    EXPECT_EQ(tip.ToolTipStyle, ToolTipStyle::Balloon);

    help.Hover(b);  // same visit: only the status line changes
    EXPECT_EQ(tip.TargetWindow(), a);
    help.Hover(quiet);  // keeps the status line
    EXPECT_EQ(status, (QStringList{"打开名片", "保存名片"}));

    help.BackgroundMove();
    EXPECT_FALSE(S.ToolTipShown);
    help.Hover(b);
    EXPECT_EQ(tip.TargetWindow(), b);
}

TEST(HoverHelp, WorksWithoutATooltipObject) {
    DesignerState S;
    QString shown;
    HoverHelp help(S, [&](const QString& t) { shown = t; });
    QPushButton a("a");
    help.Attach(&a, HoverText{true, "x", true, "x", 0, {}});
    help.Hover(&a);
    EXPECT_EQ(shown, "x");
    EXPECT_FALSE(S.ToolTipShown);
}

#include <QAbstractScrollArea>
#include <QLabel>
#include <QMouseEvent>

#include "shell/DesignerWindow.h"
#include "support/TestEnv.h"

namespace {
void MoveOver(QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
// The loaded designer with a tooltip object whose balloons never time out on their own.
struct DesignerHover : testing::Test {
    TestEnv env;
    DesignerState S;
    BalloonTooltip tip;
    DesignerWindow d{S};

    void SetUp() override {
        tip.SetManualTicks(true);
        S.SharedToolTip = &tip;
        d.Form_Load();
    }
};
}  // namespace

TEST_F(DesignerHover, ButtonsAndToolsExplainThemselves) {
    QWidget* open = d.findChild<QWidget*>("cool(1)");
    ASSERT_TRUE(open);
    MoveOver(open);
    EXPECT_EQ(d.StatusLine()->text(), open->toolTip());
    EXPECT_EQ(tip.TargetWindow(), open);
    EXPECT_TRUE(S.ToolTipShown);
    // Over the toolbar strip the balloon is re-armed for the next control.
    MoveOver(d.Toolbar());
    EXPECT_FALSE(S.ToolTipShown);
    QWidget* textTool = d.findChild<QWidget*>("optAction(2)");
    ASSERT_TRUE(textTool);
    MoveOver(textTool);
    EXPECT_TRUE(d.StatusLine()->text().startsWith("单击左侧对应部件后"));
    EXPECT_EQ(tip.TargetWindow(), textTool);
}

#include "controls/ShapedButton.h"
#include "shell/DesignCommand.h"

namespace {
const HoverHelp* DesignerHoverOf(DesignerWindow& d) {
    return dynamic_cast<const HoverHelp*>(d.findChild<QObject*>("DesignerHover"));
}
}  // namespace

TEST_F(DesignerHover, ACommandButtonsBalloonShowsItsOwnPicture) {
    const HoverHelp* help = DesignerHoverOf(d);
    ASSERT_TRUE(help);
    QImage info;
    for (const CommandRow& row : CommandTable()) {
        SCOPED_TRACE(row.Index);
        auto* b = qobject_cast<ShapedButton*>(d.CommandButton(row.Index));
        ASSERT_TRUE(b);
        const HoverText* t = help->TextOf(b);
        ASSERT_TRUE(t);
        ASSERT_FALSE(t->iconPicture.isNull());
        const QImage shown = t->iconPicture.toImage().convertToFormat(QImage::Format_ARGB32);
        if (row.Picture) {
            EXPECT_TRUE(shown == b->Picture().image.convertToFormat(QImage::Format_ARGB32));
        } else {
            // Buttons without a picture all take the same information icon.
            if (info.isNull()) info = shown;
            EXPECT_TRUE(shown == info);
        }
    }
}

TEST_F(DesignerHover, ACommandButtonWithoutTextStillArmsTheBalloon) {
    for (int index : {15, 18, 54}) {
        SCOPED_TRACE(index);
        S.ToolTipShown = false;
        d.StatusLine()->setText("x");
        MoveOver(d.CommandButton(index));
        EXPECT_EQ(d.StatusLine()->text(), "");
        EXPECT_TRUE(S.ToolTipShown);
        EXPECT_EQ(tip.TargetWindow(), d.CommandButton(index));
    }
    // Coming in over the row's backdrop, the first button of the row gets no balloon of its own.
    MoveOver(d.Toolbar());
    MoveOver(d.CommandButton(15));
    MoveOver(d.CommandButton(0));
    EXPECT_EQ(d.StatusLine()->text(), d.CommandButton(0)->toolTip());
    EXPECT_EQ(tip.TargetWindow(), d.CommandButton(15));
}

TEST_F(DesignerHover, PanelControlsOfTheStylingPanels) {
    struct Case { const char* control; const char* status; const char* balloon; };
    const Case kCases[] = {
        {"ColorPicker(0)", "", "选色板,点击鼠标可快速选取应用,\r\n点击右侧双箭头图标可更换色板。"},
        {"Picture3(5)", "设置标签文本背景颜色", "设置标签文本背景颜色"},
        {"Option4(1)", "填充色", "填充色"},
        {"Image1(3)", "更多色板", nullptr},
        {"Image2(2)", "屏幕取色器", nullptr},
        {"ShapeColor(0)", "颜色指示器", nullptr},
        {"Check4", "内部透明/不透明", nullptr},
        {"File1", "点击后加入当前标志", "点击后加入当前标志"},
        {"Picture4(1)", "确定标志图的某一颜色为名片背景色(用鼠标点击当前标志图颜色即可.",
         "确定标志图的某一颜色为名片背景色(用\r\n鼠标点击当前标志图颜色即可.)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.control);
        QWidget* w = d.findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_TRUE(w);
        MoveOver(d.Panel(PropertyPanel::Text));
        d.StatusLine()->setText(QStringLiteral("before"));
        MoveOver(w);
        EXPECT_EQ(d.StatusLine()->text(), QString::fromUtf8(c.status));
        const HoverText* t = DesignerHoverOf(d)->TextOf(w);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->hasBalloon, c.balloon != nullptr);
        if (c.balloon) {
            EXPECT_EQ(tip.TargetWindow(), w);
            EXPECT_EQ(t->balloon, QString::fromUtf8(c.balloon));
        }
    }
    // The caption box shows its text while the pointer is over the text itself.
    auto* text1 = d.findChild<QAbstractScrollArea*>("Text1");
    ASSERT_TRUE(text1);
    d.StatusLine()->clear();
    MoveOver(text1->viewport());
    EXPECT_EQ(d.StatusLine()->text(), QStringLiteral("标签内容"));
}
