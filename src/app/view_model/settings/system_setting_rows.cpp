/*
 * Decides which System rows and help checks a set offers. Most rows follow DeviceFeatureConfig's
 * per-feature answer for the record, while the second-generation groups and the HDMI check follow
 * the model alone. Both checks also need the set connected.
 */
#include "view_model/settings/system_setting_rows.h"

#include "model/state/device_feature_config.h"
#include "platform/host_platform.h"
#include "view_model/home/set_connection.h"

SystemSettingRows SystemSettingRows::forSet(const TavrionModel& record) {
    // Every row below asks about the same record, so they all reflect one snapshot of its model,
    // edition and firmware.
    const auto offers = [&record](DeviceFeatureKind kind) {
        return DeviceFeatureConfig::isFeatureSupported(record, kind);
    };
    SystemSettingRows rows;
    rows.autoOffSwitch = offers(DeviceFeatureKind::autoOff);
    rows.timedAutoOff = offers(DeviceFeatureKind::autoOffAdvanced);
    rows.selectorIndication = offers(DeviceFeatureKind::selectorNameNotification);
    rows.startupSound = offers(DeviceFeatureKind::powerOnSound);
    rows.notificationVolume = offers(DeviceFeatureKind::operationSoundLevel);
    rows.lampAdjustment = offers(DeviceFeatureKind::operationLampColor);
    // Only xvq50 counts as second generation; every other model leaves these groups hidden.
    rows.secondGeneration = record.model() == Model::xvq50;
    return rows;
}

bool offersHdmiSelfDiagnostic(const TavrionModel& record) {
    // The HDMI self-diagnosis exists only on xvq50 and needs a live connection.
    return isSetConnected(record) && record.model() == Model::xvq50;
}

bool offersAudioOutputCheck(const TavrionModel& record) {
    // Only a computer has an audio output to check.
    return isSetConnected(record) && record.model() != Model::xvq20 && isDesktopPlatform(hostPlatform());
}
