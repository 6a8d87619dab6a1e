#pragma once
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>
#include <array>
#include <cstdint>
#include <vector>

#include "picture/DibSection.h"
#include "platform/OleColor.h"

class ColorPanels;
class QComboBox;
class QLabel;
class QListWidget;
class QScrollBar;
class QWidget;
class CardSurface;
struct Element;

// A row of the web search keyword list: what the list shows and the word the search sends.
struct LogoSearchKeyword {
    const char* Text;
    const char* Word;
};
const std::array<LogoSearchKeyword, 35>& LogoSearchKeywords();
// The image search for a keyword row; an empty address for a row outside 0 .. 34.
QUrl LogoSearchUrl(int row);

// The size a W x H source takes in the logo preview: aspect kept, touching 145 pixels in width
// or 129 in height (a smaller source is enlarged); empty for an empty source.
QSize LogoPreviewSize(QSize source);

// The logo panel Picture10(2): the logo library by category, the preview of the current
// picture element, transparency and rotation of its picture, the web search keywords and the
// card colour picked from the preview.
class LogoPanel : public QObject {
    Q_OBJECT
public:
    LogoPanel(CardSurface& card, ColorPanels& colors, QWidget* panel, QObject* parent = nullptr);
    ~LogoPanel() override;

    CardSurface& Card;
    ColorPanels& Colors;

    QComboBox* categoryList = nullptr;  // categories of the library
    QListWidget* logoList = nullptr;   // logo files of the chosen category
    QString logoFolder;              // the folder logoList lists
    QWidget* elementPictureBox = nullptr;  // holds elementPicture
    QLabel* elementPicture = nullptr;       // the current element's picture, stretched to 129 x 129
    QLabel* previewSource = nullptr;   // the preview source
    QLabel* effectPreview = nullptr;   // the effect preview
    QLabel* effectPreviewTitle = nullptr;     // "效果预览"
    QScrollBar* transparencySlider = nullptr;  // transparency: 150 at the left end .. 1 at the right (negated)
    QScrollBar* rotationSlider = nullptr;  // rotation 0 .. 360, clockwise
    QLabel* transparencyLabel = nullptr;
    QLabel* rotationLabel = nullptr;
    std::array<QLabel*, 8> AngleLabels{};  // Label4(9) .. Label4(16)
    QComboBox* searchWords = nullptr;            // web search keywords

    // The preview chain's pictures: what elementPicture, Picture4(1) and Picture4(2) show.
    QImage Image5Picture;
    QImage SourceDrawing;   // Picture4(1)
    QImage PreviewDrawing;  // Picture4(2)
    DibSection clsDIB;          // the preview source
    DibSection LogoPreviewDIB;  // clsDIB fitted into 145 x 129
    DibSection LogoRotatedDIB;  // the last turned copy of LogoPreviewDIB
    uint8_t Steps = 150;

    // The picture the sliders start from, at the element's own resolution: unturned and
    // unfaded, and its last turned form.
    QImage UnturnedSource;
    QImage TurnedSource;

    // The designer's loading: the library, and elementPicture with the template's picture.
    void Form_Load();
    void LoadLogoCategories();
    void categoryList_Click();
    void logoList_Click(const QString& fileName);
    void LoadLogoLibrary();
    void tpgw();
    void CreateSrc();
    void DoTransition();
    // transparencySlider's value as the transparency 150 .. 1; setting it runs the change when it differs.
    int Transparency() const;
    void SetTransparency(int value);
    void transparencySlider_Change();
    void rotationSlider_Change();
    void RotateLogoPreview(float sngAngle, OleColor lngBackColor);
    void AngleLabel_Press(int index);  // 9 .. 16
    void searchWords_Click(int row);
    // A press at (x, y) pixels on Picture4(1) or Picture4(2): that colour becomes the card's.
    void preview_MouseDown(int x, int y);
    // "自定义>>": a picture file into the selected picture element(s).
    void LogoFromFile();

    // The card's calls: a picture element was selected or made; a picture element got a new
    // picture from elsewhere (paste, picture editor, camera); a new card.
    void RefreshLogoPreview();
    void LogoPictureReplaced(const QImage& picture);
    void ResetLogoRotation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build(QWidget* panel);
    // The picture elements a logo command changes: the single selected one, or the picture
    // members of a group.
    std::vector<Element*> PictureTargets();
    // A new picture into the targets and the preview; true when an element took it.
    bool GiveLogo(const QImage& picture);
    // The sliders' result into the targets; true when an element took it.
    bool WriteBack(const QImage& picture);
    void ShowElementPicture(const QImage& picture);
    static void Show(QLabel* box, const QImage& drawing);

    qint64 writtenKey_ = 0;  // the picture the sliders last wrote into the elements
};
