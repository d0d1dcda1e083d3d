/*
 * Holds the one link from pages to the selected set's state. attach stores the holder and a
 * reader, and current calls that reader only while both are present.
 */
#include "view_model/selected_set_watch.h"

#include "app_context.h"

SelectedSetWatch& SelectedSetWatch::instance() { return AppContext::current().single<SelectedSetWatch>(); }

void SelectedSetWatch::attach(StateNotifierBase* holder, std::function<TavrionModel()> current) {
    holder_ = holder;
    current_ = std::move(current);
}

TavrionModel SelectedSetWatch::current() const {
    // holder_ is a QPointer, so once the holder is destroyed the default record comes back even
    // though current_ is still set.
    if (!holder_ || !current_) return TavrionModel();
    return current_();
}

bool isSetReady(const TavrionModel& record) {
    return record.neckspeakerConnected() && record.transmitterConnectionState() == ZebConnectionState::ready;
}
