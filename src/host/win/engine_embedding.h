#pragma once

// What the host window needs of the UI that runs the application inside it: a view for the client
// area, made from a project, plus the hooks the window calls. Plain C++ and Win32, so the window code
// stays free of the UI toolkit.

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Where the application is loaded from and what its entry receives.
struct EngineProject {
    std::wstring folder;                           // relative to the program, "data"
    std::vector<std::string> entrypointArguments;  // UTF-8, without the program name
};

// The running UI and its view; made for one window and released with it.
class EngineController {
public:
    virtual ~EngineController() = default;
    // False when the UI could not be started.
    [[nodiscard]] virtual bool HasEngine() const = 0;
    // The view's child window; null when there is no view.
    [[nodiscard]] virtual HWND ViewWindow() const = 0;
    // Offers a message of the top-level window to the UI first; a result when the UI handled it.
    [[nodiscard]] virtual std::optional<LRESULT> HandleTopLevelWindowProc(HWND window, UINT message,
                                                                          WPARAM wparam, LPARAM lparam) = 0;
    virtual void ReloadSystemFonts() = 0;
    // Calls `callback` once, after the next frame is on screen.
    virtual void SetNextFrameCallback(std::function<void()> callback) = 0;
    virtual void ForceRedraw() = 0;
    // Registers the platform services ("plug-ins") of the application, in their fixed order.
    virtual void RegisterNativePlugins() = 0;
};

class EngineEmbedding {
public:
    virtual ~EngineEmbedding() = default;
    // Starts the UI for a client area of `width` × `height` physical pixels.
    [[nodiscard]] virtual std::unique_ptr<EngineController> CreateController(const EngineProject& project,
                                                                             int width, int height) = 0;
    // Runs the message loop of the main thread until the quit message.
    virtual void RunMessageLoop();
};
