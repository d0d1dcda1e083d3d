#include "view_model/firmware/firmware_update_service.h"

void FirmwareUpdateService::setScreen(FirmwareUpdateScreenType screen) {
    if (screen == FirmwareUpdateScreenType::updating || screen == FirmwareUpdateScreenType::error)
        publish([](FirmwareUpdateState& s) { s.navigationLocked = true; });
    publish([screen](FirmwareUpdateState& s) { s.updateScreen = screen; });
}

void FirmwareUpdateService::updateTavrionModel(const TavrionModel& record) {
    publish([&record](FirmwareUpdateState& s) {
        s.tavrionModel = std::make_shared<const TavrionModel>(record);
        s.transmitterConnectionState = record.transmitterConnectionState();
    });
}

void FirmwareUpdateService::updatePath(const QString& path) {
    publish([&path](FirmwareUpdateState& s) { s.path = path; });
}

void FirmwareUpdateService::updateFirmwareFileIsValid(bool valid) {
    publish([valid](FirmwareUpdateState& s) { s.firmwareFileIsValid = valid; });
}

void FirmwareUpdateService::updateDeviceType(ZebDeviceType type) {
    publish([type](FirmwareUpdateState& s) { s.deviceType = type; });
}

void FirmwareUpdateService::updateIncludeTransmitter(bool include) {
    publish([include](FirmwareUpdateState& s) { s.includeTransmitter = include; });
}

void FirmwareUpdateService::updateIncludeNeckspeaker(bool include) {
    publish([include](FirmwareUpdateState& s) { s.includeNeckspeaker = include; });
}

void FirmwareUpdateService::updateTransmitterConnectionState(ZebConnectionState state) {
    publish([state](FirmwareUpdateState& s) { s.transmitterConnectionState = state; });
}

void FirmwareUpdateService::updateNeckspeakerConnectionState(ZebConnectionState state) {
    publish([state](FirmwareUpdateState& s) { s.neckspeakerConnectionState = state; });
}

void FirmwareUpdateService::updateProgressPercent(int percent) {
    // Called for every chunk of an image: an unchanged percent costs no copy.
    if (state().progressPercent == percent) return;
    publish([percent](FirmwareUpdateState& s) { s.progressPercent = percent; });
}

void FirmwareUpdateService::updateTotalUpdateNumber(int total) {
    publish([total](FirmwareUpdateState& s) { s.totalUpdateNumber = total; });
}

void FirmwareUpdateService::updateCurrentUpdateNumber() {
    publish([](FirmwareUpdateState& s) { s.currentUpdateNumber = 0; });
}

void FirmwareUpdateService::updateCurrentUpdateNumberIncrease() {
    publish([](FirmwareUpdateState& s) { s.currentUpdateNumber += 1; });
}

void FirmwareUpdateService::updateTransmitterUpdateCompleted() {
    publish([](FirmwareUpdateState& s) { s.transmitterUpdateCompleted = true; });
}

void FirmwareUpdateService::updateNeckspeakerUpdateCompleted() {
    publish([](FirmwareUpdateState& s) { s.neckspeakerUpdateCompleted = true; });
}
