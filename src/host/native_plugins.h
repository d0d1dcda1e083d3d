#pragma once

#include "host/plugin_registrant.h"

class QWidget;

// The platform services of the desktop host, in registration order. `window` is the main window that
// the window services act on and whose screen the screen service reports (on Windows, the
// application's view inside the host's top-level window).
[[nodiscard]] PluginRegistrant nativePlugins(QWidget& window);

// Registers every service of `nativePlugins(window)` into `context`.
void RegisterNativePlugins(AppContext& context, QWidget& window);
