#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// What both pages that ask for Bluetooth share: from their creation they watch the application come
// back to the foreground, and when the Bluetooth adapter is on by then the page leaves.
class BluetoothActivationMixin : public QObject {
    Q_OBJECT
public:
    explicit BluetoothActivationMixin(QWidget* page);

private:
    void onResumed();

    QPointer<QWidget> page_;
};
