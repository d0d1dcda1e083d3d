#pragma once

class QWidget;
class SnackBarHost;

// The message area of the window that holds `widget`, else the one the application registered; none
// when neither exists.
[[nodiscard]] SnackBarHost* snackBarHostFor(const QWidget* widget);
