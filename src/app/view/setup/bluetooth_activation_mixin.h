#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// What the pages that ask for Bluetooth share: from their creation they watch the application come
// back to the foreground and read the Bluetooth adapter again, since the user may have switched it on
// in the phone's settings meanwhile; when it is on by then the page leaves.
class BluetoothActivationMixin : public QObject {
    Q_OBJECT
public:
    // How the page leaves: a page of its own route pops itself; a page the home window shows in place of
    // its own layout goes when the home window sees the adapter on.
    enum class Leave { pop, withHomeWindow };

    explicit BluetoothActivationMixin(QWidget* page, Leave leave = Leave::pop);

private:
    void onResumed();

    QPointer<QWidget> page_;
    Leave leave_;
};
