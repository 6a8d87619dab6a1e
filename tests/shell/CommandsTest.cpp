#include <gtest/gtest.h>

#include "document/CardDocument.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "card/widgets/CardView.h"
#include "controls/ShapedButton.h"
#include "imaging/editor/PictureEditorWindow.h"
#include "shell/CommandIcons.h"
#include "shell/CommandStates.h"
#include "shell/DesignCommand.h"
#include "shell/AfterEditMarks.h"
#include "shell/Menus.h"
#include "shell/DesignerWindow.h"
#include "sources/ScreenColorPicker.h"
#include "sources/CameraWindow.h"
#include "styling/StylingPanels.h"
#include "platform/Units.h"
#include "support/TestEnv.h"

namespace {

// A designer whose every arm writes what it was asked into a log instead of doing it.
struct Designer : testing::Test {
    TestEnv env;
    DesignerState S;
    std::unique_ptr<DesignerWindow> d;
    QStringList log;
    UndoStatus undo;
    int printers = 1;
    bool opens = true;  // whether the desktop has a browser or viewer for what the designer opens
    QLineEdit* elsewhere = nullptr;

    void SetUp() override {
        S.AppTitle = QStringLiteral("【VexmoraV1.0】");
        d = std::make_unique<DesignerWindow>(S);
        d->Form_Load();
        CommandWiring& a = d->Arms;
        auto rec = [this](const char* name) { return [this, name] { log << QString::fromLatin1(name); }; };
        a.OpenCardFile = rec("OpenCardFile");
        a.OpenNewFile = rec("OpenNewFile");
        a.SaveAsBitmap = rec("SaveAsBitmap");
        a.OpenRecentFile = [this](int i) { log << QStringLiteral("OpenRecentFile %1").arg(i); };
        a.Undo = [this] { return undo; };
        a.UndoCommand = rec("UndoCommand");
        a.RedoCommand = rec("RedoCommand");
        a.CutObj = rec("CutObj");
        a.CopyObj = rec("CopyObj");
        a.DelObj = rec("DelObj");
        a.PasteObj = rec("PasteObj");
        a.BringFront = rec("BringFront");
        a.SendBack = rec("SendBack");
        a.ZoomIn = rec("ZoomIn");
        a.ZoomOriginal = rec("ZoomOriginal");
        a.HideGuides = rec("HideGuides");
        a.ReHiliteObjects = rec("ReHiliteObjects");
        a.FitSelectBox = rec("FitSelectBox");
        a.ShowGrips = rec("ShowGrips");
        auto family = [this](const char* name) {
            return [this, name](DesignCommand c) {
                log << QStringLiteral("%1 %2").arg(QString::fromLatin1(name)).arg(int(c));
                return false;
            };
        };
        a.CardCommand = family("CardCommand");
        a.TextCommand = family("TextCommand");
        a.BackgroundCommand = family("BackgroundCommand");
        a.ShowAbout = rec("ShowAbout");
        a.ShowTipWindow = rec("ShowTipWindow");
        a.ShowTemplateChooser = rec("ShowTemplateChooser");
        a.ShowSampleGallery = [this](bool landscape) { log << QStringLiteral("ShowSampleGallery %1").arg(landscape); };
        a.ShowFeedbackWindow = [this] { log << QStringLiteral("ShowFeedbackWindow %1").arg(S.PresetFeedbackKind); };
        a.ShowFontDownload = rec("ShowFontDownload");
        a.ShowPrintPreview = rec("ShowPrintPreview");
        a.PrinterCount = [this] { return printers; };
        a.StartAddPrinter = rec("StartAddPrinter");
        a.PopUpMenu = [this](QMenu* m) { log << QStringLiteral("PopUp ") + m->objectName(); };
        a.OpenUrl = [this](const QUrl& u) {
            log << QStringLiteral("OpenUrl ") + u.fileName();
            return opens;
        };
        d->SaveCardFile = [this](bool saveAs) {
            log << QStringLiteral("SaveCardFile %1").arg(saveAs);
            return true;
        };
        d->ShowCardSizeDialog = rec("Dialog2");
    }

    // Shows the designer off screen with the focus away from the card.
    void ShowWithFocusElsewhere() {
        d->resize(1200, 800);
        d->show();
        QApplication::setActiveWindow(d.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        if (!elsewhere) {
            elsewhere = new QLineEdit(d->Client());
            elsewhere->show();
        }
        elsewhere->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), elsewhere);
    }
    bool CardHasFocus() const { return QApplication::focusWidget() == d->CardViewWidget(); }
    void Run(int index) {
        int16_t i = int16_t(index);
        d->RunDesignCommand(i);
    }
};

}  // namespace

TEST(CommandTable, RowsDescribeTheirButtons) {
    const auto& table = CommandTable();
    int pictured = 0, hidden = 0, disabled = 0;
    for (const CommandRow& row : table) {
        SCOPED_TRACE(row.Member());
        EXPECT_EQ(CommandIcon(DesignCommand(row.Index)).isNull(), !row.Picture);
        pictured += row.Picture;
        hidden += row.Starts == CommandStart::Hidden;
        disabled += row.Starts == CommandStart::Disabled;
    }
    EXPECT_EQ(hidden, 4);     // the dot buttons
    EXPECT_EQ(disabled, 32);  // edit, format and zoom-back buttons and the three backdrops/title
    EXPECT_EQ(pictured, 73 - 2 - 4 - 5);  // not the backdrops, the one-character and the font-style buttons
    struct Caption { DesignCommand c; const char* text; };
    const Caption kCaptions[] = {
        {DesignCommand::ToTraditional, "繁 "},
        {DesignCommand::StyleBold, "粗体  "},
        {DesignCommand::ToggleUnderline, "下划线  膨胀"},
        {DesignCommand::BackgroundFromFile, "自 定 义>>   "},
        {DesignCommand::SearchWebBackgrounds, "百度搜图>>  "},
        {DesignCommand::DotsRandomColors, "随机色彩搭配      "},
        {DesignCommand::DotsRandomImageSize, "随机影像点大小       "},
        {DesignCommand::DotsMixed, "随机彩点+影像点       "},
        {DesignCommand::PartsBoxTitle, "部件  "},
        {DesignCommand::NewCard, ""},
    };
    for (const Caption& c : kCaptions) EXPECT_EQ(CommandRowOf(c.c).CaptionText(), QString::fromUtf8(c.text));
    EXPECT_EQ(CommandRowOf(DesignCommand::Wider).ToolTipText(), QStringLiteral("增大宽度,Shift+方向键,"));
}

TEST(CommandTable, IndexesWithACommand) {
    for (int i : {-32768, -1, 73, 74, 32767}) EXPECT_FALSE(IsDesignCommand(i)) << i;
    for (int i : {15, 16, 17, 18, 19, 54}) EXPECT_FALSE(HasCommand(i)) << i;
    for (int i : {0, 14, 20, 53, 55, 72}) EXPECT_TRUE(HasCommand(i)) << i;
}

TEST_F(Designer, ButtonsSitInTheirContainersAsTheTableSays) {
    for (const CommandRow& row : CommandTable()) {
        SCOPED_TRACE(row.Member());
        QAbstractButton* b = d->CommandButton(row.Index);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->objectName(), QStringLiteral("cool(%1)").arg(row.Index));
        EXPECT_EQ(b->geometry(), QRect(qRound(row.Left / 15), qRound(row.Top / 15), qRound(row.Width / 15),
                                       qRound(row.Height / 15)));
        auto* shaped = qobject_cast<ShapedButton*>(b);
        ASSERT_NE(shaped, nullptr);
        EXPECT_EQ(shaped->Caption(), row.CaptionText());
        EXPECT_EQ(shaped->Index(), row.Index);
        EXPECT_EQ(shaped->Picture().isNull(), !row.Picture);
        EXPECT_EQ(b->toolTip(), row.ToolTipText());
        EXPECT_EQ(b->isEnabled(), row.Starts != CommandStart::Disabled);
        EXPECT_EQ(b->isHidden(), row.Starts == CommandStart::Hidden);
        QWidget* expected = row.Container == CommandContainer::Toolbar    ? d->Toolbar()
                            : row.Container == CommandContainer::PartsBox ? d->PartsBox()
                                                                          : d->Panel(PropertyPanel(int(row.Container) - 1));
        EXPECT_EQ(b->parentWidget(), expected);
    }
    EXPECT_EQ(d->CommandButton(-1), nullptr);
    EXPECT_EQ(d->CommandButton(73), nullptr);
    EXPECT_EQ(d->Toolbar()->findChildren<QWidget*>(QRegularExpression("^ToolBarLine21")).size(), 11);
}

TEST_F(Designer, DispatcherRunsTheArmOfEachIndexAndReturnsTheFocus) {
    struct Case { int index; QStringList expected; bool focus; };
    const Case kCases[] = {
        {-1, {}, true},
        {-32768, {}, true},
        {73, {}, true},
        {32767, {}, true},
        {15, {}, true}, {16, {}, true}, {17, {}, true}, {18, {}, true}, {19, {}, true}, {54, {}, true},
        {0, {"PopUp jw"}, true},
        {1, {"OpenCardFile"}, true},
        {2, {"SaveCardFile 0"}, true},
        {3, {"HideGuides", "ShowPrintPreview"}, true},
        {5, {"ShowAbout"}, true},
        {7, {"UndoCommand"}, true},
        {8, {"RedoCommand"}, true},
        {9, {"CutObj"}, true}, {10, {"CopyObj"}, true}, {11, {"PasteObj"}, true},
        {12, {"BringFront"}, true}, {13, {"SendBack"}, true}, {14, {"DelObj"}, true},
        {20, {"CardCommand 20"}, true}, {29, {"CardCommand 29"}, true}, {50, {"CardCommand 50"}, true},
        {62, {"CardCommand 62"}, true},
        {34, {"TextCommand 34"}, true}, {53, {"TextCommand 53"}, true}, {60, {"TextCommand 60"}, true},
        {31, {"BackgroundCommand 31"}, true}, {51, {"BackgroundCommand 51"}, true}, {69, {"BackgroundCommand 69"}, true},
        {70, {"ZoomOriginal"}, true}, {71, {"ZoomIn"}, true}, {72, {"Dialog2"}, true},
    };
    ShowWithFocusElsewhere();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.index);
        log.clear();
        elsewhere->setFocus();
        Run(c.index);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(CardHasFocus(), c.focus);
    }
    // The card's hook reaches the same dispatcher: a command out of range runs nothing.
    log.clear();
    d->Hooks.RunDesignCommand(DesignCommand(-1));
    EXPECT_TRUE(log.isEmpty());
    d->Hooks.RunDesignCommand(DesignCommand::Cut);
    EXPECT_EQ(log, QStringList{"CutObj"});
}

TEST_F(Designer, PictureEditorOpensOnTheBackgroundOrOnTheOneSelectedElement) {
    ConnectCommandArms(*d);
    int shown = 0;
    // Each opening closes itself at once, noting the job it was given.
    auto closeNext = [&] {
        QTimer::singleShot(0, [&] {
            auto* editor = d->findChild<PictureEditorWindow*>(QStringLiteral("FMain"), Qt::FindDirectChildrenOnly);
            ASSERT_NE(editor, nullptr);
            EXPECT_TRUE(editor->isVisible());
            ++shown;
            editor->CommandButton_Click(1);
        });
    };
    closeNext();
    Run(int(DesignCommand::ProcessBackground));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(S.EditingBackground);

    S.SingleSelected = false;
    Run(int(DesignCommand::ProcessLogo));  // nothing selected: no editor
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(S.EditingBackground);

    Element* logo = d->Card.LoadNext(ElementKind::Picture);
    logo->Tag = "0";
    logo->Picture = QImage(4, 4, QImage::Format_RGB32);
    S.SelectedElement = logo->Ref();
    S.SingleSelected = true;
    closeNext();
    Run(int(DesignCommand::ProcessLogo));
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(S.EditingBackground);
    EXPECT_EQ(d->findChildren<PictureEditorWindow*>().size(), 1);
}

TEST_F(Designer, ArmsThatEndEarlyKeepTheFocusWhereItWas) {
    ShowWithFocusElsewhere();
    d->Arms.TextCommand = [](DesignCommand) { return true; };
    Run(53);
    EXPECT_FALSE(CardHasFocus());
    Run(52);
    EXPECT_TRUE(CardHasFocus());
}

TEST_F(Designer, ProcessLogoWithAGroupOpensNothingAndLeavesTheFocus) {
    ConnectCommandArms(*d);
    ShowWithFocusElsewhere();
    S.GroupSelected = true;
    S.SingleSelected = false;
    Run(int(DesignCommand::ProcessLogo));
    EXPECT_TRUE(d->findChildren<PictureEditorWindow*>().isEmpty());
    EXPECT_FALSE(CardHasFocus());
}

TEST_F(Designer, LogoFromFileGivesTheSelectedPictureTheFileAndLeavesTheFocus) {
    ConnectCommandArms(*d);
    ShowWithFocusElsewhere();
    QImage logo(30, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkRed);
    const QString path = env.tempPath(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(logo.save(path));
    Element* e = d->Card.LoadNext(ElementKind::Picture);
    e->Tag = "0";
    S.SelectedElement = e->Ref();
    S.SingleSelected = true;
    S.DocumentSaved = true;
    env.desktop.answerFile(path);
    Run(int(DesignCommand::LogoFromFile));
    EXPECT_EQ(env.desktop.dialogs.back().title, QStringLiteral("打开标志图片文件..."));
    EXPECT_EQ(e->Picture.size(), logo.size());
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_FALSE(CardHasFocus());
}

TEST_F(Designer, NewCardTurnsTheLogoRotationBackWithoutMarkingTheCard) {
    d->Styling->Logo.rotationSlider->setValue(30);
    d->Document->ResetCard();
    EXPECT_EQ(d->Styling->Logo.rotationSlider->value(), 0);
    EXPECT_EQ(d->Styling->Logo.rotationLabel->text(), QStringLiteral("旋转度(0):"));
    EXPECT_TRUE(S.DocumentSaved);
}

TEST_F(Designer, ExitAsksTheClosingQuestionAndCancelKeepsTheDesignerWithoutFocus) {
    ShowWithFocusElsewhere();
    S.DocumentSaved = false;
    env.answer({MsgResult::Cancel});
    Run(6);
    ASSERT_EQ(env.askedTexts(), QStringList{QStringLiteral("退出时是否保存当前文件 新建名片 ?")});
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(CardHasFocus());
    EXPECT_FALSE(d->TimerEnabled);
}

TEST_F(Designer, MenuTreeHasEveryItemWithItsCaptionShortcutAndStart) {
    for (const MenuRow& row : MenuTable()) {
        SCOPED_TRACE(row.Name);
        QAction* a = d->MenuItem(row.NameText());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->objectName(), row.NameText());
        if (row.IsSeparator())
            EXPECT_TRUE(a->isSeparator());
        else
            EXPECT_EQ(a->text(), row.CaptionText());
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(row.Shortcut)));
        // The recent-file entries and their bar show what the settings hold (nothing here).
        if (row.RecentEntry >= 0 || row.NameText() == "mnuFileBar1") {
            EXPECT_FALSE(a->isVisible());
            continue;
        }
        if (!(row.Flags & MenuHidden)) {  // hidden ones never are enabled
            EXPECT_EQ(a->isEnabled(), !(row.Flags & MenuDisabled));
        }
        if (!(row.Flags & MenuPopUp)) {
            EXPECT_EQ(a->isVisible(), !(row.Flags & MenuHidden));
        }
        EXPECT_EQ(a->isChecked(), bool(row.Flags & MenuTicked));
    }
    QStringList bar;
    for (QAction* a : d->menuBar()->actions()) bar << a->objectName();
    EXPECT_EQ(bar, (QStringList{"FileMenu", "ReportObjectPopUp", "gs", "ViewMenu", "sfmpxs", "sz", "lxzz", "xgxz",
                                "HelpMenu"}));
    QStringList jw;
    for (QAction* a : d->Menu("jw")->actions()) jw << a->text();
    EXPECT_EQ(jw, (QStringList{"空白名片(&N)", "由模版创建"}));
}

TEST_F(Designer, ShortcutsReachTheirCommands) {
    ShowWithFocusElsewhere();
    S.SingleSelected = true;
    S.ClipboardFilled = true;
    undo = {1, 2, false, UndoAction::None};
    d->UpdateCommandStates();
    // On the card; a text box keeps its own clipboard keys.
    d->CardViewWidget()->setFocus();
    struct Case { Qt::Key key; QStringList expected; };
    const Case kCases[] = {
        {Qt::Key_N, {"OpenNewFile"}},
        {Qt::Key_M, {"ShowTemplateChooser"}},
        {Qt::Key_O, {"OpenCardFile"}},
        {Qt::Key_S, {"SaveCardFile 0"}},
        {Qt::Key_P, {"HideGuides", "ShowPrintPreview"}},
        {Qt::Key_X, {"CutObj"}},
        {Qt::Key_C, {"CopyObj"}},
        {Qt::Key_V, {"PasteObj"}},
        {Qt::Key_Y, {"RedoCommand"}},
        {Qt::Key_Z, {"UndoCommand"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        log.clear();
        QTest::keyClick(d.get(), c.key, Qt::ControlModifier);
        EXPECT_EQ(log, c.expected);
    }
    // Disabled items do not answer their keys.
    S.SingleSelected = false;
    S.ClipboardFilled = false;
    undo = {};
    d->UpdateCommandStates();
    log.clear();
    for (Qt::Key k : {Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_Z, Qt::Key_Y}) QTest::keyClick(d.get(), k, Qt::ControlModifier);
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
}

TEST_F(Designer, F1AndTheHelpItemOpenTheHelpIndexOfTheProgramFolder) {
    ShowWithFocusElsewhere();
    // Without the pages the user is told so, not left with nothing.
    QTest::keyClick(d.get(), Qt::Key_F1);
    EXPECT_TRUE(log.isEmpty());
    ASSERT_EQ(env.asked().size(), 1u);
    EXPECT_TRUE(env.asked()[0].text.contains(QStringLiteral("找不到文件"))) << env.asked()[0].text.toStdString();

    QDir().mkpath(env.appFolder() + QStringLiteral("/help"));
    QFile index(env.appFolder() + QStringLiteral("/help/index.html"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.close();
    QTest::keyClick(d.get(), Qt::Key_F1);
    d->MenuItem(QStringLiteral("bzzt"))->trigger();
    EXPECT_EQ(log, (QStringList{"OpenUrl index.html", "OpenUrl index.html"}));
    EXPECT_EQ(env.asked().size(), 1u);

    // A desktop with no browser says why nothing opened.
    opens = false;
    QTest::keyClick(d.get(), Qt::Key_F1);
    ASSERT_EQ(env.asked().size(), 2u);
    EXPECT_TRUE(env.asked()[1].text.contains(QStringLiteral("没有可以打开它的浏览器"))) << env.asked()[1].text.toStdString();
}

TEST_F(Designer, FormatItemsHandTheirIndexToTheDispatcher) {
    QFile history(env.appFolder() + QStringLiteral("/gxls.log"));
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.close();
    struct Case { const char* item; QStringList expected; };
    const Case kCases[] = {
        {"kdzj", {"CardCommand 20"}}, {"kdjx", {"CardCommand 21"}}, {"gdzj", {"CardCommand 22"}},
        {"gdjx", {"CardCommand 23"}}, {"zdq", {"CardCommand 28"}}, {"ydq", {"CardCommand 38"}},
        {"dddq", {"CardCommand 39"}}, {"xddq", {"CardCommand 40"}}, {"spjz", {"CardCommand 43"}},
        {"czjz", {"CardCommand 44"}}, {"kdxt", {"CardCommand 45"}}, {"gdxt", {"CardCommand 46"}},
        {"lzdxt", {"CardCommand 45", "CardCommand 46"}},
        {"prnt", {"HideGuides", "ShowPrintPreview"}},
        {"kbmp", {"OpenNewFile"}}, {"kbdmp", {"OpenNewFile"}}, {"ymbdcj", {"ShowTemplateChooser"}},
        {"SaveFileAs", {"SaveCardFile 1"}}, {"bcwtp", {"SaveAsBitmap"}},
        {"mLastFile(0)", {"OpenRecentFile 0"}}, {"mLastFile(8)", {"OpenRecentFile 8"}},
        {"fdxsmpk", {"ZoomIn"}}, {"MPDX", {"Dialog2"}},
        {"yjfk", {"ShowFeedbackWindow 0"}}, {"bgcw", {"ShowFeedbackWindow 1"}}, {"wtzx", {"ShowFeedbackWindow 2"}},
        {"ZWTXZTZZ", {"ShowFontDownload"}}, {"rjyl", {"ShowTipWindow"}}, {"mnuAbout", {"ShowAbout"}},
        {"gxls", {"OpenUrl gxls.log"}}, {"CYMM", {"ShowSampleGallery 1"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        log.clear();
        QAction* a = d->MenuItem(QString::fromLatin1(c.item));
        ASSERT_NE(a, nullptr);
        a->setEnabled(true);
        a->trigger();
        EXPECT_EQ(log, c.expected);
    }
    // A portrait card preselects the portrait samples.
    std::swap(d->Card.Width, d->Card.Height);
    log.clear();
    d->MenuItem("CYMM")->trigger();
    EXPECT_EQ(log, QStringList{"ShowSampleGallery 0"});
}

TEST(CommandStates, TruthTable) {
    struct Case {
        bool single, group, spare, filled;
        int pos, upper;
        QStringList enabledItems;
        std::vector<int> enabledButtons;
    };
    const std::vector<int> kAlign{28, 38, 39, 40};
    const Case kCases[] = {
        // nothing selected, empty clipboard, no history: only the alignment
        {false, false, false, false, 0, 0, {"dq"}, kAlign},
        {false, false, false, false, 1, 1, {"dq", "mnuUndo"}, {7, 28, 38, 39, 40}},
        {false, false, false, false, 0, 1, {"dq", "mnuRedo"}, {8, 28, 38, 39, 40}},
        {false, false, true, false, 0, 0, {"PasteObj", "dq"}, {11, 28, 38, 39, 40}},
        {false, false, false, true, 0, 0, {"PasteObj", "dq"}, {11, 28, 38, 39, 40}},
        {true, false, false, false, 0, 0, {"CutObj", "CopyObj", "DelObj", "kd", "gd", "dq", "jz"},
         {9, 10, 12, 13, 14, 20, 21, 22, 23, 24, 25, 26, 27, 28, 38, 39, 40, 43, 44, 47, 48, 49, 50}},
        {false, true, false, false, 0, 0, {"CutObj", "CopyObj", "DelObj", "kd", "gd", "dq", "jz", "tycc"},
         {9, 10, 12, 13, 14, 20, 21, 22, 23, 24, 25, 26, 27, 28, 38, 39, 40, 43, 44, 45, 46, 47, 48, 49, 50}},
    };
    const QStringList kItems{"CutObj", "CopyObj", "PasteObj", "DelObj", "kd", "gd", "dq", "jz", "tycc", "mnuUndo", "mnuRedo"};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.single << c.group << c.spare << c.filled << " " << c.pos << "/" << c.upper);
        const CommandStates st = ComputeCommandStates({c.single, c.group, c.spare, c.filled, c.pos, c.upper});
        QStringList items;
        for (const auto& [name, on] : st.MenuItems)
            if (on) items << name;
        std::vector<int> buttons;
        for (const auto& [i, on] : st.Buttons)
            if (on) buttons.push_back(int(i));
        std::sort(buttons.begin(), buttons.end());
        EXPECT_EQ(items, c.enabledItems);
        EXPECT_EQ(buttons, c.enabledButtons);
        QStringList all;
        for (const auto& [name, on] : st.MenuItems) all << name;
        EXPECT_EQ(all, kItems);  // the order the states are given in
        EXPECT_EQ(st.Buttons.size(), 28u);
    }
}

TEST_F(Designer, CommandStatesReachItemsAndButtonsAndLeaveTheOthers) {
    S.GroupSelected = true;
    d->CommandButton(3)->setEnabled(false);
    d->MenuItem("BringFront")->setEnabled(true);
    d->UpdateCommandStates();
    EXPECT_TRUE(d->MenuItem("tycc")->isEnabled());
    EXPECT_TRUE(d->CommandButton(45)->isEnabled());
    EXPECT_TRUE(d->MenuItem("CutObj")->isEnabled());
    EXPECT_FALSE(d->MenuItem("mnuUndo")->isEnabled());
    EXPECT_FALSE(d->CommandButton(3)->isEnabled());                // not in the table: kept
    EXPECT_TRUE(d->MenuItem("BringFront")->isEnabled());  // set by the context menu only
    S.GroupSelected = false;
    S.SingleSelected = true;
    d->Hooks.UpdateCommandStates();
    EXPECT_FALSE(d->MenuItem("tycc")->isEnabled());
    EXPECT_FALSE(d->CommandButton(46)->isEnabled());
    EXPECT_TRUE(d->CommandButton(50)->isEnabled());
}

TEST(PanelChoice, Table) {
    using K = ElementKind;
    using P = PropertyPanel;
    struct Case { bool single; K array; K current; std::optional<P> panel; };
    const Case kCases[] = {
        {false, K::None, K::None, P::Background},
        {false, K::TextLabel, K::TextLabel, P::Background},  // a group: never a member's panel
        {true, K::Line, K::Line, P::LineShape},
        {true, K::Shape, K::Shape, P::LineShape},
        {true, K::TextLabel, K::Line, P::LineShape},  // CurrentKind left from an earlier line
        {true, K::TextLabel, K::TextLabel, P::Text},
        {true, K::Picture, K::Picture, P::Logo},
        {true, K::ColorBlock, K::ColorBlock, P::ColorBlock},
        {true, K::SymbolField, K::SymbolField, std::nullopt},
        {true, K::TextLabel, K::None, std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.single << " " << int(c.array) << " " << int(c.current));
        EXPECT_EQ(ChoosePanel(c.single, c.array, c.current), c.panel);
    }
}

TEST_F(Designer, ycGJsShowsOnlyTheChosenPanel) {
    for (int i = 0; i < PropertyPanelCount; ++i) d->Panel(PropertyPanel(i))->setVisible(true);
    S.SingleSelected = true;
    S.SelectedElement = {ElementKind::SymbolField, 1};
    S.CurrentKind = ElementKind::SymbolField;
    d->ShowPanelForSelection();
    for (int i = 0; i < PropertyPanelCount; ++i) EXPECT_TRUE(d->Panel(PropertyPanel(i))->isHidden()) << i;
    S.SingleSelected = false;
    d->Hooks.ShowPanelForSelection();
    for (int i = 0; i < PropertyPanelCount; ++i)
        EXPECT_EQ(d->Panel(PropertyPanel(i))->isHidden(), i != int(PropertyPanel::Background)) << i;
}

TEST_F(Designer, PrintWithoutPrinterAsksAndEitherAnswerEndsTheCommand) {
    printers = 0;
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        SCOPED_TRACE(int(answer));
        ShowWithFocusElsewhere();
        log.clear();
        env.answer({answer});
        const size_t before = env.asked().size();
        Run(3);
        ASSERT_EQ(env.asked().size(), before + 1);
        const MessageRequest& q = env.asked().back();
        EXPECT_EQ(q.text, QStringLiteral("系统没有安装打印机,是否现在添加?"));
        EXPECT_EQ(q.title, QStringLiteral("提示"));
        EXPECT_EQ(q.buttons, MsgButtons::YesNo);
        EXPECT_EQ(q.icon, MsgIcon::Question);
        EXPECT_EQ(log, answer == MsgResult::Yes ? QStringList{"StartAddPrinter"} : QStringList{});
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(CardHasFocus());
    }
}

TEST_F(Designer, PrintCapturesAZoomedCardAtZoomOneAndLeavesItsZoomAlone) {
    Element* text = d->Card.LoadNext(ElementKind::TextLabel);
    ASSERT_NE(text, nullptr);
    text->Tag = "0";
    text->Visible = true;
    text->Left = 150 * 1.5f;
    text->Top = 150 * 1.5f;
    text->Width = text->Height = 300 * 1.5f;
    text->BackStyle = 1;
    text->BackColor = Ole::RGB(255, 0, 0);
    Element* hidden = d->Card.LoadNext(ElementKind::TextLabel);
    hidden->Tag = "0";
    hidden->Visible = false;
    // A zoom of our own: lengths scaled by the factor, as the card's zoom keeps them.
    S.Zoomed = true;
    S.ZoomFactor = 1.5f;
    d->Card.Width = 5103 * 1.5f;
    d->Card.Height = 3061.8f * 1.5f;
    d->Arms.ZoomOriginal = [&] { log << "ZoomOriginal"; };
    d->Arms.ZoomIn = [&] { log << "ZoomIn"; };
    bool zoomedDuringPreview = false, waitCursor = false;
    d->Arms.ShowPrintPreview = [&] {
        log << "ShowPrintPreview";
        zoomedDuringPreview = S.Zoomed;
        waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
    d->Card.Grip[0].Visible = true;
    Run(3);
    // the painter takes the card at zoom 1 as it is: the designer's zoom is never touched
    EXPECT_EQ(log, (QStringList{"HideGuides", "ShowPrintPreview"}));
    EXPECT_TRUE(zoomedDuringPreview);
    EXPECT_TRUE(waitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(S.Zoomed);
    EXPECT_FLOAT_EQ(d->Card.Width, 5103 * 1.5f);
    EXPECT_FLOAT_EQ(text->Left, 150 * 1.5f);
    EXPECT_FALSE(d->Card.Grip[0].Visible);  // the marks stay hidden
    // the capture is the card at zoom 1: 340 × 204 pixels, the label at 10..29 pixels
    EXPECT_EQ(d->PrintCaptureWhole.size(), QSize(340, 204));
    EXPECT_EQ(QColor(d->PrintCaptureWhole.pixel(20, 20)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(d->PrintCaptureWhole.pixel(29, 29)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(d->PrintCaptureWhole.pixel(31, 31)), QColor(255, 255, 255));
    EXPECT_TRUE(text->Visible);
    EXPECT_FALSE(hidden->Visible);
}

TEST_F(Designer, UndoRecordsAPendingEditFirstAndDropsTheSingleSelection) {
    ConnectCommandArms(*d);  // the document's own history
    Element* e = d->Card.LoadNext(ElementKind::Shape);
    e->Tag = QStringLiteral("0");
    e->Visible = true;
    e->Left = 100;
    S.SelectedElement = e->Ref();
    S.SingleSelected = true;
    d->Card.RecordGestureStep(UndoAction::Moved);
    e->Left = 400;
    S.DocumentSaved = true;
    d->mnuUndo_Click();
    EXPECT_EQ(e->Left, 100);
    const UndoHistory& h = d->Document->Undo;
    EXPECT_EQ(h.UndoSteps.size(), 3u);  // the pending edit became a step of its own
    EXPECT_FALSE(S.SingleSelected);
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_TRUE(d->CommandButton(int(DesignCommand::Redo))->isEnabled());

    S.SingleSelected = true;
    S.DocumentSaved = true;
    d->mnuRedo_Click();
    EXPECT_EQ(e->Left, 400);
    EXPECT_TRUE(S.SingleSelected);  // redo leaves the selection alone
    EXPECT_FALSE(S.DocumentSaved);
}

TEST_F(Designer, ViewTogglesHideAndShowTheStrips) {
    d->resize(1000, 700);
    d->show();
    d->MenuItem("gjl")->trigger();
    EXPECT_FALSE(d->MenuItem("gjl")->isChecked());
    EXPECT_TRUE(d->Toolbar()->isHidden());
    EXPECT_EQ(d->HorizontalRuler()->y(), 0);
    EXPECT_EQ(d->CardViewWidget()->y(), 34);  // 510 twips
    d->MenuItem("gjl")->trigger();
    EXPECT_FALSE(d->Toolbar()->isHidden());
    EXPECT_EQ(d->HorizontalRuler()->y(), 53);
    d->MenuItem("gjx")->trigger();
    EXPECT_TRUE(d->PartsBox()->isHidden());
    EXPECT_EQ(d->CardViewWidget()->x(), 34);
}

TEST_F(Designer, NewFromTemplateAsksToSaveAnUnsavedCardFirst) {
    struct Case { bool saved; MsgResult answer; QStringList expected; int asked; };
    const Case kCases[] = {
        {true, MsgResult::Yes, {"ShowTemplateChooser"}, 0},
        {false, MsgResult::Yes, {"SaveCardFile 0", "ShowTemplateChooser"}, 1},
        {false, MsgResult::No, {"ShowTemplateChooser"}, 1},
    };
    for (const Case& c : kCases) {
        log.clear();
        S.DocumentSaved = c.saved;
        if (c.asked) env.answer({c.answer});
        const size_t before = env.asked().size();
        d->MenuItem("ympcj")->trigger();
        EXPECT_EQ(log, c.expected);
        ASSERT_EQ(env.asked().size(), before + size_t(c.asked));
        if (c.asked) {
            EXPECT_EQ(env.asked().back().title, QStringLiteral("保存名片"));
        }
    }
}

TEST_F(Designer, ElementMenuSetsTheStackingItemsAndPopsUpTheEditMenu) {
    using K = ElementKind;
    struct Case { K kind; bool over; bool enabled; };
    const Case kCases[] = {
        {K::TextLabel, false, true}, {K::SymbolField, false, true}, {K::Picture, false, true},
        {K::ColorBlock, false, true}, {K::Line, false, false}, {K::Line, true, true},
        {K::Shape, false, false}, {K::None, true, true}, {K::None, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.kind));
        log.clear();
        S.OverElement = c.over;
        S.Gesture.MouseIsDown = true;
        d->MenuItem("BringFront")->setVisible(false);
        d->ShowElementMenu(c.kind);
        for (const char* item : {"BringFront", "SendBack"}) {
            EXPECT_TRUE(d->MenuItem(item)->isVisible());
            EXPECT_EQ(d->MenuItem(item)->isEnabled(), c.enabled);
        }
        EXPECT_EQ(log, QStringList{"PopUp ReportObjectPopUp"});
        EXPECT_FALSE(S.Gesture.MouseIsDown);
    }
    log.clear();
    S.SingleSelected = true;
    S.GroupSelected = true;
    d->ShowElementMenu(K::TextLabel);
    EXPECT_FALSE(S.SingleSelected);  // a group keeps its marks, not the grips
    EXPECT_EQ(log, QStringList{"PopUp ReportObjectPopUp"});
}

TEST(AfterEditMarks, SingleThenGroupEachWithItsOwnUndoStep) {
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};
    QStringList log;
    hooks.RecordUndoStep = [&](UndoKind, UndoAction a) { log << QStringLiteral("undo %1").arg(int(a)); };
    auto load = [&](ElementKind k) {
        Element* e = card.LoadNext(k);
        e->Tag = "0";
        e->Visible = true;
        return e->Ref();
    };
    const ElementRef label = load(ElementKind::TextLabel), line = load(ElementKind::Line),
                     field = load(ElementKind::SymbolField);
    const EditingFrameMarks marks{[&] { log << "fit"; }, [&] { log << "grips"; }, [&] { log << "marks"; }};
    auto accepts = [](const Element& e) { return IsLabelBased(e.Kind); };
    auto change = [&](Element& e) { log << QStringLiteral("change %1").arg(e.Name()); };

    // A single element of a kind the command does not take: the step is still recorded.
    S.SingleSelected = true;
    S.SelectedElement = line;
    RunEditingFrame(card, accepts, change, marks);
    EXPECT_EQ(log, QStringList{"undo 4"});
    EXPECT_TRUE(S.DocumentSaved);

    log.clear();
    S.SelectedElement = label;
    S.GroupSelected = true;
    S.GroupSelection.assign(4, GroupMember{});
    S.GroupSelection[0].Element = field;
    S.GroupSelection[1].Element = line;
    S.GroupSelection[2].Element = {ElementKind::TextLabel, 99};  // gone
    S.GroupSelection[3].Element = label;
    RunEditingFrame(card, accepts, change, marks);
    EXPECT_EQ(log, (QStringList{"undo 4", "change Label", "fit", "grips", "undo 4", "change Field", "marks",
                                "change Label", "marks"}));
    EXPECT_FALSE(S.DocumentSaved);
}

TEST_F(Designer, TheCameraCommandOpensTheCameraWindowAndGivesTheFocusBack) {
    ConnectCommandArms(*d);
    ShowWithFocusElsewhere();
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* camera = d->findChild<CameraWindow*>(QStringLiteral("sp"));
        ASSERT_NE(camera, nullptr);
        shown = camera->isVisible() && camera->isModal();
        camera->cmdCancel_Click();
    });
    Run(int(DesignCommand::LogoFromCamera));
    EXPECT_TRUE(shown);
    // the designer may still be waiting to be active again: the focus it will give is the card's
    EXPECT_EQ(d->focusWidget(), d->CardViewWidget());
}

TEST_F(Designer, TheEyedropperIconPicksAScreenPixelForTheCard) {
    env.desktop.screenSize = {640, 480};
    env.desktop.screen = QImage(640, 480, QImage::Format_RGB32);
    env.desktop.screen.fill(Qt::white);
    env.desktop.screen.setPixelColor(10, 10, QColor(0x40, 0x80, 0xC0));  // the one pixel to hit
    ShowWithFocusElsewhere();
    S.DocumentSaved = true;
    d->Styling->Colors.colourTargets[2]->setChecked(true);  // "背景"
    auto* icon = d->findChild<QWidget*>(QStringLiteral("Image2(0)"));
    ASSERT_NE(icon, nullptr);
    QTest::mouseClick(icon, Qt::LeftButton);

    ScreenColorPicker* picker = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<ScreenColorPicker*>(w); f && f->isVisible()) picker = f;
    ASSERT_NE(picker, nullptr);
    QTest::mouseClick(picker->ScreenShot(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(d->Card.BackColor, Ole::RGB(0x40, 0x80, 0xC0));
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_TRUE(d->isMaximized());
}
