#pragma once

#include "host/window_listeners.h"
#include "platform/window_controller.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

// The main window as a frameless top-level widget. The window has no frame of its own, so the frame
// that the outer size includes is taken off again: a stored view size comes back unchanged at the next
// start instead of growing by the frame each run. The window shows itself only with its content: a
// window shown empty would fill the screen with the toolkit's ground until the page arrived.
class QtWindowController final : public QObject, public WindowController {
    Q_OBJECT
public:
    // Drives `window`, which the host owns and which may be destroyed before this controller.
    explicit QtWindowController(QWidget& window);
    ~QtWindowController() override;

    void waitUntilReadyToShow(std::function<void()> ready) override;
    void setTitleBarHidden(bool windowButtonsVisible) override;
    void setTitle(const QString& title) override;
    QString title() const override;
    void setSize(QSize outerSize) override;
    QSize size() const override;
    void setMinimumSize(QSize outerSize) override;
    QSize minimumSize() const override;
    QSize contentSize() const override;
    QSize frameExtent() const override { return kFrameExtent; }
    void show() override;
    void focus() override;
    void minimize() override;
    void maximize() override;
    void unmaximize() override;
    bool isMaximized() const override;
    bool isMinimized() const override;
    void close() override;
    void setPreventClose(bool prevent) override;
    bool isPreventClose() const override { return preventClose_; }
    void startDragging() override;
    void setContent(QWidget* content) override;
    void addListener(WindowListener* listener) override;
    void removeListener(WindowListener* listener) override;

    [[nodiscard]] QWidget* window() const { return window_.data(); }
    // Whether content has been put into the window.
    [[nodiscard]] bool hasContent() const;

    // The frame that a decorated window of the target platform adds around the view.
    static constexpr QSize kFrameExtent{16, 9};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    // Asked to show (and to take the focus) before there was content: done when the content comes.
    bool showWithContent_ = false;
    bool focusWithContent_ = false;
    bool preventClose_ = false;
    WindowListeners listeners_;
};
