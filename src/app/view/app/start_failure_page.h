#pragma once

#include <QString>

class QWidget;

// The window's only content when the application could not start: what failed, on the dark page.
[[nodiscard]] QWidget* startFailurePage(const QString& reason);
