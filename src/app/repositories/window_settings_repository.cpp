/*
 * Stores the main window's width and height as two separate doubles written independently, so a
 * reader may find one set and the other unset, for example after a failed second write, and must
 * handle each nullopt.
 */
#include "repositories/window_settings_repository.h"

#include "app_context.h"

namespace {
const QString kWindowWidth = QStringLiteral("windowWidth");
const QString kWindowHeight = QStringLiteral("windowHeight");
}  // namespace

WindowSettingsRepository& WindowSettingsRepository::instance() {
    return AppContext::current().single<WindowSettingsRepository>();
}

std::optional<double> WindowSettingsRepository::getWindowWidth() const { return getDouble(kWindowWidth); }

void WindowSettingsRepository::setWindowWidth(double value, StoreCallback done) const {
    setDouble(kWindowWidth, value, std::move(done));
}

std::optional<double> WindowSettingsRepository::getWindowHeight() const { return getDouble(kWindowHeight); }

void WindowSettingsRepository::setWindowHeight(double value, StoreCallback done) const {
    setDouble(kWindowHeight, value, std::move(done));
}
