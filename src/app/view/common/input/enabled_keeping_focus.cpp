#include "view/common/input/enabled_keeping_focus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Held by a key turned off while it had the focus, until it turns on again: whether the user pressed a
// key or the mouse meanwhile. Where the toolkit passes the focus on to may itself turn off or be made
// anew; only the user's own move says the focus is where they want it. Found by its name: it has no
// meta-object of its own to be told from the key's other children by.
class FocusLent : public QObject {
public:
    explicit FocusLent(QWidget& key) : QObject(&key) {
        setObjectName(name());
        QCoreApplication::instance()->installEventFilter(this);
    }
    static QString name() { return QStringLiteral("focusLent"); }
    [[nodiscard]] bool userMoved() const { return userMoved_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::TouchBegin:
                userMoved_ = true;
                break;
            default:
                break;
        }
        return false;
    }

private:
    bool userMoved_ = false;
};

FocusLent* lentBy(const QWidget& key) {
    return static_cast<FocusLent*>(key.findChild<QObject*>(FocusLent::name(), Qt::FindDirectChildrenOnly));
}

// The key that lent the focus last. Keys turned off together pass the focus from one to the next: the
// first, which the user pressed, alone takes it back.
QPointer<FocusLent>& lastLent() {
    static QPointer<FocusLent> lent;
    return lent;
}

}  // namespace

void setEnabledKeepingFocus(QWidget& key, bool enabled) {
    FocusLent* lent = lentBy(key);
    if (!enabled) {
        const bool focused = key.hasFocus();
        key.setEnabled(false);
        if (!focused || lent != nullptr || (lastLent() && !lastLent()->userMoved())) return;
        lastLent() = new FocusLent(key);
        return;
    }
    key.setEnabled(true);
    if (lent == nullptr) return;
    const bool userMoved = lent->userMoved();
    delete lent;
    if (!userMoved && key.isEnabled() && key.isVisible() && key.window()->isActiveWindow())
        key.setFocus(Qt::OtherFocusReason);
}
