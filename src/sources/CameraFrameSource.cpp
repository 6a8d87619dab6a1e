#include "sources/CameraFrameSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "sources/CameraBackend.h"

namespace {

// The backend from the module beside the executable (the build tree) or in lib/vexmora of the
// prefix (an installed program); nothing when it cannot be loaded.
std::unique_ptr<CameraBackend> LoadBackend() {
    static const CreateCameraBackendFunction create = []() -> CreateCameraBackendFunction {
        const QDir exe(QCoreApplication::applicationDirPath());
        for (const QString& path : {exe.filePath(QStringLiteral(VEXMORA_CAMERA_MODULE)),
                                    exe.filePath(QStringLiteral("../lib/vexmora/" VEXMORA_CAMERA_MODULE))}) {
            QLibrary module(path);
            if (module.load())  // a loaded module stays loaded
                return reinterpret_cast<CreateCameraBackendFunction>(module.resolve(VEXMORA_CAMERA_ENTRY));
        }
        return nullptr;
    }();
    return std::unique_ptr<CameraBackend>(create ? create() : nullptr);
}

}  // namespace

CameraFrameSource::CameraFrameSource(QObject* parent) : FrameSource(parent) {}

CameraFrameSource::~CameraFrameSource() { Stop(); }

QString CameraFrameSource::NoCameraMessage() { return QStringLiteral("没有找到摄像头,请连接摄像头后再试."); }
QString CameraFrameSource::CameraFailedMessage() { return QStringLiteral("摄像头无法打开,请检查摄像头后再试."); }

bool CameraFrameSource::Start(QString& message) {
    if (!backend_) backend_ = LoadBackend();
    if (!backend_) {
        message = CameraFailedMessage();
        return false;
    }
    const auto result = backend_->Start([this](const QImage& frame) { emit FrameReady(frame); },
                                        [this] { emit Failed(CameraFailedMessage()); });
    switch (result) {
        case CameraBackend::StartResult::Started: return true;
        case CameraBackend::StartResult::NoCamera: message = NoCameraMessage(); return false;
        case CameraBackend::StartResult::Failed: message = CameraFailedMessage(); return false;
    }
    return false;
}

void CameraFrameSource::Stop() {
    if (backend_) backend_->Stop();
}
