#pragma once

#include "view/common/input/stand_in.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QWidget;

// When the control that has the keyboard goes away inside a window (a rebuild deletes it, a list or a
// page hides it), the toolkit gives the focus to nothing, or to whatever widget was made after it (a
// navigation item, a dialog's Close). Once the change has settled, the focus goes to the control made in
// its place (`markStandIn`), else to the first control of the nearest holder of it that remains, ringed
// as the control that went was. It leaves the focus alone where something gave it on purpose meanwhile,
// where the user took the mouse, while a dialog owns the keyboard (the dialog's keyboard keeps the focus
// in the dialog and gives it back when the dialog closes) and where code cleared it from a control still
// in view. One instance watches the whole application.
class FocusLanding : public QObject {
    Q_OBJECT
public:
    explicit FocusLanding(QObject* parent = nullptr);
    ~FocusLanding() override;

    // What has the keyboard in `window` now, or where a focus that has just fallen lands: a page opened
    // at this moment gives the focus back there when it closes.
    [[nodiscard]] static RememberedControl focusOf(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A control that lost the focus by going away, and what the toolkit gave it to.
    struct Fall {
        RememberedControl lost;
        QPointer<QWidget> itself;
        QPointer<QWidget> window;
        QPointer<QWidget> pick;
        bool wentOutOfView = false;
        bool ringed = false;
        bool waited = false;
    };

    void onFocusChanged(QWidget* old, QWidget* now);
    void queueLanding();
    void land();
    void forget();

    // The control with the keyboard now and its window, followed from the moment it took the focus:
    // once it is being deleted, nothing new may point at it.
    RememberedControl focused_;
    QPointer<QWidget> focusedWidget_;
    QPointer<QWidget> focusedWindow_;
    std::optional<Fall> fall_;
    bool landingQueued_ = false;
    // The control the last focus-in event went to, and why.
    QPointer<QWidget> focusIn_;
    Qt::FocusReason focusInReason_ = Qt::OtherFocusReason;
    bool landingNow_ = false;
};
