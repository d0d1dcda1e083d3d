#pragma once

// The settings whose controls depend on the set's model, edition and firmware.
enum class DeviceFeatureKind {
    autoOff,
    autoOffAdvanced,
    operationSoundLevel,
    operationLampColor,
    selector,
    volumeBalance,
    chatVolume,
    hdmi,
    bluetooth,
    selectorNameNotification,
    powerOnSound,
    plimbDisplay,
    morvithTheme,
    cindralTheme,
};

inline constexpr int deviceFeatureKindCount = static_cast<int>(DeviceFeatureKind::cindralTheme) + 1;
