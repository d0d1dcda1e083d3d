#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// A button on a snack bar: its label and what pressing it does.
struct SnackBarAction {
    QString label;
    std::function<void()> onPressed;
};

// What one snack bar shows: a message in the snack-bar text style and, when given, a button in the
// normal button style to the right of it, the text taking the free width.
struct SnackBarContent {
    QString text;
    std::optional<SnackBarAction> action;
};

// The message area along the bottom of the main window. The window supplies it; feedback messages
// reach the window only through it, so the logic that decides on a message needs no widget.
class SnackBarHost {
public:
    virtual ~SnackBarHost() = default;

    // Shows `content` for `duration`; the host closes it when the time runs out.
    virtual void showSnackBar(const SnackBarContent& content, std::chrono::seconds duration) = 0;
    // Closes the snack bar shown now, if any.
    virtual void hideCurrentSnackBar() = 0;
};
