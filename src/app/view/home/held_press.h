#pragma once

#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <vector>

// A press, and the moves after it, kept from the widget under the finger until the gesture shows whose
// it is: given to the widget in their order when the gesture is the widget's, forgotten when it is not.
// The widget then sees the gesture as if it had seen it from the start, only later.
class HeldPress {
public:
    // Starts holding `press`, which was meant for `receiver`; forgets whatever was held before.
    void hold(QWidget* receiver, const QMouseEvent& press);
    // Keeps a move of the held gesture.
    void add(const QMouseEvent& move);
    [[nodiscard]] bool isHolding() const { return !events_.empty(); }
    // While the held events are being given back, so a watcher lets them pass.
    [[nodiscard]] bool isReplaying() const { return replaying_; }
    // Gives the receiver, if it still lives, what was kept from it, and stops holding.
    void replay();
    void drop();

private:
    struct Kept {
        QEvent::Type type;
        QPointF local;
        QPointF scene;
        QPointF global;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
    };

    QPointer<QWidget> receiver_;
    std::vector<Kept> events_;
    bool replaying_ = false;
};
