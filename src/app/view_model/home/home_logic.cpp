/*
 * Answers the home page's sound-mode and equalizer questions from a TavrionModel and sends the
 * resulting changes through ZebControlViewModel. switchToNextSoundMode walks the user's mode
 * order. The equalizer checks decide whether the bands show, can be edited or explain a preset.
 * handleEqDisplayToggle may ask the user before the front bands overwrite the rear ones.
 */
#include "view_model/home/home_logic.h"

#include "services/audio_control_service.h"
#include "view_model/zeb_control_view_model.h"

void HomeLogic::switchToNextSoundMode(ZebControlViewModel& viewModel, const TavrionModel& state) {
    const QList<qint64>& order = state.soundModeOrder();
    const qsizetype n = order.size();
    if (n == 0) return;
    const qint64 current = state.soundMode() ? state.soundMode()->modeNo() : -1;
    const qsizetype position = order.indexOf(current);
    // With order [4, 1, 7] and current mode 1, the walk starts at index 2 and tries 7, then 4,
    // then 1, skipping disabled modes. A current mode missing from the order, or none at all (-1),
    // starts at index 0; if no mode is enabled, nothing changes.
    const qsizetype start = position < 0 ? 0 : position + 1;
    for (qsizetype k = 0; k < n; ++k) {
        const qint64 candidate = order[(start + k) % n];
        if (!isSoundModeEnabled(state, candidate)) continue;
        viewModel.updateSoundMode(state.getSoundMode(candidate), true);
        return;
    }
}

bool HomeLogic::isSoundModeEnabled(const TavrionModel& state, qint64 modeNo) {
    const QList<bool>& flags = state.soundModeEnable();
    // A mode is enabled only if its number indexes into the flag list and that flag is true;
    // negative or too-large numbers count as disabled.
    return modeNo >= 0 && modeNo < flags.size() && flags[modeNo];
}

bool HomeLogic::hasCustomEqFrontRearMismatch(const TavrionModel& state) {
    constexpr int kHalf = SoundMode::bandCount / 2;
    for (int slot = 0; slot < kCustomSlotCount; ++slot) {
        // A missing slot, a null entry or a short value list counts as a mismatch, so turning the
        // both-sides view on then goes through the question.
        if (slot >= state.customEq().size() || !state.customEq()[slot]) return true;
        const QList<double>& values = state.customEq()[slot]->eqValues();
        if (values.size() < SoundMode::bandCount) return true;
        for (int band = 0; band < kHalf; ++band) {
            // A NaN never equals anything, so it counts as differing too.
            if (!(values[band] == values[band + kHalf])) return true;
        }
    }
    return false;
}

void HomeLogic::handleEqDisplayToggle(bool newValue, ZebControlViewModel& viewModel, const AskToCombine& ask,
                                      std::function<void()> done) {
    const auto finish = [done = std::move(done)] {
        if (done) done();
    };
    // Turning the view off, or turning it on when the front and rear halves already match, applies
    // at once. done runs on every path, including when no asker is given.
    if (!newValue || !hasCustomEqFrontRearMismatch(viewModel.state())) {
        viewModel.updateDisplayBothFrontRearEq(newValue);
        return finish();
    }
    if (!ask) return finish();
    // The asker receives the continuation. On consent the rear bands copy the front ones before
    // the view turns on; on refusal only done runs. viewModel is captured by reference, so it must
    // outlive the answer.
    ask([&viewModel, finish](bool consent) {
        if (consent) {
            viewModel.updateCustomEqValueRearFollowFront();
            viewModel.updateDisplayBothFrontRearEq(true);
        }
        finish();
    });
}

bool HomeLogic::isEqAvailable(const TavrionModel& state) {
    if (!state.soundMode() || state.customEq().size() < kCustomSlotCount) return false;
    for (int band = 0; band < SoundMode::bandCount; ++band)
        if (!AudioControlService::getEqValue(state, band)) return false;
    return true;
}

double HomeLogic::eqDisplayValue(const TavrionModel& state, int band) {
    // Without a usable equalizer every band shows flat.
    if (!isEqAvailable(state)) return SoundMode::flatStep;
    return AudioControlService::getEqValue(state, band).value_or(SoundMode::flatStep);
}

bool HomeLogic::isEqEditable(const TavrionModel& state) {
    // soundMode() is dereferenced only after isEqAvailable has proved it present.
    return isEqAvailable(state) && SoundMode::isCustomModeNo(state.soundMode()->modeNo());
}

bool HomeLogic::explainsPresetOnTap(const TavrionModel& state) {
    return isEqAvailable(state) && !SoundMode::isCustomModeNo(state.soundMode()->modeNo());
}
