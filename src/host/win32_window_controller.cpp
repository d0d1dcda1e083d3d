#ifdef _WIN32

#include "host/win32_window_controller.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

Win32WindowController::Win32WindowController(QWidget& view) : view_(&view), content_(view) {
    content_.addListener(this);
}

Win32WindowController::~Win32WindowController() {
    content_.removeListener(this);
}

void Win32WindowController::onWindowResize() {
    // The top-level window's size message comes before the view has its new size, so the listeners
    // hear of a resize only once the view has taken it. A minimised window shrinks the view to
    // nothing: that is no size to tell about.
    if (isMinimized() || contentSize().isEmpty()) return;
    listeners_.tell([](WindowListener& listener) { listener.onWindowResize(); });
}

HWND Win32WindowController::topLevel() const {
    if (!view_) return nullptr;
    return GetAncestor(reinterpret_cast<HWND>(view_->winId()), GA_ROOT);
}

qreal Win32WindowController::scale() const {
    const qreal ratio = view_ ? view_->devicePixelRatioF() : 1.0;
    return ratio > 0 ? ratio : 1.0;
}

std::optional<LRESULT> Win32WindowController::handleTopLevelMessage(HWND, UINT message, WPARAM,
                                                                    LPARAM lparam) {
    switch (message) {
        case WM_CLOSE:
            // During a firmware update the window stays; the application asks the user instead.
            if (!preventClose_) return std::nullopt;
            listeners_.tell([](WindowListener& listener) { listener.onWindowClose(); });
            return 0;
        case WM_GETMINMAXINFO: {
            if (minimumSize_.isEmpty()) return std::nullopt;
            auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
            limits->ptMinTrackSize.x = static_cast<LONG>(std::lround(minimumSize_.width() * scale()));
            limits->ptMinTrackSize.y = static_cast<LONG>(std::lround(minimumSize_.height() * scale()));
            return 0;
        }
        default:
            return std::nullopt;
    }
}

void Win32WindowController::waitUntilReadyToShow(std::function<void()> ready) {
    content_.waitUntilReadyToShow(std::move(ready));
}

void Win32WindowController::setTitleBarHidden(bool /*windowButtonsVisible*/) {
    // The application draws the title bar and its buttons; the frame stays so the window can be resized.
    HWND window = topLevel();
    if (window == nullptr) return;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    SetWindowLongPtrW(window, GWL_STYLE, (style & ~static_cast<LONG_PTR>(WS_CAPTION)) | WS_THICKFRAME);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32WindowController::setTitle(const QString& title) {
    if (HWND window = topLevel()) SetWindowTextW(window, reinterpret_cast<const wchar_t*>(title.utf16()));
}

QString Win32WindowController::title() const {
    HWND window = topLevel();
    if (window == nullptr) return {};
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return QString::fromWCharArray(text.data(), std::max(length, 0));
}

void Win32WindowController::setSize(QSize outerSize) {
    HWND window = topLevel();
    if (window == nullptr) return;
    SetWindowPos(window, nullptr, 0, 0, static_cast<int>(std::lround(outerSize.width() * scale())),
                 static_cast<int>(std::lround(outerSize.height() * scale())),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

QSize Win32WindowController::size() const {
    HWND window = topLevel();
    RECT rect{};
    if (window == nullptr || !GetWindowRect(window, &rect)) return {};
    return QSize(static_cast<int>(std::lround((rect.right - rect.left) / scale())),
                 static_cast<int>(std::lround((rect.bottom - rect.top) / scale())));
}

void Win32WindowController::setMinimumSize(QSize outerSize) {
    minimumSize_ = outerSize;
    // A window already smaller grows to the new minimum at once.
    const QSize now = size();
    if (now.isValid() && (now.width() < outerSize.width() || now.height() < outerSize.height()))
        setSize(now.expandedTo(outerSize));
}

QSize Win32WindowController::contentSize() const {
    return view_ ? view_->size() : QSize();
}

void Win32WindowController::show() {
    // As the host does: the window stays hidden until its content is in, so its first frame is the page.
    if (!content_.hasContent()) {
        showWithContent_ = true;
        return;
    }
    if (HWND window = topLevel()) ShowWindow(window, SW_SHOW);
}

void Win32WindowController::focus() {
    if (showWithContent_) {
        focusWithContent_ = true;
        return;
    }
    if (HWND window = topLevel()) SetForegroundWindow(window);
}

void Win32WindowController::minimize() {
    if (HWND window = topLevel()) ShowWindow(window, SW_MINIMIZE);
}

void Win32WindowController::maximize() {
    if (HWND window = topLevel()) ShowWindow(window, SW_MAXIMIZE);
}

void Win32WindowController::unmaximize() {
    if (HWND window = topLevel()) ShowWindow(window, SW_RESTORE);
}

bool Win32WindowController::isMaximized() const {
    HWND window = topLevel();
    return window != nullptr && IsZoomed(window);
}

bool Win32WindowController::isMinimized() const {
    HWND window = topLevel();
    return window != nullptr && IsIconic(window);
}

void Win32WindowController::close() {
    // Through the window's own close message, so a prevented close is handled in one place.
    if (HWND window = topLevel()) PostMessageW(window, WM_CLOSE, 0, 0);
}

void Win32WindowController::startDragging() {
    HWND window = topLevel();
    if (window == nullptr) return;
    ReleaseCapture();
    SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void Win32WindowController::setContent(QWidget* content) {
    content_.setContent(content);
    if (!showWithContent_ || !content_.hasContent()) return;
    showWithContent_ = false;
    show();
    if (std::exchange(focusWithContent_, false)) focus();
}

void Win32WindowController::addListener(WindowListener* listener) {
    listeners_.add(listener);
}

void Win32WindowController::removeListener(WindowListener* listener) {
    listeners_.remove(listener);
}

#endif
