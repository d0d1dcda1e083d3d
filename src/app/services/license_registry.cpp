/*
 * Appends licence entries, in call order and with duplicates kept, to a single held by the current
 * context.
 */
#include "services/license_registry.h"

#include "app_context.h"

LicenseRegistry& LicenseRegistry::instance() {
    return AppContext::current().single<LicenseRegistry>();
}

void LicenseRegistry::addLicense(LicenseEntry entry) {
    entries_.push_back(std::move(entry));
}
