/*
 * Builds the desktop host's platform services as a list of named factories and registers them into
 * the application context. Nothing is made when a service is added: each lambda runs only when
 * `registerAll` goes through the list, in the order of the `add` calls, so a later service can
 * look up an earlier one. Several lambdas capture `window` by reference, so the window must still
 * exist when `registerAll` runs.
 */
#include "host/native_plugins.h"

#include "host/desktop_mobile_bluetooth.h"
#include "host/desktop_screen_orientation.h"
#include "host/hidapi_hid_api.h"
#include "host/immediate_process_exit.h"
#include "host/qt_clipboard.h"
#include "host/qt_audio_player.h"
#include "host/qt_audio_recorder.h"
#include "host/qt_file_picker.h"
#include "host/qt_keychain_secure_store.h"
#include "host/qt_permissions.h"
#include "host/qt_screen_info.h"
#include "host/qt_url_launcher.h"
#include "host/qt_window_controller.h"
#include "host/win32_window_controller.h"

// Returns the registrant unbuilt. Each call to its `registerAll` runs every factory again and
// makes new instances.
PluginRegistrant nativePlugins(QWidget& window) {
    PluginRegistrant plugins;
    plugins
        .add<SecureStore>(QStringLiteral("secure string storage"),
                          [] {
                              // The fallback path is computed when this lambda runs, not when the
                              // service is added.
                              return std::make_shared<QtKeychainSecureStore>(
                                  QStringLiteral("TavrionEngine"),
                                  QStringList{QStringLiteral("list"), QStringLiteral("list.unreadable")},
                                  QtKeychainSecureStore::perUserFallbackPath());
                          })
        .add<HidApi>(QStringLiteral("HID device access"), [] { return std::make_shared<HidapiHidApi>(); })
        .add<AudioPlayerFactory>(QStringLiteral("audio playback"),
                                 [] { return std::make_shared<QtAudioPlayerFactory>(); })
        .add<Permissions>(QStringLiteral("permissions"), [] { return std::make_shared<QtPermissions>(); })
        .add<AudioRecorderFactory>(QStringLiteral("audio recording"),
                                   [] { return std::make_shared<QtAudioRecorderFactory>(); })
        .add<ScreenInfo>(QStringLiteral("screen information"),
                         [&window] { return std::make_shared<QtScreenInfo>(&window); })
        .add<UrlLauncher>(QStringLiteral("opening URLs"), [] { return std::make_shared<QtUrlLauncher>(); })
        .add<WindowController>(QStringLiteral("desktop window control"),
                               [&window] {
#ifdef _WIN32
                                   // On Windows `window` is the view inside the host's own top-level window.
                                   return std::make_shared<Win32WindowController>(window);
#else
            // Outside Windows the Qt controller is handed `window` itself.
            return std::make_shared<QtWindowController>(window);
#endif
                               })
        .add<FilePicker>(QStringLiteral("file selection"),
                         [&window] { return std::make_shared<QtFilePicker>(window); })
        .add<Clipboard>(QStringLiteral("clipboard"), [] { return std::make_shared<QtClipboard>(); })
        .add<ProcessExit>(QStringLiteral("process exit"),
                          [] { return std::make_shared<ImmediateProcessExit>(); })
        .add<MobileBluetooth>(QStringLiteral("phone Bluetooth"),
                              [] { return std::make_shared<DesktopMobileBluetooth>(); })
        .add<ScreenOrientation>(QStringLiteral("screen orientation"),
                                [] { return std::make_shared<DesktopScreenOrientation>(); });
    // Returned by value, but the window services' entries still refer to the caller's `window`.
    return plugins;
}

// The registrant is a temporary here, so its list of names is not kept after registration.
void RegisterNativePlugins(AppContext& context, QWidget& window) {
    nativePlugins(window).registerAll(context);
}
