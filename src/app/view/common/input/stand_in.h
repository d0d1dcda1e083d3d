#pragma once

class QWidget;

// Focus given back to a control (after a dialog or a pushed page closes, or when a rebuild takes the
// focused control away) lands on the control a rebuild made in its place when the rebuild took the old
// one off the screen or turned it off.

// `replacement` is made in the place of `removed`, which a rebuild takes off the screen or turns off.
void markStandIn(QWidget& removed, QWidget& replacement);

// `widget`, or when a rebuild took it off the screen of `window` or turned it off, the control made in
// its place; none for none.
[[nodiscard]] QWidget* standingIn(QWidget* widget, const QWidget* window);
