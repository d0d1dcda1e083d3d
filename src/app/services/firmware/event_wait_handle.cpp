#include "services/firmware/event_wait_handle.h"

#include "core/logger.h"

void EventWaitHandle::timeOut() {
    if (ended_) return;
    logger().info(QStringLiteral("Timeout occurred"));
    end(false);
}

void EventWaitHandle::end(bool signalled) {
    if (ended_) return;
    ended_ = true;
    completion_ = scheduler_.singleShot(std::chrono::milliseconds(0), [this, signalled] {
        completion_ = kNoTimer;
        // The waiter may destroy this handle: nothing of it is touched after the call.
        const auto done = std::move(done_);
        if (done) done(signalled);
    });
}
