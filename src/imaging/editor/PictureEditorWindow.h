#pragma once
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <memory>

#include "controls/CommonDialogs.h"
#include "imaging/pipeline/ImageState.h"
#include "imaging/pipeline/PixelPipeline.h"

class EffectParameterPanel;
class EchoPanel;
class BlendPanel;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;
class QWidget;
class CardSurface;
class ShapedButton;
struct DesignerState;
struct EffectMenuItem;

namespace ImageWindow {
class PictureView;
class ProgressStrip;
class StatusLine;
class WorkPaints;
}  // namespace ImageWindow

// The picture editor: the card background or the selected picture element in a scrolled
// viewport, a selection dragged over it, the effect menus and their panels, five steps of
// undo with thumbnails, saving as a bitmap file and, on OK, the result written back to the
// card. The designer keeps one window and opens it afresh for each job; the panels it owns
// keep their state from one opening to the next.
class PictureEditorWindow : public QDialog {
    Q_OBJECT
public:
    PictureEditorWindow(DesignerState& state, CardSurface& card, QWidget* parent = nullptr);
    ~PictureEditorWindow() override;

    // Larger pictures are refused with a message: the colour planes alone take 24 bytes a
    // pixel, and the selection counts in 16 bits.
    static constexpr qint64 MaxPicturePixels = 6'000'000;
    static constexpr int MaxPictureSide = 32767;

    DesignerState& S;
    CardSurface& Card;
    PixelPipeline P;
    ImageState State{P};

    // Module-wide: the menus set them, the panels read them; kept between openings.
    int16_t CurrentEffect = 0;
    int16_t CurrentFillSource = 0;
    int16_t DragStartX = 0, DragStartY = 0, DragWidth = 0, DragHeight = 0;

    // Loads the picture of the job EditingBackground names; false, after a message, when it
    // cannot be edited (the window is then not shown).
    bool Form_Load();
    // Form_Load, then the window modally until OK or close.
    void ShowModal();

    void CommandButton_Click(int index);  // 0 OK, 1 close, 2 undo, 3 select all
    void OK_Click();
    void Undo_Click();
    void SelectAll_Click();
    void SavePicture();  // "保存图片"
    void horizontalBar_Change();
    void verticalBar_Change();
    void pictureBox_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void pictureBox_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    // A click on an effect menu item.
    void RunMenuItem(const EffectMenuItem& item);

    // Items by control name: "mnuCol(9)", "cx", "mnuSel(2)", "mnuFiles(1)"; submenus by theirs.
    QAction* MenuItem(const QString& name) const { return actions_.value(name); }
    QMenuBar* MenuBar() const { return menuBar_; }
    ShapedButton* CommandButton(int index) const { return commandButtons_[size_t(index)]; }
    QLabel* StatusLabel() const;
    QLabel* SelectionLabel() const { return selectionLabel_; }
    QLabel* InfoLabel() const { return infoLabel_; }
    QLabel* Thumbnail(int i) const { return thumbs_[size_t(i)]; }
    QScrollBar* HorizontalBar() const { return horizontalBar_; }
    QScrollBar* VerticalBar() const { return verticalBar_; }
    QWidget* PictureBox() const;
    bool SelectionFrameShown() const { return frameShown_; }
    QRect SelectionFrame() const { return frame_; }
    bool Busy() const { return busy_; }
    QString ProgressText() const;

    EffectParameterPanel* ParameterWindow();
    EchoPanel* EchoWindow();
    BlendPanel* BlendWindow();

protected:
    void reject() override;

private:
    void buildMenus();
    void buildMenu(QMenu* menu, const char* array);
    void connectHooks();
    QImage takePicture() const;
    void layoutScrollBars();
    void showPicture();  // Picture takes its picture's size and shows it
    void setBusy(bool busy);
    QPixmap thumbnailOf(const QImage& picture, const QLabel& thumb);  // at thumb's inside
    bool picturePermitted(const QSize& size);

    CommonDialogs dialogs_;
    QMenuBar* menuBar_ = nullptr;
    QHash<QString, QAction*> actions_;
    std::array<ShapedButton*, 4> commandButtons_{};
    std::array<QLabel*, 5> thumbs_{};
    ImageWindow::StatusLine* status_ = nullptr;
    QLabel* selectionLabel_ = nullptr;
    QLabel* infoLabel_ = nullptr;
    QWidget* picX_ = nullptr;
    ImageWindow::PictureView* pictureBox_ = nullptr;
    std::unique_ptr<ImageWindow::WorkPaints> paints_;
    ImageWindow::ProgressStrip* progress_ = nullptr;
    QScrollBar* horizontalBar_ = nullptr;
    QScrollBar* verticalBar_ = nullptr;
    bool frameShown_ = false;
    QRect frame_;
    bool busy_ = false;
    EffectParameterPanel* color_ = nullptr;
    EchoPanel* echo_ = nullptr;
    BlendPanel* picture_ = nullptr;
    QHash<qint64, QPixmap> thumbnails_;
};
