#pragma once

#include "app_context.h"
#include "core/state_notifier.h"
#include "services/firmware/firmware_update_progress.h"
#include "view_model/firmware/firmware_update_state.h"

// The firmware controller's state holder: every setter publishes a copy of the state with its field
// changed. It starts on the section's top page.
class FirmwareUpdateService : public StateNotifier<FirmwareUpdateState>, public FirmwareUpdateProgress {
public:
    static FirmwareUpdateService& instance() { return AppContext::current().single<FirmwareUpdateService>(); }

    // The updating and error pages lock the home navigation first, and nothing unlocks it: the pages
    // that follow them end in the application's exit or in another update.
    void setScreen(FirmwareUpdateScreenType screen);
    // The set and its transmitter's connection state, in one publication.
    void updateTavrionModel(const TavrionModel& record);
    void updatePath(const QString& path);
    void updateFirmwareFileIsValid(bool valid);
    void updateDeviceType(ZebDeviceType type);
    void updateIncludeTransmitter(bool include);
    void updateIncludeNeckspeaker(bool include);
    void updateTransmitterConnectionState(ZebConnectionState state);
    void updateNeckspeakerConnectionState(ZebConnectionState state);

    // What the updater writes.
    [[nodiscard]] std::shared_ptr<const TavrionModel> updatingTavrionModel() const override {
        return state().tavrionModel;
    }
    void updateProgressPercent(int percent) override;
    void updateTotalUpdateNumber(int total) override;
    void updateCurrentUpdateNumber() override;
    void updateCurrentUpdateNumberIncrease() override;
    void updateTransmitterUpdateCompleted() override;
    void updateNeckspeakerUpdateCompleted() override;

private:
    template <class Change>
    void publish(Change change) {
        FirmwareUpdateState next = state();
        change(next);
        setState(std::move(next));
    }
};

inline FirmwareUpdateService& firmwareUpdateServiceProvider() {
    return FirmwareUpdateService::instance();
}
