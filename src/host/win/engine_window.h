#pragma once

#include "host/win/engine_embedding.h"
#include "host/win/win32_window.h"

#include <memory>

// The main window: hosts the view of the application's UI and shows itself after the first frame.
class EngineWindow : public Win32Window {
public:
    EngineWindow(EngineEmbedding& embedding, EngineProject project);
    ~EngineWindow() override;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
    bool CompleteCreation() override;
    void ReleaseContent() override;

private:
    EngineEmbedding& embedding_;
    EngineProject project_;
    std::unique_ptr<EngineController> controller_;
};
