#pragma once
#include <QImage>
#include <QPointF>
#include <QSize>
#include <array>

#include "imaging/editor/EffectPanel.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QScrollBar;

// Where a file's thumbnail goes in its 100 x 100 box at (88, 210).
struct ThumbnailFit {
    int width, height;
    QPointF topLeft;  // half pixels kept
};

// The blending panel: a file browser with thumbnail and size, a transparency per mode, and
// preview, apply and cancel of blending the file into the whole working picture, stretched
// or at its own size (picture mode) or as tiles (pattern mode).
class BlendPanel : public EffectPanel {
    Q_OBJECT
public:
    // fillSource: the window's CurrentFillSource, 0 picture, 1 pattern.
    BlendPanel(ImageState& state, const int16_t& fillSource, QWidget* parent = nullptr);

    void Form_Activate() override;
    void PreviewEffect() override;

    // The browser: a new folder lists its files and loads the first.
    void SetFolder(const QString& path);
    QString Folder() const { return folder_; }
    void pictureList_Click();
    static ThumbnailFit FitThumbnail(int16_t w, int16_t h);

    QListWidget* PictureList() const { return files_; }
    QListWidget* FolderList() const { return dirs_; }
    QScrollBar* BlendSlider(int i) const { return bars_[size_t(i)]; }
    QLabel* SliderValue(int i) const { return values_[size_t(i)]; }
    QLabel* SizeLabel() const { return sizeLabel_; }
    QLabel* Thumbnail() const { return thumb_; }
    QRadioButton* FitOption(int i) const { return options_[size_t(i)]; }
    const QImage& OtherPicture() const { return otherPicture_; }

    static const QStringList& FilePatterns();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void listFolders();
    void directoryChanged();
    void selectFirstFile();

    const int16_t& fillSource_;
    QString folder_;
    QImage canvas_;  // the panel's own drawing: the bevelled frame round the thumbnail box
    QImage otherPicture_;
    QComboBox* drives_ = nullptr;
    QListWidget* dirs_ = nullptr;
    QListWidget* files_ = nullptr;
    QLabel* thumb_ = nullptr;
    QLabel* sizeLabel_ = nullptr;
    std::array<QGroupBox*, 2> frames_{};
    std::array<QScrollBar*, 2> bars_{};
    std::array<QLabel*, 2> values_{};
    std::array<QRadioButton*, 2> options_{};
};
