#pragma once
#include <QImage>
#include <QObject>
#include <QString>

// Where the camera window's pictures come from: the camera, or a test's own pictures.
class FrameSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts the pictures; false, with the message to show, when there is nothing to start.
    virtual bool Start(QString& message) = 0;
    virtual void Stop() = 0;
signals:
    void FrameReady(const QImage& frame);
    // The source broke down after it started; the message says so to the user.
    void Failed(const QString& message);
};
