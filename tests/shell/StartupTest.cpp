#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QTimer>

#include "card/CardFixture.h"
#include "card/widgets/CardView.h"
#include "controls/ShapedButton.h"
#include "shell/DesignCommand.h"
#include "shell/DesignerLayout.h"
#include "shell/DesignerWindow.h"
#include "shell/HoverHelp.h"
#include "shell/Startup.h"
#include "styling/StylingPanels.h"
#include "online/UpdateWindow.h"
#include "platform/AppFolder.h"
#include "platform/Settings.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>

TEST(Startup, StepsRunInOrderAndTheChooserComesLast) {
    TestEnv env;
    for (const QString& name : UpdateWindow::LeftoverFiles()) {
        QFile f(AppFolder::File(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Program p;
    p.ShowWindows = false;
    bool designerReadyForChooser = false;
    p.ShowTemplateChooser = [&](Program& prog) {
        designerReadyForChooser = prog.Designer && !prog.Splash &&
                                  prog.Designer->windowTitle() == prog.State.AppTitle + " - 新建名片";
    };
    Main(p);
    EXPECT_EQ(p.StartupLog, (QStringList{"StartUpdateCheck", "ShowSplash", "CreateSharedToolTip", "BuildAppTitle",
                                         "SetSettingsAppName", "ShowDesigner", "CloseSplash", "ShowTemplateChooser"}));
    EXPECT_TRUE(designerReadyForChooser);
    EXPECT_EQ(p.State.SettingsAppName, "tormel");
    EXPECT_FALSE(p.State.UpdateBusy);
    for (const QString& name : UpdateWindow::LeftoverFiles()) EXPECT_FALSE(QFile::exists(AppFolder::File(name))) << name.toStdString();
}

TEST(Startup, AnUnreachableUpdateHostDoesNotHoldStartUp) {
    TestEnv env;
    QTcpServer silent;  // takes the connection and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    Settings::SaveSetting("tormel", "Online", "UpdateUrl", QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
    Program p;
    p.ShowWindows = false;
    UpdateWindow::UpdateState stateAtChooser = UpdateWindow::UpdateState::Idle;
    p.ShowTemplateChooser = [&](Program& prog) { stateAtChooser = prog.Updater->State(); };
    Main(p);
    // the designer and the chooser came while the check was still waiting for its answer
    EXPECT_EQ(stateAtChooser, UpdateWindow::UpdateState::Checking);
    ASSERT_TRUE(p.Designer);
    EXPECT_EQ(p.StartupLog.size(), 8);
    QDeadlineTimer deadline(UpdateWindow::CheckTimeoutMs + 5000);
    while (p.Updater->State() == UpdateWindow::UpdateState::Checking && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(p.Updater->State(), UpdateWindow::UpdateState::CheckFailed);
    EXPECT_TRUE(env.asked().empty());  // a failed check says nothing
    EXPECT_FALSE(p.Updater->isVisible());
}

TEST(Startup, TheUpdateCheckGoesOutOnlyOnceTheDesignerIsShown) {
    TestEnv env;
    QTcpServer host;
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost));
    Settings::SaveSetting("tormel", "Online", "UpdateUrl", QStringLiteral("http://127.0.0.1:%1/").arg(host.serverPort()));
    Program p;
    p.ShowWindows = true;  // showing the splash runs the event loop once
    bool askedBeforeTheChooser = true;
    p.ShowTemplateChooser = [&](Program&) { askedBeforeTheChooser = host.waitForNewConnection(300); };
    Main(p);
    EXPECT_FALSE(askedBeforeTheChooser);
    QDeadlineTimer deadline(5000);
    while (!host.hasPendingConnections() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(host.hasPendingConnections());
}

TEST(Startup, AppTitleFromVersion) {
    EXPECT_EQ(BuildAppTitle(9, 5), "【VexmoraV9.5】");
    EXPECT_EQ(BuildAppTitle(1, 0), "【VexmoraV1.0】");
    EXPECT_EQ(BuildAppTitle(12, 10), "【VexmoraV12.10】");
}

TEST(DesignerLayout, RulesFollowTheStrips) {
    struct Case { float T, P; float hTop, vTop, left, cardTop, cardLeft; };
    const Case kCases[] = {
        {795, 795, 795, 1005, 795, 1305, 1305},
        {0, 795, 0, 210, 795, 510, 1305},  // toolbar hidden
        {795, 0, 795, 1005, 0, 1305, 510},  // parts box hidden
        {0, 0, 0, 210, 0, 510, 510},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T=" << c.T << " P=" << c.P);
        DesignerLayoutInput in;
        in.W = 15240;
        in.H = 10710;
        in.T = c.T;
        in.P = c.P;
        in.statusLabelWidth = 1200;
        const DesignerLayout l = ComputeDesignerLayout(in);
        EXPECT_EQ(l.hRuler, QRectF(c.left, c.hTop, 15240, 285));
        EXPECT_EQ(l.vRuler, QRectF(c.left, c.vTop, 285, 10710));
        EXPECT_EQ(l.card.topLeft(), QPointF(c.cardLeft, c.cardTop));
        EXPECT_EQ(l.shadow.topLeft(), QPointF(c.cardLeft + 100, c.cardTop + 100));
        EXPECT_EQ(l.panels[0], QRectF(15240 - 3285, c.T - 50, 3285, 10710 - 285 - c.T));
        EXPECT_EQ(l.panels[3].left(), 15240 - 3315);
        EXPECT_EQ(l.status, QRectF(0, 10710 - 375, 15270, 375));
        EXPECT_EQ(l.statusLabelLeft, (15270 - 1200) / 2.0f);
        EXPECT_EQ(l.workPictureLeft, 825);
    }
    DesignerLayoutInput narrow;
    narrow.W = 2000;
    EXPECT_EQ(ComputeDesignerLayout(narrow).panels[1].left(), 2000 - 3315);  // not clamped
}

class DesignerStart : public testing::Test {
protected:
    TestEnv env;
    DesignerState state;
    std::unique_ptr<DesignerWindow> w;
    void SetUp() override {
        state.AppTitle = BuildAppTitle(1, 0);
        w = std::make_unique<DesignerWindow>(state);
        w->resize(1024, 768);
        w->Form_Load();
    }
};

TEST_F(DesignerStart, LoadingSetsUpTheBlankCard) {
    EXPECT_EQ(w->windowTitle(), "【VexmoraV1.0】 - 新建名片");
    EXPECT_EQ(w->Card.Width, 5103.0f);
    EXPECT_EQ(w->Card.Height, 3061.8f);
    EXPECT_EQ(w->CardViewWidget()->size(), QSize(340, 204));
    EXPECT_TRUE(state.DocumentSaved);
    EXPECT_EQ(state.GroupLastIndex, -1);
    EXPECT_EQ(w->Card.ZOrderCount, 0);
    EXPECT_EQ(w->Card.ZOrderList.size(), 1u);
    EXPECT_EQ(state.ZoomFactor, 1.0f);
    EXPECT_EQ(w->PaletteNumber, 1);
    for (int i = 0; i < PropertyPanelCount; ++i) EXPECT_FALSE(w->Panel(PropertyPanel(i))->isVisible());
}

TEST_F(DesignerStart, PaletteNumberSetting) {
    struct Case { const char* stored; int16_t expect; };
    // A number no 16-bit palette number can hold keeps the default.
    for (const Case& c : {Case{"3", 3}, Case{"x", 0}, Case{nullptr, 1}, Case{"1e300", 1}, Case{"-40000", 1},
                          Case{"-32768", -32768}}) {
        if (c.stored) Settings::SaveSetting("tormel", "Options", "colorNO", c.stored);
        else Settings::DeleteSetting("tormel", "Options", "colorNO");
        w->Form_Load();
        EXPECT_EQ(w->PaletteNumber, c.expect) << (c.stored ? c.stored : "(missing)");
    }
}

TEST_F(DesignerStart, ClosingQuestionAnswers) {
    struct Case { MsgResult answer; bool saveSucceeds; bool expectCancel; int saves; };
    const Case kCases[] = {
        {MsgResult::Cancel, true, true, 0},
        {MsgResult::No, true, false, 0},
        {MsgResult::Yes, true, false, 1},
        {MsgResult::Yes, false, true, 1},  // a failed save keeps the window open
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.answer));
        int saves = 0;
        w->SaveCardFile = [&](bool saveAs) {
            EXPECT_FALSE(saveAs);
            ++saves;
            if (c.saveSucceeds) state.DocumentSaved = true;
            return c.saveSucceeds;
        };
        state.DocumentSaved = false;
        state.CurrentFilePath = "/tmp/a.jvk";
        env.answer({c.answer});
        bool cancel = false;
        w->QueryUnload(cancel);
        EXPECT_EQ(cancel, c.expectCancel);
        EXPECT_EQ(saves, c.saves);
        ASSERT_FALSE(env.asked().empty());
        EXPECT_EQ(env.asked().back().text, "退出时是否保存当前文件 /tmp/a.jvk ?");
        EXPECT_EQ(env.asked().back().title, "保存名片");
        EXPECT_EQ(env.asked().back().buttons, MsgButtons::YesNoCancel);
    }
    state.DocumentSaved = true;
    const size_t asked = env.asked().size();
    bool cancel = false;
    w->QueryUnload(cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(env.asked().size(), asked);  // a saved card closes without asking
}

TEST_F(DesignerStart, HiddenStripsMoveTheCard) {
    w->Toolbar()->hide();
    w->Form_Resize();
    EXPECT_EQ(w->CardViewWidget()->pos().y(), 34);  // 510 twips
    EXPECT_EQ(w->HorizontalRuler()->y(), 0);
    w->PartsBox()->hide();
    w->Form_Resize();
    EXPECT_EQ(w->CardViewWidget()->pos(), QPoint(34, 34));
}

TEST(Startup, AnUpdateAcceptedWhileTheChooserIsUpEndsTheProgram) {
    struct Case { const char* name; bool changed; MsgResult answer; bool ends; };
    const Case kCases[] = {
        {"unchanged card", false, MsgResult::OK, true},
        {"changed card, not saved", true, MsgResult::No, true},
        {"changed card, kept open", true, MsgResult::Cancel, false},  // the update waits for the program's end
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TestEnv env;
        Program p;
        p.ShowWindows = false;
        p.ShowTemplateChooser = [&](Program& prog) {
            prog.State.DocumentSaved = !c.changed;
            QDialog chooser(prog.Designer.get());
            // the update window asks to end while the chooser's own event loop runs
            QTimer::singleShot(0, &chooser, [&] { prog.Updater->EndProgram(); });
            chooser.exec();
        };
        if (c.changed) env.answer({c.answer});
        // a program that does not end is stopped from outside, whichever loop it waits in
        QTimer watchdog;
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(2000);
        const int code = ::Run(p);
        EXPECT_EQ(code, c.ends ? 0 : 99);
        EXPECT_EQ(p.Ended, c.ends);
        EXPECT_EQ(env.asked().size(), c.changed ? 1u : 0u);
        if (c.changed) EXPECT_EQ(env.asked()[0].title, "保存名片");
    }
}

// Every setting of a button used to draw its face again (four to seven times each while the
// designer was built). The control draws its default face when it is made; the command
// button's own face is then drawn once.
TEST_F(DesignerStart, CommandButtonFacesAreDrawnOnce) {
    for (const CommandRow& row : CommandTable()) {
        SCOPED_TRACE(row.Index);
        const auto* b = qobject_cast<ShapedButton*>(w->CommandButton(row.Index));
        ASSERT_TRUE(b);
        EXPECT_LE(b->RedrawCount(), 2);
        EXPECT_EQ(b->ScreenImage().size(), b->size());
    }
}

namespace {
// Every control inside the property panels, in the order the panels hold them: its kind, name,
// place, whether it shows, its face, and the status and balloon texts the pointer brings.
QStringList PanelContentsOf(DesignerWindow& d) {
    const auto* help = dynamic_cast<const HoverHelp*>(d.findChild<QObject*>("DesignerHover"));
    QStringList out;
    for (int i = 0; i < PropertyPanelCount; ++i) {
        QWidget* panel = d.Panel(PropertyPanel(i));
        panel->setVisible(true);
        for (QWidget* c : panel->findChildren<QWidget*>()) {
            const HoverText* t = help ? help->TextOf(c) : nullptr;
            QString face;
            if (const auto* b = qobject_cast<ShapedButton*>(c)) face = QString::number(qHashBits(b->ScreenImage().constBits(), size_t(b->ScreenImage().sizeInBytes())));
            out << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 %8 | %9 | %10")
                       .arg(QString::fromLatin1(c->metaObject()->className()), c->objectName())
                       .arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height())
                       .arg(c->isVisibleTo(panel)).arg(face, t ? t->status : QStringLiteral("-"), t ? t->balloon : QStringLiteral("-"));
        }
        panel->setVisible(false);
    }
    return out;
}
}  // namespace

// Start-up builds the hidden panels' contents on their first use: whether a panel is shown or the
// card asks the panels something first, they come out as the window built them itself, and a
// panel then shows and acts the same.
TEST(DesignerPanels, BuiltOnFirstUseTheyAreAsBuiltWithTheWindow) {
    TestEnv env;
    DesignerState s1, s2, s3;
    s1.AppTitle = s2.AppTitle = s3.AppTitle = BuildAppTitle(1, 0);
    DesignerWindow withWindow(s1);
    DesignerWindow shownFirst(s2, nullptr, DesignerWindow::PanelContents::Later);
    DesignerWindow askedFirst(s3, nullptr, DesignerWindow::PanelContents::Later);
    for (DesignerWindow* d : {&withWindow, &shownFirst, &askedFirst}) {
        d->resize(1024, 768);
        d->Form_Load();
        d->show();
    }
    for (DesignerWindow* d : {&shownFirst, &askedFirst}) {
        EXPECT_FALSE(d->Styling);
        EXPECT_EQ(d->CommandButton(int(DesignCommand::DotsMixed)), nullptr);
        EXPECT_EQ(d->findChild<QWidget*>("Text1"), nullptr);
    }
    // the card asks whether labels size themselves before any panel has shown
    EXPECT_EQ(askedFirst.Hooks.AutoSizeTicked(), withWindow.Hooks.AutoSizeTicked());
    ASSERT_TRUE(askedFirst.Styling);
    EXPECT_TRUE(askedFirst.Styling->Colors.EyedropperRequested);

    // a chosen label shows the text panel with its format
    for (DesignerWindow* d : {&withWindow, &shownFirst, &askedFirst}) {
        Element* label = AddElement(d->Card, ElementKind::TextLabel, 300, 300, 900, 400);
        label->Caption = QStringLiteral("总经理");
        d->S.SelectedElement = label->Ref();
        d->S.SingleSelected = true;
        d->S.CurrentKind = ElementKind::TextLabel;
        d->Hooks.ShowPanelForSelection();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(shownFirst.Styling);
    EXPECT_TRUE(shownFirst.Panel(PropertyPanel::Text)->isVisible());
    const QImage picture = withWindow.grab().toImage();
    EXPECT_EQ(shownFirst.grab().toImage(), picture);
    EXPECT_EQ(askedFirst.grab().toImage(), picture);
    const QStringList contents = PanelContentsOf(withWindow);
    EXPECT_EQ(PanelContentsOf(shownFirst), contents);
    EXPECT_EQ(PanelContentsOf(askedFirst), contents);
    shownFirst.BuildPanelContents();  // once built, nothing more is built
    EXPECT_EQ(PanelContentsOf(shownFirst), contents);
}
