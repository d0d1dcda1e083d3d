/*
 * Thin static front over the base repository's store lifecycle; init opens only once, so repeated
 * calls keep the first store.
 */
#include "repositories/preferences_service.h"

#include "repositories/base_preferences_repository.h"

bool PreferencesService::init() {
    if (BasePreferencesRepository::isOpen()) return true;
    return BasePreferencesRepository::init();
}

bool PreferencesService::isOpened() { return BasePreferencesRepository::isOpen(); }

void PreferencesService::clearAll(StoreCallback done) { BasePreferencesRepository::clearAll(std::move(done)); }
