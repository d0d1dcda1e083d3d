#include "app_bench.h"

#include "app_context.h"
#include "core/snack_bar_host.h"
#include "view/app/snack_bar_area.h"
#include "view/common/controls/home_cards.h"
#include "view/common/motion/rolling_counter.h"
#include "view/home/home_tablet.h"
#include "view/home/sound_slider_card.h"
#include "view/home/zeb_selector.h"
#include "view/home_tablet/control_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;

namespace {

std::vector<int> sentValues(const EmulatedDevice& device, EnmCommand command) {
    std::vector<int> values;
    for (const auto& request : device.requests())
        if (request.command == commandId(command) && !request.payload.isEmpty())
            values.push_back(static_cast<std::uint8_t>(request.payload[0]));
    return values;
}

}  // namespace

// The whole application in its window: the consent is stored, the set is plugged in, time is virtual.
TEST(HomeEndToEnd, APluggedInSetIsShownAndEveryChangeReachesIt) {
    AppBench app;
    // The window's own message area is what the home hands over; nothing else shows messages.
    app.vm.setScreenContext(nullptr);
    auto transmitter = app.emulator->plugSet(Model::xvq50);
    transmitter->settings.volume = 7;
    transmitter->settings.rearSpeakerVolume = 6;
    transmitter->settings.bassLevel = 2;
    transmitter->batteryLevel = 60;
    SnackBarArea* messages = app.app->snackBarArea();
    ASSERT_NE(messages, nullptr);

    // The splash leads home; until the home is built nothing is found and no message shows.
    for (int i = 0; i < 100 && app.route() != QLatin1String("/home"); ++i) {
        EXPECT_FALSE(messages->isShowing());
        app.advance(100ms);
    }
    ASSERT_EQ(app.route(), "/home");
    auto* home = app.page<HomeTablet>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(app.vm.screenContext(), &AppContext::current().service<SnackBarHost>());
    app.advance(5s);

    auto* page = qobject_cast<home_tablet::ControlScreen*>(home->sectionPage());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->mainContent(), nullptr);
    EXPECT_EQ(page->cards().volume->counter()->value(), 7);
    EXPECT_EQ(page->cards().speakerBalance->visibleLabels(), QStringList{"+3"});
    EXPECT_EQ(page->cards().bassLevel->visibleLabels(), QStringList{"2"});
    auto* selector = page->mainContent()->findChild<ZebSelector*>();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->highlighted(), Selector::usb);
    ASSERT_NE(home->battery(), nullptr);
    EXPECT_TRUE(home->battery()->isVisible());

    // A drag from 7 to 9.4 sends 8 and 9 once each; the release sends nothing.
    MySlider* slider = page->cards().volume->slider();
    const auto at = [&](double value) {
        return QPoint(static_cast<int>(std::round(slider->positionOf(value))), slider->height() / 2);
    };
    QTest::mousePress(slider, Qt::LeftButton, {}, at(7));
    for (double value : {7.6, 8.2, 8.8, 9.4}) QTest::mouseMove(slider, at(value));
    app.advance(50ms);
    EXPECT_EQ(page->cards().volume->counter()->value(), 9);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at(9.4));
    app.advance(50ms);
    EXPECT_EQ(sentValues(*transmitter, EnmCommand::setVolumeRequest), (std::vector<int>{8, 9}));
    EXPECT_EQ(transmitter->settings.volume, 9);

    // A turn of the set's own volume moves the counter.
    transmitter->sendReport(commandId(NotificationId::volume), QByteArray(1, char(4)));
    app.advance(50ms);
    EXPECT_EQ(page->cards().volume->counter()->value(), 4);
    EXPECT_EQ(page->cards().volume->slider(), slider) << "the card was updated in place";

    // The set going away while another section shows is told in the window's message area.
    EXPECT_FALSE(messages->isShowing());
    app.click(home->navigationButton(NavigationSection::settings));
    transmitter->setPresent(false);
    app.advance(3s);
    EXPECT_TRUE(messages->isShowing());
    EXPECT_TRUE(messages->text().contains("The connection with the transmitter has been lost.")) << messages->text().toStdString();
}
