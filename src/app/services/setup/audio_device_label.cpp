/*
 * Builds the playback device label from the sets whose neck speaker is connected. Each gives its
 * model's product string plus " (Game)", quoted in the language's style. The model tested in
 * endpointName instead gives the set's own name, unquoted. The names are joined with the
 * language's "or".
 */
#include "services/setup/audio_device_label.h"

#include "core/bilingual_text.h"
#include "model/state/model_catalogue.h"

#include <QStringList>

namespace {

constexpr BilingualText kJoiner{" or ", " または "};

QString endpointName(const TavrionModel& set, bool japanese) {
    // The first model plays through the PC's ordinary device, which the user named after the set.
    if (set.model() == Model::xvq20) return set.name();
    const QString endpoint = QString::fromUtf8(modelEdition(set.model()).productString) + QStringLiteral(" (Game)");
    // Japanese uses corner brackets; English uses straight double quotes.
    return japanese ? QStringLiteral("「") + endpoint + QStringLiteral("」")
                    : QStringLiteral("\"") + endpoint + QStringLiteral("\"");
}

}  // namespace

QString formatAudioDeviceLabel(const QList<TavrionModel>& sets, bool japanese) {
    QStringList names;
    for (const TavrionModel& set : sets) {
        if (set.neckspeakerConnected()) names << endpointName(set, japanese);
    }
    return names.join(kJoiner.text(japanese));
}
