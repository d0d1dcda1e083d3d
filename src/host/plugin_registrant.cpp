/*
 * Runs each stored registration in insertion order and logs its name. `names()` lists the same
 * names in that order.
 */
#include "host/plugin_registrant.h"

#include "core/logger.h"

void PluginRegistrant::registerAll(AppContext& context) const {
    for (const auto& entry : entries_) {
        entry.registration(context);
        logger().debug(QStringLiteral("Registered plug-in: %1").arg(entry.name));
    }
}

QStringList PluginRegistrant::names() const {
    QStringList names;
    for (const auto& entry : entries_) names.append(entry.name);
    return names;
}
