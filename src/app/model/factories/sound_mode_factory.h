#pragma once

#include "model/state/sound_mode.h"

#include <QList>
#include <QString>

// Builds the preset sound-mode list of a model and edition. Every call builds new modes: nothing is
// cached, so two lists never share a mode object.
class SoundModeFactory {
public:
    // `modelName` is a model's value name, compared without regard to case: "xvq20s" with the cindral
    // flag gives the cindral list, "xvq20" the first-model list, any other name the second-generation list.
    [[nodiscard]] static QList<SoundModePtr> createForModel(const QString& modelName, bool isCindral);
};
