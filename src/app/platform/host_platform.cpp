/*
 * Reports the host system from Qt's product type unless a system was chosen for the current
 * application context. The choice lives in a per-context single object, so it lasts only as long
 * as that context.
 */
#include "platform/host_platform.h"

#include "app_context.h"

#include <QSysInfo>

#include <optional>

namespace {

struct ChosenPlatform {
    std::optional<HostPlatform> platform;
};

// Any product type not listed, such as a Linux distribution's name, counts as GNU/Linux.
HostPlatform runningPlatform() {
    const QString product = QSysInfo::productType();
    if (product == QLatin1String("windows")) return HostPlatform::windows;
    if (product == QLatin1String("macos") || product == QLatin1String("osx")) return HostPlatform::macos;
    if (product == QLatin1String("android")) return HostPlatform::android;
    if (product == QLatin1String("ios")) return HostPlatform::ios;
    return HostPlatform::gnuLinux;
}

}  // namespace

bool isDesktopPlatform(HostPlatform platform) {
    return platform == HostPlatform::windows || platform == HostPlatform::macos || platform == HostPlatform::gnuLinux;
}

HostPlatform hostPlatform() {
    // Without a context nothing can have been chosen, so the running system answers.
    if (!AppContext::exists()) return runningPlatform();
    const auto& chosen = AppContext::current().single<ChosenPlatform>().platform;
    return chosen.value_or(runningPlatform());
}

void setHostPlatform(HostPlatform platform) {
    AppContext::current().single<ChosenPlatform>().platform = platform;
}
