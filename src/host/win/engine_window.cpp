#include "host/win/engine_window.h"

#include <utility>

EngineWindow::EngineWindow(EngineEmbedding& embedding, EngineProject project)
    : embedding_(embedding), project_(std::move(project)) {}

EngineWindow::~EngineWindow() {
    controller_.reset();
}

bool EngineWindow::CompleteCreation() {
    if (!Win32Window::CompleteCreation()) return false;
    const RECT frame = ClientRect();
    controller_.reset();
    controller_ = embedding_.CreateController(project_, frame.right - frame.left, frame.bottom - frame.top);
    if (controller_ == nullptr || !controller_->HasEngine() || controller_->ViewWindow() == nullptr)
        return false;
    controller_->RegisterNativePlugins();
    AttachContent(controller_->ViewWindow());
    // The window stays hidden until a frame is on screen; the redraw makes sure one is still to come
    // even when the first was drawn before the callback was set.
    controller_->SetNextFrameCallback([this] { ShowNormal(); });
    controller_->ForceRedraw();
    return true;
}

LRESULT EngineWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    if (controller_ != nullptr) {
        if (const auto result = controller_->HandleTopLevelWindowProc(window, message, wparam, lparam))
            return *result;
    }
    if (message == WM_FONTCHANGE && controller_ != nullptr) controller_->ReloadSystemFonts();
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

void EngineWindow::ReleaseContent() {
    controller_.reset();
}
