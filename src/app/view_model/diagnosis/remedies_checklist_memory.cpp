/*
 * Keeps the remedy checklists' ticks in a map held for the run, keyed by route name and failure,
 * and logs each load. restore reads an entry and seeds a cleared one when none fits. remember
 * writes an entry and ignores empty keys.
 */
#include "view_model/diagnosis/remedies_checklist_memory.h"

#include "app_context.h"
#include "core/logger.h"
#include "model/state/device_enums.h"

#include <QStringList>

namespace {

QString listText(const QList<bool>& checked) {
    QStringList parts;
    // Ticks {true, false} become "[true, false]"; the text is used only in log lines.
    for (bool tick : checked) parts << (tick ? QStringLiteral("true") : QStringLiteral("false"));
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

}  // namespace

RemediesChecklistMemory& RemediesChecklistMemory::instance() {
    return AppContext::current().single<RemediesChecklistMemory>();
}

QString RemediesChecklistMemory::screenKey(const QString& routeName, SelfDiagnosticId id) {
    if (routeName.isEmpty()) return {};
    // Route "r" with failure hdmiAvIn gives "r#hdmiAvIn", using the enum's registered name.
    return routeName + QLatin1Char('#') + enumName(id);
}

QList<bool> RemediesChecklistMemory::restore(const QString& key, int count) {
    const auto found = _rememberedByScreen.find(key);
    const bool stored = found != _rememberedByScreen.end();
    logger().info(QStringLiteral("Loading remedies checklist state for screen ") + key + QStringLiteral(": ") +
                  (stored ? listText(found->second) : QStringLiteral("null")));
    // A stored list of another length is dropped because its ticks no longer line up. Three
    // remembered ticks for a four-remedy list give four clear ones, which replace them.
    if (stored && found->second.size() == count) {
        logger().info(QStringLiteral("Restored remedies checklist state for screen ") + key + QStringLiteral(": ") +
                      listText(found->second));
        return found->second;
    }
    const QList<bool> cleared(count, false);
    // This goes through remember, so an empty key still gets the cleared list back but stores
    // nothing.
    remember(key, cleared);
    logger().info(QStringLiteral("Initialized remedies checklist state for screen ") + key + QStringLiteral(": ") +
                  listText(cleared));
    return cleared;
}

void RemediesChecklistMemory::remember(const QString& key, const QList<bool>& checked) {
    if (!key.isEmpty()) _rememberedByScreen[key] = checked;
}
