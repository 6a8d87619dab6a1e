#pragma once
#include <QMediaCaptureSession>
#include <QVideoSink>
#include <memory>

#include "sources/FrameSource.h"

class QCamera;

// The system's default camera as a frame source.
class CameraFrameSource : public FrameSource {
    Q_OBJECT
public:
    explicit CameraFrameSource(QObject* parent = nullptr);
    ~CameraFrameSource() override;

    bool Start(QString& message) override;
    void Stop() override;

    static QString NoCameraMessage();
    static QString CameraFailedMessage();

private:
    std::unique_ptr<QCamera> camera_;
    QMediaCaptureSession session_;
    QVideoSink sink_;
};
