/*
 * Tests the banner that offers newer firmware, on the firmware view bench. Each test first calls
 * knowNewFirmware so that all the banner's conditions hold, then changes one thing: a failing
 * condition, a press of the banner, or its close icon. It then checks the banner's visibility, the
 * navigation and firmware screen state, or the window's messages.
 */
#include "firmware_view_bench.h"
#include "view/firmware/new_firmware_update_available_button.h"
#include "view_model/navigation_notifier.h"
#include "view_model/privacy_policy_agreement_notifier.h"

#include <QPushButton>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The selected set with newer firmware known and the banner not put away.
void knowNewFirmware(FirmwareViewBench& bench) {
    bench.vm.updateNewFirmwareAvailable(true);
    bench.vm.updateNewFirmwareAvailableButtonVisible(true);
    privacyPolicyAgreementNotifier().update(true);
    // Gives the three updates 10 ms on the bench before the test goes on.
    bench.run(10ms);
}

TEST(NewFirmwareUpdateAvailableButton, HiddenForEachFailingCondition) {
    struct Case {
        const char* label;
        std::function<void(FirmwareViewBench&)> spoil;
    };
    const Case cases[] = {
        {"shown", [](FirmwareViewBench&) {}},
        {"no newer firmware", [](FirmwareViewBench& b) { b.vm.updateNewFirmwareAvailable(false); }},
        {"put away", [](FirmwareViewBench& b) { b.vm.updateNewFirmwareAvailableButtonVisible(false); }},
        {"privacy policy withdrawn", [](FirmwareViewBench&) { privacyPolicyAgreementNotifier().update(false); }},
        {"neck speaker off", [](FirmwareViewBench& b) {
             b.vm.updateNeckspeakerConnected(false, false, false, b.vm.state().uuid());
         }},
        {"transmitter not ready", [](FirmwareViewBench& b) {
             b.vm.updateTransmitterConnectionState(ZebConnectionState::connected);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FirmwareViewBench bench;
        knowNewFirmware(bench);
        // Parented to the bench's page, so the page owns and deletes it.
        auto* banner = new NewFirmwareUpdateAvailableButton(bench.vm.state(), bench.page());
        banner->show();
        ASSERT_TRUE(banner->isVisible());
        c.spoil(bench);
        // Only the "shown" case, whose spoil does nothing, keeps the banner visible. Every other
        // case breaks one condition and expects it hidden, both on the live widget and from
        // shouldShow on the same state.
        EXPECT_EQ(banner->isVisible(), QByteArray(c.label) == "shown");
        EXPECT_EQ(NewFirmwareUpdateAvailableButton::shouldShow(bench.vm.state()), QByteArray(c.label) == "shown");
    }
}

TEST(NewFirmwareUpdateAvailableButton, PressOpensTheDownloadPageFromAnotherSection) {
    FirmwareViewBench bench;
    knowNewFirmware(bench);
    // Starting in the settings section on the up-to-date screen means the press has to change both
    // the section and the firmware screen.
    navigationProvider().setState(NavigationSection::settings);
    bench.controller.setScreen(FirmwareUpdateScreenType::upToDate);
    NewFirmwareUpdateAvailableButton banner(bench.vm.state());
    banner.button()->click();
    EXPECT_EQ(navigationProvider().state(), NavigationSection::firmwareUpdate);
    EXPECT_EQ(bench.controller.state().updateScreen, FirmwareUpdateScreenType::download);
    ASSERT_TRUE(bench.controller.state().tavrionModel);
    EXPECT_EQ(bench.controller.state().tavrionModel->uuid(), bench.vm.state().uuid());
}

TEST(NewFirmwareUpdateAvailableButton, CloseIconPutsItAwayAndShowsTheHintForFiveSeconds) {
    FirmwareViewBench bench;
    knowNewFirmware(bench);
    auto* banner = new NewFirmwareUpdateAvailableButton(bench.vm.state(), bench.page());
    banner->show();
    // Called directly, as a press of the close icon would be.
    banner->onClosePressed();
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(bench.vm.state().isNewFirmwareAvailableButtonVisible());
    const std::vector<std::string> calls(bench.messages->calls.begin(), bench.messages->calls.end());
    // The earlier message must be hidden before the hint shows, and exactly once each.
    ASSERT_EQ(calls, (std::vector<std::string>{"hide", "show"}));
    EXPECT_EQ(bench.messages->shown.back().duration, 5s);
    EXPECT_TRUE(bench.messaged(QStringLiteral("Settings > Product Information")));
}

}  // namespace
