#pragma once

// The base of the host's top-level windows, in plain Win32: the single-instance rule, the window class,
// the first placement scaled by the monitor's DPI, the title-bar theme and the content child that
// fills the client area.

#include <windows.h>

#include <string>

class Win32Window {
public:
    struct Point {
        int x = 0;
        int y = 0;
    };
    struct Size {
        int width = 0;
        int height = 0;
    };

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Opens the window hidden at `origin` with `size` (logical pixels, scaled by the DPI of the monitor
    // nearest to the origin). False when another instance runs (it is brought to the front instead) or
    // the window or its content cannot be created.
    [[nodiscard]] bool OpenWindow(const std::wstring& title, const Point& origin, const Size& size);
    void ShowNormal();
    // Releases the content, destroys the window and, once no window object is left, the window class.
    void Teardown();
    // Makes `content` the child that fills the client area and has the keyboard focus.
    void AttachContent(HWND content);
    void SetQuitWhenClosed(bool quitWhenClosed);
    [[nodiscard]] RECT ClientRect() const;
    [[nodiscard]] HWND Handle() const { return window_; }

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    // Called once the window exists; a false result fails `OpenWindow`.
    virtual bool CompleteCreation();
    virtual void ReleaseContent();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    void FillClientArea() const;

    bool quitWhenClosed_ = false;
    HWND window_ = nullptr;
    HWND content_ = nullptr;
};
