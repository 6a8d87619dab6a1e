#include "sources/CameraFrameSource.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QVideoFrame>

CameraFrameSource::CameraFrameSource(QObject* parent) : FrameSource(parent) {
    session_.setVideoSink(&sink_);
    connect(&sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        const QImage picture = frame.toImage();
        if (!picture.isNull()) emit FrameReady(picture);
    });
}

CameraFrameSource::~CameraFrameSource() { Stop(); }

QString CameraFrameSource::NoCameraMessage() { return QStringLiteral("没有找到摄像头,请连接摄像头后再试."); }
QString CameraFrameSource::CameraFailedMessage() { return QStringLiteral("摄像头无法打开,请检查摄像头后再试."); }

bool CameraFrameSource::Start(QString& message) {
    if (QMediaDevices::videoInputs().isEmpty()) {
        message = NoCameraMessage();
        return false;
    }
    camera_ = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
    connect(camera_.get(), &QCamera::errorOccurred, this, [this](QCamera::Error error, const QString&) {
        if (error != QCamera::NoError) emit Failed(CameraFailedMessage());
    });
    session_.setCamera(camera_.get());
    camera_->start();
    if (camera_->error() != QCamera::NoError) {
        message = CameraFailedMessage();
        Stop();
        return false;
    }
    return true;
}

void CameraFrameSource::Stop() {
    if (!camera_) return;
    camera_->stop();
    session_.setCamera(nullptr);
    camera_.reset();
}
