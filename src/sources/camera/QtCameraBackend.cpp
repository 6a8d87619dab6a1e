// The camera through Qt Multimedia, loaded by CameraFrameSource on first use.
#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>
#include <memory>

#include "sources/CameraBackend.h"

namespace {

class QtCameraBackend : public CameraBackend {
public:
    QtCameraBackend() { session_.setVideoSink(&sink_); }
    ~QtCameraBackend() override { Stop(); }

    StartResult Start(std::function<void(const QImage&)> frame, std::function<void()> failed) override {
        if (QMediaDevices::videoInputs().isEmpty()) return StartResult::NoCamera;
        frame_ = std::move(frame);
        failed_ = std::move(failed);
        QObject::disconnect(frameConnection_);
        frameConnection_ = QObject::connect(&sink_, &QVideoSink::videoFrameChanged, [this](const QVideoFrame& f) {
            const QImage picture = f.toImage();
            if (!picture.isNull() && frame_) frame_(picture);
        });
        camera_ = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
        QObject::connect(camera_.get(), &QCamera::errorOccurred, [this](QCamera::Error error, const QString&) {
            if (error != QCamera::NoError && failed_) failed_();
        });
        session_.setCamera(camera_.get());
        camera_->start();
        if (camera_->error() != QCamera::NoError) {
            Stop();
            return StartResult::Failed;
        }
        return StartResult::Started;
    }

    void Stop() override {
        if (!camera_) return;
        camera_->stop();
        session_.setCamera(nullptr);
        camera_.reset();
    }

private:
    std::unique_ptr<QCamera> camera_;
    QMediaCaptureSession session_;
    QVideoSink sink_;
    QMetaObject::Connection frameConnection_;
    std::function<void(const QImage&)> frame_;
    std::function<void()> failed_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) CameraBackend* VexmoraCreateCameraBackend() {
    return new QtCameraBackend;
}
