#pragma once

#include <memory>

class QWidget;

// Focus given back to a control (after a dialog or a pushed page closes, or when the focused control goes
// away) lands on the control a rebuild made in its place when the rebuild took the old one off the screen
// or turned it off.

// `replacement` is made in the place of `removed`, which a rebuild takes off the screen or turns off.
void markStandIn(QWidget& removed, QWidget& replacement);

// `widget`, or when a rebuild took it off the screen of `window` or turned it off, the control made in
// its place; none for none.
[[nodiscard]] QWidget* standingIn(QWidget* widget, const QWidget* window);

// A control the focus goes back to later. It follows the controls made in its place, also once the one
// it named is deleted, and it remembers what held the control, so that when nothing stands in for it the
// focus still lands near where it was rather than nowhere. Copies share what they follow.
class RememberedControl {
public:
    RememberedControl() = default;
    explicit RememberedControl(QWidget* control);

    // Whether a control was remembered at all: nothing had the focus otherwise.
    [[nodiscard]] bool named() const { return record_ != nullptr; }
    // The control while it lives (`standingIn` finds what stands in for it), else the last one made in
    // its place; none once it is deleted with none made instead.
    [[nodiscard]] QWidget* control() const;
    // Where the focus goes back to inside `scope`: the control (or what stands in for it) where `scope`
    // shows it enabled; else its neighbour in reading order where it hid alone in a holder still shown;
    // else the first Tab stop of the innermost holder of it that `scope` still shows; else the first stop
    // of `scope`; none when `scope` has no stop.
    [[nodiscard]] QWidget* landing(const QWidget& scope) const;

    struct Record;

private:
    std::shared_ptr<Record> record_;
};
