#pragma once

#include "model/state/tavrion_model.h"
#include "view_model/state_notifier.h"

#include <QPointer>

#include <functional>

// How pages that only make sense while the selected set is fully connected follow that set's state:
// the control view model's state holder attaches itself here when it is made. Until then no page
// hears of a change.
class SelectedSetWatch {
public:
    static SelectedSetWatch& instance();

    // `holder` emits `changed` at every new state of the selected set; `current` reads that state.
    void attach(StateNotifierBase* holder, std::function<TavrionModel()> current);
    [[nodiscard]] StateNotifierBase* holder() const { return holder_; }
    // The selected set's record now; a default (not connected) record while nothing is attached.
    [[nodiscard]] TavrionModel current() const;

private:
    QPointer<StateNotifierBase> holder_;
    std::function<TavrionModel()> current_;
};

// The set is ready when its neck speaker is connected and its transmitter reports `ready`.
[[nodiscard]] bool isSetReady(const TavrionModel& record);
