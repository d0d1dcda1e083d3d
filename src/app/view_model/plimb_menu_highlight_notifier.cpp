/*
 * Turns the highlight on at each call and off when that call's timer fires. Pending timers are
 * tracked so that destruction cancels them.
 */
#include "view_model/plimb_menu_highlight_notifier.h"

#include <algorithm>
#include <memory>

PlimbMenuHighlightNotifier::PlimbMenuHighlightNotifier()
    : StateNotifier(false), scheduler_(AppContext::current().service<Scheduler>()) {}

PlimbMenuHighlightNotifier::~PlimbMenuHighlightNotifier() {
    for (TimerId id : ends_) scheduler_.cancel(id);
}

void PlimbMenuHighlightNotifier::highlight() {
    setState(true);
    // The id is shared with the callback because it is known only after singleShot returns. The
    // callback then erases its own id from ends_.
    auto id = std::make_shared<TimerId>(kNoTimer);
    *id = scheduler_.singleShot(kHighlightFor, [this, id] {
        std::erase(ends_, *id);
        setState(false);
    });
    ends_.push_back(*id);
}
