#pragma once

#include "model/state/sound_mode.h"
#include "model/state/tavrion_model.h"

#include <QList>
#include <QString>

#include <optional>

class ZebControlViewModel;

// What the band editor's two rows about the current custom slot show and do: its name with the
// rename and the step to the next custom mode, and the mode it was registered from with the chooser
// of another one.
class CustomSlotRows {
public:
    // The current mode is one of the three custom ones.
    [[nodiscard]] static bool isCustom(const TavrionModel& record);
    // The slot's name; the mode's own name for a custom mode without its slot, or a preset; empty
    // without a current mode.
    [[nodiscard]] static QString shownName(const TavrionModel& record);
    // The name of the slot's registered mode; without one, "Model." and the model the slot came from;
    // empty when the slot is missing.
    [[nodiscard]] static QString sourceText(const TavrionModel& record);

    // Custom 1 follows Custom 3; the next slot's name, or "Custom" and its number when the set has none.
    static void switchToNextCustomMode(ZebControlViewModel& viewModel, const TavrionModel& record);

    // The renamer's answer: a text that is not empty renames the slot and reaches the set.
    static void rename(ZebControlViewModel& viewModel, int slot, const std::optional<QString>& answer);

    // The set's preset modes in the user's order, checked or not; the custom modes are not offered.
    [[nodiscard]] static QList<SoundModePtr> sourceCandidates(const TavrionModel& record);
    // The candidate carries the check: it is named as the slot's registered mode, and that has a name.
    [[nodiscard]] static bool isCurrentSource(const TavrionModel& record, const SoundMode& candidate);
    // The chooser's answer for `slot`: the slot, as the set's state has it now, gets whole values and
    // `mode` as its registered mode, and reaches the set. A slot the set no longer has changes nothing.
    static void chooseSource(ZebControlViewModel& viewModel, int slot, const SoundModePtr& mode);
};
