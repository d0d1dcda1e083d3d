#pragma once

#include <QWidget>

class QLabel;
class QToolButton;
class WindowController;

// The application's own title bar, 32 logical pixels high: the title icon and "TAVRION Engine" on the
// left, the minimise, maximise and close buttons on the right. Dragging anywhere on it moves the window.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    explicit TitleBar(WindowController& window, QWidget* parent = nullptr);

    static constexpr int kHeight = 32;

    [[nodiscard]] QToolButton* minimizeButton() const { return minimize_; }
    [[nodiscard]] QToolButton* maximizeButton() const { return maximize_; }
    [[nodiscard]] QToolButton* closeButton() const { return close_; }
    [[nodiscard]] QLabel* titleLabel() const { return title_; }

    // Reads the title-bar colour again (after a theme change).
    void refreshColors();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void toggleMaximized();

    WindowController& window_;
    QLabel* title_ = nullptr;
    QToolButton* minimize_ = nullptr;
    QToolButton* maximize_ = nullptr;
    QToolButton* close_ = nullptr;
};
