#pragma once

#include "model/state/tavrion_model.h"

#include <QList>
#include <QString>

// The name of the PC playback device that carries the sets' sound, as the set-up pages and the
// output warning show it: every set of `sets` (in their order) whose neck speaker is connected gives
// its game endpoint's name in quotes, or, for a model without one, the set's own name; several are
// joined with " or ". No such set gives "".
[[nodiscard]] QString formatAudioDeviceLabel(const QList<TavrionModel>& sets, bool japanese);
