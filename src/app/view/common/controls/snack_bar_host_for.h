#pragma once

class QWidget;
class SnackBarHost;

// The message area of the window that holds `widget`, else the one the application registered; none
// when there is neither.
[[nodiscard]] SnackBarHost* snackBarHostFor(const QWidget* widget);
