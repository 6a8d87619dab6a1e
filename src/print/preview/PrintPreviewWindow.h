#pragma once
#include <QDialog>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/desktop/Printers.h"
#include "print/layout/SheetLayout.h"
#include "print/layout/SheetOptions.h"
#include "print/layout/SheetPicture.h"
#include "print/layout/SheetPrinting.h"
#include "print/preview/PreviewLayout.h"
#include "print/preview/PrintSession.h"

class PreviewPage;
class QPrinter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class CardSurface;
class ShapedButton;

// The card as the print command captured it.
struct PreviewCard {
    QImage WholeCardCapture;     // every element as drawn, at zoom 1 and 96 dpi: layout, page, sheet picture
    float CardWidth = 0;         // twips, at zoom 1
    float CardHeight = 0;
    const CardSurface* Card = nullptr;  // what printing paints at the printer's resolution
};

// What the preview takes from the program around it.
struct PreviewHost {
    QString SettingsAppName = QStringLiteral("tormel");
    // Hover help: a balloon titled with the control's tooltip; a background ends a visit.
    std::function<void(QWidget*, const QString&)> AttachHover;
    std::function<void(QWidget*)> AttachHoverBackground;
};

// The preview command buttons.
enum class PreviewCommand : int16_t {
    Calibrate = 0, Print = 1, Close = 2, WiderHorizontalGap = 3, NarrowerHorizontalGap = 4,
    WiderVerticalGap = 5, NarrowerVerticalGap = 6, MoreCopies = 7, FewerCopies = 8, FixMargins = 9,
    SavePreview = 10,
};

// The date and time a calibration page is printed: 2010年7月9日14时5分8秒.
QString GetDateTimeStamp();

// The print preview "预览/打印名片": one sheet of paper at full size with the cards laid out on
// it, and the printer, paper, gap and output settings beside it. Every change of paper,
// orientation, gap, calibration or margins lays the sheet out again through RecomputeLayout.
class PrintPreviewWindow : public QDialog {
    Q_OBJECT
public:
    PrintPreviewWindow(const PreviewCard& card, PrintSession& session, PreviewHost host, QWidget* parent = nullptr);
    ~PrintPreviewWindow() override;

    // Reads the stored options, lists the printers and applies the chosen printer and paper.
    void Form_Load();

    // Public members other windows call.
    void RecomputeLayout();
    void SetControlsEnabled(bool enabled);
    int16_t SetDefaultPrinterOrientation(int32_t Orientation, const int16_t& PaperCode);
    int16_t SetDefaultPrinterOrientation1(int32_t Orientation, int16_t CustomPaperLength, int16_t CustomPaperWidth);

    // Handlers, with the names and arguments of the controls' events.
    void optionBox_Click(int16_t Index);
    void gapBox_Change(int16_t Index);
    void copiesBox_Change();
    void modeOption_Click(int16_t Index);
    void orientationOption_Click(int16_t Index);
    void printerList_Click();
    void paperList_Click();
    void CommandButton_Click(int16_t Index);
    void focusSink_KeyDown(int16_t KeyCode);
    void Form_Resize();
    void ToggleSidePanel();

    void FillPrinterList();
    bool LoadDevMode(const QString& PrinterName);
    void FillPaperList(const QString& PrinterName, const QString& Port);
    void SelectPaper(int32_t Count);
    void ShowPrintableArea();
    void PlaceCards();

    // Printing: every copy one document; false when a run was cut short, after saying why.
    bool PrintCopies();
    bool PrintSheet();
    // The calibration page on the current printer; drawn onto a printer from OpenPrinter.
    bool PrintCalibrationPage();
    Printers::JobEnd PaintCalibrationPage(QPrinter& printer);
    void SavePreview();
    // What the sheet printing draws, from the window's state.
    SheetPrinting::PrintSheetInput SheetToPrint() const;
    SheetPicture::SheetPictureInput SheetPictureToSave() const;

    // Replaceable (tests): the modal margin dialog.
    std::function<void()> ShowMarginDialog;

    // State the other parts of the preview read.
    PrintSession& Session() { return session_; }
    const PreviewHost& Host() const { return host_; }
    const PreviewCard& Card() const { return card_; }
    const SheetLayout::SheetLayoutInput& LayoutInput() const { return layoutIn_; }
    const SheetLayout::SheetLayoutResult& Layout() const { return layout_; }
    float PaperWidth() const { return layoutIn_.PaperWidth; }
    float PaperHeight() const { return layoutIn_.PaperHeight; }
    QString InfoText() const { return info_; }
    SheetOptions::SheetOptionStates OptionStates() const;
    SheetOptions::PrintMode Mode() const;
    bool Portrait() const;
    bool SidePanelVisible() const;
    const PreviewLayout::LayoutResult& WindowLayout() const { return windowLayout_; }
    std::vector<PaperEntry> ListedPapers() const;  // in list order

    // The controls, by their names.
    PreviewPage* Page() const { return page_; }
    QWidget* Viewport() const { return viewport_; }
    QComboBox* PrinterList() const { return printerList_; }
    QComboBox* PaperList() const { return paperList_; }
    QComboBox* FocusSink() const { return focusSink_; }
    QLineEdit* GapBox(int16_t index) const { return gapBoxes_[size_t(index)]; }  // 3 across, 2 down
    QLineEdit* CopiesBox() const { return copiesBox_; }
    QCheckBox* OptionBox(int16_t index) const { return optionBoxes_[size_t(index)]; }
    QRadioButton* ModeOption(int16_t index) const { return modeOptions_[size_t(index)]; }
    QRadioButton* OrientationOption(int16_t index) const { return orientationOptions_[size_t(index)]; }
    ShapedButton* Button(int16_t index) const { return commandButtons_[size_t(index)]; }
    QLabel* Label(int16_t index) const { return labels_[size_t(index)]; }
    QScrollBar* HScroll() const { return hscroll_; }
    QScrollBar* VScroll() const { return vscroll_; }
    // A bar's value on the page's scale (the page's position), and setting it as a user would.
    int16_t BarValue(bool vertical) const;
    void SetBarValue(bool vertical, int16_t value);

signals:
    // The percentage the progress bar shows after each copy.
    void ProgressShown(int16_t percent);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void BuildSidePanel();
    void ApplyBar(QScrollBar* bar, const PreviewLayout::BarPlace& place);
    void BarChanged(bool vertical, int sliderValue);
    void FocusSinkNow();
    void Store(const QString& key, const QString& value);
    QString Stored(const QString& key) const;
    void SetBoxText(QLineEdit* box, const QString& text);
    void ShowCardImages(bool all);
    void Unload();
    bool NumberBoxKey(QLineEdit* box, QKeyEvent* e);
    std::unique_ptr<QPrinter> OpenCurrentPrinter();
    // The message for a printer that cannot be opened or has left the system.
    static QString UnavailableText(const QString& printer);
    // Why a printer took no job: it refuses jobs, or it is not there any more.
    QString NotTakenText(const QString& printer);
    bool PrintFailed(const QString& why);
    // True when the document reached the printer; otherwise says why not (`failed` for a
    // drawing that failed).
    bool JobReachedPrinter(Printers::JobEnd end, const QString& failed);
    bool busy_ = false;
    bool windowChoosesPaper_ = false;  // a paper chosen while the lists fill, not by the user

    PreviewCard card_;
    PrintSession& session_;
    PreviewHost host_;
    Printers& printers_;

    SheetLayout::SheetLayoutInput layoutIn_;
    SheetLayout::SheetLayoutResult layout_;
    PreviewLayout::LayoutResult windowLayout_;
    float hbarPresent_ = PreviewLayout::DesignHBarHeight, vbarPresent_ = PreviewLayout::DesignVBarWidth;
    int16_t vMin_ = 100, vMax_ = 100, hMin_ = 100, hMax_ = 100;
    bool mirrored_ = false;
    bool unloaded_ = false;
    QString info_;
    std::vector<PaperEntry> papers_;   // entry i of the paper list is papers_[item data]

    QWidget* sidePanel_ = nullptr;
    QWidget* viewport_ = nullptr;
    PreviewPage* page_ = nullptr;
    QLabel* sheetPicture_ = nullptr;
    QScrollBar* hscroll_ = nullptr;
    QScrollBar* vscroll_ = nullptr;
    QComboBox* printerList_ = nullptr;
    QComboBox* paperList_ = nullptr;
    QComboBox* focusSink_ = nullptr;
    QLineEdit* copiesBox_ = nullptr;
    QLineEdit* hiddenBox_ = nullptr;
    QLabel* orientationPicture_ = nullptr;
    QLabel* percentBar_ = nullptr;
    std::array<QGroupBox*, 6> frames_{};
    std::array<QLabel*, 6> labels_{};
    std::array<QLineEdit*, 4> gapBoxes_{};
    std::array<QCheckBox*, 6> optionBoxes_{};
    std::array<QRadioButton*, 2> modeOptions_{};
    std::array<QRadioButton*, 2> orientationOptions_{};
    std::array<ShapedButton*, 11> commandButtons_{};
};
