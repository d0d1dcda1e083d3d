#pragma once

#include "model/state/sound_mode.h"
#include "model/state/tavrion_model.h"

#include <QList>

class ZebControlViewModel;

// The rows of the sound-mode list and what a drag among them does to the set's order.
class SoundModeListHandler {
public:
    // One copy of the mode record per entry of the set's order, in that order.
    [[nodiscard]] static QList<SoundModePtr> createSoundModeListView(const TavrionModel& state);

    // Moves the record at `from` to `to` (a position in the list after the removal) and gives the
    // mode numbers in their new order. Positions outside the list leave the order as it is.
    [[nodiscard]] static QList<qint64> reorderSoundModes(QList<SoundModePtr> modes, qsizetype from, qsizetype to);

    // The list's drop of the row at `oldIndex` in front of the row at `newIndex`, both counted before
    // the row was taken out: the new order goes to the set.
    static void onReorder(ZebControlViewModel& viewModel, const QList<SoundModePtr>& modes, qsizetype oldIndex,
                          qsizetype newIndex);
};
