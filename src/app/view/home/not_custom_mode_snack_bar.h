#pragma once

#include <QString>

class QWidget;

// Tells, for five seconds in the window's message area, that the bands move only in a custom mode, and
// offers the custom registration of the current mode (`modeName`) over `context`'s page.
void showNotCustomModeSnackBar(QWidget* context, const QString& modeName);
