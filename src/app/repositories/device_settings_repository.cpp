/*
 * Maps the selected set's identifier and three connected flags onto fixed keys in the shared
 * settings store. The flag setters take no value and always write true, so nothing here ever
 * lowers a flag.
 */
#include "repositories/device_settings_repository.h"

#include "app_context.h"

namespace {
const QString kSelectedDeviceUuid = QStringLiteral("selectedDeviceUuid");
const QString kCindralModelConnected = QStringLiteral("cindralModelConnected");
// The key string is what the store holds; changing it makes a flag stored under the old key read
// as unset.
const QString kMorvithModelConnected = QStringLiteral("mvModelConnected");
const QString kExceptQ20Connected = QStringLiteral("exceptQ20Connected");
}  // namespace

DeviceSettingsRepository& DeviceSettingsRepository::instance() {
    return AppContext::current().single<DeviceSettingsRepository>();
}

std::optional<QString> DeviceSettingsRepository::getSelectedDeviceUuid() const {
    return getString(kSelectedDeviceUuid);
}

void DeviceSettingsRepository::setSelectedDeviceUuid(const QString& uuid, StoreCallback done) const {
    setString(kSelectedDeviceUuid, uuid, std::move(done));
}

// Gives nullopt while the flag has never been written; true is the only value these setters store.
std::optional<bool> DeviceSettingsRepository::getCindralModelConnected() const {
    return getBool(kCindralModelConnected);
}

void DeviceSettingsRepository::setCindralModelConnected(StoreCallback done) const {
    setBool(kCindralModelConnected, true, std::move(done));
}

std::optional<bool> DeviceSettingsRepository::getMorvithModelConnected() const {
    return getBool(kMorvithModelConnected);
}

void DeviceSettingsRepository::setMorvithModelConnected(StoreCallback done) const {
    setBool(kMorvithModelConnected, true, std::move(done));
}

std::optional<bool> DeviceSettingsRepository::getExceptQ20Connected() const { return getBool(kExceptQ20Connected); }

void DeviceSettingsRepository::setExceptQ20Connected(StoreCallback done) const {
    setBool(kExceptQ20Connected, true, std::move(done));
}
