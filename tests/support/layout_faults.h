#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

// A widget as a fault message names it: its class, its object name and the text it carries.
[[nodiscard]] QString widgetName(const QWidget* widget);

// The text of `widget` (a label, a push button, a tab of a tab bar) that it does not show whole; none
// when it shows all of it or carries none.
[[nodiscard]] std::optional<QString> cutText(QWidget* widget);

// Every visible widget under `root` (itself included) that some box above it, up to the window, does
// not hold whole: a part of it stands out of the window, of a card, of any widget it lies in, and is
// not drawn. Content that runs past a scroll area's visible part in the direction the area scrolls is
// not cut (the user scrolls to it); an area scrolls up and down, and sideways only when it shows a bar
// for it or is among `sideways`. Every text shown cut is a fault too. Each fault is one line.
[[nodiscard]] QStringList widgetsPastTheirRoom(QWidget* root, const QList<const QWidget*>& sideways = {});
