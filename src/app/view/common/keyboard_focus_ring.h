#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Shows which key Return or the space bar will press: a ring around the focused key (or dropdown, or any
// other control that Tab stops at and that has no mark of its own), drawn only while the user drives the
// focus with the keyboard (Tab or Shift+Tab brought it there, or it came back to a control after the user
// last tabbed). A press of the mouse puts the ring away until the next Tab, and a dialog that opens
// focuses itself rather than a key, so none shows then. The ring is a widget of its own, transparent for
// the mouse, a child of the nearest holder of the control with room for it: it is stacked, scrolled,
// clipped and hidden with the control, drawn into every grab of the window as on screen, and painted
// only when it moves or its colour changes. One instance serves the whole application.
class KeyboardFocusRing : public QObject {
    Q_OBJECT
public:
    explicit KeyboardFocusRing(QObject* parent = nullptr);
    ~KeyboardFocusRing() override;

    // The ring's widget once one was made; hidden while no key shows it.
    [[nodiscard]] QWidget* ring() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the ring around the focused key, or away.
    void follow();
    [[nodiscard]] bool concernsKey(QObject* watched) const;

    QPointer<QWidget> key_;
    QPointer<QWidget> ring_;
    bool byKeyboard_ = false;
};
