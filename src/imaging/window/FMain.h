#pragma once
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <memory>

#include "controls/dlgss.h"
#include "imaging/window/ImageState.h"
#include "imaging/window/PixelPipeline.h"

class FColor;
class FEcho;
class FPicture;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;
class QWidget;
class picSection;
class zrButtons_H;
struct DesignerState;
struct EffectMenuItem;

namespace ImageWindow {
class PictureView;
class ProgressStrip;
class WorkPaints;
}  // namespace ImageWindow

// The picture editor: the card background or the selected picture element in a scrolled
// viewport, a selection dragged over it, the effect menus and their panels, five steps of
// undo with thumbnails, saving as a bitmap file and, on OK, the result written back to the
// card. The designer keeps one window and opens it afresh for each job; the panels it owns
// keep their state from one opening to the next.
class FMain : public QDialog {
    Q_OBJECT
public:
    FMain(DesignerState& state, picSection& card, QWidget* parent = nullptr);
    ~FMain() override;

    // Larger pictures are refused with a message: the colour planes alone take 24 bytes a
    // pixel, and the selection counts in 16 bits.
    static constexpr qint64 MaxPicturePixels = 6'000'000;
    static constexpr int MaxPictureSide = 32767;

    DesignerState& S;
    picSection& Card;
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

    void cool_Click(int index);  // 0 OK, 1 close, 2 undo, 3 select all
    void OK_Click();
    void cx_Click();
    void mnuSel_Click();
    void SavePicture();  // "保存图片"
    void HS1_Change();
    void VS1_Change();
    void Pic1_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Pic1_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    // A click on an effect menu item.
    void RunMenuItem(const EffectMenuItem& item);

    // Items by control name: "mnuCol(9)", "cx", "mnuSel(2)", "mnuFiles(1)"; submenus by theirs.
    QAction* MenuItem(const QString& name) const { return actions_.value(name); }
    QMenuBar* MenuBar() const { return menuBar_; }
    zrButtons_H* cool(int index) const { return cool_[size_t(index)]; }
    QLabel* Label2() const { return status_; }
    QLabel* Label4() const { return selectionLabel_; }
    QLabel* Label1() const { return infoLabel_; }
    QLabel* Image1(int i) const { return thumbs_[size_t(i)]; }
    QScrollBar* HS1() const { return hs1_; }
    QScrollBar* VS1() const { return vs1_; }
    QWidget* Pic1() const;
    bool SelectionFrameShown() const { return frameShown_; }
    QRect SelectionFrame() const { return frame_; }
    bool Busy() const { return busy_; }
    QString ProgressText() const;

    FColor* Color();
    FEcho* Echo();
    FPicture* Picture();

protected:
    void reject() override;

private:
    void buildMenus();
    void buildMenu(QMenu* menu, const char* array);
    void connectHooks();
    QImage takePicture() const;
    void layoutScrollBars();
    void showPicture();  // Pic1 takes its picture's size and shows it
    void setBusy(bool busy);
    QPixmap thumbnailOf(const QImage& picture);
    bool picturePermitted(const QSize& size);

    dlgss dialogs_;
    QMenuBar* menuBar_ = nullptr;
    QHash<QString, QAction*> actions_;
    std::array<zrButtons_H*, 4> cool_{};
    std::array<QLabel*, 5> thumbs_{};
    QLabel* status_ = nullptr;
    QLabel* selectionLabel_ = nullptr;
    QLabel* infoLabel_ = nullptr;
    QWidget* picX_ = nullptr;
    ImageWindow::PictureView* pic1_ = nullptr;
    std::unique_ptr<ImageWindow::WorkPaints> paints_;
    ImageWindow::ProgressStrip* progress_ = nullptr;
    QScrollBar* hs1_ = nullptr;
    QScrollBar* vs1_ = nullptr;
    bool frameShown_ = false;
    QRect frame_;
    bool busy_ = false;
    FColor* color_ = nullptr;
    FEcho* echo_ = nullptr;
    FPicture* picture_ = nullptr;
    QHash<qint64, QPixmap> thumbnails_;
};
