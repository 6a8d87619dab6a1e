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
class picSection;
class zrButtons_H;

// The card as the print command captured it.
struct PreviewCard {
    QImage WholeCardCapture;     // every element as drawn, at zoom 1 and 96 dpi: layout, page, sheet picture
    float CardWidth = 0;         // twips, at zoom 1
    float CardHeight = 0;
    const picSection* Card = nullptr;  // what printing paints at the printer's resolution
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
// orientation, gap, calibration or margins lays the sheet out again through js.
class Form2 : public QDialog {
    Q_OBJECT
public:
    Form2(const PreviewCard& card, PrintSession& session, PreviewHost host, QWidget* parent = nullptr);
    ~Form2() override;

    // Reads the stored options, lists the printers and applies the chosen printer and paper.
    void Form_Load();

    // Public members other windows call.
    void js();
    void ycframe(bool haha);
    int16_t SetDefaultPrinterOrientation(int32_t Orientation, const int16_t& PaperCode);
    int16_t SetDefaultPrinterOrientation1(int32_t Orientation, int16_t CustomPaperLength, int16_t CustomPaperWidth);

    // Handlers, with the names and arguments of the controls' events.
    void Check1_Click(int16_t Index);
    void Text1_Change(int16_t Index);
    void Text2_Change();
    void Option1_Click(int16_t Index);
    void Option2_Click(int16_t Index);
    void combo1_Click();
    void combo2_Click();
    void cool_Click(int16_t Index);
    void Combo3_KeyDown(int16_t KeyCode);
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
    // The calibration page on the current printer, and onto any printer (Qt's own PDF in tests).
    bool PrintCalibrationPage();
    bool PaintCalibrationPage(QPrinter& printer);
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
    QComboBox* PrinterList() const { return combo1_; }
    QComboBox* PaperList() const { return combo2_; }
    QComboBox* FocusSink() const { return combo3_; }
    QLineEdit* GapBox(int16_t index) const { return Text1_[size_t(index)]; }  // 3 across, 2 down
    QLineEdit* CopiesBox() const { return text2_; }
    QCheckBox* OptionBox(int16_t index) const { return Check1_[size_t(index)]; }
    QRadioButton* ModeOption(int16_t index) const { return Option1_[size_t(index)]; }
    QRadioButton* OrientationOption(int16_t index) const { return Option2_[size_t(index)]; }
    zrButtons_H* Button(int16_t index) const { return cool_[size_t(index)]; }
    QLabel* Label(int16_t index) const { return Label1_[size_t(index)]; }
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
    bool PrintFailed(const QString& why);
    bool busy_ = false;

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
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QComboBox* combo3_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLabel* image2_ = nullptr;
    QLabel* percentBar_ = nullptr;
    std::array<QGroupBox*, 6> Frame1_{};
    std::array<QLabel*, 6> Label1_{};
    std::array<QLineEdit*, 4> Text1_{};
    std::array<QCheckBox*, 6> Check1_{};
    std::array<QRadioButton*, 2> Option1_{};
    std::array<QRadioButton*, 2> Option2_{};
    std::array<zrButtons_H*, 11> cool_{};
};
