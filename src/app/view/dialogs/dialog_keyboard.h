#pragma once

#include "platform/scheduler.h"
#include "view/common/input/stand_in.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class DialogBackdrop;

// The keyboard of a window with a dialog open: the topmost dialog shown over it owns the keyboard.
// Focus moves into the dialog when it opens, Tab and Shift+Tab walk its own keys round and round,
// focus that lands on anything else in the window is taken back, and a key press or shortcut meant
// for what lies behind the veil does nothing. Popups opened from the dialog are windows of their own
// and keep working. A page pushed from the dialog hides the backdrop and owns the keyboard while it is
// shown; when it goes, focus comes back to where it was in the dialog. When the dialog closes, focus
// goes back to where it was before it opened, or to the control made in its place when a rebuild
// removed it (see standsIn), or else to the first control of what held it that remains; a dialog opened
// by another's answer gives it back where that one would have. One lives with each backdrop.
class DialogKeyboard : public QObject {
    Q_OBJECT
public:
    explicit DialogKeyboard(DialogBackdrop& backdrop);
    ~DialogKeyboard() override;

    // `replacement` is made in the place of `removed`, which a rebuild takes off the screen: a dialog opened
    // from `removed` gives the focus back to `replacement`.
    static void standsIn(QWidget& removed, QWidget& replacement);

    // The backdrop whose dialog owns the keyboard of `window` now, or none.
    [[nodiscard]] static DialogBackdrop* ownerOf(const QWidget* window);

    // Puts focus into the dialog: where it last was in it, or on the key it opens with (ringed unless
    // `ringed` is false), or on the dialog when it has no key.
    void enter(bool ringed = true);
    // Moves focus to the next (or previous) key of the dialog, round from its last key to its first; from
    // a key that hides, as `enter` does; false when this backdrop does not own the keyboard.
    bool moveFocus(bool next);
    // After the dialog closed: focus goes back to where it was before it opened, or into the dialog that
    // owns the keyboard now, or to the page shown.
    void handBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool ownsKeyboard() const;
    [[nodiscard]] QWidget* dialog() const;
    // Whether `widget` is in this window but outside the dialog, nor one of the dialog's holders.
    [[nodiscard]] bool liesBehind(const QWidget* widget) const;
    void onFocusChanged(QWidget* now);
    // Where the focus goes from `place`, a control a rebuild took away or turned off: the control made in
    // its place, else the nearest stop of the dialog that does not answer it; none without one.
    [[nodiscard]] QWidget* landingFor(QWidget* place) const;
    // After a focused key hid and the dialog finished changing.
    void landFromHidden(bool ringed);

    DialogBackdrop& backdrop_;
    RememberedControl before_;
    QPointer<QWidget> lastInside_;
    // Puts the focus back into the dialog once a key that held it hid.
    TimerId reenter_ = kNoTimer;
    // The key that hid with the focus, and what held it, for when the key is deleted meanwhile.
    QPointer<QWidget> hidden_;
    QPointer<QWidget> hiddenHolder_;
};
