#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QWidget;

// Told about the main window's life; registered with the window controller.
class WindowListener {
public:
    virtual ~WindowListener() = default;
    // The window (and so the application's view) changed its size.
    virtual void onWindowResize() {}
    // A close was asked for while closing is prevented.
    virtual void onWindowClose() {}
};

// The desktop main window as start-up and the root application drive it: a window without the
// system's title bar (the application draws its own), its size and minimum, the window buttons'
// actions and the prevention of closing during a firmware update.
class WindowController {
public:
    virtual ~WindowController() = default;

    // Calls `ready` once the window can be shown (at once when it already can).
    virtual void waitUntilReadyToShow(std::function<void()> ready) = 0;
    // Hides the system title bar; the platform's window buttons stay usable when asked for.
    virtual void setTitleBarHidden(bool windowButtonsVisible) = 0;
    virtual void setTitle(const QString& title) = 0;
    [[nodiscard]] virtual QString title() const = 0;
    // The outer size of the window: the application's view plus the window frame.
    virtual void setSize(QSize outerSize) = 0;
    [[nodiscard]] virtual QSize size() const = 0;
    virtual void setMinimumSize(QSize outerSize) = 0;
    [[nodiscard]] virtual QSize minimumSize() const = 0;
    // The logical size of the application's view, without the frame.
    [[nodiscard]] virtual QSize contentSize() const = 0;
    // What the frame adds to the view: the outer size is the view size plus this.
    [[nodiscard]] virtual QSize frameExtent() const = 0;

    virtual void show() = 0;
    virtual void focus() = 0;
    virtual void minimize() = 0;
    virtual void maximize() = 0;
    virtual void unmaximize() = 0;
    [[nodiscard]] virtual bool isMaximized() const = 0;
    [[nodiscard]] virtual bool isMinimized() const = 0;
    // Closes the window, unless closing is prevented: then the listeners hear `onWindowClose`.
    virtual void close() = 0;
    virtual void setPreventClose(bool prevent) = 0;
    [[nodiscard]] virtual bool isPreventClose() const = 0;
    // Lets the user move the window with the pointer from a press on the application's title bar.
    virtual void startDragging() = 0;

    // The widget that shows the application's view; the root application puts its content here.
    virtual void setContent(QWidget* content) = 0;

    virtual void addListener(WindowListener* listener) = 0;
    virtual void removeListener(WindowListener* listener) = 0;
};
