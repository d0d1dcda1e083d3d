#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Shows which key Return or the space bar will press: a ring around the focused key (or dropdown, or any
// other control that Tab stops at and that has no mark of its own), drawn only while the user drives the
// focus with the keyboard (Tab or Shift+Tab brought it there, or it came back to a control after the user
// last tabbed), and around the key a dialog or page opens with (`offer`), so that Return visibly answers
// it at once. A press of the mouse puts the ring away until the next Tab. The ring is a widget of its own,
// transparent for the mouse, a child of the nearest holder of the control with room for it: it is stacked,
// scrolled, clipped and hidden with the control, drawn into every grab of the window as on screen, and
// painted only when it moves or its colour changes. One instance serves the whole application.
class KeyboardFocusRing : public QObject {
    Q_OBJECT
public:
    explicit KeyboardFocusRing(QObject* parent = nullptr);
    ~KeyboardFocusRing() override;

    // The ring's widget once one was made; hidden while no key shows it.
    [[nodiscard]] QWidget* ring() const;

    // Gives `control` the focus with the ring around it, however the user opened what holds it: the key
    // a dialog or a page opens with. The ring stays with it while it keeps the focus; where the focus
    // goes next shows the ring only as it would have (after Tab).
    static void offer(QWidget& control);
    // Whether `control` shows the ring while it has the focus.
    [[nodiscard]] static bool rings(const QWidget& control);

    // How far the ring stands out of its control on every side, in pixels at the present scale: a list
    // whose entries take the keyboard leaves this much room around them inside its view.
    [[nodiscard]] static int outset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the ring around the focused key, or away.
    void follow();
    // Where the focus arrives on a key shown whole in a scrolled page yet too near its edge for the ring,
    // scrolls the page the few pixels that show the ring whole: the view would cut it.
    void reveal();
    [[nodiscard]] bool concernsKey(QObject* watched) const;

    QPointer<QWidget> key_;
    QPointer<QWidget> ring_;
    // The control given the focus by `offer`, ringed until it loses the focus or the mouse is taken.
    QPointer<QWidget> offered_;
    bool byKeyboard_ = false;
};
