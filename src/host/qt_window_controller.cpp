/*
 * Drives a host-owned widget as the main window through a QPointer, so that every call does
 * nothing once the widget is gone. Outer sizes from callers lose kFrameExtent on the way in and
 * regain it on the way out. show and focus asked for before any content are held in flags until
 * setContent brings the first widget. An event filter on the window reports resizes to the
 * listeners and, while closing is prevented, turns a close into a listener call.
 */
#include "host/qt_window_controller.h"

#include "core/logger.h"

#include <QCloseEvent>
#include <QEvent>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

QtWindowController::QtWindowController(QWidget& window) : window_(&window) {
    // Lets eventFilter see the window's resize and close events; the destructor takes the filter
    // off again if the window still exists.
    window.installEventFilter(this);
}

QtWindowController::~QtWindowController() {
    if (window_) window_->removeEventFilter(this);
}

void QtWindowController::waitUntilReadyToShow(std::function<void()> ready) {
    // Creating the native surface is all the window needs before it can be shown.
    if (window_) window_->winId();
    if (ready) ready();
}

void QtWindowController::setTitleBarHidden(bool /*windowButtonsVisible*/) {
    // The application draws the title bar and its window buttons itself.
    if (!window_) return;
    const bool visible = window_->isVisible();
    // Changing the window flags of a visible widget hides it, so a window that was showing is
    // shown again.
    window_->setWindowFlag(Qt::FramelessWindowHint, true);
    if (visible) window_->show();
}

void QtWindowController::setTitle(const QString& title) {
    if (window_) window_->setWindowTitle(title);
}

QString QtWindowController::title() const {
    return window_ ? window_->windowTitle() : QString();
}

void QtWindowController::setSize(QSize outerSize) {
    // An outer 800x600 becomes 784x591; the floor of 1x1 keeps a size smaller than the frame from
    // turning zero or negative.
    if (window_) window_->resize((outerSize - kFrameExtent).expandedTo({1, 1}));
}

QSize QtWindowController::size() const {
    // Adds the frame back, so size() returns what setSize was given whenever that was larger than
    // the frame.
    return window_ ? window_->size() + kFrameExtent : QSize();
}

void QtWindowController::setMinimumSize(QSize outerSize) {
    if (window_) window_->setMinimumSize((outerSize - kFrameExtent).expandedTo({0, 0}));
}

QSize QtWindowController::minimumSize() const {
    return window_ ? window_->minimumSize() + kFrameExtent : QSize();
}

QSize QtWindowController::contentSize() const {
    // The widget's own size, without the frame.
    return window_ ? window_->size() : QSize();
}

void QtWindowController::show() {
    if (!window_) return;
    // The first frame on screen is the page: until the content is in, the window waits hidden.
    if (!hasContent()) {
        // Held until setContent puts the first widget in.
        showWithContent_ = true;
        return;
    }
    window_->show();
}

void QtWindowController::focus() {
    if (!window_) return;
    // While the show is held, the focus waits too and is taken right after the window appears.
    if (showWithContent_) {
        focusWithContent_ = true;
        return;
    }
    window_->raise();
    window_->activateWindow();
}

void QtWindowController::minimize() {
    if (window_) window_->showMinimized();
}

void QtWindowController::maximize() {
    if (window_) window_->showMaximized();
}

void QtWindowController::unmaximize() {
    if (window_) window_->showNormal();
}

bool QtWindowController::isMaximized() const {
    return window_ && window_->isMaximized();
}

bool QtWindowController::isMinimized() const {
    return window_ && window_->isMinimized();
}

void QtWindowController::close() {
    if (window_) window_->close();
}

void QtWindowController::setPreventClose(bool prevent) {
    preventClose_ = prevent;
}

void QtWindowController::startDragging() {
    QWindow* handle = window_ ? window_->windowHandle() : nullptr;
    // startSystemMove returns false where the window system cannot move the window for the
    // application; that is only logged.
    if (handle == nullptr || !handle->startSystemMove()) {
        logger().debug(QStringLiteral("The window system did not start a window move"));
    }
}

void QtWindowController::setContent(QWidget* content) {
    if (!window_) return;
    auto* layout = qobject_cast<QVBoxLayout*>(window_->layout());
    // Built once with no margins and no spacing, so the content fills the window.
    if (layout == nullptr) {
        layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    // Empties the layout; the old widgets go through deleteLater, so an event one of them is still
    // handling can finish, and only the layout items themselves are deleted at once.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* old = item->widget()) old->deleteLater();
        delete item;
    }
    // A null content just leaves the window empty, and hasContent becomes false.
    if (content == nullptr) return;
    layout->addWidget(content);
    if (showWithContent_) {
        // The window's first frame, laid out and painted with the content in it.
        showWithContent_ = false;
        window_->show();
        // The flag is read and cleared in one step; focus then finds no held show and raises the
        // window at once.
        if (std::exchange(focusWithContent_, false)) focus();
        return;
    }
    // Shown at once, not on the next turn of the event loop, so the first frame already holds it.
    if (window_->isVisible()) content->show();
}

bool QtWindowController::hasContent() const {
    const QLayout* layout = window_ ? window_->layout() : nullptr;
    // Content means at least one item in the window's layout.
    return layout != nullptr && layout->count() > 0;
}

void QtWindowController::addListener(WindowListener* listener) {
    listeners_.add(listener);
}

void QtWindowController::removeListener(WindowListener* listener) {
    listeners_.remove(listener);
}

bool QtWindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Resize) {
            listeners_.tell([](WindowListener& listener) { listener.onWindowResize(); });
        } else if (event->type() == QEvent::Close && preventClose_) {
            // Ignoring the event and returning true keeps the window open, close() included; the
            // listeners decide what happens next.
            event->ignore();
            listeners_.tell([](WindowListener& listener) { listener.onWindowClose(); });
            return true;
        }
    }
    // Every other event goes on as usual.
    return QObject::eventFilter(watched, event);
}
