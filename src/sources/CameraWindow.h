#pragma once
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>

#include "sources/FrameSource.h"

class QLabel;
class QPushButton;
class CardSurface;

// The camera window: a live picture, a photo taken from it, a part of the photo chosen by
// dragging a rectangle over it, and the photo's part put into the selected picture elements.
class CameraWindow : public QDialog {
    Q_OBJECT
public:
    // source: where the pictures come from; null takes the system's camera.
    CameraWindow(CardSurface& card, std::unique_ptr<FrameSource> source = nullptr, QWidget* parent = nullptr);
    ~CameraWindow() override;

    // Starts the pictures, or shows why there are none.
    void Form_Load();

    // What the window shows in place of the picture ("" while pictures come).
    const QString& Message() const { return message_; }
    const QImage& Frame() const { return frame_; }
    // The photo taken; null while the picture is live.
    const QImage& Photo() const { return photo_; }
    // The part of the photo to use, in its pixels: the whole photo until a part is dragged.
    QRect Crop() const;
    QImage CroppedPhoto() const;

    // Handlers. The crop handlers take points in the photo's pixels.
    void Frame_Arrived(const QImage& frame);
    void Source_Failed(const QString& message);
    void cmdTake_Click();
    void Crop_MouseDown(QPoint p);
    void Crop_MouseMove(QPoint p);
    void Crop_MouseUp(QPoint p);
    void cmdOK_Click();
    void cmdCancel_Click();

    QPushButton* cmdTake() const { return take_; }
    QPushButton* cmdOK() const { return ok_; }
    QPushButton* cmdCancel() const { return cancel_; }

protected:
    void reject() override;

private:
    void ShowMessage(const QString& message);
    void UpdateButtons();

    CardSurface& card_;
    std::unique_ptr<FrameSource> source_;
    QWidget* view_ = nullptr;
    QLabel* hint_ = nullptr;
    QPushButton* take_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QString message_;
    QImage frame_, photo_;
    QRect crop_;        // normalised and inside the photo; empty: the whole photo
    QPoint dragStart_;
    bool dragging_ = false;
};

// Shows the camera window over parent, modally, on the system's camera.
void ShowCameraWindow(QWidget* parent, CardSurface& card);
