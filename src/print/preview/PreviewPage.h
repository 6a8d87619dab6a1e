#pragma once
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "print/layout/CutGuides.h"

// The paper page of the preview at full size (15 twips a pixel): a drawing layer that keeps
// what is drawn on it until it is cleared (the guides, and their paint-outs in white), the
// card images above it, and the dotted frame of the printable area in front of them.
class PreviewPage : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPage(QWidget* parent = nullptr);

    // Page size in twips; the layer is cleared.
    void SetPageSize(float widthTwips, float heightTwips);
    float PageWidth() const { return width_; }
    float PageHeight() const { return height_; }
    void Clear();
    void DrawGuides(const CutGuides::GuideLines& lines);

    // The card images, row-major, and the picture they show.
    std::vector<CutGuides::CardImage> Cards;
    QImage CardPicture;

    QRectF PrintableFrame;   // twips
    bool PrintableFrameVisible = false;

    // The page as it shows now: layer, cards, frame.
    QImage Render() const;
    const QImage& Layer() const { return layer_; }

signals:
    void Pressed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void PaintOn(QPainter& p) const;
    float width_ = 0, height_ = 0;
    QImage layer_;
};
