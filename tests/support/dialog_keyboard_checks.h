#pragma once

#include "app_bench.h"
#include "view/dialogs/my_dialog.h"

#include <QImage>

#include <set>
#include <string>
#include <vector>

// The dialogs up now over the window, in the order they opened.
[[nodiscard]] std::vector<MyDialog*> openDialogs(AppBench& app);

// Whether `holder` holds `widget` on screen, also through a view that shows it turned.
[[nodiscard]] bool holds(const QWidget* holder, const QWidget* widget);

// A widget as a failure names it: its class, its text, its name and what holds it.
[[nodiscard]] std::string describe(const QWidget* widget);

// The widgets of `dialog` that Tab stops at: shown, enabled and taking focus by Tab themselves, scrolled
// pages left out.
[[nodiscard]] std::set<QWidget*> tabStops(MyDialog* dialog);

// What a key acting behind a dialog would change: the frames the set got, the pages, the dialogs and
// pop-ups open, and the picture of the page below.
struct Behind {
    size_t frames = 0;
    int depth = 0;
    std::vector<MyDialog*> dialogs;
    QWidget* popup = nullptr;
    QImage page;

    bool operator==(const Behind&) const = default;
};

[[nodiscard]] Behind behind(AppBench& app);

// While `dialog` is open it owns the keyboard: it holds the focus, Tab and Shift+Tab walk only its own
// widgets, and Space or Return on any key behind it, on the page or in a dialog under it, does nothing.
void expectTheKeyboardStaysIn(AppBench& app, MyDialog* dialog);

// Whether the keyboard ring stands around `control` now, wider than it on every side (also around a key
// shown turned, within its view).
[[nodiscard]] bool ringStandsAround(AppBench& app, const QWidget* control);

// Moves the focus by Tab, from where it is in `dialog`, until `key` has it (also a key shown turned, which
// has the focus within its view); false (and a failure) when a round of the dialog's stops never reaches it.
bool tabTo(AppBench& app, MyDialog* dialog, const QWidget* key);
