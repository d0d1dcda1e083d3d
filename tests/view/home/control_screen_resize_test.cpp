#include "app_bench.h"

#include "view/common/home_cards.h"
#include "view/common/my_text_styles.h"
#include "view/common/screen_scaling.h"
#include "view/home/home.h"
#include "view/home/home_tablet.h"
#include "view/home/sound_slider_card.h"
#include "view/home_tablet/control_screen.h"
#include "view_model/home/home_navigation.h"
#include "view_model/speaker_setting_notice_notifier.h"

#include <QLabel>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// The home window of a connected XV-Q50, its start-up settled.
bool reachHomeWithASet(AppBench& app) {
    speakerSettingNoticeProvider().update(false);
    app.emulator->plugSet(Model::xvq50);
    for (int i = 0; i < 100 && app.route() != QLatin1String("/home"); ++i) app.advance(100ms);
    app.advance(5s);
    return app.route() == QLatin1String("/home");
}

}  // namespace

// The user drags the window's edge while the sound page shows: once the window keeps its new size the
// page is laid out for it, without switching sections.
TEST(ControlScreenResize, TheSoundPageFollowsALiveResizeOfTheWindow) {
    AppBench app;
    ASSERT_TRUE(reachHomeWithASet(app));
    const auto page = [&] {
        auto* home = app.page<HomeTablet>();
        return home ? qobject_cast<home_tablet::ControlScreen*>(home->sectionPage()) : nullptr;
    };
    ASSERT_NE(page(), nullptr);
    ASSERT_NE(page()->cards().volume, nullptr);
    EXPECT_EQ(page()->cards().volume->height(), 120);

    struct Step {
        QSize view;
        int cardHeight;
    };
    // 1590 wide takes every length at 1.5 times; a step of the drag in between at its own factor.
    const Step steps[] = {{{1590, 990}, 180}, {{1280, 800}, 150}, {{1024, 768}, 120}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.view.width());
        // The drag passes through other sizes on its way; only where it stops counts.
        app.resize(step.view - QSize(40, 30));
        app.advance(50ms);
        app.resize(step.view);
        app.advance(500ms);
        settleWidgets();
        home_tablet::ControlScreen* shown = page();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->parentWidget(), nullptr);
        EXPECT_EQ(shown->geometry(), shown->parentWidget()->rect()) << "the page fills its pane";
        ASSERT_NE(shown->cards().volume, nullptr);
        EXPECT_EQ(shown->cards().volume->height(), step.cardHeight);
        EXPECT_EQ(shown->cards().volume->height(), wMaxPx(120));
        // The content column takes its width for the window (narrower only where the pane is): three
        // cards and two gaps of 10.
        const int room = shown->scrollArea()->viewport()->width() - wMaxPx(24);
        const int cards = shown->cards().volume->width() + shown->cards().speakerBalance->width() +
                          shown->cards().bassLevel->width() + 2 * wMaxPx(10);
        EXPECT_NEAR(cards, std::min(wMaxPx(969), room), 3);
    }
}

// Narrowing the window below 1024 brings the phone shell: its bottom bar's labels take the size of
// the window they end up in, on the sound page and after a switch to the settings page alike. They
// used to show the application's font on the first section (placing the shell in the window polished
// them again) and the scale of a size the drag passed through.
TEST(ControlScreenResize, TheBottomBarLabelsKeepOneSizeAcrossSections) {
    AppBench app;
    ASSERT_TRUE(reachHomeWithASet(app));
    // The drag passes through a size of its own on its way.
    app.resize(QSize(900, 560));
    app.advance(50ms);
    app.resize(QSize(800, 600));
    app.advance(500ms);
    settleWidgets();
    const auto labelSizes = [&] {
        std::vector<int> sizes;
        auto* home = app.page<Home>();
        if (home == nullptr) return sizes;
        for (NavigationSection section :
             {NavigationSection::control, NavigationSection::settings, NavigationSection::notifications,
              NavigationSection::firmwareUpdate}) {
            QWidget* item = home->navigationItem(section);
            auto* label = item != nullptr ? item->findChild<QLabel*>() : nullptr;
            sizes.push_back(label != nullptr ? label->font().pixelSize() : -1);
        }
        return sizes;
    };
    const int expected = MyTextStyles::bottomNavigationBarLabelStyle().font().pixelSize();
    EXPECT_EQ(expected, 9) << "8 design pixels in an 800-wide window against a 700-wide design";
    EXPECT_EQ(labelSizes(), std::vector<int>(4, expected)) << "on the sound page";
    chooseSection(NavigationSection::settings);
    app.advance(500ms);
    settleWidgets();
    EXPECT_EQ(labelSizes(), std::vector<int>(4, expected)) << "on the settings page";
}
