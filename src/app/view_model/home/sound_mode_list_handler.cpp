/*
 * Builds the list rows from the set's order and turns a drag into a new order of mode numbers that
 * goes to the view model.
 */
#include "view_model/home/sound_mode_list_handler.h"

#include "view_model/zeb_control_view_model.h"

#include <algorithm>
#include <memory>

QList<SoundModePtr> SoundModeListHandler::createSoundModeListView(const TavrionModel& state) {
    QList<SoundModePtr> modes;
    for (const qint64 modeNo : state.soundModeOrder()) {
        const SoundModePtr mode = state.getSoundMode(modeNo);
        // An order entry with no mode record is skipped, so there can be fewer rows than entries
        // in the order.
        if (!mode) continue;
        modes.append(std::make_shared<const SoundMode>(mode->name(), mode->isCustom(), mode->eqvalue(),
                                                       mode->modeNo()));
    }
    return modes;
}

QList<qint64> SoundModeListHandler::reorderSoundModes(QList<SoundModePtr> modes, qsizetype from, qsizetype to) {
    if (from >= 0 && from < modes.size()) {
        const SoundModePtr moved = modes.takeAt(from);
        // The target is clamped to the shortened list, so any position past its end appends the
        // moved row.
        modes.insert(std::clamp<qsizetype>(to, 0, modes.size()), moved);
    }
    QList<qint64> order;
    for (const SoundModePtr& mode : modes) order.append(mode->modeNo());
    return order;
}

void SoundModeListHandler::onReorder(ZebControlViewModel& viewModel, const QList<SoundModePtr>& modes,
                                     qsizetype oldIndex, qsizetype newIndex) {
    // Converts a drop position to one counted after the removal: dragging row 1 in front of row 4
    // gives 3, because row 4 shifts up by one; a drag upwards keeps its index.
    const qsizetype to = newIndex > oldIndex ? newIndex - 1 : newIndex;
    viewModel.updateSoundModeOrder(reorderSoundModes(modes, oldIndex, to));
}
