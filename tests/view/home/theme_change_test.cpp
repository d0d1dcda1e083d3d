#include "app_bench.h"
#include "memory_settings_store.h"
#include "notification_cache_text.h"
#include "dominant_colour.h"
#include "ink_bounds.h"

#include "model/managers/tavrion_list_manager.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/selected_row.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/home/edition_column.h"
#include "view/home/home_tablet.h"
#include "view/home/sound_mode_item.h"
#include "view/home/sound_mode_reorderable_list.h"
#include "view/home_tablet/control_screen.h"
#include "view/home_tablet/sound_mode_card.h"
#include "view/notifications/notifications_filter_toggle.h"
#include "view_model/app_theme.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/home/home_navigation.h"
#include "view_model/navigation_notifier.h"
#include "view_model/notifications_selected_index_notifier.h"
#include "view_model/setting_sub_display_notifier.h"
#include "view_model/speaker_setting_notice_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <span>

using namespace std::chrono_literals;

namespace {

home_tablet::ControlScreen* soundPage(const AppBench& app) {
    auto* home = app.page<HomeTablet>();
    return home ? qobject_cast<home_tablet::ControlScreen*>(home->sectionPage()) : nullptr;
}

int distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The colour a painted mark is drawn in: its most opaque pixel (black for an empty picture).
QColor markColour(const QImage& mark) {
    QColor strongest(Qt::transparent);
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            if (mark.pixelColor(x, y).alpha() > strongest.alpha()) strongest = mark.pixelColor(x, y);
    strongest.setAlpha(255);
    return strongest;
}

// The colour the power symbol is painted in: its most opaque pixel.
QColor powerSymbolColour(QWidget* key) {
    auto* button = qobject_cast<QAbstractButton*>(key);
    if (button == nullptr) return {};
    return markColour(button->icon().pixmap(button->iconSize()).toImage());
}

// Of the edition's primary colours, the one whose half-strength fill over the strip gives the selected
// navigation button the colour it shows.
Argb highlightedPrimary(HomeTablet* home) {
    QWidget* selected = home->navigationButton(NavigationSection::control);
    QWidget* other = home->navigationButton(NavigationSection::settings);
    if (selected == nullptr || other == nullptr) return 0;
    const QColor shown = dominantColour(selected->grab().toImage());
    const QColor ground = dominantColour(other->grab().toImage());
    Argb nearest = 0;
    int best = 1 << 30;
    for (AppTheme theme : {AppTheme::mv_0, AppTheme::mv_1, AppTheme::mv_2, AppTheme::mv_3}) {
        const Argb primary = themeColorSetOf(theme).primary;
        const int off = distance(shown, composedOver(QColor::fromRgba(withAlpha(primary, 128)), ground));
        if (off < best) {
            best = off;
            nearest = primary;
        }
    }
    return nearest;
}

// The bar of the current sound mode's row.
QColor selectedRowBar(const AppBench& app) {
    home_tablet::ControlScreen* page = soundPage(app);
    if (page == nullptr || page->soundModeCard() == nullptr) return {};
    for (SoundModeItem* row : page->soundModeCard()->list()->rows())
        if (row->isCurrent()) return dominantColour(row->grab().toImage());
    return {};
}

// The colour a text is drawn in: the commonest colour of its picture other than its ground.
QColor inkColour(QWidget* text) {
    const QImage picture = text->grab().toImage();
    const QRgb ground = dominantColour(picture).rgba();
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != ground) ++counts[picture.pixel(x, y)];
    QRgb ink = ground;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ink = it.key();
        }
    return QColor::fromRgba(ink);
}

// The width of the light ink in `widget`'s place in the window as the user sees it: a text, whole or
// cut, in the face it is drawn in, under whatever lies over it.
int shownWidth(AppBench& app, QWidget* widget) {
    if (!app.host.isAncestorOf(widget)) return -1;
    const QImage window = app.picture();
    const QRect place(widget->mapTo(&app.host, QPoint()), widget->size());
    return inkBounds(window, dominantColour(window.copy(place)).rgb(), 100, place).width();
}

// How far apart the hues of two colours are, in degrees; 0 for two greys, 180 for a grey and a colour.
int hueApart(const QColor& a, const QColor& b) {
    const int hueA = a.hsvSaturation() < 16 ? -1 : a.hsvHue();
    const int hueB = b.hsvSaturation() < 16 ? -1 : b.hsvHue();
    if (hueA < 0 || hueB < 0) return hueA == hueB ? 0 : 180;
    const int apart = std::abs(hueA - hueB);
    return std::min(apart, 360 - apart);
}

// The colour of a picture that stands out most from its ground: the full colour of a text drawn on it,
// where its edges are blended.
QColor strongestInk(const QImage& picture, const QColor& ground) {
    QColor ink = ground;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (contrastRatio(picture.pixelColor(x, y), ground) > contrastRatio(ink, ground))
                ink = picture.pixelColor(x, y);
    return ink;
}

// The pictures a widget shows as they are now: a label's picture, a key's mark.
std::vector<QImage> marksOf(QWidget* part) {
    std::vector<QImage> marks;
    if (auto* label = qobject_cast<QLabel*>(part); label != nullptr && !label->pixmap().isNull())
        marks.push_back(label->pixmap().toImage());
    if (auto* button = qobject_cast<QAbstractButton*>(part); button != nullptr && !button->icon().isNull())
        marks.push_back(button->icon().pixmap(button->iconSize()).toImage());
    return marks;
}

// The dialog of type `T` open over the window, if any.
template <typename T>
T* openDialog(AppBench& app) {
    for (auto* backdrop : app.host.findChildren<DialogBackdrop*>())
        if (backdrop->dialog() != nullptr && !backdrop->dialog()->isFinished())
            if (auto* dialog = qobject_cast<T*>(backdrop->dialog())) return dialog;
    return nullptr;
}

// A primary colour and the shade of it that texts take to read on the page, as it was while current.
struct Shades {
    QColor primary;
    QColor text;
};

Shades currentShades(Argb primary) {
    return {QColor::fromRgba(primary), readableTextColor(QColor::fromRgba(primary))};
}

// What of `part` still shows the shades `old` of the dot before: its style, a mark painted in them, or
// a text coloured from them; empty when nothing does.
QString staleLook(QWidget* part, const Shades& old, const Shades& now) {
    if (part->styleSheet().contains(old.primary.name().mid(1)))
        return QStringLiteral("style: ") + part->styleSheet();
    for (const QImage& mark : marksOf(part))
        if (distance(markColour(mark), old.primary) <= 6 && distance(markColour(mark), now.primary) > 6)
            return QStringLiteral("mark in ") + markColour(mark).name();
    // A grey text shade is no trace of a colour.
    if (old.text.hsvSaturation() < 16 || old.text == now.text) return {};
    if (part->styleSheet().contains(old.text.name().mid(1)))
        return QStringLiteral("style: ") + part->styleSheet();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        if (part->palette().color(role) == old.text) return QStringLiteral("text in ") + old.text.name();
    return {};
}

}  // namespace

// Each colour dot of an edition's column gives the whole window the theme it stands for at once: the
// selected navigation button, the power key and the current sound mode's row, without a section switch.
// A Cindral set keeps its light theme for either lamp colour, and its power key is light and its set
// name in the edition's face from the start.
TEST(ThemeChange, EveryThemedPieceFollowsAColourDotAtOnce) {
    struct Case {
        const char* name;
        Region region;
        size_t dot;
        AppTheme theme;
    };
    const Case cases[] = {
        {"Morvith, start", Region::morvith, SIZE_MAX, AppTheme::mv_0},
        {"Morvith, blue", Region::morvith, 1, AppTheme::mv_1},
        {"Morvith, green", Region::morvith, 2, AppTheme::mv_2},
        {"Morvith, red", Region::morvith, 3, AppTheme::mv_3},
        {"Morvith, light blue again", Region::morvith, 0, AppTheme::mv_0},
        {"Cindral, start", Region::cindral, SIZE_MAX, AppTheme::cn},
        {"Cindral, red lamp", Region::cindral, 1, AppTheme::cn},
        {"Cindral, light blue lamp", Region::cindral, 0, AppTheme::cn},
    };
    std::unique_ptr<AppBench> app;
    Region region = Region::common;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!app || region != c.region) {
            app.reset();
            app = std::make_unique<AppBench>();
            region = c.region;
            ASSERT_TRUE(reachHomeWithASet(*app, Model::xvq20s, c.region));
        }
        auto* home = app->page<HomeTablet>();
        ASSERT_NE(home, nullptr);
        if (c.dot != SIZE_MAX) {
            ASSERT_LT(c.dot, home->editionColumn()->themeButtons().size());
            app->click(home->editionColumn()->themeButtons()[c.dot]);
            app->advance(100ms);
        }
        settleWidgets();
        const Argb primary = themeColorSetOf(c.theme).primary;
        home_tablet::ControlScreen* page = soundPage(*app);
        ASSERT_NE(page, nullptr);
        EXPECT_LE(distance(powerSymbolColour(page->powerKey()), QColor::fromRgba(primary)), 6)
            << "the power key: " << qPrintable(powerSymbolColour(page->powerKey()).name());
        const char* face = c.region == Region::cindral ? "Special Elite" : "Noto Sans JP";
        ASSERT_NE(page->deviceDropdown(), nullptr);
        EXPECT_EQ(page->deviceDropdown()->font().families().value(0).toStdString(), face)
            << "the set drop-down";
        EXPECT_LE(distance(selectedRowBar(*app), selectedRowColors(primary).bar), 6)
            << "the current sound mode's row: " << qPrintable(selectedRowBar(*app).name());
        // The Cindral edition's selected button shows its own picture, whatever the lamp colour.
        if (c.region == Region::morvith) {
            EXPECT_EQ(highlightedPrimary(home), primary) << "the selected navigation button";
        }
    }
}

// Choosing another set changes the edition's face after the page has been built for the new set: the
// rows of the sound-mode list and the set drop-down take the new face at once, not the one of the set
// shown before.
TEST(ThemeChange, AnotherSetsFaceReachesTheWholeSoundPage) {
    AppBench app;
    speakerSettingNoticeProvider().update(false);
    struct Step {
        Model model;
        Region region;
        const char* face;
    };
    const Step steps[] = {{Model::xvq20s, Region::cindral, "Special Elite"},
                          {Model::xvq50, Region::common, "Noto Sans JP"},
                          {Model::xvq20s, Region::cindral, "Special Elite"}};
    std::shared_ptr<EmulatedDevice> previous;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.face);
        // Sets of one product share an identifier: one is plugged in at a time.
        if (previous) {
            previous->setPresent(false);
            app.advance(3s);
        }
        previous = app.emulator->plugSet(step.model, step.region);
        for (int i = 0; i < 100 && app.route() != QLatin1String("/home"); ++i) app.advance(100ms);
        app.advance(6s);
        for (const TavrionModel& record : tavrionListManager().list())
            if (record.model() == step.model && record.region() == step.region)
                zebControlViewModelProvider().selectTavrion(record.uuid());
        app.advance(500ms);
        settleWidgets();
        home_tablet::ControlScreen* page = soundPage(app);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->soundModeCard(), nullptr);
        ASSERT_FALSE(page->soundModeCard()->list()->rows().empty());
        for (SoundModeItem* row : page->soundModeCard()->list()->rows())
            EXPECT_EQ(row->title()->font().families().value(0).toStdString(), step.face)
                << qPrintable(row->title()->text());
        ASSERT_NE(page->deviceDropdown(), nullptr);
        EXPECT_EQ(page->deviceDropdown()->font().families().value(0).toStdString(), step.face);
    }
}

// On the first start a Cindral set is known as one of the common edition until its transmitter reports
// its edition, and the navigation takes the edition's look from that report. The set name in the
// header takes the edition's face at the same moment, not seconds later with the neck speaker, and the
// window shows it so: whole, with no picture of the old face fading over it.
TEST(ThemeChange, ACindralSetsFaceComesWithItsNavigationLookOnTheFirstStart) {
    AppBench app;
    speakerSettingNoticeProvider().update(false);
    app.emulator->plugSet(Model::xvq20s, Region::cindral);
    struct Moment {
        int ms;
        QColor navigation;
        std::string face;
        // How wide the set name is drawn where the window shows it.
        int nameWidth;
    };
    std::vector<Moment> moments;
    constexpr auto kStep = 50ms;
    for (auto passed = 0ms; passed < 8s; passed += kStep) {
        app.advance(kStep);
        auto* home = app.page<HomeTablet>();
        home_tablet::ControlScreen* page = soundPage(app);
        if (home == nullptr || page == nullptr || page->deviceDropdown() == nullptr ||
            !page->deviceDropdown()->isVisible())
            continue;
        settleWidgets();
        moments.push_back(
            {int((passed + kStep).count()),
             dominantColour(home->navigationButton(NavigationSection::control)->grab().toImage()),
             page->deviceDropdown()->font().families().value(0).toStdString(), shownWidth(app, page->deviceDropdown())});
    }
    ASSERT_FALSE(moments.empty());
    // The look the navigation keeps once the set is connected is the edition's.
    const QColor cindralLook = moments.back().navigation;
    ASSERT_EQ(moments.back().face, "Special Elite");
    int withTheLook = 0;
    for (const Moment& moment : moments) {
        if (moment.navigation != cindralLook) continue;
        ++withTheLook;
        EXPECT_EQ(moment.face, "Special Elite") << "at " << moment.ms << " ms";
        EXPECT_EQ(moment.nameWidth, moments.back().nameWidth) << "the set name as shown at " << moment.ms << " ms";
    }
    EXPECT_GT(withTheLook, 1);
}

// Every piece drawn in the theme's primary colour on a page that stays open under the edition's colour
// dots (the firmware link, the key to a notice's web page, the help website's show-all link, the
// selected notices filter) takes a dot's new colour at once, without leaving the page, and no piece of
// an open section, panel or page over home (the self-diagnosis results, its success page, the pairing
// guidance, the privacy policy) or dialog (the custom sound mode editor) keeps the previous dot's colour
// in its style, its painted marks or its text; and every key
// whose ground is the primary colour keeps a label that reads on it, in either edition and after each
// dot, as does every label on the primary colour at half strength (the "Main" badge, the new-firmware
// banner) at 4.5:1 and the selected navigation button's icon at 3:1, as the window shows them.
TEST(ThemeChange, ThePrimaryColouredPiecesFollowAColourDotAtOnceAndKeyLabelsRead) {
    struct Dot {
        const char* name;
        size_t dot;
        AppTheme theme;
    };
    const Dot morvithDots[] = {
        {"start", SIZE_MAX, AppTheme::mv_0},
        {"blue", 1, AppTheme::mv_1},
        {"green", 2, AppTheme::mv_2},
        {"red", 3, AppTheme::mv_3},
        {"light blue again", 0, AppTheme::mv_0},
    };
    const Dot cindralDots[] = {
        {"start", SIZE_MAX, AppTheme::cn},
        {"red lamp", 1, AppTheme::cn},
        {"light blue lamp", 0, AppTheme::cn},
    };
    // `page`: only the sweep of the open page for the colour of the dot before; `pageOverHome`: the same
    // for a page over home, left open while the dots beneath it change the colour.
    // `dialog`: the same for a dialog over the page.
    // `label`: a text on the primary colour at half strength; `navigationIcon`: the selected navigation
    // button's icon.
    enum class Look { link, fill, keyLabel, label, navigationIcon, page, pageOverHome, dialog };
    struct Piece {
        const char* name;
        Look look;
        // Opens the piece's page: a section of home, or a page over it.
        std::function<void(AppBench&)> open;
    };
    const auto section = [](NavigationSection which) {
        return [which](AppBench& app) {
            navigationProvider().setState(which);
            app.advance(500ms);
            if (which == NavigationSection::notifications) notificationsSelectedIndexProvider().setState(0);
            app.advance(500ms);
        };
    };
    // A panel of the settings section.
    const auto panel = [section](SettingSubDisplay which) {
        return [section, which](AppBench& app) {
            section(NavigationSection::settings)(app);
            settingSubDisplayProvider().setState(which);
            app.advance(500ms);
        };
    };
    // A page over home, opened once.
    const auto over = [](const char* route) {
        return [route](AppBench& app) {
            app.push(QString::fromLatin1(route));
            app.advance(500ms);
        };
    };
    // The self-diagnosis page of one finding, or of none.
    const auto detail = [over](SelfDiagnosticId id) {
        return [over, id](AppBench& app) {
            selfDiagnosticModule()._failIdList = {id};
            selfDiagnosticModule()._failIndex = 0;
            over(kSelfDiagnosticDetailRoute)(app);
        };
    };
    // The sound page with the banner of a newer firmware up.
    const auto newFirmware = [section](AppBench& app) {
        section(NavigationSection::control)(app);
        zebControlViewModelProvider().updateNewFirmwareAvailable(true);
        zebControlViewModelProvider().updateNewFirmwareAvailableButtonVisible(true);
        app.advance(1s);
    };
    const Piece pieces[] = {
        {"mainBadge", Look::label, panel(SettingSubDisplay::productInfo)},
        {"newFirmwareButton", Look::label, newFirmware},
        {"the selected navigation button", Look::navigationIcon, section(NavigationSection::control)},
        {"firmwareLink", Look::link, section(NavigationSection::firmwareUpdate)},
        {"detailsHere", Look::link, section(NavigationSection::notifications)},
        {"NotificationsFilterToggle", Look::fill, section(NavigationSection::notifications)},
        {"showAll", Look::link, panel(SettingSubDisplay::helpWebsite)},
        {"sound page", Look::page, section(NavigationSection::control)},
        {"diagnosis", Look::page, section(NavigationSection::diagnostic)},
        {"product information", Look::page, panel(SettingSubDisplay::productInfo)},
        {"about this app", Look::page, panel(SettingSubDisplay::aboutApp)},
        {"self-diagnosis result", Look::pageOverHome, over("/home/self_diagnostic/initial_result")},
        {"self-diagnosis success", Look::pageOverHome, detail(SelfDiagnosticId::success)},
        {"self-diagnosis finding", Look::pageOverHome, detail(SelfDiagnosticId::arcConnection)},
        {"self-diagnosis firmware advice", Look::pageOverHome,
         detail(SelfDiagnosticId::recommendFirmwareUpdate)},
        {"Bluetooth activation", Look::pageOverHome, over("/home/bluetooth_activation")},
        {"USB game speaker check", Look::pageOverHome, over("/home/usb_game_speaker_check/top")},
        {"pairing guidance, transmitter", Look::pageOverHome, over("/home/pairing_guidance/transmitter")},
        {"pairing guidance, neck speaker", Look::pageOverHome,
         over("/home/pairing_guidance/neckspeaker_windows")},
        {"pairing done", Look::pageOverHome, over("/home/pairing_guidance/result_ok")},
        {"privacy policy", Look::pageOverHome, over("/home/privacy_policy")},
        {"device search", Look::pageOverHome, over("/home/add_device/search_device")},
        {"HDMI set-up", Look::pageOverHome, over("/home/self_diagnostic/hdmi_setup")},
        {"custom sound mode editor", Look::dialog,
         [section](AppBench& app) {
             section(NavigationSection::control)(app);
             openAdvancedCustomDialog(soundPage(app));
             app.advance(500ms);
             if (auto* dialog = openDialog<AdvancedCustomDialog>(app))
                 dialog->tabletTabs()->setCurrentIndex(1);
             app.advance(500ms);
         }},
        {"runButton", Look::keyLabel,
         [](AppBench& app) {
             app.push(QStringLiteral("/home/usb_game_speaker_check/top"));
             app.advance(500ms);
         }},
    };
    struct Edition {
        Region region;
        std::span<const Dot> dots;
    };
    for (const Edition& edition :
         {Edition{Region::morvith, morvithDots}, Edition{Region::cindral, cindralDots}})
        for (const Piece& piece : pieces) {
            SCOPED_TRACE(edition.region == Region::morvith ? "Morvith" : "Cindral");
            SCOPED_TRACE(piece.name);
            // One unread notice with a web page, stored by an earlier run.
            auto store = std::make_shared<MemorySettingsStore>();
            store->setValue("push_notify_cache",
                            notificationCacheText({{{"id", "N1"},
                                                    {"title", "A notice"},
                                                    {"message", "With a page"},
                                                    {"url", "https://example.invalid/notice"},
                                                    {"priority", "Normal"}}}),
                            {});
            store->completeAll();
            AppBench app({.settings = store});
            ASSERT_TRUE(reachHomeWithASet(app, Model::xvq20s, edition.region));
            auto* home = app.page<HomeTablet>();
            ASSERT_NE(home, nullptr);
            // A key is on a page over home: each dot is pressed at home and the page opened after it.
            const bool overHome = piece.look == Look::keyLabel;
            if (!overHome) piece.open(app);
            Argb before = 0;
            Shades shadesBefore;
            for (const Dot& c : edition.dots) {
                SCOPED_TRACE(c.name);
                const Argb primary = themeColorSetOf(c.theme).primary;
                if (c.dot != SIZE_MAX) {
                    ASSERT_LT(c.dot, home->editionColumn()->themeButtons().size());
                    // Under a page or dialog over home, the dot does what a press does, unseen.
                    if (piece.look == Look::pageOverHome || piece.look == Look::dialog)
                        home->editionColumn()->themeButtons()[c.dot]->click();
                    else
                        app.click(home->editionColumn()->themeButtons()[c.dot]);
                    app.advance(100ms);
                }
                if (overHome) piece.open(app);
                settleWidgets();
                QWidget* widget =
                    piece.look == Look::navigationIcon
                        ? home->navigationButton(NavigationSection::control)
                        : app.navigator().currentPage()->findChild<QWidget*>(QString::fromLatin1(piece.name));
                const bool sweepOnly = piece.look == Look::page || piece.look == Look::pageOverHome ||
                                       piece.look == Look::dialog;
                if (!sweepOnly) {
                    ASSERT_NE(widget, nullptr);
                    ASSERT_TRUE(widget->isVisible());
                }
                // No piece of the open page keeps the colour of the dot before in its style, its
                // painted marks or its text.
                const Shades now = currentShades(primary);
                if (!overHome && before != 0 && before != primary) {
                    QWidget* open = openDialog<QWidget>(app);
                    if (open == nullptr) open = app.navigator().currentPage();
                    ASSERT_EQ(open == app.navigator().currentPage(), piece.look != Look::dialog);
                    for (QWidget* part : open->findChildren<QWidget*>()) {
                        if (!part->isVisible()) continue;
                        const QString stale = staleLook(part, shadesBefore, now);
                        EXPECT_TRUE(stale.isEmpty())
                            << part->metaObject()->className() << " " << qPrintable(part->objectName())
                            << ": " << qPrintable(stale);
                    }
                }
                before = primary;
                shadesBefore = now;
                switch (piece.look) {
                    case Look::page:
                    case Look::pageOverHome:
                    case Look::dialog:
                        break;
                    case Look::link: {
                        const QColor expected = readableTextColor(QColor::fromRgba(primary));
                        EXPECT_LE(distance(inkColour(widget), expected), 6)
                            << qPrintable(inkColour(widget).name()) << " for " << qPrintable(expected.name());
                        break;
                    }
                    case Look::fill: {
                        // The segment is see-through: its fill shows the primary colour's hue over any
                        // ground.
                        auto* toggle = qobject_cast<NotificationsFilterToggle*>(widget);
                        ASSERT_NE(toggle, nullptr);
                        QWidget* selected =
                            toggle->unreadOnly() ? toggle->unreadSegment() : toggle->allSegment();
                        const QColor shown = dominantColour(selected->grab().toImage());
                        EXPECT_LE(hueApart(shown, QColor::fromRgba(primary)), 6)
                            << qPrintable(shown.name()) << " for "
                            << qPrintable(QColor::fromRgba(primary).name());
                        break;
                    }
                    case Look::label:
                    case Look::navigationIcon: {
                        // The piece as drawn over the dark page it lies on: the middle of a banner, away
                        // from its close mark.
                        QRect place = widget->rect();
                        if (piece.look == Look::label && place.width() > 4 * place.height())
                            place = place.adjusted(place.width() / 4, 0, -place.width() / 4, 0);
                        ASSERT_FALSE(place.isEmpty());
                        QImage picture(place.size(), QImage::Format_RGB32);
                        picture.fill(QColor::fromRgba(0xFF191919));
                        widget->render(&picture, QPoint(), QRegion(place), QWidget::DrawChildren);
                        const QColor ground = dominantColour(picture);
                        const QColor ink = strongestInk(picture, ground);
                        // A Cindral set's selected button shows the edition's own picture.
                        if (piece.look == Look::label || edition.region != Region::cindral) {
                            EXPECT_LE(hueApart(ground, QColor::fromRgba(primary)), 12)
                                << "the ground " << qPrintable(ground.name()) << " is the primary colour's";
                        }
                        EXPECT_GT(distance(ink, ground), 100) << "something is drawn on it";
                        EXPECT_GE(contrastRatio(ink, ground),
                                  piece.look == Look::label ? kTextContrast : kMarkContrast)
                            << qPrintable(ink.name()) << " on " << qPrintable(ground.name());
                        break;
                    }
                    case Look::keyLabel: {
                        const QImage picture = widget->grab().toImage();
                        const QColor ground = dominantColour(picture);
                        EXPECT_LE(distance(ground, QColor::fromRgba(primary)), 6) << "the key's ground";
                        EXPECT_GE(contrastRatio(strongestInk(picture, ground), ground), kTextContrast)
                            << qPrintable(strongestInk(picture, ground).name()) << " on "
                            << qPrintable(ground.name());
                        ASSERT_TRUE(app.navigator().pop());
                        app.advance(500ms);
                        break;
                    }
                }
            }
        }
}
