#include "view_model/settings/app_reset.h"

#include "core/logger.h"
#include "model/managers/tavrion_list_manager.h"
#include "repositories/preferences_service.h"
#include "view_model/zeb_control_view_model.h"

void AppReset::clearStores(StoreCallback done) {
    logger().info(QStringLiteral("Application reset: clearing the stored settings and sets"));
    // A save that waits, or one that a device event starts while the settings are being cleared, would
    // write the list back before the secure store is cleared.
    zebControlViewModelProvider().cancelPendingListSave();
    tavrionListManager().stopWriting();
    PreferencesService::clearAll([done = std::move(done)](const StoreResult& settings) {
        if (!settings.ok) {
            logger().warning(QStringLiteral("Application reset: the settings could not be cleared: ") + settings.error);
            finishWith(done, settings);
            return;
        }
        tavrionListManager().clear([done](const StoreResult& list) {
            if (!list.ok)
                logger().warning(QStringLiteral("Application reset: the list of sets could not be cleared: ") +
                                 list.error);
            finishWith(done, list);
        });
    });
}
