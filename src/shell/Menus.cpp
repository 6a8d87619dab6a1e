#include "shell/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "shell/DesignerWindow.h"

namespace {

using F = DesignerWindow;
using D = DesignCommand;
using Commands = std::array<std::optional<DesignCommand>, 2>;
constexpr Commands kNone{};
constexpr Commands Run(D a) { return {a, std::nullopt}; }
constexpr Commands Run(D a, D b) { return {a, b}; }

MenuRow Item(const char* name, const char* parent, const char* caption, const char* shortcut = "",
             void (F::*handler)() = nullptr, uint8_t flags = 0) {
    return {name, parent, caption, shortcut, flags, kNone, handler, -1};
}
MenuRow Command(const char* name, const char* parent, const char* caption, Commands commands,
                const char* shortcut = "") {
    return {name, parent, caption, shortcut, 0, commands, nullptr, -1};
}
MenuRow Recent(const char* name, const char* caption, int16_t entry, uint8_t flags) {
    return {name, "FileMenu", caption, "", flags, kNone, nullptr, entry};
}

std::vector<MenuRow> BuildTable() {
    const uint8_t Off = MenuDisabled;
    std::vector<MenuRow> t{
        Item("FileMenu", "", "[文 件(&F)]"),
        Item("NewFile", "FileMenu", "新建"),
        Item("kbmp", "NewFile", "空白名片(&N)", "Ctrl+N", &F::NewBlankCard_Click),
        Item("ympcj", "NewFile", "由模版创建", "Ctrl+M", &F::NewFromTemplate_Click),
        Item("OpenFile", "FileMenu", "打开(&O)...", "Ctrl+O", &F::OpenFile_Click),
        Item("SaveFile", "FileMenu", "保存(&S)...", "Ctrl+S", &F::SaveFile_Click),
        Item("SaveFileAs", "FileMenu", "另存为(&A)...", "", &F::SaveFileAs_Click),
        Item("bcwtp", "FileMenu", "保存为图片(&P)...", "", &F::SaveAsPicture_Click),
        Item("meukajsdfio8qriqwr", "FileMenu", "-"),
        Command("prnt", "FileMenu", "打印(&P)...", Run(D::PrintPreview), "Ctrl+P"),
        Item("mnuFileBar0", "FileMenu", "-"),
        Recent("mLastFile(0)", "无历史文件", 0, 0),
    };
    static const char* const kRecentNames[] = {"mLastFile(1)", "mLastFile(2)", "mLastFile(3)", "mLastFile(4)",
                                               "mLastFile(5)", "mLastFile(6)", "mLastFile(7)", "mLastFile(8)"};
    static const char* const kRecentCaptions[] = {"2", "3", "4", "5", "6", "7", "8", "9"};
    for (int16_t i = 1; i <= 8; ++i) t.push_back(Recent(kRecentNames[i - 1], kRecentCaptions[i - 1], i, MenuHidden));
    const std::vector<MenuRow> rest{
        Item("mnuFileBar1", "FileMenu", "-"),
        Item("ExitProg", "FileMenu", "退出(&X)", "", &F::ExitProg_Click),

        Item("ReportObjectPopUp", "", "[编 辑(&E)]"),
        Item("mnuUndo", "ReportObjectPopUp", "撤销(&U)", "Ctrl+Z", &F::mnuUndo_Click, Off),
        Item("mnuRedo", "ReportObjectPopUp", "重做(&R)", "Ctrl+Y", &F::mnuRedo_Click, Off),
        Item("lakjhfasdfavav23", "ReportObjectPopUp", "-"),
        Item("CutObj", "ReportObjectPopUp", "剪切(&T)", "Ctrl+X", &F::CutObj_Click, Off),
        Item("CopyObj", "ReportObjectPopUp", "复制(&C)", "Ctrl+C", &F::CopyObj_Click, Off),
        Item("PasteObj", "ReportObjectPopUp", "粘贴(&P)", "Ctrl+V", &F::PasteObj_Click, Off),
        Item("DelObj", "ReportObjectPopUp", "删除(&D)", "", &F::DelObj_Click, Off),
        Item("iuyhkjlporwerwefsdf", "ReportObjectPopUp", "-"),
        Item("BringFront", "ReportObjectPopUp", "放置顶层(&B)", "", &F::BringFront_Click, Off),
        Item("SendBack", "ReportObjectPopUp", "放到下层(&S)", "", &F::SendBack_Click, Off),

        Item("gs", "", "[格 式(&O)]"),
        Item("kd", "gs", "宽度(&W)", "", nullptr, Off),
        Command("kdzj", "kd", "递增(&I)", Run(D::Wider)),
        Command("kdjx", "kd", "递减(&D)", Run(D::Narrower)),
        Item("gd", "gs", "高度(&H)", "", nullptr, Off),
        Command("gdzj", "gd", "递增(&I)", Run(D::Taller)),
        Command("gdjx", "gd", "递减(&D)", Run(D::Shorter)),
        Item("dq", "gs", "对齐(&A)", "", nullptr, Off),
        Command("zdq", "dq", "左对齐(&L)", Run(D::AlignLeft)),
        Command("ydq", "dq", "右对齐(&R)", Run(D::AlignRight)),
        Command("dddq", "dq", "顶端对齐(&T)", Run(D::AlignTop)),
        Command("xddq", "dq", "底端对齐(&B)", Run(D::AlignBottom)),
        Item("jz", "gs", "居中(&C)", "", nullptr, Off),
        Command("spjz", "jz", "水平居中(&H)", Run(D::CenterHorizontally)),
        Command("czjz", "jz", "垂直居中(&V)", Run(D::CenterVertically)),
        Item("tycc", "gs", "统一尺寸(&M)", "", nullptr, Off),
        Command("kdxt", "tycc", "宽度相同(&W)", Run(D::SameWidth)),
        Command("gdxt", "tycc", "高度相同(&H)", Run(D::SameHeight)),
        Command("lzdxt", "tycc", "两者都相同(&B)", Run(D::SameWidth, D::SameHeight)),

        Item("ViewMenu", "", "[视 图(&V)]"),
        Item("gjl", "ViewMenu", "工具栏(&T)", "", &F::ShowToolbar_Click, MenuTicked),
        Item("gjx", "ViewMenu", "部件栏(&G)", "", &F::ShowPartsBox_Click, MenuTicked),

        Item("sfmpxs", "", "[缩 放(&O)]"),
        Item("fdxsmpk", "sfmpxs", "放大显示", "", &F::ZoomIn_Click),
        Item("ysdxxs", "sfmpxs", "原始大小", "", &F::ActualSize_Click, Off),

        Item("sz", "", "[设 置(&S)]"),
        Item("MPDX", "sz", "名片大小...", "", &F::CardSize_Click),

        Item("lxzz", "", "[技术支持(&M)]"),
        Item("yjfk", "lxzz", "意见反馈", "", &F::Feedback_Click),
        Item("bgcw", "lxzz", "报告错误", "", &F::ReportError_Click),
        Item("wtzx", "lxzz", "问题咨询", "", &F::AskQuestion_Click),

        Item("xgxz", "", "[相关下载(&D)]"),
        Item("ZWTXZTZZ", "xgxz", "字体下载", "", &F::FontDownload_Click),

        Item("HelpMenu", "", "[帮 助(&H)]"),
        Item("rjyl", "HelpMenu", "日积月累...", "", &F::Tips_Click),
        Item("pkpkiuy", "HelpMenu", "-"),
        Item("bzzt", "HelpMenu", "帮助主题(&F1)...", "", &F::HelpTopics_Click),
        Item("gxls", "HelpMenu", "更新历史", "", &F::UpdateHistory_Click),
        Item("CYMM", "HelpMenu", "创意名片...", "", &F::CreativeCards_Click),
        Item("mnuAbout", "HelpMenu", "关于...(&A)", "", &F::mnuAbout_Click),
        Item("asdfasdfasf", "HelpMenu", "-"),
        Item("tc", "HelpMenu", "退出(&X)", "", &F::ExitProg_Click),

        Item("jw", "", "件文", "", nullptr, MenuHidden | MenuPopUp),
        Item("kbdmp", "jw", "空白名片(&N)", "", &F::NewBlankCard_Click),
        Item("ymbdcj", "jw", "由模版创建", "", &F::NewFromTemplate_Click),
    };
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}

bool IsParent(const std::vector<MenuRow>& table, const char* name) {
    for (const MenuRow& r : table)
        if (qstrcmp(r.Parent, name) == 0) return true;
    return false;
}

}  // namespace

const std::vector<DesignerKeyRow>& DesignerKeyTable() {
    static const std::vector<DesignerKeyRow> table{
        {"F1", "打开帮助主题", &F::HelpTopics_Click},
    };
    return table;
}

const std::vector<MenuRow>& MenuTable() {
    static const std::vector<MenuRow> table = BuildTable();
    return table;
}

void DesignerWindow::BuildMenus() {
    const std::vector<MenuRow>& table = MenuTable();
    for (const MenuRow& row : table) {
        const QString name = row.NameText();
        QAction* action = nullptr;
        QWidget* parentWidget = nullptr;
        if (row.Parent[0] != 0) parentWidget = menus_.value(QString::fromLatin1(row.Parent));
        if (IsParent(table, row.Name)) {
            auto* menu = new QMenu(row.CaptionText(), parentWidget ? parentWidget : this);
            menu->setObjectName(name);
            menus_.insert(name, menu);
            action = menu->menuAction();
            if (row.Flags & MenuPopUp) {
                // A pop-up of its own: never on the menu bar, opened at the pointer only.
            } else if (parentWidget) {
                static_cast<QMenu*>(parentWidget)->addMenu(menu);
            } else {
                menuBar()->addMenu(menu);
            }
        } else {
            auto* menu = static_cast<QMenu*>(parentWidget);
            if (!menu) continue;
            action = row.IsSeparator() ? menu->addSeparator() : menu->addAction(row.CaptionText());
            if (row.Shortcut[0] != 0) {
                action->setShortcut(QKeySequence(QString::fromLatin1(row.Shortcut)));
                // The window's menus answer their keys wherever the focus is in the designer.
                action->setShortcutContext(Qt::WindowShortcut);
                addAction(action);
            }
            if (row.Flags & MenuTicked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            const MenuRow* r = &row;
            connect(action, &QAction::triggered, this, [this, r] { MenuItem_Click(*r); });
        }
        action->setObjectName(name);
        action->setEnabled(!(row.Flags & MenuDisabled));
        action->setVisible(!(row.Flags & MenuHidden) || (row.Flags & MenuPopUp));
        menuItems_.insert(name, action);
    }
}

void DesignerWindow::MenuItem_Click(const MenuRow& row) {
    for (const std::optional<DesignCommand>& command : row.Commands) {
        if (!command) continue;
        int16_t index = int16_t(*command);
        RunDesignCommand(index);
    }
    if (row.Handler) (this->*row.Handler)();
    if (row.RecentEntry >= 0) mLastFile_Click(row.RecentEntry);
}

QAction* DesignerWindow::MenuItem(const QString& name) const { return menuItems_.value(name); }
QMenu* DesignerWindow::Menu(const QString& name) const { return menus_.value(name); }
