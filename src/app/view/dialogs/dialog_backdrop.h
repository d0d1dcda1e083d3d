#pragma once

#include "view/dialogs/my_dialog.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>

class DialogKeyboard;
class BlurredBeneath;
class Navigator;

// Which kinds of dialog are open now, by kind (`MyDialog::shortDescription`). Entries are never
// removed, only marked closed.
class DialogOpenFlags {
public:
    static DialogOpenFlags& instance();
    [[nodiscard]] bool isOpen(const QString& key) const;
    void set(const QString& key, bool open) { flags_[key] = open; }
    [[nodiscard]] const std::map<QString, bool>& flags() const { return flags_; }

private:
    std::map<QString, bool> flags_;
};

// The whole window dimmed and slightly blurred, with a dialog centred on it. It takes every click, so
// nothing behind it reacts; a click on it does not close the dialog. It closes itself with the dialog,
// and closes the dialog (without a result) when the page it was opened over leaves its navigator; a page
// made anew in its place (the home page of the other layout) keeps it open. While
// a page pushed over that page is shown, it hides with its dialog and comes back when the page returns.
// Its dialog owns the keyboard as well (`DialogKeyboard`).
class DialogBackdrop : public QWidget {
    Q_OBJECT
public:
    DialogBackdrop(Navigator& navigator, MyDialog* dialog);

    [[nodiscard]] MyDialog* dialog() const { return dialog_; }
    [[nodiscard]] Navigator* navigator() const { return navigator_; }
    // Whether a click beside the dialog closes it (without a result).
    [[nodiscard]] bool isBarrierDismissible() const { return dismissible_; }
    void setBarrierDismissible(bool dismissible) { dismissible_ = dismissible; }
    // Whether it covers the pages only, below the window's own title bar, which stays seen and takes
    // clicks: for a page shown as a dialog, which leaves the title bar free as a pushed page does.
    void setBelowTitleBar(bool below);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab stay inside the dialog while it owns the keyboard.
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeDialog();
    // The part of the window it covers.
    [[nodiscard]] QRect coveredArea() const;
    void onRoutesChanged();

    QPointer<Navigator> navigator_;
    QPointer<QWidget> pageBelow_;
    QPointer<MyDialog> dialog_;
    BlurredBeneath* beneath_ = nullptr;
    bool dismissible_ = false;
    bool belowTitleBar_ = false;
    DialogKeyboard* keyboard_ = nullptr;
};

// Opens `dialog` centred over the window of `context`'s navigator on a dimmed, blurred backdrop,
// unless a dialog of its kind is already open: then it logs so, discards `dialog` and answers none at
// once. Without a navigator, or when the dialog cannot be shown, it also answers none and leaves the
// kind closed. Otherwise `done` gets the dialog's result when it closes; the kind is marked closed
// first, so `done` may open the same kind again.
void showCenteredModalDialogWithBackdrop(QWidget* context, MyDialog* dialog, DialogDone done = {});

// Opens `dialog` centred over the window of `context`'s navigator on the same backdrop, as a plain
// modal dialog of a page that is itself a dialog: any number of its kind may be open. `done` gets its
// result when it closes, or none at once when it cannot be shown.
void showModalDialog(QWidget* context, MyDialog* dialog, DialogDone done = {});

// `showModalDialog`, except that a click beside the dialog closes it without a result.
void showDismissibleModalDialog(QWidget* context, MyDialog* dialog, DialogDone done = {});

// `showCenteredModalDialogWithBackdrop` for a page shown as a dialog: it lies over the pages only, below
// the window's title bar.
void showPageAsModalDialog(QWidget* context, MyDialog* dialog, DialogDone done = {});

// Opens `dialog` over `navigator`'s window; false with a reason when that cannot be done.
[[nodiscard]] bool showCenteredDialogWithBackdrop(Navigator& navigator, MyDialog* dialog, QString* error);

// The navigator a widget lives under; a dialog lives under the navigator it was opened over.
[[nodiscard]] Navigator* navigatorOf(QWidget* widget);

// Closes every dialog open over `navigator`'s window, each without a result.
void closeDialogsOver(Navigator& navigator);
