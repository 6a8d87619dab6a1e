#include "shell/DesignerWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <cmath>

#include "controls/AccessibleNames.h"
#include "card/widgets/CardView.h"
#include "controls/ProgramWindow.h"
#include "controls/ToolbarSeparator.h"
#include "document/CardDocument.h"
#include "shell/DesignerHover.h"
#include "shell/HoverHelp.h"
#include "card/widgets/CardSizeDialog.h"
#include "card/widgets/Rulers.h"
#include "card/widgets/ToolPalette.h"
#include "sources/SymbolDialog.h"
#include "styling/PanelLayout.h"
#include "styling/StylingPanels.h"
#include "platform/AppFolder.h"
#include "platform/MessageBox.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "platform/Units.h"

namespace {


QWidget* MakeBox(QWidget* parent, const QString& name, OleColor back) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    FillBackground(w, back);
    return w;
}

constexpr OleColor kWindowBack = 0x00AE9990;
constexpr OleColor kPartsBack = 0x00E7BBA0;
constexpr OleColor kShadow = 0x00C0C0C0;

}  // namespace

DesignerWindow::DesignerWindow(DesignerState& state, QWidget* parent, PanelContents contents)
    : QMainWindow(parent), S(state), Card(state, Hooks) {
    setObjectName(QStringLiteral("frmDesign"));
    // Before the first combo box of the program: its accessible interface is made with it.
    InstallAccessibleComboNames();
    BuildWidgets();
    const bool now = contents == PanelContents::WithTheWindow;
    if (now) BuildStyling();
    // the card reaches the panels through Styling, which builds them when first asked
    StylingPanels::InstallInto(Hooks, [this] { return Styling.Get(); });
    Hooks.Repaint = [this] { if (cardView_) cardView_->update(); };
    ShowCardSizeDialog = [this] {
        CardSizeDialog dialog(Card, this);
        dialog.exec();
    };
    Hooks.CardSizeChanged = [this] {
        cardView_->SyncSize();
        shadow_->resize(cardView_->size());
        overlay_->resize(cardView_->size());
    };
    ConnectCard();
    DocumentHooks documentHooks;
    documentHooks.SetCaption = [this](const QString& caption) { setWindowTitle(caption); };
    documentHooks.CardGeometryChanged = [this] { Form_Resize(); };
    documentHooks.Owner = this;
    documentHooks.ResetToolAndPanels = [this] { Card.ResetToolAndPanels(); };
    // panels not built yet have nothing to reset
    documentHooks.ResetLogoRotation = [this] { if (Styling) Styling->Logo.ResetLogoRotation(); };
    // panels built later fill themselves from the card
    documentHooks.GetBackgroundFormat = [this] { if (Styling) Styling->Background.GetBackgroundFormat(); };
    documentHooks.ApplyRecentMenu = [this](const RecentFileMenu& menu) { ApplyRecentMenu(menu); };
    Document = std::make_unique<CardDocument>(S, Card, std::move(documentHooks));
    Document->Undo.InstallInto(Hooks);
    SaveCardFile = [this](bool saveAs) { return Document->SaveCardFile(saveAs); };
    BuildCommandButtons(now ? CommandButtons::All : CommandButtons::OutsidePanels);
    if (now) {
        GiveDotButtonsToBackgroundPanel();
        OrderPanelTabs();
    }
    BuildMenus();
    ConnectCommandArms(*this);
    ConnectCommandHooks();
    AttachDesignerHover(*this);
}

void DesignerWindow::BuildStyling() {
    Styling = std::make_unique<StylingPanels>(Card, panels_, this);
    ConnectPanelArms(*this);
}

void DesignerWindow::GiveDotButtonsToBackgroundPanel() {
    for (int i = 0; i < 4; ++i) {
        QWidget* dots = commandButtons_[size_t(int(DesignCommand::DotsRandomSize) + i)];
        Styling->Background.DotCommands[size_t(i)] = dots;
        dots->setVisible(false);
    }
}

void DesignerWindow::OrderPanelTabs() {
    QWidget* last = nullptr;
    for (QWidget* panel : panels_) last = ChainTabsByReading(panel, last);
    if (last) QWidget::setTabOrder(last, cardView_);
}

DesignerWindow::PanelsOnFirstUse::PanelsOnFirstUse(std::function<void()> build) : build_(std::move(build)) {}
DesignerWindow::PanelsOnFirstUse::~PanelsOnFirstUse() = default;
void DesignerWindow::PanelsOnFirstUse::operator=(std::unique_ptr<StylingPanels> panels) { panels_ = std::move(panels); }

void DesignerWindow::BuildPanelContents() { Styling.Get(); }

void DesignerWindow::MakePanelContents() {
    // In the order the window builds them: the styling controls, then the panels' buttons above them.
    BuildStyling();
    BuildCommandButtons(CommandButtons::InPanels);
    GiveDotButtonsToBackgroundPanel();
    OrderPanelTabs();
    if (formLoaded_) Styling->Form_Load(PaletteNumber);
    if (auto* help = dynamic_cast<HoverHelp*>(findChild<QObject*>(QStringLiteral("DesignerHover"), Qt::FindDirectChildrenOnly)))
        for (QWidget* panel : panels_) AttachDesignerHoverTo(*help, panel->findChildren<QWidget*>());
}

void DesignerWindow::ConnectCard() {
    Hooks.ApplyBackgroundPicture = [this](const QImage& picture) {
        const MsgResult tile = MessageBox(QStringLiteral("当前效果为拉伸后,您决定平铺此图片做背景吗?(是--平铺,否--拉伸,)"),
                                          MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("询问"));
        Card.SetBackground(picture, tile == MsgResult::Yes ? BackgroundFit::Tile : BackgroundFit::Stretch);
    };
    Hooks.ShowPanel = [this](PropertyPanel p) {
        BuildPanelContents();
        SetPanelsVisible(false);
        if (QWidget* w = Panel(p)) w->setVisible(true);
    };
    Hooks.HideAllPanels = [this] { SetPanelsVisible(false); };
    Hooks.SetPointer = [this](PointerShape shape, ElementKind tool) {
        setCursor(ToolPalette::CursorFor(int(shape), tool));
    };
    Hooks.FocusCard = [this] { FocusCard(); };
    Hooks.ToolChanged = [this] { palette_->Sync(); };
    Hooks.ShowSymbolDialog = [this] {
        SymbolDialog dialog(Card, this);
        dialog.exec();
    };
}

DesignerWindow::~DesignerWindow() = default;

void DesignerWindow::BuildWidgets() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("frmDesignClient"));
    FillBackground(client_, kWindowBack);
    client_->installEventFilter(this);
    client_->setMouseTracking(true);
    setCentralWidget(client_);

    toolbar_ = MakeBox(client_, QStringLiteral("Picture13"), DialogBackColor);
    toolbar_->resize(Units::WholePixels(15240), Units::WholePixels(795));
    partsBox_ = MakeBox(client_, QStringLiteral("Picture2"), kPartsBack);
    partsBox_->resize(Units::WholePixels(795), Units::WholePixels(9915));
    palette_ = new ToolPalette(Card, partsBox_);
    palette_->setGeometry(2, Units::WholePixels(375) + 2, Units::WholePixels(795) - 4, Units::WholePixels(4200));  // below the parts box title
    for (int i = 0; i < 2; ++i) {
        auto* sep = new ToolbarSeparator(partsBox_);
        sep->setObjectName(QStringLiteral("ToolBarLine21(%1)").arg(6 + i));
        sep->setGeometry(i == 0 ? 0 : Units::WholePixels(795) - sep->width(), 0, sep->width(), partsBox_->height());
        separators_[size_t(i)] = sep;
    }
    const char* workNames[] = {"Picture1(8)", "Picture1(9)", "Picture1(2)", "Picture1(33)"};
    for (size_t i = 0; i < workPictures_.size(); ++i) {
        workPictures_[i] = new QWidget(partsBox_);
        workPictures_[i]->setObjectName(QString::fromLatin1(workNames[i]));
        workPictures_[i]->resize(Units::WholePixels(495), Units::WholePixels(495));
        workPictures_[i]->hide();
    }

    hRuler_ = new RulerWidget(Qt::Horizontal, client_);
    vRuler_ = new RulerWidget(Qt::Vertical, client_);
    Hooks.DrawRulers = [this](float z) {
        hRuler_->DrawRulers(z);
        vRuler_->DrawRulers(z);
    };
    // The rulers' markers follow the pointer and the guides of a drag.
    Hooks.RulerMarkersChanged = [this] {
        const auto& m = Card.Marks;
        hRuler_->SetPointerMarker(m.PointerLeftMm, m.PointerShown);
        vRuler_->SetPointerMarker(m.PointerTopMm, m.PointerShown);
        hRuler_->SetDragMarker(m.GuideLeftMm, m.GuidesShown);
        vRuler_->SetDragMarker(m.GuideTopMm, m.GuidesShown);
    };
    shadow_ = MakeBox(client_, QStringLiteral("Picture1(11)"), kShadow);
    cardView_ = new CardView(Card, client_);
    overlay_ = MakeBox(client_, QStringLiteral("Picture1(34)"), 0x00FFFFFF);
    overlay_->hide();

    for (int i = 0; i < PropertyPanelCount; ++i) {
        panels_[size_t(i)] = MakeBox(client_, QStringLiteral("Picture10(%1)").arg(i), DialogBackColor);
        panels_[size_t(i)]->resize(Units::WholePixels(i == 0 ? 3285 : 3315), Units::WholePixels(9000));
        panels_[size_t(i)]->hide();
        // A press inside a panel belongs to the panel, not to the window's background.
        panels_[size_t(i)]->setAttribute(Qt::WA_NoMousePropagation);
    }

    statusStrip_ = MakeBox(client_, QStringLiteral("Pice"), DialogBackColor);
    statusStrip_->resize(Units::WholePixels(15240), Units::WholePixels(375));
    statusLine_ = new QLabel(QStringLiteral("及时提示信息"), statusStrip_);
    statusLine_->setObjectName(QStringLiteral("Label2"));
    statusLine_->adjustSize();
    statusLine_->move(0, (statusStrip_->height() - statusLine_->height()) / 2);

    toolbar_->raise();
    Hooks.SetStatusText = [this](const QString& text) {
        statusLine_->setText(text);
        statusLine_->adjustSize();
        statusLine_->move(Units::WholePixels(ComputeDesignerLayout(LayoutInput()).statusLabelLeft), statusLine_->y());
    };
}

DesignerLayoutInput DesignerWindow::LayoutInput() const {
    DesignerLayoutInput in;
    in.W = Units::PixelsToTwips(client_->width());
    in.H = Units::PixelsToTwips(client_->height());
    in.T = toolbar_->isVisibleTo(client_) ? Units::PixelsToTwips(toolbar_->height()) : 0;
    in.P = partsBox_->isVisibleTo(client_) ? Units::PixelsToTwips(partsBox_->width()) : 0;
    in.partsBoxWidth = Units::PixelsToTwips(partsBox_->width());
    in.partsBoxHeight = std::max(0.0f, in.H - in.T) ;
    in.cardWidth = Card.Width;
    in.cardHeight = Card.Height;
    in.statusLabelWidth = Units::PixelsToTwips(statusLine_->width());
    return in;
}

void DesignerWindow::Form_Load() {
    // The menu-skinning control has no counterpart here; menus take a style sheet instead.
    LineBreak = QStringLiteral("\r\n");
    RecentFilesSection = QStringLiteral("DAVAFile");
    S.DocumentSaved = true;
    Card.ClearZOrderList();
    S.CurrentKind = ElementKind::None;
    S.ToolEditState = EditState::Idle;
    Card.SelectBox.Visible = false;
    S.BackgroundPickMode = false;
    S.GroupLastIndex = -1;
    S.CurrentEditState = EditState::Idle;
    S.PreviousEditState = S.CurrentEditState;
    Card.ResetElementDefaults();
    Card.Width = DefaultCardWidth;
    Card.Height = DefaultCardHeight;
    Card.BackColor = 0x00FFFFFF;
    cardView_->SyncSize();
    Document->Undo.ClearUndoHistory();
    S.CurrentFilePath = QStringLiteral("新建名片");
    UpdateCaption();
    Document->LoadRecentFiles();
    S.DocumentSaved = true;
    HelpFile = AppFolder::File(QStringLiteral("help"));
    PaletteNumber = int16_t(Settings::GetNumber(S.SettingsAppName, QStringLiteral("Options"), QStringLiteral("colorNO"), 1,
                                                INT16_MIN, INT16_MAX));
    formLoaded_ = true;
    if (Styling) Styling->Form_Load(PaletteNumber);  // else once the panels are built
    S.ZoomFactor = 1;
    CardHooks::Call(Hooks.DrawRulers, S.ZoomFactor);
    Form_Resize();
}

void DesignerWindow::UpdateCaption() { setWindowTitle(S.AppTitle + QStringLiteral(" - ") + S.CurrentFilePath); }

void DesignerWindow::Form_Resize() {
    const DesignerLayoutInput in = LayoutInput();
    const DesignerLayout l = ComputeDesignerLayout(in);
    // The strips are docked by Qt's main window: the toolbar across the top, the parts box down the left.
    toolbar_->setGeometry(0, 0, client_->width(), toolbar_->height());
    partsBox_->setGeometry(0, Units::WholePixels(in.T), partsBox_->width(), std::max(0, client_->height() - Units::WholePixels(in.T)));
    hRuler_->setGeometry(Units::WholePixels(l.hRuler));
    vRuler_->setGeometry(Units::WholePixels(l.vRuler));
    cardView_->move(Units::WholePixels(l.card.left()), Units::WholePixels(l.card.top()));
    cardView_->SyncSize();
    for (int i = 0; i < PropertyPanelCount; ++i) {
        QWidget* panel = panels_[size_t(i)];
        panel->setVisible(false);
        panel->setGeometry(Units::WholePixels(l.panels[size_t(i)]));
    }
    statusStrip_->setGeometry(Units::WholePixels(l.status));
    SetPanelsVisible(false);
    shadow_->setGeometry(Units::WholePixels(l.shadow));
    for (QWidget* w : workPictures_) w->move(Units::WholePixels(l.workPictureLeft), 0);
    overlay_->resize(cardView_->size());
    for (QWidget* sep : separators_) sep->setGeometry(sep->x(), 0, sep->width(), partsBox_->height());
    statusLine_->move(Units::WholePixels(l.statusLabelLeft), statusLine_->y());
    shadow_->stackUnder(cardView_);
    statusStrip_->raise();
}

void DesignerWindow::SetPanelsVisible(bool visible) {
    if (visible) BuildPanelContents();
    for (QWidget* p : panels_) p->setVisible(visible);
}

void DesignerWindow::QueryUnload(bool& cancel) {
    if (!S.DocumentSaved) {
        const MsgResult answer =
            MessageBox(QStringLiteral("退出时是否保存当前文件 ") + S.CurrentFilePath + QStringLiteral(" ?"),
                       MsgButtons::YesNoCancel, MsgIcon::Question, QStringLiteral("保存名片"));
        if (answer == MsgResult::Cancel) {
            cancel = true;
            return;
        }
        if (answer == MsgResult::Yes) {
            const bool saved = SaveCardFile ? SaveCardFile(false) : false;
            // A save that failed or was cancelled must not lose the card.
            if (!saved || !S.DocumentSaved) {
                cancel = true;
                return;
            }
        }
    }
    S.UpdateBusy = false;
}

void DesignerWindow::ExitProg_Click() {
    TimerEnabled = false;
    close();
}

void DesignerWindow::closeEvent(QCloseEvent* e) {
    bool cancel = false;
    QueryUnload(cancel);
    if (cancel) {
        e->ignore();
        return;
    }
    e->accept();
    // Every other window goes with the designer, the last opened first.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (*it != this && (*it)->isVisible()) (*it)->close();
}

void DesignerWindow::Form_Click() { Card.DeselectAll(); }
void DesignerWindow::Form_MouseDown() { Card.DeselectAll(); }
void DesignerWindow::Form_DblClick() {
    if (ShowCardSizeDialog) ShowCardSizeDialog();
}
void DesignerWindow::Form_MouseMove() {
    setCursor(Qt::ArrowCursor);
    S.ToolTipShown = false;
}
void DesignerWindow::Form_MouseUp() { CardHooks::Call(Hooks.ShowPanelForSelection); }

void DesignerWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

bool DesignerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_) {
        switch (event->type()) {
            case QEvent::MouseButtonPress: Form_MouseDown(); break;
            case QEvent::MouseButtonRelease: Form_MouseUp(); Form_Click(); break;  // Click sees what MouseUp left
            case QEvent::MouseButtonDblClick: Form_DblClick(); break;
            case QEvent::MouseMove: Form_MouseMove(); break;
            default: break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void DesignerWindow::ApplyRecentMenu(const RecentFileMenu& menu) {
    for (int i = 0; i < RecentFileMenu::Slots; ++i) {
        if (QAction* item = MenuItem(QStringLiteral("mLastFile(%1)").arg(i))) {
            item->setText(menu.Captions[size_t(i)]);
            item->setVisible(menu.Visible[size_t(i)]);
        }
    }
    if (QAction* bar = MenuItem(QStringLiteral("mnuFileBar1"))) bar->setVisible(menu.BarVisible);
}
