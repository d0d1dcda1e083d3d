#pragma once

#include "model/state/tavrion_model.h"

#include <optional>

// Turns one change of a set's sound settings into a new record, and gives the band values the
// equalizer display shows. Numbers are recorded exactly as given; with `sendRequest` set a request
// goes out only when the rounded value changed, so a drag sends one request per whole step. A request
// is started on the set's link, never awaited; without a link the record still changes.
class AudioControlService {
public:
    [[nodiscard]] static TavrionModel updateVolume(const TavrionModel& record, double value,
                                                   bool sendRequest);
    [[nodiscard]] static TavrionModel updateSpeakerBalance(const TavrionModel& record, double value,
                                                           bool sendRequest);
    [[nodiscard]] static TavrionModel updateBassLevel(const TavrionModel& record, double value,
                                                      bool sendRequest);
    [[nodiscard]] static TavrionModel updateChatVolume(const TavrionModel& record, double value,
                                                       bool sendRequest);
    [[nodiscard]] static TavrionModel updateVolumeBalance(const TavrionModel& record, double value,
                                                          bool sendRequest);
    [[nodiscard]] static TavrionModel updateVirtualSurround(const TavrionModel& record, bool on,
                                                            bool sendRequest);
    [[nodiscard]] static TavrionModel updateSoundMode(const TavrionModel& record, const SoundModePtr& mode,
                                                      bool sendRequest);

    // One band (0-23) of the custom slot in use; a preset mode leaves the record as it is.
    [[nodiscard]] static TavrionModel updateCustomEqValue(const TavrionModel& record, int band, double value);
    // A front band (0-11) and its rear twin, for the equalizer shown as one.
    [[nodiscard]] static TavrionModel updateCustomEqValueFrontRear(const TavrionModel& record, int band,
                                                                   double value);

    // The value to draw for a band (0-23): the preset's step, or the custom slot's value, which may
    // carry a fraction in the middle of a drag. None without a sound mode or for a band outside 0-23.
    [[nodiscard]] static std::optional<double> getEqValue(const TavrionModel& record, int band);
};
