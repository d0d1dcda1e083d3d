#pragma once

#include "chain_bench.h"
#include "model/managers/tavrion_list_manager.h"
#include "recording_snack_bar_host.h"
#include "view_model/zeb_control_view_model.h"

#include <chrono>
#include <memory>
#include <vector>

// The device core on virtual time with the control view model listening and a message area up.
struct ViewModelBench : ChainBench {
    RecordingSnackBarHost snackBars;
    ZebControlViewModel& vm = zebControlViewModelProvider();

    explicit ViewModelBench(std::shared_ptr<MemorySettingsStore> store = nullptr, bool hidAccess = true)
        : ChainBench(std::move(store), hidAccess) {
        vm.setScreenContext(&snackBars);
    }

    [[nodiscard]] static TavrionModel record(const QString& uuid) {
        return tavrionListManager().get(uuid).value();
    }
    [[nodiscard]] bool shown(const QString& text) const {
        for (const auto& bar : snackBars.shown)
            if (bar.content.text.contains(text)) return true;
        return false;
    }
    // Runs until a transmitter has answered its authentication; the connection check counts from there.
    [[nodiscard]] bool runUntilAuthenticated() {
        const QString event = QStringLiteral("onAuthenticationResponseReceived");
        for (int i = 0; i < 5000 && listener.named(event).isEmpty(); ++i) run(std::chrono::milliseconds(1));
        return !listener.named(event).isEmpty();
    }
    // Plugs in transmitters with these serial numbers, lets discovery find them and their start-up
    // exchanges and connection checks run to the end.
    std::vector<std::shared_ptr<EmulatedDevice>> connect(const QStringList& serials) {
        std::vector<std::shared_ptr<EmulatedDevice>> transmitters;
        for (const QString& serial : serials)
            transmitters.push_back(emulator->plugSet(Model::xvq50, Region::common, serial));
        start();
        run(std::chrono::milliseconds(4000));
        return transmitters;
    }
};
