#pragma once

#include "platform/screen_info.h"

#include <QPointer>

class QWidget;

// Screen data from Qt, for the screen the main window is on.
class QtScreenInfo final : public ScreenInfo {
public:
    explicit QtScreenInfo(QWidget* window = nullptr);
    [[nodiscard]] ScreenData currentScreen() const override;

private:
    QPointer<QWidget> window_;
};
