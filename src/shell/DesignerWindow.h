#pragma once
#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "card/CardHooks.h"
#include "card/widgets/Rulers.h"
#include "card/CardSurface.h"
#include "shell/CommandWiring.h"
#include "shell/DesignCommand.h"
#include "shell/DesignerLayout.h"
#include "sources/Pinyin.h"

class CardDocument;
class CardView;
class QAbstractButton;
class QAction;
class ToolPalette;
class QLabel;
class QMenu;
class QTimer;
class StylingPanels;
struct RecentFileMenu;
struct MenuRow;

// The designer window: the toolbar strip, the parts box, the rulers, the card with its
// shadow, the five property panels and the status strip, laid out by fixed rules.
class DesignerWindow : public QMainWindow {
    Q_OBJECT
public:
    // When the property panels' contents (their styling controls and command buttons) are built:
    // with the window, or on their first use, as start-up makes it: the panels are hidden until
    // an element is chosen.
    enum class PanelContents { WithTheWindow, Later };
    explicit DesignerWindow(DesignerState& state, QWidget* parent = nullptr,
                            PanelContents contents = PanelContents::WithTheWindow);
    ~DesignerWindow() override;
    // Builds the panels' contents of a window made with PanelContents::Later, as they would have
    // been built with the window; nothing once they are built. Their first use calls it.
    void BuildPanelContents();

    DesignerState& S;
    CardHooks Hooks;
    CardSurface Card;

    // Loading: runs once, when start-up shows the window.
    void Form_Load();
    // The layout rules; runs on every resize and after a strip is shown or hidden.
    void Form_Resize();
    // The closing question; sets cancel to keep the window open.
    void QueryUnload(bool& cancel);
    void SetPanelsVisible(bool visible);
    // The two exit menu items.
    void ExitProg_Click();

    // Background of the window.
    void Form_Click();
    void Form_MouseDown();
    void Form_DblClick();
    void Form_MouseMove();
    void Form_MouseUp();

    // The styling controls of the property panels; with PanelContents::Later they are built the
    // first time anything reaches them (through ->), a panel is shown or the card asks of them.
    class PanelsOnFirstUse {
    public:
        // out of line, where StylingPanels is complete
        explicit PanelsOnFirstUse(std::function<void()> build);
        ~PanelsOnFirstUse();
        StylingPanels* operator->() { return Get(); }
        explicit operator bool() const { return panels_ != nullptr; }
        void operator=(std::unique_ptr<StylingPanels> panels);
        // Builds them unless they are being built right now: null then.
        StylingPanels* Get() {
            if (!panels_ && !building_) {
                building_ = true;
                build_();
                building_ = false;
            }
            return panels_.get();
        }

    private:
        std::function<void()> build_;
        std::unique_ptr<StylingPanels> panels_;
        bool building_ = false;
    };
    PanelsOnFirstUse Styling{[this] { MakePanelContents(); }};
    // The designer's pinyin object.
    Pinyin PinyinConverter;

    // The card document: files, recent files, new card, export, undo history.
    std::unique_ptr<CardDocument> Document;
    // Saving the card; the document work puts the real save behind it. Returns true when saved.
    std::function<bool(bool saveAs)> SaveCardFile;
    // Double-click on the background opens the card size dialog.
    std::function<void()> ShowCardSizeDialog;

    QWidget* Client() const { return client_; }
    QWidget* Toolbar() const { return toolbar_; }
    QWidget* PartsBox() const { return partsBox_; }
    RulerWidget* HorizontalRuler() const { return hRuler_; }
    RulerWidget* VerticalRuler() const { return vRuler_; }
    CardView* CardViewWidget() const { return cardView_; }
    ToolPalette* optAction() const { return palette_; }
    QWidget* Shadow() const { return shadow_; }
    QWidget* Overlay() const { return overlay_; }
    QWidget* Panel(PropertyPanel p) const { return panels_[size_t(p)]; }
    QWidget* Pice() const { return statusStrip_; }
    QLabel* StatusLine() const { return statusLine_; }
    std::array<QWidget*, 4> WorkPictures() const { return workPictures_; }

    QString LineBreak;
    QString RecentFilesSection;
    int16_t PaletteNumber = 0;
    QString HelpFile;
    bool TimerEnabled = true;

    DesignerLayoutInput LayoutInput() const;
    void UpdateCaption();
    // The recent-file entries of the File menu as the document lists them.
    void ApplyRecentMenu(const RecentFileMenu& menu);

    // ---- Commands, menus and command states (DesignerCommands.cpp, Menus.cpp, CommandWiring.cpp) ----
    CommandWiring Arms;
    // The Click of every button of cool, and of the menu items and keys that duplicate one.
    void RunDesignCommand(int16_t& index);
    QAbstractButton* CommandButton(int index) const;
    // A menu item by its name; a submenu's own item for a submenu.
    QAction* MenuItem(const QString& name) const;
    QMenu* Menu(const QString& name) const;
    void UpdateCommandStates();
    void ShowPanelForSelection();
    // The Edit menu as the element context menu, at the pointer.
    void ShowElementMenu(ElementKind kind);
    void PopUpElementMenu();
    // The status line's notice for a command whose work is not in the program yet.
    void NotYetAvailable();
    // The print command's two captures: Picture1(9), the whole card; Picture1(0), without text.
    QImage PrintCaptureWhole;

    // Menu items.
    void NewBlankCard_Click();
    void NewFromTemplate_Click();
    void OpenFile_Click();
    void SaveFile_Click();
    void SaveFileAs_Click();
    void SaveAsPicture_Click();
    void mLastFile_Click(int index);
    void mnuUndo_Click();
    void mnuRedo_Click();
    void CutObj_Click();
    void CopyObj_Click();
    void PasteObj_Click();
    void DelObj_Click();
    void BringFront_Click();
    void SendBack_Click();
    void ShowToolbar_Click();
    void ShowPartsBox_Click();
    void ZoomIn_Click();
    void ActualSize_Click();
    void CardSize_Click();
    void Feedback_Click();
    void ReportError_Click();
    void AskQuestion_Click();
    void FontDownload_Click();
    void Tips_Click();
    void HelpTopics_Click();
    void OpenShippedFile(const QString& path);
    void UpdateHistory_Click();
    void CreativeCards_Click();
    void mnuAbout_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    void ConnectCard();

    enum class CommandEnd { FocusCard, EndDispatch };
    CommandEnd RunCommandArm(DesignCommand command);
    CommandEnd PrintCapture();
    void FocusCard();
    void ShowFeedback(int16_t kind);
    enum class CommandButtons { All, OutsidePanels, InPanels };
    void BuildCommandButtons(CommandButtons which);
    void GiveDotButtonsToBackgroundPanel();
    // Once the panels hold their controls and buttons: Tab crosses each panel in reading order,
    // after the toolbar and the parts box and before the card, however the contents were built.
    void OrderPanelTabs();
    void BuildStyling();
    void MakePanelContents();
    bool formLoaded_ = false;
    void BuildMenus();
    void ConnectCommandHooks();
    void MenuItem_Click(const MenuRow& row);
    std::array<QAbstractButton*, DesignCommandCount> commandButtons_{};
    QHash<QString, QAction*> menuItems_;
    QHash<QString, QMenu*> menus_;

    QWidget* client_ = nullptr;
    QWidget* toolbar_ = nullptr;
    QWidget* partsBox_ = nullptr;
    RulerWidget* hRuler_ = nullptr;
    RulerWidget* vRuler_ = nullptr;
    CardView* cardView_ = nullptr;
    ToolPalette* palette_ = nullptr;
    QWidget* shadow_ = nullptr;
    QWidget* overlay_ = nullptr;
    std::array<QWidget*, PropertyPanelCount> panels_{};
    QWidget* statusStrip_ = nullptr;
    QLabel* statusLine_ = nullptr;
    std::array<QWidget*, 4> workPictures_{};
    std::array<QWidget*, 2> separators_{};
};
