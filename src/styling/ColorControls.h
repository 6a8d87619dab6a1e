#pragma once
#include <QCursor>
#include <QFrame>
#include <QImage>
#include <QLabel>

#include "platform/OleColor.h"

// A small box that shows one colour: the swatches Picture3, the indicators ShapeColor and the
// eyedropper marks Shape4. A click on an enabled box emits clicked().
class ColorBox : public QFrame {
    Q_OBJECT
public:
    explicit ColorBox(OleColor color, QWidget* parent = nullptr);
    OleColor Color() const { return color_; }
    void SetColor(OleColor c);
signals:
    void clicked();
protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
private:
    OleColor color_;
};

// A palette box ColorPicker: shows its palette picture at its own size; any mouse button
// pressed on it emits pressed() with the pointer in pixels.
class PaletteBox : public QLabel {
    Q_OBJECT
public:
    explicit PaletteBox(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    // The pixel value at (x, y) as &H00BBGGRR, or -1 outside the picture.
    int32_t PixelAt(int x, int y) const;
signals:
    void pressed(int x, int y);
protected:
    void mousePressEvent(QMouseEvent* e) override;
private:
    QImage picture_;
};

// The border sample Shape1 and the fill sample Shape2 of the line and shape panel.
class SampleShape : public QWidget {
    Q_OBJECT
public:
    explicit SampleShape(QWidget* parent = nullptr);
    int16_t BorderStyle = 1;
    int16_t BorderWidth = 1;
    OleColor BorderColor = 0;
    int16_t FillStyle = 1;  // 0 solid, 1 transparent
    OleColor BackColor = 0x00FFFFFF;
    bool Border = true;     // Shape1 shows the border, Shape2 the fill
protected:
    void paintEvent(QPaintEvent* e) override;
};

// An icon label that emits clicked() (the palette-switch and eyedropper icons).
class IconLabel : public QLabel {
    Q_OBJECT
public:
    explicit IconLabel(const QPixmap& icon, QWidget* parent = nullptr);
signals:
    void clicked();
protected:
    bool event(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The eyedropper's pointer: a black ring crossed by yellow lines, 32 x 32, pointing with its centre.
QCursor EyedropperCursor();
