#pragma once

// The session bus, connected on a thread of its own while the application object is being made.
// The accessibility bridge waits for that connection at the first widget's text; where the
// environment names no bus, libdbus first starts one for the display, which alone takes longer
// than building the designer's frame.
namespace SessionBus {

// Before the application object, on the main thread (which it claims as Qt's main thread first).
void StartConnecting();
// Returns once the connection started above is made or has failed; at once if none was started.
void WaitUntilConnected();

}  // namespace SessionBus
