#pragma once
#include <QImage>
#include <functional>

// The part of the camera that needs Qt Multimedia. It is built as a module of its own and
// loaded when the camera window first starts, so the designer does not load the multimedia
// libraries (and the sound system's) at start-up.
class CameraBackend {
public:
    enum class StartResult { Started, NoCamera, Failed };

    virtual ~CameraBackend() = default;
    // frame gets every picture; failed is called when the camera breaks down after it started.
    virtual StartResult Start(std::function<void(const QImage&)> frame, std::function<void()> failed) = 0;
    virtual void Stop() = 0;
};

// The module's one entry point: a new backend, owned by the caller.
#define VEXMORA_CAMERA_ENTRY "VexmoraCreateCameraBackend"
using CreateCameraBackendFunction = CameraBackend* (*)();
// The module's file name, beside the executable.
#define VEXMORA_CAMERA_MODULE "vexmora-camera"
