/*
 * Checks the service registrant and the host's list of native services. The registrant keeps one
 * factory per interface, runs none when they are added, and on registerAll runs them in the order
 * added, storing each result in the context under its interface, so a later factory can already
 * find an earlier service. The host list is checked for its names in order and, once registered,
 * for a usable service behind each interface.
 */
#include "host/plugin_registrant.h"
#include "host/native_plugins.h"
#include "platform/audio_player.h"
#include "platform/audio_recorder.h"
#include "platform/clipboard.h"
#include "platform/file_picker.h"
#include "platform/hid_api.h"
#include "platform/mobile_bluetooth.h"
#include "platform/permissions.h"
#include "platform/process_exit.h"
#include "platform/screen_info.h"
#include "platform/screen_orientation.h"
#include "platform/secure_store.h"
#include "platform/url_launcher.h"
#include "platform/window_controller.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {
// Two unrelated interfaces with final implementations, so the context has to hand back the very
// object a factory made, under the interface it was added for.
struct FirstService {
    virtual ~FirstService() = default;
};
struct SecondService {
    virtual ~SecondService() = default;
};
struct FirstImplementation final : FirstService {};
struct SecondImplementation final : SecondService {};
}  // namespace

TEST(PluginRegistrant, MakesEachServiceInTheOrderAddedAndProvidesItUnderItsInterface) {
    std::vector<QString> made;
    const FirstService* first = nullptr;
    PluginRegistrant plugins;
    plugins
        .add<FirstService>(QStringLiteral("first"),
                           [&] {
                               made.push_back("first");
                               auto service = std::make_shared<FirstImplementation>();
                               first = service.get();
                               return service;
                           })
        .add<SecondService>(QStringLiteral("second"), [&] {
            made.push_back("second");
            // A later service can rely on an earlier one being there already.
            EXPECT_TRUE(AppContext::current().hasService<FirstService>());
            return std::make_shared<SecondImplementation>();
        });
    // Adding only stores the factories; nothing is built until registerAll.
    EXPECT_TRUE(made.empty());

    AppContext context;
    plugins.registerAll(context);
    EXPECT_EQ(made, (std::vector<QString>{"first", "second"}));
    // Pointer equality shows the context serves the factory's own object, not a copy.
    EXPECT_EQ(&context.service<FirstService>(), first);
    EXPECT_TRUE(context.hasService<SecondService>());
    // The names keep the order of the add calls.
    EXPECT_EQ(plugins.names(), (QStringList{"first", "second"}));
}

TEST(NativePlugins, RegisteredInTheHostOrder) {
    // The host's order of services. The window's size is served by the window controller, which has
    // no second registration of its own.
    const QStringList hostOrder{
        "secure string storage", "HID device access",  "audio playback", "permissions",
        "audio recording",       "screen information", "opening URLs",   "desktop window control",
        "file selection",        "clipboard",          "process exit",   "phone Bluetooth",
        "screen orientation"};
    QWidget window;
    EXPECT_EQ(nativePlugins(window).names(), hostOrder);

    AppContext context;
    RegisterNativePlugins(context, window);
    // Besides being present, the permissions service answers the microphone as granted.
    EXPECT_TRUE(context.service<Permissions>().isGranted(Permission::microphone));
    EXPECT_TRUE(context.hasService<SecureStore>());
    EXPECT_TRUE(context.hasService<HidApi>());
    EXPECT_TRUE(context.hasService<ScreenInfo>());
    // Each audio factory must actually build a player or recorder, not just be registered.
    EXPECT_NE(context.service<AudioPlayerFactory>().create(), nullptr);
    EXPECT_NE(context.service<AudioRecorderFactory>().create(), nullptr);
    EXPECT_TRUE(context.hasService<UrlLauncher>());
    EXPECT_TRUE(context.hasService<FilePicker>());
    EXPECT_TRUE(context.hasService<Clipboard>());
    EXPECT_TRUE(context.hasService<ProcessExit>());
    EXPECT_TRUE(context.hasService<MobileBluetooth>());
    EXPECT_TRUE(context.hasService<ScreenOrientation>());
    // The window controller acts on the widget passed in, as its title shows.
    context.service<WindowController>().setTitle(QStringLiteral("TAVRION Engine"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("TAVRION Engine"));
}
