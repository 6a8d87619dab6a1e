#pragma once
#include <memory>

#include "sources/FrameSource.h"

class CameraBackend;
class QLibrary;

// The system's default camera as a frame source. The multimedia part is loaded when the
// camera is first started.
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
    std::unique_ptr<CameraBackend> backend_;
};
