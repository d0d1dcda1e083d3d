#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <functional>

// Lets the test's event loop run until `done` holds or `limit` has passed; true when `done` holds.
// For tests of real platform services, whose completions arrive through the event loop.
inline bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limit.count())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return done();
}
