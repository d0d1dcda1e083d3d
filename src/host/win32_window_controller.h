#pragma once

#ifdef _WIN32

#include "host/qt_window_controller.h"
#include "host/window_listeners.h"
#include "platform/window_controller.h"

#include <QPointer>
#include <QWidget>

#include <windows.h>

#include <optional>

// The main window on Windows: the host's own top-level window with the application's Qt view inside
// it. Title, size, state, dragging and closing act on the top-level window; the content goes into the
// view. The host offers every message of the top-level window here first.
class Win32WindowController final : public WindowController, private WindowListener {
public:
    // `view` is the application's view, a child of the top-level window once the host attached it.
    explicit Win32WindowController(QWidget& view);
    ~Win32WindowController() override;

    // A result when the message was handled here: closing while it is prevented, the minimum size.
    [[nodiscard]] std::optional<LRESULT> handleTopLevelMessage(HWND window, UINT message, WPARAM wparam,
                                                               LPARAM lparam);

    void waitUntilReadyToShow(std::function<void()> ready) override;
    void setTitleBarHidden(bool windowButtonsVisible) override;
    void setTitle(const QString& title) override;
    [[nodiscard]] QString title() const override;
    void setSize(QSize outerSize) override;
    [[nodiscard]] QSize size() const override;
    void setMinimumSize(QSize outerSize) override;
    [[nodiscard]] QSize minimumSize() const override { return minimumSize_; }
    [[nodiscard]] QSize contentSize() const override;
    [[nodiscard]] QSize frameExtent() const override { return QtWindowController::kFrameExtent; }
    void show() override;
    void focus() override;
    void minimize() override;
    void maximize() override;
    void unmaximize() override;
    [[nodiscard]] bool isMaximized() const override;
    [[nodiscard]] bool isMinimized() const override;
    void close() override;
    void setPreventClose(bool prevent) override { preventClose_ = prevent; }
    [[nodiscard]] bool isPreventClose() const override { return preventClose_; }
    void startDragging() override;
    void setContent(QWidget* content) override;
    void addListener(WindowListener* listener) override;
    void removeListener(WindowListener* listener) override;

private:
    // The top-level window that holds the view; null before the view exists.
    [[nodiscard]] HWND topLevel() const;
    // Physical pixels per logical pixel on the window's monitor.
    [[nodiscard]] qreal scale() const;
    // The view has taken a new size.
    void onWindowResize() override;

    QPointer<QWidget> view_;
    // Lays the application's content into the view.
    QtWindowController content_;
    QSize minimumSize_;
    // Asked to show (and to take the focus) before there was content: done when the content comes.
    bool showWithContent_ = false;
    bool focusWithContent_ = false;
    bool preventClose_ = false;
    WindowListeners listeners_;
};

#endif
