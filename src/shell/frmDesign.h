#pragma once
#include <QMainWindow>
#include <array>
#include <functional>

#include "card/CardHooks.h"
#include "card/picSection.h"
#include "shell/DesignerLayout.h"

class CardView;
class ToolPalette;
class QLabel;
class QTimer;

// The designer window: the toolbar strip, the parts box, the rulers, the card with its
// shadow, the five property panels and the status strip, laid out by fixed rules.
class frmDesign : public QMainWindow {
    Q_OBJECT
public:
    explicit frmDesign(DesignerState& state, QWidget* parent = nullptr);
    ~frmDesign() override;

    DesignerState& S;
    CardHooks Hooks;
    picSection Card;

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

    // Saving the card; the document work puts the real save behind it. Returns true when saved.
    std::function<bool(bool saveAs)> SaveCardFile;
    // Double-click on the background opens the card size dialog.
    std::function<void()> ShowCardSizeDialog;

    QWidget* Client() const { return client_; }
    QWidget* Picture13() const { return toolbar_; }
    QWidget* Picture2() const { return partsBox_; }
    QWidget* HorizontalRuler() const { return hRuler_; }
    QWidget* VerticalRuler() const { return vRuler_; }
    CardView* CardSurface() const { return cardView_; }
    ToolPalette* optAction() const { return palette_; }
    QWidget* Shadow() const { return shadow_; }
    QWidget* Overlay() const { return overlay_; }
    QWidget* Panel(PropertyPanel p) const { return panels_[size_t(p)]; }
    QWidget* Pice() const { return statusStrip_; }
    QLabel* Label2() const { return statusLine_; }
    std::array<QWidget*, 4> WorkPictures() const { return workPictures_; }

    QString LineBreak;
    QString RecentFilesSection;
    int16_t PaletteNumber = 0;
    QString HelpFile;
    bool TimerEnabled = true;

    DesignerLayoutInput LayoutInput() const;
    void UpdateCaption();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    void ConnectCard();

    QWidget* client_ = nullptr;
    QWidget* toolbar_ = nullptr;
    QWidget* partsBox_ = nullptr;
    QWidget* hRuler_ = nullptr;
    QWidget* vRuler_ = nullptr;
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
