#pragma once

#include <QWidget>

// The application's single top-level window. It opens at the host's first position and size (logical
// pixels; Qt scales them by the screen) and stays hidden until its content has been built.
class HostWindow : public QWidget {
    Q_OBJECT
public:
    explicit HostWindow(QWidget* parent = nullptr);

    // Restores the window (also from minimised or not yet shown) and makes it the active window.
    void bringToFront();
};
