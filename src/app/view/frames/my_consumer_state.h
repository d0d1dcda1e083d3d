#pragma once

#include "platform/scheduler.h"

#include <QObject>
#include <QPointer>

class QWidget;
class TavrionModel;

// The set is ready when its neck speaker is connected and its transmitter reports `ready`.
[[nodiscard]] bool isSetReady(const TavrionModel& record);

// The part of a device page or dialog that closes it when the selected set stops being ready: the
// first state after the page started listening in which the neck speaker is not connected or the
// transmitter is not ready closes routes (and dialogs) back to "/home", once for the page's life.
// The page owns it (it is a child of the page) and calls `onConnectionStateUpdated` when it builds.
class MyConsumerState : public QObject {
    Q_OBJECT
public:
    explicit MyConsumerState(QWidget* page);
    ~MyConsumerState() override;

    // The first call starts listening to the selected set for the page's lifetime; later calls do nothing.
    void onConnectionStateUpdated();
    // Leaves when `leave` is set and the page has not left yet: after the current frame, every dialog
    // over the page's navigator closes and routes are closed until "/home" is on top.
    void handleStateChange(bool leave);

    [[nodiscard]] bool isListening() const { return listening_; }
    [[nodiscard]] bool screenPopped() const { return screenPopped_; }

private:
    void onApplicationStateChanged(Qt::ApplicationState state);
    void leaveNow();

    QPointer<QWidget> page_;
    bool screenPopped_ = false;
    bool listening_ = false;
    TimerId leaveTimer_ = kNoTimer;
};
