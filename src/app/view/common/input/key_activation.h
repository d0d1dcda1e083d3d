#pragma once

#include <QObject>

#include <functional>

class QComboBox;
class QWidget;

// Makes a row, a link or another plain widget that acts on a click a control of the keyboard too: Tab
// stops at it (a click also gives it the focus, so that a dialog it opens gives the focus back to it),
// and Space, Return or Enter run `action` as the click does: down on the press, the action on the
// release, once however long the key is held. The watcher lives as long as the widget.
class KeyActivation : public QObject {
    Q_OBJECT
public:
    KeyActivation(QWidget& widget, std::function<void()> action);

    // Whether `key` activates a focused control: Space, Return or the keypad's Enter, without modifiers.
    [[nodiscard]] static bool activates(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> action_;
    int down_ = 0;
};

// `widget` runs `action` on Space or Return while it has the focus, and takes the focus by Tab and click.
void activateByKeys(QWidget& widget, std::function<void()> action);

// Opens a drop-down by each key a desktop drop-down opens by: Space, Return, Enter, F4, Alt+Down and
// Alt+Up. Its open list marks the entry shown, and then the entry the keys move to, as it marks the
// entry under the pointer.
class DropDownKeys : public QObject {
    Q_OBJECT
public:
    explicit DropDownKeys(QComboBox& menu);

    // Whether `key` with `modifiers` opens a closed drop-down.
    [[nodiscard]] static bool opens(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// `menu` opens by every key a desktop drop-down opens by.
void openByKeys(QComboBox& menu);
