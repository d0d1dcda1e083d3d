#include "app_bench.h"

#include "view/common/controls/home_cards.h"
#include "view/common/controls/my_app_bar.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/plimb_animation_widget.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/text/my_text_styles.h"
#include "view/diagnosis/self_diagnostic_intro_screen.h"
#include "view/frames/guidance_base_screen.h"
#include "view/home/edition_column.h"
#include "view/home/home.h"
#include "view/home/home_tablet.h"
#include "view/home/sound_slider_card.h"
#include "view/home_tablet/control_screen.h"
#include "view/notifications/notice_banner_button.h"
#include "view/notifications/priority_push_notify_button.h"
#include "view_model/home/home_navigation.h"
#include "view_model/push_notify_cache_notifier.h"
#include "view_model/speaker_setting_notice_notifier.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace std::chrono_literals;

namespace {

// A Morvith set, whose home has the edition column, reporting two channels, so the header shows its
// badge beside the power key.
bool reachHomeWithAMorvithSet(AppBench& app) {
    speakerSettingNoticeProvider().update(false);
    app.emulator->plugSet(Model::xvq20s, Region::morvith)->audioChannel = 1;
    for (int i = 0; i < 100 && app.route() != QLatin1String("/home"); ++i) app.advance(100ms);
    app.advance(5s);
    return app.route() == QLatin1String("/home");
}

// Where each visible widget of `roots` stands in the window, with its font size and icon size, in the
// order of the widget tree.
QStringList geometryOf(QWidget* window, const QList<QWidget*>& roots) {
    QStringList lines;
    const std::function<void(QWidget*)> visit = [&](QWidget* widget) {
        if (!widget->isVisible()) return;
        // The mascot comes and goes on its own timeline: what counts is the height it stands in.
        if (auto* mascot = qobject_cast<PlimbAnimationWidget*>(widget)) {
            lines << QStringLiteral("mascot %1 wide, %2 high")
                         .arg(mascot->width())
                         .arg(mascot->presentHeight(mascot->width()));
            return;
        }
        const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
        QString line = QStringLiteral("%1 %2 (%3,%4 %5x%6) font %7")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height())
                           .arg(widget->font().pixelSize());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            line += QStringLiteral(" icon %1").arg(button->iconSize().width());
        lines << line;
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) visit(child);
    };
    for (QWidget* root : roots) {
        if (root == nullptr) {
            lines << QStringLiteral("(missing)");
            continue;
        }
        visit(root);
    }
    return lines;
}

// The navigation strip, the battery, the edition column, the sound page's header and the page itself.
QStringList homeGeometry(AppBench& app) {
    settleWidgets();
    auto* home = app.page<HomeTablet>();
    if (home == nullptr) return {QStringLiteral("no desktop home")};
    auto* page = qobject_cast<home_tablet::ControlScreen*>(home->sectionPage());
    if (page == nullptr) return {QStringLiteral("no sound page")};
    QStringList lines = geometryOf(&app.host, {home->findChild<QWidget*>(QStringLiteral("navigationStrip")),
                                               home->battery(), home->editionColumn(), page->header()});
    lines << geometryOf(&app.host, {page})[0] << geometryOf(&app.host, {page->mainContent()})[0];
    return lines;
}

// The HDMI diagnosis' first page: its title bar and the Next key on its strip.
QStringList introGeometry(AppBench& app) {
    settleWidgets();
    auto* intro = app.page<SelfDiagnosticIntroScreen>();
    if (intro == nullptr) return {QStringLiteral("no intro")};
    auto* frame = intro->findChild<GuidanceBaseScreen*>();
    if (frame == nullptr) return {QStringLiteral("no frame")};
    return geometryOf(&app.host, {frame->appBar(), frame->buttonArea(), frame->scrollArea()});
}

// The banners shown on the page, by level (urgent first): their place across the window and height, the
// text's place and size, and the sizes of the link mark and of the close cross. With `scaleOnly`, only
// what the scale alone sets: the text's size before it is fitted and the marks' sizes.
QStringList bannerLooks(AppBench& app, bool scaleOnly) {
    settleWidgets();
    QStringList lines;
    for (const PriorityLevel level : {PriorityLevel::urgent, PriorityLevel::important}) {
        for (auto* holder : app.page()->findChildren<PriorityPushNotifyButton*>()) {
            NoticeBannerButton* banner = holder->banner();
            if (holder->level() != level || !banner->isVisible()) continue;
            auto* text = banner->findChild<AutoSizeLabel*>();
            auto* mark = banner->findChild<QLabel*>();
            const QString marks = QStringLiteral("link mark %1, cross %2, text of %3 px")
                                      .arg(mark->pixmap().deviceIndependentSize().width())
                                      .arg(banner->closeButton()->iconSize().width())
                                      .arg(text->fittedFontSize(1'000'000));
            if (scaleOnly) {
                lines << marks;
                continue;
            }
            const QRect place(banner->mapTo(&app.host, QPoint(0, 0)), banner->size());
            lines << QStringLiteral("x %1 to %2, %3 high; text at %4,%5 %6x%7 in %8 px; %9")
                         .arg(place.left())
                         .arg(place.right())
                         .arg(place.height())
                         .arg(text->x())
                         .arg(text->y())
                         .arg(text->width())
                         .arg(text->height())
                         .arg(text->fittedFontSize())
                         .arg(marks);
        }
    }
    return lines;
}

// An urgent and an important notice, each with a link, for the sound page's banners.
void postTwoNotices() {
    const auto notice = [](const char* id, const char* priority) {
        return DisplayedNotification{{"id", id},
                                     {"title", QStringLiteral("A %1 notice").arg(QLatin1String(priority))},
                                     {"message", "More"},
                                     {"date", ""},
                                     {"url", "https://example.com/n"},
                                     {"priority", priority}};
    };
    pushNotifyCacheProvider().setState({notice("u", "Urgent"), notice("i", "Important")});
}

}  // namespace

// The urgent banner stands above the sound page's content, the important one in it: both are as wide as
// the content's column. Through a resize of the window they take the new scale at once (their marks
// and text), and once the page was laid out again they look as in a window opened at that size.
TEST(ControlScreenResize, NoticeBannersTakeTheNewScaleAtOnceAndStandAsWideAsTheContent) {
    struct Case {
        QSize from;
        QSize to;
    };
    const Case cases[] = {{{1024, 768}, {1600, 900}}, {{1600, 900}, {1024, 768}}, {{1000, 700}, {800, 600}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 to %2 wide").arg(c.from.width()).arg(c.to.width()).toStdString());
        QStringList fresh;
        QStringList freshScale;
        {
            AppBench app({.view = c.to});
            ASSERT_TRUE(reachHomeWithASet(app));
            postTwoNotices();
            app.advance(500ms);
            fresh = bannerLooks(app, false);
            freshScale = bannerLooks(app, true);
        }
        ASSERT_EQ(fresh.size(), 2) << "both banners show";
        // Both banners take the content column's place across the window.
        EXPECT_EQ(fresh[0].section(QLatin1Char(','), 0, 0).toStdString(),
                  fresh[1].section(QLatin1Char(','), 0, 0).toStdString());
        AppBench app({.view = c.from});
        ASSERT_TRUE(reachHomeWithASet(app));
        postTwoNotices();
        app.advance(500ms);
        app.resize(c.to);
        app.advance(50ms);
        EXPECT_EQ(bannerLooks(app, true).join(QLatin1Char('\n')).toStdString(),
                  freshScale.join(QLatin1Char('\n')).toStdString())
            << "at once";
        app.advance(500ms);
        EXPECT_EQ(bannerLooks(app, false).join(QLatin1Char('\n')).toStdString(),
                  fresh.join(QLatin1Char('\n')).toStdString());
    }
}

// However many sizes the window passes through, it ends as a window opened at its last size: the
// navigation strip with the battery and the edition column, the sound page's header (set drop-down,
// channel badge, power key) and the page, and the HDMI diagnosis' title bar and Next key. Each took the
// scale of the size before, or kept the one they were built with.
TEST(ControlScreenResize, ResizesInARowEndAsAWindowOpenedAtTheLastSize) {
    struct Case {
        const char* name;
        std::vector<QSize> sizes;
        const char* route;  // nullptr: the sound page
    };
    const Case cases[] = {
        {"home, wider and back", {{1366, 700}, {1024, 768}}, nullptr},
        {"home, wider and wider", {{1366, 700}, {1590, 990}}, nullptr},
        {"home, narrow, wide and back",
         {{1366, 700}, {1024, 768}, {1590, 990}, {800, 600}, {1024, 768}},
         nullptr},
        {"HDMI intro, wider and back", {{1366, 700}, {1024, 768}}, "/home/self_diagnostic/intro"},
        {"HDMI intro, wider and wider", {{1366, 700}, {1590, 990}}, "/home/self_diagnostic/intro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto geometry = [&c](AppBench& app) {
            return c.route ? introGeometry(app) : homeGeometry(app);
        };
        QStringList opened;
        {
            AppBench app({.view = c.sizes.back()});
            ASSERT_TRUE(reachHomeWithAMorvithSet(app));
            if (c.route) app.push(QString::fromLatin1(c.route));
            app.advance(500ms);
            opened = geometry(app);
        }
        AppBench app;
        ASSERT_TRUE(reachHomeWithAMorvithSet(app));
        if (c.route) app.push(QString::fromLatin1(c.route));
        app.advance(500ms);
        for (const QSize& size : c.sizes) {
            app.resize(size);
            app.advance(500ms);
        }
        EXPECT_EQ(geometry(app).join(QLatin1Char('\n')).toStdString(),
                  opened.join(QLatin1Char('\n')).toStdString());
    }
}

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
