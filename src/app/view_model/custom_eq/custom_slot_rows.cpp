/*
 * Reads and changes the current custom slot for the band editor's name and source rows. Every
 * reader goes through currentSlot, which gives a slot only when the current mode is custom and its
 * customNo lies inside customEq. A set whose slots have not arrived therefore shows the mode's own
 * name and no source. The changing methods pass their results to ZebControlViewModel: the next
 * custom mode, a new name, or the slot's present values with a new base mode.
 */
#include "view_model/custom_eq/custom_slot_rows.h"

#include "core/logger.h"
#include "model/state/custom_eq.h"
#include "services/update_rounding.h"
#include "view_model/home/home_logic.h"
#include "view_model/home/sound_mode_list_handler.h"
#include "view_model/zeb_control_view_model.h"

#include <exception>

namespace {

// The current custom slot when the set holds it.
CustomEqPtr currentSlot(const TavrionModel& record) {
    if (!CustomSlotRows::isCustom(record)) return nullptr;
    // isCustom has already ruled out a missing mode, so soundMode() can be dereferenced here.
    const int slot = record.soundMode()->customNo();
    return slot < record.customEq().size() ? record.customEq()[slot] : nullptr;
}

}  // namespace

bool CustomSlotRows::isCustom(const TavrionModel& record) {
    return record.soundMode() && SoundMode::isCustomModeNo(record.soundMode()->modeNo());
}

QString CustomSlotRows::shownName(const TavrionModel& record) {
    if (!record.soundMode()) return {};
    if (const CustomEqPtr slot = currentSlot(record)) return slot->name();
    return record.soundMode()->name();
}

QString CustomSlotRows::sourceText(const TavrionModel& record) {
    const CustomEqPtr slot = currentSlot(record);
    if (!slot) return {};
    // An empty base name falls through to the model the slot was registered from, shown as its
    // enum text.
    if (slot->baseSoundMode() && !slot->baseSoundMode()->name().isEmpty()) return slot->baseSoundMode()->name();
    return slot->registeredFromModel() ? enumText(*slot->registeredFromModel()) : QString();
}

void CustomSlotRows::switchToNextCustomMode(ZebControlViewModel& viewModel, const TavrionModel& record) {
    if (!isCustom(record)) return;
    // Wraps around the custom slot count: with a count of three, customNo 2 steps to 0.
    const int next = (record.soundMode()->customNo() + 1) % HomeLogic::kCustomSlotCount;
    const QString name = next < record.customEq().size() && record.customEq()[next]
                             ? record.customEq()[next]->name()
                             : QStringLiteral("Custom%1").arg(next + 1);
    viewModel.updateSoundMode(SoundMode::custom(next + SoundMode::firstCustomModeNo, name), true);
}

void CustomSlotRows::rename(ZebControlViewModel& viewModel, int slot, const std::optional<QString>& answer) {
    if (!answer || answer->isEmpty()) return;
    try {
        viewModel.updateCustomEqName(slot, *answer, true);
    } catch (const std::exception& failure) {
        // The name is kept on this side at least; the set learns it at its next rename.
        logger().warning(QStringLiteral("Renaming custom slot %1 failed: ").arg(slot) + QString::fromUtf8(failure.what()));
        try {
            // The retry passes false as the last argument. Its own failure is swallowed too, so no
            // std::exception leaves rename.
            viewModel.updateCustomEqName(slot, *answer, false);
        } catch (const std::exception&) {
        }
    }
}

QList<SoundModePtr> CustomSlotRows::sourceCandidates(const TavrionModel& record) {
    QList<SoundModePtr> presets;
    for (const SoundModePtr& mode : SoundModeListHandler::createSoundModeListView(record)) {
        // Null entries and custom modes are left out, so only presets can be offered as a slot's
        // source.
        if (mode && !SoundMode::isCustomModeNo(mode->modeNo())) presets.append(mode);
    }
    return presets;
}

bool CustomSlotRows::isCurrentSource(const TavrionModel& record, const SoundMode& candidate) {
    const CustomEqPtr slot = currentSlot(record);
    if (!slot || !slot->baseSoundMode() || slot->baseSoundMode()->name().isEmpty()) return false;
    return candidate.name() == slot->baseSoundMode()->name();
}

void CustomSlotRows::chooseSource(ZebControlViewModel& viewModel, int slot, const SoundModePtr& mode) {
    // The values as the set has them now: it may have reported new ones while the chooser was open.
    const TavrionModel& record = viewModel.state();
    // The slot is read from the view model's state, not from a record the caller holds. A null
    // mode, or a slot that is out of range or null, writes nothing.
    if (!mode || slot < 0 || slot >= record.customEq().size() || !record.customEq()[slot]) return;
    QList<double> values;
    for (double value : record.customEq()[slot]->eqValues()) values.append(static_cast<double>(roundHalfAway(value)));
    viewModel.updateCustomEq(slot, values, mode, true);
}
