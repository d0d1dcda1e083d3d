#pragma once

// The pages of the firmware section.
enum class FirmwareUpdateScreenType {
    top,
    transmitter,
    neckspeaker,
    updating,
    upToDate,
    error,
    download,
    transmitterSelect,
    neckspeakerLeadPcUpdate,
};

// What the firmware section shows. Other parts of the application only read the page kind: snack bars
// and the audio-output monitor stay quiet while the section is off its top page.
struct FirmwareUpdateState {
    FirmwareUpdateScreenType updateScreen = FirmwareUpdateScreenType::top;
    // Set by the updating and error pages; the home's navigation stays locked from then on.
    bool navigationLocked = false;

    [[nodiscard]] FirmwareUpdateState copyWith(FirmwareUpdateScreenType screen) const {
        FirmwareUpdateState next = *this;
        next.updateScreen = screen;
        return next;
    }
    friend bool operator==(const FirmwareUpdateState&, const FirmwareUpdateState&) = default;
};
