#include "host/win/win32_window.h"

#include "host/win/monitor_dpi.h"
#include "host/win/resource_ids.h"
#include "host/win/title_bar_theme.h"
#include "host/window_placement.h"

namespace {
// Nothing looks the class up by name; it only has to be unique in the process.
constexpr wchar_t kWindowClassName[] = L"TavrionHostWindow";

// Window objects alive in the process, and whether the window class is registered now.
int liveWindows = 0;
bool classRegistered = false;

void registerWindowClass(WNDPROC procedure) {
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the standard arrow
    windowClass.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kAppIconId));
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClassName;
    // A failed registration shows as a failed window creation.
    RegisterClassW(&windowClass);
    classRegistered = true;
}

void unregisterWindowClass() {
    UnregisterClassW(kWindowClassName, GetModuleHandleW(nullptr));
    classRegistered = false;
}

// Lets the title bar and borders follow the monitor's DPI on systems that offer it; older systems go on
// without.
void enableNonClientDpiScaling(HWND window) {
    HMODULE user32 = LoadLibraryA("User32.dll");
    if (user32 == nullptr) return;
    using EnableFunction = BOOL(WINAPI*)(HWND);
    if (FARPROC found = GetProcAddress(user32, "EnableNonClientDpiScaling"))
        reinterpret_cast<EnableFunction>(reinterpret_cast<void (*)()>(found))(window);
    FreeLibrary(user32);
}
}  // namespace

Win32Window::Win32Window() {
    ++liveWindows;
}

Win32Window::~Win32Window() {
    --liveWindows;
    Teardown();
}

bool Win32Window::OpenWindow(const std::wstring& title, const Point& origin, const Size& size) {
    // Any top-level window with the application's title is a running instance, whatever title this
    // object was asked to use.
    if (HWND running = FindWindowW(nullptr, kHostWindowTitleWide)) {
        ShowWindow(running, SW_RESTORE);
        SetForegroundWindow(running);
        return false;
    }

    Teardown();
    if (!classRegistered) registerWindowClass(WindowProc);

    const HMONITOR monitor = MonitorFromPoint(POINT{origin.x, origin.y}, MONITOR_DEFAULTTONEAREST);
    const WindowBounds bounds =
        ScaleForDpi({origin.x, origin.y, size.width, size.height}, MonitorDpi(monitor));

    const HWND created =
        CreateWindowExW(0, kWindowClassName, title.c_str(), WS_OVERLAPPEDWINDOW, bounds.x, bounds.y,
                        bounds.width, bounds.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (created == nullptr) return false;
    ApplyTitleBarTheme(created);
    return CompleteCreation();
}

void Win32Window::ShowNormal() {
    if (window_ != nullptr) ShowWindow(window_, SW_SHOWNORMAL);
}

void Win32Window::Teardown() {
    ReleaseContent();
    if (window_ != nullptr) {
        DestroyWindow(window_);
        window_ = nullptr;
    }
    if (liveWindows == 0 && classRegistered) unregisterWindowClass();
}

void Win32Window::AttachContent(HWND content) {
    content_ = content;
    SetParent(content, window_);
    FillClientArea();
    SetFocus(content);
}

void Win32Window::SetQuitWhenClosed(bool quitWhenClosed) {
    quitWhenClosed_ = quitWhenClosed;
}

RECT Win32Window::ClientRect() const {
    RECT rect{};
    GetClientRect(window_, &rect);
    return rect;
}

bool Win32Window::CompleteCreation() {
    return true;
}

void Win32Window::ReleaseContent() {}

void Win32Window::FillClientArea() const {
    if (content_ == nullptr) return;
    const RECT rect = ClientRect();
    MoveWindow(content_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    switch (message) {
        case WM_DESTROY:
            window_ = nullptr;
            ReleaseContent();
            if (liveWindows == 0 && classRegistered) unregisterWindowClass();
            if (quitWhenClosed_) PostQuitMessage(0);
            return 0;
        case WM_SIZE:
            FillClientArea();
            return 0;
        case WM_ACTIVATE:
            if (content_ != nullptr) SetFocus(content_);
            return 0;
        case WM_DPICHANGED: {
            // Moved to a monitor with another DPI: take the size the system suggests for it.
            const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
            SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_DWMCOLORIZATIONCOLORCHANGED:
            // The user may have switched between light and dark app mode.
            ApplyTitleBarTheme(window);
            return 0;
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

LRESULT CALLBACK Win32Window::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        auto* self = static_cast<Win32Window*>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        self->window_ = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->HandleMessage(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}
