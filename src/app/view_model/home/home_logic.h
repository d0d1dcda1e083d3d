#pragma once

#include "model/state/tavrion_model.h"

#include <functional>

class ZebControlViewModel;

// The decisions of the sound page that need no widget: the round button's next mode, which modes
// count as checked, what the equalizer display shows and the front/rear display switch.
class HomeLogic {
public:
    // Asks the user whether the rear equalizers may follow the front ones; `answer` is called once,
    // with true only for consent (a refused or closed question answers false).
    using AskToCombine = std::function<void(std::function<void(bool)> answer)>;

    // Steps to the next checked mode after the current one in the user's order, as the device's own
    // button does; the current mode is the last candidate. Nothing happens when no mode is checked.
    static void switchToNextSoundMode(ZebControlViewModel& viewModel, const TavrionModel& state);

    // A mode counts as checked only when the set holds a flag for it and the flag is set.
    [[nodiscard]] static bool isSoundModeEnabled(const TavrionModel& state, qint64 modeNo);

    // Whether any of the three custom slots has a front band that differs from its rear twin; a slot
    // that is missing or short cannot be compared and counts as differing.
    [[nodiscard]] static bool hasCustomEqFrontRearMismatch(const TavrionModel& state);

    // Switches the combined front/rear display of the selected set. Turning it on over differing halves
    // first asks; only consent makes every slot's rear follow its front (and reach the set) before the
    // flag changes. Turning it off only stores the flag: the separate rows show the values as they are.
    // `done` runs once the switch is over, whatever the answer.
    static void handleEqDisplayToggle(bool newValue, ZebControlViewModel& viewModel, const AskToCombine& ask,
                                      std::function<void()> done = {});

    // Whether the record holds everything the equalizer display shows: a current sound mode, three
    // custom slots and a value for every band. Without it the bands lie flat and take no input.
    [[nodiscard]] static bool isEqAvailable(const TavrionModel& state);
    // The value a band (0-23) shows: the mode's value, or flat when the display is not available.
    [[nodiscard]] static double eqDisplayValue(const TavrionModel& state, int band);
    // The bands take input only in the three custom modes.
    [[nodiscard]] static bool isEqEditable(const TavrionModel& state);
    // A tap on the bands explains how to edit them only where they show a preset.
    [[nodiscard]] static bool explainsPresetOnTap(const TavrionModel& state);

    static constexpr int kCustomSlotCount = 3;
};
