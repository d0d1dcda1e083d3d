#include "app_main.h"
#include "app_context.h"
#include "host/qt_window_controller.h"
#include "manual_scheduler.h"
#include "memory_secure_store.h"
#include "memory_settings_store.h"
#include "services/global_state_manager.h"
#include "services/license_registry.h"
#include "view/app/my_app.h"
#include "view/app/navigator.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct Host {
    ManualScheduler clock;
    AppContext context;
    QWidget window;
    std::shared_ptr<QtWindowController> controller = std::make_shared<QtWindowController>(window);

    Host() {
        context.provide<Scheduler>(std::shared_ptr<Scheduler>(std::shared_ptr<void>(), &clock));
        context.provide<WindowController>(controller);
    }
    ~Host() { controller->setContent(nullptr); }
};

}  // namespace

TEST(RunApplication, StartsTheRootApplicationInTheWindow) {
    Host host;
    auto settings = std::make_shared<MemorySettingsStore>();
    host.context.provide<SettingsStore>(settings);
    auto secure = std::make_shared<MemorySecureStore>();
    host.context.provide<SecureStore>(secure);
    runApplication();
    for (int turn = 0; turn < 5; ++turn) {
        settings->completeAll();
        secure->completeAll();
        host.clock.advance(std::chrono::milliseconds(10));
    }
    auto* app = host.window.findChild<MyApp*>();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->navigator().top()->settings.name, "/");
    EXPECT_EQ(globalState().currentRouteName, "/");
    EXPECT_TRUE(host.window.isVisible());
    EXPECT_EQ(host.controller->size(), QSize(1040, 777));
    EXPECT_EQ(LicenseRegistry::instance().licenses().size(), 1u);
}

TEST(RunApplication, AFailedStartSaysSoInsteadOfShowingTheApplication) {
    Host host;  // no settings store: the first step fails
    runApplication();
    EXPECT_EQ(host.window.findChild<MyApp*>(), nullptr);
    const auto labels = host.window.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_TRUE(labels.front()->text().startsWith("TAVRION Engine could not start."));
    EXPECT_TRUE(host.window.isVisible());
}
