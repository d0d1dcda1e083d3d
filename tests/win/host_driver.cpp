// A small Windows program that runs the host's Win32 layer with a plain Win32 view in place of the
// application's UI. It is built by the cross-compiler check to prove that the layer compiles and links
// for Windows together with its resources.

#include "host/win/engine_embedding.h"
#include "host/win/host_entry.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {
class StaticViewController final : public EngineController {
public:
    StaticViewController(const EngineProject& project, int width, int height) {
        const std::wstring text =
            L"TAVRION Engine: " + std::to_wstring(project.entrypointArguments.size()) + L" argument(s)";
        view_ = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_CENTER, 0, 0, width,
                                height, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~StaticViewController() override {
        if (view_ != nullptr) DestroyWindow(view_);
    }
    bool HasEngine() const override { return true; }
    HWND ViewWindow() const override { return view_; }
    std::optional<LRESULT> HandleTopLevelWindowProc(HWND, UINT, WPARAM, LPARAM) override {
        return std::nullopt;
    }
    void ReloadSystemFonts() override {}
    void SetNextFrameCallback(std::function<void()> callback) override { nextFrame_ = std::move(callback); }
    void ForceRedraw() override {
        RedrawWindow(view_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        // A static control has drawn once UpdateNow returns.
        if (auto callback = std::exchange(nextFrame_, {})) callback();
    }
    void RegisterNativePlugins() override {}

private:
    HWND view_ = nullptr;
    std::function<void()> nextFrame_;
};

class StaticEmbedding final : public EngineEmbedding {
public:
    std::unique_ptr<EngineController> CreateController(const EngineProject& project, int width,
                                                       int height) override {
        return std::make_unique<StaticViewController>(project, width, height);
    }
};
}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    StaticEmbedding embedding;
    return RunHost(embedding);
}
