/*
 * Drives the app's widgets with simulated keys and clicks on benches of several window sizes, and
 * checks that a keyboard user reaches and works every control a mouse user does. Helpers record
 * one full Tab round (the stops, which of them show the ring, and which tooltips show or linger)
 * and compare it with the stops each page case lists in reading order. Each page case brings its
 * page up on a fresh bench, lists its expected controls, and names keys whose effect is read back
 * as text and compared with an expectation taken before the key. Further tests check that focus
 * returns to the opener after dialogs and pushed pages close, how drop-downs and long texts answer
 * keys, firmware pages' first focus, banner close keys, and that rings are not clipped.
 */
#include "dialog_kinds.h"
#include "dominant_colour.h"
#include "firmware_package_builder.h"
#include "services/global_state_manager.h"
#include "view/common/controls/hoverable_list_item.h"
#include "view/common/controls/my_app_bar.h"
#include "view/common/controls/my_slider.h"
#include "view/common/controls/my_switch.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/controls/themed_buttons.h"
#include "view/common/input/keyboard_focus_ring.h"
#include "view/common/input/tab_stops.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/consent/eula_screen.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/custom_eq/swap_with_app_tab.h"
#include "view/diagnosis/general_diagnostic_prompt_button.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/dialog_keyboard.h"
#include "view/firmware/firmware_update_download_screen.h"
#include "view/firmware/firmware_update_screen_portal.h"
#include "view/firmware/firmware_update_screen_transmitter.h"
#include "view/firmware/firmware_update_screen_updating.h"
#include "view/firmware/new_firmware_update_available_button.h"
#include "view/home/edit_sound_mode.h"
#include "view/home/home.h"
#include "view/home/home_tablet.h"
#include "view/home/select_sound_mode_menu.h"
#include "view/home/sound_mode_card.h"
#include "view/home/sound_mode_item.h"
#include "view/home/zeb_selector.h"
#include "view/home_tablet/sound_mode_card.h"
#include "view/license/license_page.h"
#include "view/notifications/new_app_update_available_button.h"
#include "view/notifications/notice_banner_button.h"
#include "view/notifications/notification_list_tile.h"
#include "view/notifications/notifications_detail_page.h"
#include "view/notifications/notifications_filter_toggle.h"
#include "view/notifications/notifications_screen.h"
#include "view/notifications/priority_push_notify_button.h"
#include "view/settings/about_app.h"
#include "view/settings/expandable_setting_row.h"
#include "view/settings/help_website.h"
#include "view/settings/product_info.h"
#include "view/settings/setting_entry_row.h"
#include "view/settings/setting_screen.h"
#include "view/setup/device_list_view.h"
#include "view/setup/setting_check_row.h"
#include "view/setup/unregister_button.h"
#include "view/setup/windows_speaker_dialog_handler.h"
#include "view/setup/windows_speaker_setting_guidance_dialog.h"
#include "view_model/app_update_available_notifier.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/locale_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/notifications_selected_index_notifier.h"
#include "view_model/push_notify_cache_notifier.h"
#include "view_model/setting_sub_display_notifier.h"
#include "view_model/speaker_setting_notice_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Collects every descendant of the bench's host that is a T and is visible at the time of the
// call, in findChildren order. It returns them as plain QWidget pointers so lists of different
// element types share one vector type; callers cast back with static_cast, which holds because
// each element came from findChildren<T*>.
template <class T>
std::vector<QWidget*> allShown(const AppBench& app) {
    std::vector<QWidget*> found;
    for (T* widget : app.host.findChildren<T*>())
        if (widget->isVisible()) found.push_back(widget);
    return found;
}

// Builds a readable label for failure messages. It gives the class name, then in quotes a button's
// text, a setting row's title or a notification tile's title, then the object name in parentheses;
// a null widget reads "nothing". For example, a QPushButton with text OK and object name okButton
// reads QPushButton "OK" (okButton).
std::string describe(const QWidget* widget) {
    if (widget == nullptr) return "nothing";
    QString text = QString::fromLatin1(widget->metaObject()->className());
    // Only buttons with non-empty text add a quoted part, so icon-only keys show just their class
    // and object name.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button != nullptr && !button->text().isEmpty())
        text += QStringLiteral(" \"") + button->text() + QLatin1Char('"');
    if (const auto* row = qobject_cast<const SettingEntryRow*>(widget))
        text += QStringLiteral(" \"") + row->titleLabel()->text() + QLatin1Char('"');
    if (const auto* row = qobject_cast<const NotificationListTile*>(widget))
        text += QStringLiteral(" \"") + row->title() + QLatin1Char('"');
    if (!widget->objectName().isEmpty())
        text += QStringLiteral(" (") + widget->objectName() + QLatin1Char(')');
    return text.toStdString();
}

// Whether the keyboard ring stands around `widget` now, wider than it on every side.
bool ringAround(const AppBench& app, const QWidget* widget) {
    // The ring is looked up afresh, as a child of the bench's application object, on each call.
    // Both rectangles are taken in global coordinates so that a ring living under another parent
    // than the control can still be compared with it.
    const QWidget* ring = app.app->findChild<KeyboardFocusRing*>()->ring();
    if (ring == nullptr || !ring->isVisible()) return false;
    const QRect around(ring->mapToGlobal(QPoint(0, 0)), ring->size());
    const QRect control(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    // Equal rectangles fail the second test, so a ring drawn exactly on the control's edges does
    // not count.
    return around.contains(control) && around != control;
}

// Reads the object name of the application-wide focus widget, which expectations match literally,
// as in "focus on languageRow". With no focus it reads "focus on nothing".
QString focusName() {
    const QWidget* focused = QApplication::focusWidget();
    return QStringLiteral("focus on ") +
           (focused != nullptr ? focused->objectName() : QStringLiteral("nothing"));
}

// Sums the requests recorded by every emulated device. Checks take the difference of two calls
// around a key, so only the growth counts: 7 before and 8 after reads as one frame.
size_t framesSent(const AppBench& app) {
    size_t frames = 0;
    for (const auto& device : app.emulator->devices()) frames += device->requests().size();
    return frames;
}

// Whether the tooltip of `widget` shows now.
bool tooltipShowing(const QWidget* widget) {
    // Only a tooltip that is a direct child counts, so a tooltip of a nested child does not make
    // its parent look explained.
    const auto* tooltip = widget->findChild<const MyTooltip*>(QString(), Qt::FindDirectChildrenOnly);
    return tooltip != nullptr && tooltip->isShowing();
}

// An information icon: a picture of the grey (i) carrying a tooltip, or the key beside Custom
// Registration's title.
bool isInfoIcon(const QWidget* widget) {
    // First route: a label with a pixmap and a direct tooltip child, whose pixmap matches pixel
    // for pixel the info-outline icon painted afresh at wMax(20) in the standard grey. A label
    // with another picture and a tooltip is not an info icon.
    if (const auto* picture = qobject_cast<const QLabel*>(widget);
        picture != nullptr && !picture->pixmap().isNull() &&
        picture->findChild<const MyTooltip*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) {
        const QImage info =
            paintedIcon(PaintedIconShape::infoOutline, wMax(20), QColor::fromRgba(kStandardGrey)).toImage();
        // Compared as QImage, so two pixmaps with the same pixels but different cache keys still
        // match.
        return picture->pixmap().toImage() == info;
    }
    // Second route: walk up the parents. The nearest AdvancedCustomDialog decides, and the walk
    // ends there whether or not the widget is that dialog's info icon.
    for (const QWidget* up = widget; up != nullptr; up = up->parentWidget())
        if (const auto* dialog = qobject_cast<const AdvancedCustomDialog*>(up))
            return dialog->infoIcon() == widget;
    return false;
}

// One round of Tab from where the focus is: each control reached, in order, until the first comes again;
// those whose tooltip showed while they had the focus, and those whose tooltip still showed once the
// focus had left them.
struct Round {
    // Each stop once, in the order Tab reached it; the first stop reached again ends the round and
    // is not repeated.
    std::vector<QWidget*> order;
    // Stops around which ringAround held right after the Tab that reached them, before the next
    // press.
    std::vector<QWidget*> ringed;
    // Stops whose own direct tooltip showed right after they took the focus.
    std::vector<QWidget*> explained;
    // Widgets whose tooltip still showed once the focus had moved off them. This can name a widget
    // that is not in `order`, such as whatever held the focus before the round began.
    std::vector<QWidget*> leftShowing;
};

// Presses Tab at most `most` times (160 by default) and records each new focus holder. The round
// ends when the focus comes back to the first stop, when nothing has the focus, or when the
// presses run out, so a cycle that never returns still ends. Ring and tooltip are read right after
// each press, while that stop still holds the focus.
Round tabRound(AppBench& app, int most = 160) {
    Round round;
    for (int press = 0; press < most; ++press) {
        // QPointer, so a widget destroyed while Tab is handled reads as null instead of dangling.
        QPointer<QWidget> before = QApplication::focusWidget();
        app.type(Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // Recorded only when the focus really moved; a press that left the focus in place cannot
        // count as leaving.
        if (before && before != now && tooltipShowing(before)) round.leftShowing.push_back(before);
        // Both null focus and a return to the first stop end the round without appending.
        if (now == nullptr || (!round.order.empty() && now == round.order.front())) break;
        round.order.push_back(now);
        if (ringAround(app, now)) round.ringed.push_back(now);
        if (tooltipShowing(now)) round.explained.push_back(now);
    }
    return round;
}

// Tab from where the focus is until `control` has it; false when a round never reaches it.
bool tabTo(AppBench& app, const QWidget* control, int most = 160) {
    // Stops as soon as the control has the focus, so an already focused control takes no press. It
    // uses the same bound of 160 presses as tabRound.
    for (int press = 0; press < most && QApplication::focusWidget() != control; ++press)
        app.type(Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

// The round reaches every control of `expected`, in that order, with the ring around each; no scrolled
// page is a stop of it.
void expectReachedInOrder(const Round& round, const std::vector<QWidget*>& expected) {
    // An empty expectation would pass without checking anything, so it fails at once.
    ASSERT_FALSE(expected.empty());
    // Index of the furthest stop matched so far; -1 lets the first control sit at index 0.
    std::ptrdiff_t last = -1;
    for (QWidget* control : expected) {
        const auto at = std::find(round.order.begin(), round.order.end(), control);
        // A missing control is reported and the loop goes on, so one call lists every unreached
        // control.
        if (at == round.order.end()) {
            ADD_FAILURE() << "Tab never reaches " << describe(control);
            continue;
        }
        const std::ptrdiff_t index = at - round.order.begin();
        // Strictly greater: a widget listed twice in `expected` fails here, as does any control
        // reached before one listed earlier.
        EXPECT_GT(index, last) << describe(control) << " is reached out of reading order";
        // Keeps the furthest index even when this control failed. For expected A, B and C found at
        // 5, 2 and 6, B is reported and C is still compared with 5 and passes.
        last = std::max(last, index);
        EXPECT_NE(std::find(round.ringed.begin(), round.ringed.end(), control), round.ringed.end())
            << describe(control) << " shows no ring";
    }
    // Checked on every stop of the round, including stops the page case did not list.
    for (QWidget* stop : round.order) EXPECT_FALSE(isScrolledPage(*stop)) << "a scrolled page is a stop";
}

// Presses `control` as the user does: Tab to it and Return, or a click; false when Tab never reaches it.
bool press(AppBench& app, QWidget* control, bool byKeyboard) {
    // A click always counts as done; only the keyboard path can fail, when Tab never reaches the
    // control.
    if (!byKeyboard) {
        app.click(control);
        return true;
    }
    // Return is typed only once the control holds the focus, so the key acts on it rather than on
    // the previous focus holder.
    if (!tabTo(app, control)) return false;
    app.type(Qt::Key_Return);
    return true;
}

// The controls Tab should reach on the page as the user sees it now, in reading order.
using Controls = std::function<std::vector<QWidget*>(DialogKindBench&)>;

// A key on a control of a page and what it does: `effect` read once the key has acted, as a text, given
// the number of frames sent before; `expected` told by the control before the key.
struct KeyEffect {
    // Label given to SCOPED_TRACE so a failing key names itself.
    const char* what;
    // Finds the control on the page as it stands when the key is tried; a null result makes
    // checkPage fail at once.
    std::function<QWidget*(DialogKindBench&)> control;
    Qt::Key key;
    // Receives the frame count taken just before the key, so an effect can report the frames sent
    // by that key alone.
    std::function<QString(DialogKindBench&, size_t)> effect;
    // Called with the control before the key is typed, so a value the key changes, or a row the
    // key rebuilds, is read while still intact.
    std::function<QString(QWidget*)> expected;
};

// Wraps a fixed text as an expectation that ignores the control it is given.
std::function<QString(QWidget*)> is(const QString& text) {
    return [text](QWidget*) { return text; };
}

// One page to walk by keys: its window size, how to bring it up, the stops Tab must reach in
// order, and the keys to try on it.
struct PageCase {
    const char* name;
    // The bench's window size, such as AppBench::desktop or AppBench::phone; it decides which
    // layout the page is built in.
    QSize view;
    // Brings the page up as the user reaches it.
    std::function<void(DialogKindBench&)> reach;
    // Called after `reach` and after the focus is cleared, so the list describes the page as the
    // round will meet it.
    Controls controls;
    // Tried in the listed order on the same bench, after the round.
    std::vector<KeyEffect> keys;
    // The round starts inside a dialog rather than from no focus.
    bool dialog = false;
};

// Sets the navigation state to `section`, lets 500 ms pass and settles, so that any change of page
// has ended before widgets are looked up.
void showSection(DialogKindBench& app, NavigationSection section) {
    navigationProvider().setState(section);
    app.advance(500ms);
    settleWidgets();
}

// Shows the settings section first, since the sub-display is read inside it, then switches the
// panel and waits the same 500 ms.
void showPanel(DialogKindBench& app, SettingSubDisplay panel) {
    showSection(app, NavigationSection::settings);
    settingSubDisplayProvider().setState(panel);
    app.advance(500ms);
    settleWidgets();
}

// Every row of the sound-mode list with its keys, row by row.
std::vector<QWidget*> soundModeControls(DialogKindBench& app) {
    // For each row, in turn: the row itself, its rename key when it has one, then its check key.
    std::vector<QWidget*> controls;
    for (QWidget* widget : allShown<SoundModeItem>(app)) {
        auto* row = static_cast<SoundModeItem*>(widget);
        controls.push_back(row);
        if (row->renameButton() != nullptr) controls.push_back(row->renameButton());
        controls.push_back(row->checkButton());
    }
    return controls;
}

// The "Custom Registration" key of the sound page shown: on the card of the desktop layout, on the
// editing page of the narrow one.
QWidget* customRegistrationKey(DialogKindBench& app) {
    if (auto* card = app.shown<home_tablet::SoundModeCard>()) return card->customRegistrationButton();
    if (auto* edit = app.shown<EditSoundMode>()) return edit->customRegistrationButton();
    return nullptr;
}

// Returns the first shown row whose isCurrent equals `current` and whose isChecked holds, or null
// when none matches. The page cases call it with current false, so the row they press is not the
// current one and choosing it must change something.
SoundModeItem* soundModeRow(DialogKindBench& app, bool current) {
    for (QWidget* widget : allShown<SoundModeItem>(app)) {
        auto* row = static_cast<SoundModeItem*>(widget);
        if (row->isCurrent() == current && row->isChecked()) return row;
    }
    return nullptr;
}

// Reports in one text both the frames sent since `framesBefore` and the chosen sound mode's
// number, or -1 when none is set. A wrong count and a wrong mode therefore show together: one
// frame and mode 3 read "frames: 1; mode: 3".
QString chosenMode(DialogKindBench& app, size_t framesBefore) {
    const auto& state = zebControlViewModelProvider().state();
    return QStringLiteral("frames: %1; mode: %2")
        .arg(framesSent(app) - framesBefore)
        .arg(state.soundMode() ? state.soundMode()->modeNo() : -1);
}

// The switches, sliders and information icons a page holds, where they take the keyboard; none while
// they take no focus.
std::vector<QWidget*> valueControls(QWidget* holder) {
    // Goes through the holder's tab stops in reading order, so the result keeps the order Tab
    // should follow; stops of other kinds are skipped.
    std::vector<QWidget*> controls;
    // A null holder gives an empty list, so callers can pass a page that is not shown.
    if (holder == nullptr) return controls;
    for (QWidget* stop : tabStopsInReadingOrder(*holder))
        if (qobject_cast<MySlider*>(stop) != nullptr || qobject_cast<MySwitch*>(stop) != nullptr ||
            qobject_cast<MySwitchListTile*>(stop) != nullptr || isInfoIcon(stop))
            controls.push_back(stop);
    return controls;
}

// `controls` split into those that stand wholly above `anchor` and the others, each in its order.
std::pair<std::vector<QWidget*>, std::vector<QWidget*>> aboveAndBelow(const std::vector<QWidget*>& controls,
                                                                      const QWidget* anchor) {
    // The anchor's top edge in global coordinates.
    const int top = anchor->mapToGlobal(QPoint(0, 0)).y();
    std::pair<std::vector<QWidget*>, std::vector<QWidget*>> split;
    for (QWidget* control : controls)
        (control->mapToGlobal(QPoint(0, control->height())).y() <= top ? split.first : split.second)
            .push_back(control);
    return split;
}

std::vector<QWidget*> settingsListControls(DialogKindBench& app) {
    // The first three entries are listed whatever their visibility; the last five are listed only
    // when visible.
    auto* screen = app.shown<SettingScreen>();
    std::vector<QWidget*> controls;
    for (auto entry : {SettingScreen::Entry::registerDevice, SettingScreen::Entry::useAnotherDevice,
                       SettingScreen::Entry::pairing})
        controls.push_back(screen->entry(entry));
    // Rows go in the order of the SettingScreen::Row values; absent or hidden rows add nothing.
    for (int row = 0; row < SettingScreen::kRowCount; ++row) {
        QWidget* widget = screen->row(static_cast<SettingScreen::Row>(row));
        if (widget == nullptr || !widget->isVisible()) continue;
        // An expandable row's header comes before any switch, slider or info icon inside the row,
        // the order Tab is expected to follow.
        if (auto* expandable = qobject_cast<ExpandableSettingRow*>(widget)) {
            controls.push_back(expandable->header());
        }
        for (QWidget* value : valueControls(widget)) controls.push_back(value);
    }
    for (auto entry : {SettingScreen::Entry::selfDiagnostic, SettingScreen::Entry::audioOutputCheck,
                       SettingScreen::Entry::helpWebsite, SettingScreen::Entry::productInfo,
                       SettingScreen::Entry::aboutApp})
        if (screen->entry(entry)->isVisible()) controls.push_back(screen->entry(entry));
    return controls;
}

DisplayedNotification notice(const QString& id) {
    // Builds a notice whose title and message derive from the id: notice("b") has title "Tb" and
    // message "Mb". The notifications case relies on this when it expects "Tb" as the pane title
    // after Return on the second row.
    return {{"id", id},   {"title", "T" + id}, {"message", "M" + id},
            {"date", ""}, {"url", ""},         {"priority", "Info"}};
}

AdvancedCustomDialog* customRegistration(DialogKindBench& app) {
    // Null when no dialog of that class is open, since qobject_cast of a null pointer is null.
    return qobject_cast<AdvancedCustomDialog*>(app.openDialog(QStringLiteral("AdvancedCustomDialog")));
}

// The action key a keyboard user pressed still holds the keyboard once its action has run: the key
// rests while the change slides in and takes the focus back when it wakes.
std::function<QString(DialogKindBench&, size_t)> keyKeepsFocus(
    std::function<QWidget*(DialogKindBench&)> key) {
    // The frame difference is taken before the 3 s wait, so it says whether the key's own action
    // sent anything. The focus is read after the wait, when the change has settled. On a mismatch
    // the text names the widget holding the focus instead of "yes", which then shows in the
    // failure.
    return [key = std::move(key)](DialogKindBench& app, size_t frames) {
        const size_t sent = framesSent(app) - frames;
        app.advance(3s);
        settleWidgets();
        QWidget* now = QApplication::focusWidget();
        return QStringLiteral("sent: %1; focus on the key: %2; ring: %3")
            .arg(sent > 0 ? "yes" : "no")
            .arg(now == key(app) ? "yes" : describe(now).c_str())
            .arg(now != nullptr && ringAround(app, now) ? "yes" : "no");
    };
}

// Builds every page case walked by the first test, in the order listed. Each case gives its view
// size, how to reach the page, its expected stops and the keys to try on it.
std::vector<PageCase> pageCases() {
    std::vector<PageCase> cases;
    // Shared key check: Space or Return on a checked row that is not the current one must send
    // exactly one frame and make that row's mode the chosen one. The expected mode number is read
    // from the row before the key.
    const auto chooseMode = [](Qt::Key key, const char* what) {
        return KeyEffect{what, [](DialogKindBench& app) -> QWidget* { return soundModeRow(app, false); }, key,
                         chosenMode,
                         [](QWidget* row) {
                             return QStringLiteral("frames: 1; mode: %1")
                                 .arg(static_cast<SoundModeItem*>(row)->mode()->modeNo());
                         }};
    };
    cases.push_back({"sound page",
                     AppBench::desktop,
                     [](DialogKindBench&) {},
                     [](DialogKindBench& app) {
                         // The page's value controls are split around the first sound-mode row, so
                         // the case assumes at least one row shows.
                         const std::vector<QWidget*> rows = soundModeControls(app);
                         const auto [above, below] = aboveAndBelow(valueControls(app.page()), rows.front());
                         // Order of the desktop sound page: the chat selector line, the value
                         // controls above the list, the rows, Custom Registration, then the value
                         // controls below.
                         std::vector<QWidget*> controls{app.shown<ZebSelector>()->chatLine()};
                         controls.insert(controls.end(), above.begin(), above.end());
                         controls.insert(controls.end(), rows.begin(), rows.end());
                         controls.push_back(customRegistrationKey(app));
                         controls.insert(controls.end(), below.begin(), below.end());
                         return controls;
                     },
                     {chooseMode(Qt::Key_Space, "Space on a sound-mode row chooses its mode, once"),
                      chooseMode(Qt::Key_Return, "Return on a sound-mode row chooses its mode, once"),
                      {"Return on the voice-chat selector line opens its diagram",
                       [](DialogKindBench& app) -> QWidget* { return app.shown<ZebSelector>()->chatLine(); },
                       Qt::Key_Return,
                       [](DialogKindBench& app, size_t) {
                           return QString::fromLatin1(
                               app.shown<ZebSelector>()->diagramShown() ? "diagram shown" : "diagram hidden");
                       },
                       is(QStringLiteral("diagram shown"))}}});
    cases.push_back({"sound page, narrow layout",
                     AppBench::phone,
                     [](DialogKindBench&) {},
                     [](DialogKindBench& app) {
                         // In the narrow layout the edit key stands where the list stands on the
                         // desktop, so the value controls are split around it instead.
                         QWidget* edit = app.shown<home::SoundModeCard>()->editButton();
                         const auto [above, below] = aboveAndBelow(valueControls(app.page()), edit);
                         std::vector<QWidget*> controls{app.shown<ZebSelector>()->chatLine()};
                         controls.insert(controls.end(), above.begin(), above.end());
                         controls.push_back(edit);
                         controls.push_back(app.shown<SelectSoundModeMenu>());
                         controls.insert(controls.end(), below.begin(), below.end());
                         // The four navigation items close the round, after all of the page's
                         // content.
                         for (auto section :
                              {NavigationSection::control, NavigationSection::settings,
                               NavigationSection::notifications, NavigationSection::firmwareUpdate})
                             controls.push_back(app.shown<Home>()->navigationItem(section));
                         return controls;
                     },
                     {{"Return on an item of the navigation bar shows its section",
                       [](DialogKindBench& app) -> QWidget* {
                           return app.shown<Home>()->navigationItem(NavigationSection::settings);
                       },
                       Qt::Key_Return,
                       [](DialogKindBench&, size_t) {
                           // The navigation state is compared as its integer value, so the
                           // expectation below is built the same way from
                           // NavigationSection::settings.
                           return QString::number(static_cast<int>(navigationProvider().state()));
                       },
                       is(QString::number(static_cast<int>(NavigationSection::settings)))}}});
    cases.push_back({"sound-mode editing page, narrow layout",
                     AppBench::phone,
                     [](DialogKindBench& app) {
                         // Opens the editing page on the current page widget. The case runs with
                         // `dialog` set, so the focus the editing page gives itself is kept.
                         showEditSoundMode(app.page());
                         app.advance(400ms);
                     },
                     [](DialogKindBench& app) {
                         std::vector<QWidget*> controls = soundModeControls(app);
                         controls.push_back(customRegistrationKey(app));
                         return controls;
                     },
                     {chooseMode(Qt::Key_Space, "Space on a sound-mode row chooses its mode, once")},
                     true});
    cases.push_back({"settings list, narrow layout",
                     AppBench::phone,
                     [](DialogKindBench& app) { showSection(app, NavigationSection::settings); },
                     settingsListControls,
                     {{"Return on an entry opens its page",
                       [](DialogKindBench& app) -> QWidget* {
                           // In the narrow layout, About this app opens by route, so the route
                           // text is compared.
                           return app.shown<SettingScreen>()->entry(SettingScreen::Entry::aboutApp);
                       },
                       Qt::Key_Return, [](DialogKindBench& app, size_t) { return app.route(); },
                       is(QStringLiteral("/home/about_app"))}}});
    cases.push_back(
        {"settings list",
         AppBench::desktop,
         [](DialogKindBench& app) { showSection(app, NavigationSection::settings); },
         settingsListControls,
         {{"Return on an entry opens its page beside the list",
           [](DialogKindBench& app) -> QWidget* {
               return app.shown<SettingScreen>()->entry(SettingScreen::Entry::aboutApp);
           },
           Qt::Key_Return,
           [](DialogKindBench& app, size_t) {
               // On the desktop the entry opens a panel beside the list; both the sub-display
               // value and a shown AboutApp are checked.
               return QStringLiteral("panel: %1; about shown: %2")
                   .arg(static_cast<int>(settingSubDisplayProvider().state()))
                   .arg(app.shown<AboutApp>() != nullptr ? "yes" : "no");
           },
           is(QStringLiteral("panel: %1; about shown: yes")
                  .arg(static_cast<int>(SettingSubDisplay::aboutApp)))},
          {"Space on a row that opens opens it",
           [](DialogKindBench& app) -> QWidget* {
               // Null when the chat selector row is not an expandable row, which makes checkPage
               // fail at once.
               auto* row = qobject_cast<ExpandableSettingRow*>(
                   app.shown<SettingScreen>()->row(SettingScreen::Row::chatSelector));
               return row != nullptr ? row->header() : nullptr;
           },
           Qt::Key_Space,
           [](DialogKindBench& app, size_t) {
               // One word per choice line; "shown shown" means both choice lines became visible
               // after Space on the header.
               QStringList lines;
               for (QWidget* line : app.shown<SettingScreen>()->chatChoices())
                   lines << (line->isVisible() ? "shown" : "hidden");
               return lines.join(QLatin1Char(' '));
           },
           is(QStringLiteral("shown shown"))},
          {"Return on a choice line of the voice-chat selector sends it, once",
           [](DialogKindBench& app) -> QWidget* {
               // Picks the second of exactly two choice lines; with any other count the control is
               // null.
               const auto lines = app.shown<SettingScreen>()->chatChoices();
               return lines.size() == 2 ? lines[1] : nullptr;
           },
           Qt::Key_Return,
           [](DialogKindBench& app, size_t frames) {
               // One frame and the bluetooth setting in the state show that the line sent its
               // choice once.
               return QStringLiteral("frames: %1; chat selector: %2")
                   .arg(framesSent(app) - frames)
                   .arg(static_cast<int>(zebControlViewModelProvider().state().chatSelectorSetting()));
           },
           is(QStringLiteral("frames: 1; chat selector: %1").arg(static_cast<int>(ChatSelector::bluetooth)))},
          {"Return on Register device opens its page",
           [](DialogKindBench& app) -> QWidget* {
               // Register device opens by route on the desktop too, so the route text is compared.
               return app.shown<SettingScreen>()->entry(SettingScreen::Entry::registerDevice);
           },
           Qt::Key_Return, [](DialogKindBench& app, size_t) { return app.route(); },
           is(QStringLiteral("/home/add_device/top"))}}});
    cases.push_back(
        {"about page",
         AppBench::desktop,
         [](DialogKindBench& app) { showPanel(app, SettingSubDisplay::aboutApp); },
         [](DialogKindBench& app) {
             // Expected order: the language row, the page's value controls, then the licence,
             // privacy policy and Init App rows.
             auto* about = app.shown<AboutApp>();
             std::vector<QWidget*> controls{about->languageRow()};
             for (QWidget* value : valueControls(about)) controls.push_back(value);
             for (QWidget* row : {about->licenseRow(), about->privacyPolicyRow(), about->initAppRow()})
                 controls.push_back(row);
             return controls;
         },
         {{"Return on the language row opens its choices",
           [](DialogKindBench& app) -> QWidget* { return app.shown<AboutApp>()->languageRow(); },
           Qt::Key_Return,
           [](DialogKindBench& app, size_t) {
               // Looked up after the key; null means the language list did not open.
               auto* option = app.shown<AboutApp>()->languageOption(QStringLiteral("ja"));
               return QStringLiteral("expanded: %1; Japanese shown: %2; %3")
                   .arg(app.shown<AboutApp>()->languageExpanded() ? "yes" : "no")
                   .arg(option != nullptr && option->isVisible() ? "yes" : "no")
                   .arg(focusName());
           },
           // The page is built anew around the row; the keyboard stays on it.
           is(QStringLiteral("expanded: yes; Japanese shown: yes; focus on languageRow"))},
          {"Space on a language changes the language",
           [](DialogKindBench& app) -> QWidget* {
               // The option is reached by Tab after the previous key opened the list, since keys
               // run on the same bench in order.
               return app.shown<AboutApp>()->languageOption(QStringLiteral("ja"));
           },
           Qt::Key_Space,
           [](DialogKindBench&, size_t) { return localeProvider().languageCode() + "; " + focusName(); },
           is(QStringLiteral("ja; focus on language_ja"))}}});
    cases.push_back({"product information",
                     AppBench::desktop,
                     [](DialogKindBench& app) { showPanel(app, SettingSubDisplay::productInfo); },
                     [](DialogKindBench& app) {
                         auto* info = app.shown<ProductInfo>();
                         std::vector<QWidget*> controls;
                         // Keys that are absent or hidden are left out, so the expectation follows
                         // what the product information page shows.
                         for (QWidget* key : {static_cast<QWidget*>(info->blinkButton(0)),
                                              static_cast<QWidget*>(info->blinkButton(1)),
                                              static_cast<QWidget*>(info->checkButton()),
                                              static_cast<QWidget*>(info->updateButton())})
                             if (key != nullptr && key->isVisible()) controls.push_back(key);
                         // One column: read from top to bottom.
                         std::stable_sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) {
                             // stable_sort keeps keys with equal y in the listed order.
                             return a->mapToGlobal(QPoint(0, 0)).y() < b->mapToGlobal(QPoint(0, 0)).y();
                         });
                         return controls;
                     },
                     {}});
    cases.push_back(
        {"help links",
         AppBench::desktop,
         [](DialogKindBench& app) { showPanel(app, SettingSubDisplay::helpWebsite); },
         [](DialogKindBench& app) {
             std::vector<QWidget*> controls{app.shown<HelpWebsite>()->showAllButton()};
             // Hidden link rows are skipped; the show-all key is sorted among the rows by height.
             for (const auto& [row, link] : app.shown<HelpWebsite>()->linkRows())
                 if (row->isVisible()) controls.push_back(row);
             // One column: read from top to bottom.
             std::stable_sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) {
                 return a->mapToGlobal(QPoint(0, 0)).y() < b->mapToGlobal(QPoint(0, 0)).y();
             });
             return controls;
         },
         {{"Return on a link opens its address once",
           [](DialogKindBench& app) -> QWidget* {
               return app.shown<HelpWebsite>()->linkRows().front().first;
           },
           Qt::Key_Return,
           [](DialogKindBench& app, size_t) { return QString::number(app.browser->opened.size()); },
           is(QStringLiteral("1"))}}});
    cases.push_back({"list of sets",
                     AppBench::desktop,
                     [](DialogKindBench& app) { showPanel(app, SettingSubDisplay::selectDevice); },
                     [](DialogKindBench& app) {
                         std::vector<QWidget*> controls;
                         auto* list = app.shown<DeviceListView>();
                         // Each row is followed by its unregister key when it has one, and the
                         // register key, when visible, closes the list.
                         for (DeviceListRow* row : list->rows()) {
                             controls.push_back(row);
                             if (row->unregisterButton() != nullptr)
                                 controls.push_back(row->unregisterButton());
                         }
                         if (list->registerButton() != nullptr && list->registerButton()->isVisible())
                             controls.push_back(list->registerButton());
                         return controls;
                     },
                     {{"Space on a set's row chooses it",
                       [](DialogKindBench& app) -> QWidget* {
                           // The row of the set whose uuid is gone-1; after Space the state's uuid
                           // must be that one.
                           for (DeviceListRow* row : app.shown<DeviceListView>()->rows())
                               if (row->uuid() == QLatin1String("gone-1")) return row;
                           return nullptr;
                       },
                       Qt::Key_Space,
                       [](DialogKindBench&, size_t) { return zebControlViewModelProvider().state().uuid(); },
                       is(QStringLiteral("gone-1"))}}});
    cases.push_back({"list of sets on the page of a set not connected",
                     AppBench::desktop,
                     [](DialogKindBench& app) {
                         // Chooses the set gone-1 and lets 1 s pass, so the walk starts on that
                         // set's page.
                         zebControlViewModelProvider().selectTavrion(QStringLiteral("gone-1"));
                         app.advance(1s);
                         settleWidgets();
                     },
                     [](DialogKindBench& app) { return allShown<HoverableListItem>(app); },
                     {{"Return on another set's row chooses it",
                       [](DialogKindBench& app) -> QWidget* {
                           // The first row not marked selected. Its title, read before the key,
                           // must become the state's name.
                           for (QWidget* row : allShown<HoverableListItem>(app))
                               if (!static_cast<HoverableListItem*>(row)->options().selected) return row;
                           return nullptr;
                       },
                       Qt::Key_Return,
                       [](DialogKindBench&, size_t) { return zebControlViewModelProvider().state().name(); },
                       [](QWidget* row) { return static_cast<HoverableListItem*>(row)->options().title; }}}});
    cases.push_back(
        {"notifications",
         AppBench::desktop,
         [](DialogKindBench& app) {
             // Three notices, a, b and c, fill the list before the section shows.
             pushNotifyCacheProvider().setState({notice("a"), notice("b"), notice("c")});
             showSection(app, NavigationSection::notifications);
         },
         [](DialogKindBench& app) {
             auto* screen = app.shown<NotificationsScreen>();
             // The two filter segments come before the rows.
             std::vector<QWidget*> controls{screen->toggle()->allSegment(),
                                            screen->toggle()->unreadSegment()};
             for (NotificationListTile* row : screen->rows()) controls.push_back(row);
             return controls;
         },
         {{"Return on a notice's row shows it",
           [](DialogKindBench& app) -> QWidget* {
               const auto rows = app.shown<NotificationsScreen>()->rows();
               // The second row, whose notice is b; null with fewer than two rows.
               return rows.size() > 1 ? rows[1] : nullptr;
           },
           Qt::Key_Return,
           [](DialogKindBench& app, size_t) { return app.shown<NotificationsScreen>()->paneTitle(); },
           is(QStringLiteral("Tb"))},
          {"Space on the filter's other segment shows the unread only",
           [](DialogKindBench& app) -> QWidget* {
               return app.shown<NotificationsScreen>()->toggle()->unreadSegment();
           },
           Qt::Key_Space,
           [](DialogKindBench& app, size_t) {
               // Reports the filter the screen applies after Space on the unread segment.
               return QString::fromLatin1(app.shown<NotificationsScreen>()->unreadOnly() ? "unread" : "all");
           },
           is(QStringLiteral("unread"))}}});
    cases.push_back(
        {"custom registration",
         AppBench::desktop,
         [](DialogKindBench& app) {
             // Opens the dialog on the current page widget and lets 1 s pass; the case runs with
             // `dialog` set, so the walk starts inside it.
             openAdvancedCustomDialog(app.page());
             app.advance(1s);
         },
         [](DialogKindBench& app) {
             // Only RegisterRows inside the open dialog count, so rows of the page behind it are
             // not expected.
             auto* dialog =
                 qobject_cast<AdvancedCustomDialog*>(app.openDialog(QStringLiteral("AdvancedCustomDialog")));
             std::vector<QWidget*> controls;
             for (QWidget* row : allShown<RegisterRow>(app))
                 if (dialog->isAncestorOf(row)) controls.push_back(row);
             return controls;
         },
         {{"Space on a row of the source list selects it",
           [](DialogKindBench& app) -> QWidget* {
               const auto rows = allShown<RegisterRow>(app);
               // The second shown register row; the effect reads that same position back after
               // Space.
               return rows.empty() ? nullptr : rows[1];
           },
           Qt::Key_Space,
           [](DialogKindBench& app, size_t) {
               const auto rows = allShown<RegisterRow>(app);
               return QString::fromLatin1(static_cast<RegisterRow*>(rows[1])->isSelected() ? "selected"
                                                                                           : "not selected");
           },
           is(QStringLiteral("selected"))},
          {"Return on the register key registers, and the keyboard stays on the key",
           [](DialogKindBench& app) -> QWidget* { return customRegistration(app)->registerButton(); },
           Qt::Key_Return, keyKeepsFocus([](DialogKindBench& app) -> QWidget* {
               // The key is looked up again for the focus check, since the action may have
               // replaced the dialog's widgets.
               return customRegistration(app)->registerButton();
           }),
           is(QStringLiteral("sent: yes; focus on the key: yes; ring: yes"))}},
         true});
    cases.push_back(
        {"custom registration, swap with app",
         AppBench::desktop,
         [](DialogKindBench& app) {
             openAdvancedCustomDialog(app.page());
             app.advance(1s);
             // Index 2 of the dialog's tablet tabs brings the swap tab up before the walk.
             customRegistration(app)->tabletTabs()->setCurrentIndex(2);
             app.advance(1s);
         },
         [](DialogKindBench& app) {
             SwapWithAppTab* tab = customRegistration(app)->swapTab();
             // Expected order: the unit's rows, the swap and two copy keys, then the app's rows.
             std::vector<QWidget*> controls(tab->deviceRows().begin(), tab->deviceRows().end());
             for (QWidget* key :
                  {static_cast<QWidget*>(tab->swapButton()), static_cast<QWidget*>(tab->copyToAppButton()),
                   static_cast<QWidget*>(tab->copyToUnitButton())})
                 controls.push_back(key);
             controls.insert(controls.end(), tab->appRows().begin(), tab->appRows().end());
             return controls;
         },
         {{"Space on a row of the unit's list selects it",
           [](DialogKindBench& app) -> QWidget* {
               return customRegistration(app)->swapTab()->deviceRows().at(1);
           },
           Qt::Key_Space,
           [](DialogKindBench& app, size_t) {
               return QString::fromLatin1(customRegistration(app)->swapTab()->deviceRows().at(1)->isSelected()
                                              ? "selected"
                                              : "not selected");
           },
           is(QStringLiteral("selected"))},
          {"Return on the swap key swaps, and the keyboard stays on the key",
           [](DialogKindBench& app) -> QWidget* { return customRegistration(app)->swapTab()->swapButton(); },
           Qt::Key_Return, keyKeepsFocus([](DialogKindBench& app) -> QWidget* {
               return customRegistration(app)->swapTab()->swapButton();
           }),
           is(QStringLiteral("sent: yes; focus on the key: yes; ring: yes"))},
          {"Return on the key that copies to the unit copies, and the keyboard stays on the key",
           [](DialogKindBench& app) -> QWidget* {
               return customRegistration(app)->swapTab()->copyToUnitButton();
           },
           Qt::Key_Return, keyKeepsFocus([](DialogKindBench& app) -> QWidget* {
               return customRegistration(app)->swapTab()->copyToUnitButton();
           }),
           is(QStringLiteral("sent: yes; focus on the key: yes; ring: yes"))}},
         true});
    cases.push_back(
        {"firmware page",
         AppBench::desktop,
         [](DialogKindBench& app) { showSection(app, NavigationSection::firmwareUpdate); },
         [](DialogKindBench& app) {
             // Only the link and the select key are expected; the portal's other controls are left
             // out of this case.
             auto* portal = app.shown<FirmwareUpdateScreenPortal>();
             // The file field between them shows its own frame rather than the ring.
             return std::vector<QWidget*>{portal->link(), portal->selectButton()};
         },
         {{"Return on the web link opens its address once",
           [](DialogKindBench& app) -> QWidget* { return app.shown<FirmwareUpdateScreenPortal>()->link(); },
           Qt::Key_Return,
           [](DialogKindBench& app, size_t) { return QString::number(app.browser->opened.size()); },
           is(QStringLiteral("1"))}}});
    cases.push_back({"speaker notice",
                     AppBench::desktop,
                     [](DialogKindBench& app) {
                         // Turns the notice on and marks its dialog as not yet shown, so the
                         // handler opens it now.
                         speakerSettingNoticeProvider().update(true);
                         globalState().speakerSettingDialogShown = false;
                         WindowsSpeakerDialogHandler::showSpeakerSettingDialogIfNeeded(app.page());
                         app.advance(1s);
                     },
                     [](DialogKindBench& app) {
                         auto* dialog = qobject_cast<WindowsSpeakerSettingGuidanceDialog*>(
                             app.openDialog(QStringLiteral("WindowsSpeakerSettingGuidanceDialog")));
                         return std::vector<QWidget*>{dialog->doNotShowRow(), dialog->okButton()};
                     },
                     {{"Space on \"Do not display from next time\" ticks it, once",
                       [](DialogKindBench& app) -> QWidget* {
                           // The dialog is found afresh by class name, since keys run after the
                           // round on the same bench.
                           return qobject_cast<WindowsSpeakerSettingGuidanceDialog*>(
                                      app.openDialog(QStringLiteral("WindowsSpeakerSettingGuidanceDialog")))
                               ->doNotShowRow();
                       },
                       Qt::Key_Space,
                       [](DialogKindBench&, size_t) {
                           // Ticking "Do not display from next time" must turn the notice setting
                           // off.
                           return QString::fromLatin1(speakerSettingNoticeProvider().state() ? "notice on"
                                                                                             : "notice off");
                       },
                       is(QStringLiteral("notice off"))}},
                     true});
    return cases;
}

// Walks one page case on a fresh bench. It brings the page up, compares a full Tab round with the
// expected stops, checks that every shown switch, slider and info icon is reached, then tries each
// key and compares its effect.
void checkPage(const PageCase& page) {
    DialogKindBench app(page.view);
    ASSERT_TRUE(app.ready);
    app.takeKeyboard();
    page.reach(app);
    settleWidgets();
    // Outside dialogs the focus is cleared, so the round starts from the start of the page; a
    // dialog case keeps the focus the dialog placed inside itself.
    if (!page.dialog) {
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    }
    // Listed before the round, on the page as it was reached.
    const std::vector<QWidget*> expected = page.controls(app);
    const Round round = tabRound(app);
    // Setting KEYBOARD_REACH_ROUND prints every stop of the round and the counts below, for
    // comparison with the expectation.
    if (qEnvironmentVariableIsSet("KEYBOARD_REACH_ROUND"))
        for (QWidget* stop : round.order) std::printf("  %s\n", describe(stop).c_str());
    expectReachedInOrder(round, expected);
    // Every slider and switch the page shows is reached too, whichever list holds it.
    // Behind a dialog nothing is reached.
    QWidget* holder = &app.host;
    // When a dialog owns the keyboard, only its children are searched, since the page behind it is
    // not expected to be reached.
    if (DialogBackdrop* backdrop = DialogKeyboard::ownerOf(&app.host)) holder = backdrop->dialog();
    int values = 0;
    for (QWidget* control : holder->findChildren<QWidget*>()) {
        // Hidden and disabled sliders and switches are skipped, as they are not required to take
        // the focus.
        if ((qobject_cast<MySlider*>(control) == nullptr && qobject_cast<MySwitch*>(control) == nullptr) ||
            !control->isVisible() || !control->isEnabled())
            continue;
        ++values;
        EXPECT_NE(std::find(round.order.begin(), round.order.end(), control), round.order.end())
            << describe(control) << " is shown but Tab never reaches it";
    }
    if (qEnvironmentVariableIsSet("KEYBOARD_REACH_ROUND")) std::printf("  %d sliders and switches\n", values);
    // Every information icon shown is reached with the ring; its message shows while it has the focus
    // and goes once the focus moved on.
    int infos = 0;
    for (QWidget* control : holder->findChildren<QWidget*>()) {
        if (!isInfoIcon(control) || !control->isVisible()) continue;
        ++infos;
        // Membership test shared by the four checks on each info icon.
        const auto has = [control](const std::vector<QWidget*>& list) {
            return std::find(list.begin(), list.end(), control) != list.end();
        };
        EXPECT_TRUE(has(round.order)) << describe(control) << " is shown but Tab never reaches it";
        EXPECT_TRUE(has(round.ringed)) << describe(control) << " shows no ring";
        EXPECT_TRUE(has(round.explained)) << describe(control) << " shows no message while it has the focus";
        // A tooltip that lingered once the focus left fails even when it showed at the right time.
        EXPECT_FALSE(has(round.leftShowing))
            << describe(control) << " keeps its message after the focus left";
    }
    if (qEnvironmentVariableIsSet("KEYBOARD_REACH_ROUND")) std::printf("  %d information icons\n", infos);

    // Keys run in order on the same bench, so a later key sees the page as earlier keys left it.
    for (const KeyEffect& key : page.keys) {
        SCOPED_TRACE(key.what);
        // QPointer, so a control deleted while the focus moves reads as null.
        QPointer<QWidget> control = key.control(app);
        ASSERT_TRUE(control);
        ASSERT_TRUE(tabTo(app, control)) << describe(control);
        // Frames counted before the expectation and the key, so the effect sees only what the key
        // sent.
        const size_t frames = framesSent(app);
        const QString expected = key.expected(control);
        app.type(key.key);
        // Time for the key's action and any transition before the effect is read.
        app.advance(500ms);
        settleWidgets();
        EXPECT_EQ(key.effect(app, frames).toStdString(), expected.toStdString());
    }
}

}  // namespace

// Every control of each page that a mouse reaches, Tab reaches: in reading order from the page's start,
// with the ring around it, and no scrolled page in between; Space or Return on it does what a click does,
// once.
TEST(KeyboardReach, TabReachesEveryControlInReadingOrderAndItsKeyActsAsAClick) {
    // Each case gets its own bench inside checkPage, so no state carries from one page to the
    // next.
    for (const PageCase& page : pageCases()) {
        SCOPED_TRACE(page.name);
        checkPage(page);
    }
}

// A dialog opened from a control, by the keyboard or the mouse, gives the focus back to that control when
// it closes; after Tab, the ring shows there again.
TEST(KeyboardReach, AClosedDialogGivesTheFocusBackToTheControlThatOpenedIt) {
    struct Opener {
        const char* name;
        std::function<void(DialogKindBench&)> reach;
        std::function<QWidget*(DialogKindBench&)> control;
        // The dialog's answer: none, or one that makes the opener anew (then `control` names the new one).
        DialogResult answer = std::nullopt;
    };
    // The rename key of the first destination row of the open custom registration dialog, or null
    // when the dialog or its rows are missing.
    const auto customRename = [](DialogKindBench& app) -> QWidget* {
        auto* dialog = customRegistration(app);
        return dialog != nullptr && !dialog->destinationRows().empty()
                   ? dialog->destinationRows().front()->renameButton()
                   : nullptr;
    };
    // Opens custom registration on the page and lets 1 s pass, for the openers that live inside
    // it.
    const auto openCustomRegistration = [](DialogKindBench& app) {
        openAdvancedCustomDialog(app.page());
        app.advance(1s);
    };
    // The last two openers differ only in the answer the dialog closes with.
    const Opener openers[] = {
        {"Init App", [](DialogKindBench& app) { showPanel(app, SettingSubDisplay::aboutApp); },
         [](DialogKindBench& app) -> QWidget* { return app.shown<AboutApp>()->initAppRow(); }},
        {"a set's remove key", [](DialogKindBench& app) { showPanel(app, SettingSubDisplay::selectDevice); },
         [](DialogKindBench& app) -> QWidget* {
             for (DeviceListRow* row : app.shown<DeviceListView>()->rows())
                 if (row->unregisterButton() != nullptr) return row->unregisterButton();
             return nullptr;
         }},
        {"a custom mode's rename key", [](DialogKindBench&) {},
         [](DialogKindBench& app) -> QWidget* {
             for (QWidget* row : allShown<SoundModeItem>(app))
                 if (auto* rename = static_cast<SoundModeItem*>(row)->renameButton()) return rename;
             return nullptr;
         }},
        {"Custom Registration", [](DialogKindBench&) {}, customRegistrationKey},
        {"a rename key of custom registration, the name kept", openCustomRegistration, customRename},
        // The new name makes the row and its key anew.
        {"a rename key of custom registration, a new name", openCustomRegistration, customRename,
         QVariant(QStringLiteral("Renamed"))},
    };
    for (const Opener& opener : openers) {
        // Each opener is tried by Return after Tab and by a click, on a fresh desktop bench each
        // time.
        for (const bool byKeyboard : {true, false}) {
            SCOPED_TRACE(std::string(opener.name) + (byKeyboard ? ", by the keyboard" : ", by the mouse"));
            DialogKindBench app(AppBench::desktop);
            ASSERT_TRUE(app.ready);
            app.takeKeyboard();
            opener.reach(app);
            QPointer<QWidget> control = opener.control(app);
            ASSERT_TRUE(control);
            // The press must open a dialog, else the backdrop check below fails at once.
            ASSERT_TRUE(press(app, control, byKeyboard));
            app.advance(1s);
            // The backdrop owning the host's keyboard holds the dialog the press opened; none
            // means nothing opened.
            DialogBackdrop* backdrop = DialogKeyboard::ownerOf(&app.host);
            ASSERT_NE(backdrop, nullptr);
            MyDialog* dialog = backdrop->dialog();
            ASSERT_NE(dialog, nullptr);
            // Closes the dialog with the opener's answer, as one of its own keys would.
            dialog->finish(opener.answer);
            app.advance(1s);
            settleWidgets();
            // Looked up again, because an answer may have rebuilt the opener.
            QWidget* now = opener.control(app);
            ASSERT_NE(now, nullptr);
            // The same widget when there is no answer, a new one when there is.
            EXPECT_EQ(now == control.data(), !opener.answer.has_value()) << "the opener is made anew or kept";
            EXPECT_EQ(QApplication::focusWidget(), now) << describe(QApplication::focusWidget());
            // The ring shows only when the opener was pressed by keyboard; after a click the focus
            // comes back without it.
            EXPECT_EQ(ringAround(app, now), byKeyboard);
        }
    }
}

// Every drop-down opens by each key a desktop drop-down opens by. The open list marks the entry shown,
// Down moves the mark to the next entry, drawn as the entry under the pointer is, and Escape closes the
// list with the choice unchanged and the keyboard still on the drop-down.
TEST(KeyboardReach, DropDownsOpenByTheirKeysAndMarkTheEntryOfTheKeys) {
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Enter is sent with the keypad modifier, as the keypad key carries it.
    const Key keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                        {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
                        {"Space", Qt::Key_Space, Qt::NoModifier},
                        {"F4", Qt::Key_F4, Qt::NoModifier},
                        {"Alt+Down", Qt::Key_Down, Qt::AltModifier}};
    // Both layouts run on fresh benches; the narrow one shows one more drop-down.
    for (const QSize view : {AppBench::desktop, AppBench::phone}) {
        DialogKindBench app(view);
        ASSERT_TRUE(app.ready);
        app.takeKeyboard();
        std::vector<QComboBox*> menus;
        for (QComboBox* menu : app.host.findChildren<QComboBox*>())
            if (menu->isVisible()) menus.push_back(menu);
        // The set drop-down in either layout, the sound-mode drop-down in the narrow one.
        ASSERT_EQ(menus.size(), view == AppBench::phone ? 2U : 1U);
        for (QComboBox* menu : menus) {
            for (const Key& key : keys) {
                SCOPED_TRACE(std::string(menu->metaObject()->className()) + " at " +
                             std::to_string(view.width()) + ", " + key.name);
                // The entry shown before the key; a drop-down with no entry (-1) fails at once.
                const int shown = menu->currentIndex();
                ASSERT_GE(shown, 0);
                ASSERT_TRUE(tabTo(app, menu));
                app.type(key.key, key.modifiers);
                app.advance(300ms);
                QAbstractItemView* list = menu->view();
                ASSERT_TRUE(list->isVisible()) << "the key does not open the list";
                // The ground each entry is drawn on, right of the room of an icon.
                const auto ground = [&](int index) {
                    const QRect place = list->visualRect(list->model()->index(index, 0));
                    const QImage row = list->viewport()
                                           ->grab(place.adjusted(menu->iconSize().width() + 8, 0, 0, 0))
                                           .toImage()
                                           .convertToFormat(QImage::Format_RGB32);
                    // Within a few steps of grey: a row's gradient or its text's fringe may tint it.
                    const QColor colour = dominantColour(row);
                    const int step = 8;
                    return QColor(colour.red() / step * step, colour.green() / step * step,
                                  colour.blue() / step * step)
                        .name()
                        .toStdString();
                };
                // The entry the keys move to: the next that can be chosen (a divider cannot), or the one
                // before at the end of the list.
                const auto choosable = [menu](int index) {
                    // An entry without Qt::ItemIsEnabled cannot be chosen, so the keys skip it.
                    return (menu->model()->flags(menu->model()->index(index, 0)) & Qt::ItemIsEnabled) != 0;
                };
                // Scans forward past entries that cannot be chosen. If none is left after the
                // shown entry, it scans backward instead and the test presses Up. With five
                // entries and entry 4 shown, next starts at 5, which equals the count, so down is
                // false and the backward scan starts at 3.
                int next = shown + 1;
                while (next < menu->count() && !choosable(next)) ++next;
                const bool down = next < menu->count();
                if (!down)
                    for (next = shown - 1; next > 0 && !choosable(next);) --next;
                // A list with a single entry fails here, as there is nowhere to move the mark.
                ASSERT_TRUE(next >= 0 && next != shown);
                // The open list starts with the shown entry as its current one.
                EXPECT_EQ(list->currentIndex().row(), shown);
                // Taken before the key: the marked ground of the shown entry and the plain ground
                // of the next one.
                const std::string marked = ground(shown);
                const std::string plain = ground(next);
                EXPECT_NE(marked, plain) << "the entry shown is not marked";
                app.type(down ? Qt::Key_Down : Qt::Key_Up);
                app.advance(100ms);
                EXPECT_EQ(list->currentIndex().row(), next);
                // After the key the two grounds swap: next is drawn as shown was, and shown as
                // next was.
                EXPECT_EQ(ground(next), marked) << "the mark does not follow the keys";
                EXPECT_EQ(ground(shown), plain);
                // The pointer on the entry shown marks it as the keys did.
                QTest::mouseMove(list->viewport(), list->visualRect(list->model()->index(next, 0)).center());
                QTest::mouseMove(list->viewport(), list->visualRect(list->model()->index(shown, 0)).center());
                app.advance(100ms);
                EXPECT_EQ(ground(shown), marked) << "the keys' mark differs from the pointer's";
                // Escape after the mark moved must leave the chosen index where it was and the
                // focus on the drop-down.
                app.type(Qt::Key_Escape);
                app.advance(300ms);
                EXPECT_FALSE(list->isVisible());
                EXPECT_EQ(menu->currentIndex(), shown) << "Escape chose an entry";
                EXPECT_EQ(QApplication::focusWidget(), menu);
            }
        }
    }
}

// A full page pushed from a control, by the keyboard or the mouse, gives the focus back to that control
// when its back key closes it, in both layouts, as a dialog does; after Tab, the ring shows there again.
TEST(KeyboardReach, APageClosedByItsBackKeyGivesTheFocusBackToItsOpener) {
    // An 800 by 600 view, named "narrow" in the traces.
    const QSize narrow{800, 600};
    // Returns a finder that shows the settings section on each call, so the lookup after the back
    // key lands on the settings list again.
    const auto entry = [](SettingScreen::Entry which) {
        return [which](DialogKindBench& app) -> QWidget* {
            showSection(app, NavigationSection::settings);
            auto* screen = app.shown<SettingScreen>();
            return screen != nullptr ? screen->entry(which) : nullptr;
        };
    };
    struct Opener {
        const char* name;
        // Reaches the control that pushes the page; the control, made anew when the page was rebuilt.
        std::function<QWidget*(DialogKindBench&)> control;
    };
    const Opener openers[] = {
        {"Register device", entry(SettingScreen::Entry::registerDevice)},
        {"Start HDMI Self Diagnostic", entry(SettingScreen::Entry::selfDiagnostic)},
        {"User License Information",
         [](DialogKindBench& app) -> QWidget* {
             // Navigates only when no AboutApp is shown yet, so the lookup after the licence page
             // closes reuses the about page.
             if (app.shown<AboutApp>() == nullptr) {
                 // A host at least 1024 wide shows the about page as a settings panel; a narrower
                 // one, such as the 800-wide view, pushes it by route.
                 if (app.host.width() >= 1024) {
                     showPanel(app, SettingSubDisplay::aboutApp);
                 } else {
                     app.push(QStringLiteral("/home/about_app"));
                     app.advance(500ms);
                 }
             }
             auto* about = app.shown<AboutApp>();
             return about != nullptr ? about->licenseRow() : nullptr;
         }},
    };
    for (const QSize view : {AppBench::desktop, narrow}) {
        for (const Opener& opener : openers) {
            for (const bool byKeyboard : {true, false}) {
                SCOPED_TRACE(std::string(opener.name) + (view == narrow ? ", narrow" : ", desktop") +
                             (byKeyboard ? ", by the keyboard" : ", by the mouse"));
                DialogKindBench app(view);
                ASSERT_TRUE(app.ready);
                app.takeKeyboard();
                const QPointer<QWidget> control = opener.control(app);
                ASSERT_TRUE(control);
                // Navigator depth before the press; the press must add exactly one level and the
                // back key must remove it.
                const int depth = app.navigator().depth();
                ASSERT_TRUE(press(app, control, byKeyboard));
                app.advance(1s);
                settleWidgets();
                ASSERT_EQ(app.navigator().depth(), depth + 1) << "the page was pushed";
                QAbstractButton* back = nullptr;
                // Searches every visible app bar of the current page; if several have a visible
                // back key, the last one found is used.
                for (auto* bar : app.navigator().currentPage()->findChildren<MyAppBar*>())
                    if (bar->isVisible() && bar->backButton() != nullptr && bar->backButton()->isVisible())
                        back = bar->backButton();
                ASSERT_NE(back, nullptr) << "the page has a back key";
                ASSERT_TRUE(press(app, back, byKeyboard));
                app.advance(1s);
                settleWidgets();
                ASSERT_EQ(app.navigator().depth(), depth) << "the back key closed the page";
                // Looked up again, since the opener may have been made anew when the page was
                // rebuilt.
                QWidget* now = opener.control(app);
                ASSERT_NE(now, nullptr);
                EXPECT_EQ(QApplication::focusWidget(), now) << describe(QApplication::focusWidget());
                // The ring shows only when the page was opened and closed by keyboard.
                EXPECT_EQ(ringAround(app, now), byKeyboard);
            }
        }
    }
}

// Tab through custom registration's list of sources scrolls the entry it reaches into the list's view
// with its ring: the list's edges cut no part of the ring, of the first entry nor of the last.
TEST(KeyboardReach, TheRingOfAnEntryOfCustomRegistrationsListLiesWithinTheList) {
    DialogKindBench app(AppBench::desktop);
    ASSERT_TRUE(app.ready);
    AdvancedCustomDialog* dialog = openCustomRegistration(app);
    ASSERT_NE(dialog, nullptr);
    // At least two source rows, so the first and the last entries are different rows.
    ASSERT_GE(dialog->sourceRows().size(), 2u);
    const QWidget* viewport = dialog->sourceList()->viewport();
    // The first and the last entries are the ones whose rings the list's top and bottom edges
    // could cut.
    for (const bool last : {false, true}) {
        SCOPED_TRACE(last ? "the last entry" : "the first entry");
        RegisterRow* row = last ? dialog->sourceRows().back() : dialog->sourceRows().front();
        ASSERT_TRUE(tabTo(app, row));
        // Time for the scroll that brings the entry into view.
        app.advance(500ms);
        ASSERT_TRUE(ringAround(app, row));
        const QWidget* ring = app.app->findChild<KeyboardFocusRing*>()->ring();
        const QRect list(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
        const QRect around(ring->mapToGlobal(QPoint(0, 0)), ring->size());
        // The ring rectangle must lie wholly inside the viewport rectangle, both in global
        // coordinates; the message prints both.
        EXPECT_TRUE(list.contains(around))
            << "ring at " << around.x() << "," << around.y() << " " << around.width() << "x"
            << around.height() << ", list at " << list.x() << "," << list.y() << " " << list.width() << "x"
            << list.height();
    }
}

namespace {

// The section chosen on the navigation of the layout shown, by a click.
void clickSection(DialogKindBench& app, NavigationSection section) {
    QWidget* item = nullptr;
    // Both layouts are tried in turn; when both are shown, the Home item found second is clicked.
    if (auto* tablet = app.shown<HomeTablet>()) item = tablet->navigationButton(section);
    if (auto* home = app.shown<Home>()) item = home->navigationItem(section);
    ASSERT_NE(item, nullptr);
    app.click(item);
    app.advance(1s);
    settleWidgets();
}

// Newer firmware known for the set: the banner shows on the sound page.
void knowNewFirmware(DialogKindBench& app) {
    // Sets both that newer firmware is available and that its banner button is visible.
    zebControlViewModelProvider().updateNewFirmwareAvailable(true);
    zebControlViewModelProvider().updateNewFirmwareAvailableButtonVisible(true);
    app.advance(500ms);
    settleWidgets();
}

// On the firmware section's top page, the user picks `package` with the mouse and clicks Next.
void pickAndGoOn(DialogKindBench& app, const FirmwarePackageBuilder& package) {
    clickSection(app, NavigationSection::firmwareUpdate);
    auto* portal = app.shown<FirmwareUpdateScreenPortal>();
    ASSERT_NE(portal, nullptr);
    app.click(portal->selectButton());
    // The file chooser is answered with the package written into the bench's documents folder.
    app.files->answer(package.writeTo(app.documents->path()));
    app.advance(500ms);
    settleWidgets();
    // Next must be enabled once a package is chosen, else the click after it would do nothing.
    ASSERT_TRUE(portal->nextButton()->isEnabled());
    app.click(portal->nextButton());
    app.advance(1s);
    settleWidgets();
}

// The user clicks the banner "New firmware is available." on the sound page.
void fromTheBanner(DialogKindBench& app) {
    knowNewFirmware(app);
    auto* banner = app.shown<NewFirmwareUpdateAvailableButton>();
    ASSERT_NE(banner, nullptr);
    // Clicks the banner's inner button, which opens the download page.
    app.click(banner->button());
    app.advance(1s);
    settleWidgets();
}

// From the banner's download page, the user clicks Later.
void afterLater(DialogKindBench& app) {
    // Reaches the download page by the banner, then clicks Later to come back to the firmware
    // section's top page.
    fromTheBanner(app);
    auto* download = app.shown<FirmwareUpdateDownloadScreen>();
    ASSERT_NE(download, nullptr);
    app.click(download->laterButton());
    app.advance(1s);
    settleWidgets();
}

// The current firmware screen type as its integer text, so it compares with firmwarePage(kind).
QString firmwarePage() {
    return QString::number(static_cast<int>(firmwareUpdateServiceProvider().state().updateScreen));
}

// The text of a given screen type, in the form firmwarePage() gives, for use as an expectation.
QString firmwarePage(FirmwareUpdateScreenType kind) {
    return QString::number(static_cast<int>(kind));
}

}  // namespace

// A firmware page replaces the content of its section, so it opens as a dialog does: reached by the mouse,
// it has its primary key focused and ringed when that is on, else its first key that is, and Return answers
// it at once, once. The page made anew by a switch of layout opens so as well.
TEST(KeyboardReach, AFirmwarePageOpensWithItsKeyFocusedAndReturnAnswersIt) {
    struct Case {
        const char* name;
        // Reaches the page with the mouse.
        std::function<void(DialogKindBench&)> reach;
        // The key it opens with.
        std::function<QWidget*(DialogKindBench&)> key;
        // What Return did.
        std::function<QString(DialogKindBench&)> effect;
        // The text `effect` must give after Return.
        QString expected;
    };
    const Case cases[] = {
        {"download page, from the banner", fromTheBanner,
         [](DialogKindBench& app) -> QWidget* {
             auto* page = app.shown<FirmwareUpdateDownloadScreen>();
             return page != nullptr ? page->updateNowButton() : nullptr;
         },
         [](DialogKindBench& app) { return app.openDialogClasses(); }, QStringLiteral("FramelessDialog")},
        {"top page, after Later with no file chosen", afterLater,
         [](DialogKindBench& app) -> QWidget* {
             auto* page = app.shown<FirmwareUpdateScreenPortal>();
             return page != nullptr ? page->selectButton() : nullptr;
         },
         [](DialogKindBench& app) { return QString::number(app.files->requests.size()); },
         QStringLiteral("1")},
        {"transmitter page, after Next",
         [](DialogKindBench& app) { pickAndGoOn(app, FirmwarePackageBuilder::newerTransmitterPackage()); },
         [](DialogKindBench& app) -> QWidget* {
             auto* page = app.shown<FirmwareUpdateScreenTransmitter>();
             return page != nullptr ? page->startButton() : nullptr;
         },
         [](DialogKindBench&) { return firmwarePage(); }, firmwarePage(FirmwareUpdateScreenType::updating)},
        {"neck-speaker page, after Next, its neck speaker not connected",
         [](DialogKindBench& app) { pickAndGoOn(app, FirmwarePackageBuilder::newerNeckspeakerPackage()); },
         [](DialogKindBench& app) -> QWidget* {
             auto* page = app.shown<FirmwareUpdateScreenNeckspeaker>();
             return page != nullptr ? page->cancelButton() : nullptr;
         },
         [](DialogKindBench&) { return firmwarePage(); }, firmwarePage(FirmwareUpdateScreenType::top)},
        {"updating page, once the transmitter is complete",
         [](DialogKindBench& app) {
             pickAndGoOn(app, FirmwarePackageBuilder::newerTransmitterPackage());
             app.click(app.shown<FirmwareUpdateScreenTransmitter>()->startButton());
             // Waits in one-second steps, at most 180, until the service reports no update
             // running, so a stuck update still ends the wait.
             for (int second = 0; second < 180 && firmwareUpdateServiceProvider().updating(); ++second)
                 app.advance(1s);
             settleWidgets();
         },
         [](DialogKindBench& app) -> QWidget* {
             auto* page = app.shown<FirmwareUpdateScreenUpdating>();
             return page != nullptr ? page->button() : nullptr;
         },
         [](DialogKindBench& app) {
             QStringList codes;
             // Exit codes the bench recorded, joined by spaces; "0" means Return made one exit
             // with code 0.
             for (const int code : app.exits->codes) codes << QString::number(code);
             return codes.join(QLatin1Char(' '));
         },
         QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        for (const QSize view : {AppBench::desktop, AppBench::phone}) {
            SCOPED_TRACE(std::string(c.name) + (view == AppBench::phone ? ", narrow" : ", desktop"));
            DialogKindBench app(view);
            ASSERT_TRUE(app.ready);
            app.takeKeyboard();
            c.reach(app);
            // The first pass checks the page as reached; the second resizes across the layout
            // boundary so the page is built anew, and checks again on the same bench.
            for (const bool rebuilt : {false, true}) {
                SCOPED_TRACE(rebuilt ? "made anew across the layout switch" : "as reached");
                if (rebuilt) {
                    app.resize(acrossTheLayoutBoundary(view));
                    app.advance(1s);
                    settleWidgets();
                }
                QWidget* key = c.key(app);
                ASSERT_NE(key, nullptr);
                EXPECT_EQ(QApplication::focusWidget(), key) << describe(QApplication::focusWidget());
                EXPECT_TRUE(ringAround(app, key));
            }
            // Return is typed once, after both passes, so the effect counts a single answer.
            app.type(Qt::Key_Return);
            app.advance(500ms);
            settleWidgets();
            EXPECT_EQ(c.effect(app).toStdString(), c.expected.toStdString());
        }
    }
}

// A page's primary key that turns on while the focus waits on the key the page opened with in its place,
// takes the focus with the ring; focus the user moved on meanwhile stays where they put it.
TEST(KeyboardReach, AFirmwarePagesKeyTurningOnTakesOnlyTheFocusLeftWhereThePageOpened) {
    struct Case {
        const char* name;
        std::function<void(DialogKindBench&)> reach;
        // Turns the primary key on; the key.
        std::function<QWidget*(DialogKindBench&)> turnOn;
    };
    const Case cases[] = {
        {"the top page's Next once a file is chosen", afterLater,
         [](DialogKindBench& app) -> QWidget* {
             auto* portal = app.shown<FirmwareUpdateScreenPortal>();
             // The top page shown after Later has no file. A file is chosen through the service
             // and the chooser's answer, while the focus stays where the page opened.
             firmwareUpdateServiceProvider().onPressedSelectFile();
             app.files->answer(
                 FirmwarePackageBuilder::newerTransmitterPackage().writeTo(app.documents->path()));
             app.advance(500ms);
             settleWidgets();
             return portal->nextButton();
         }},
        {"the transmitter page's Update Start once its set is back",
         [](DialogKindBench& app) {
             app.tx->setPresent(false);
             app.advance(2s);
             pickAndGoOn(app, FirmwarePackageBuilder::newerTransmitterPackage());
         },
         [](DialogKindBench& app) -> QWidget* {
             // The set goes away before the page is reached and comes back here, which is what
             // turns Update Start on.
             app.tx->setPresent(true);
             app.advance(5s);
             settleWidgets();
             return app.shown<FirmwareUpdateScreenTransmitter>()->startButton();
         }},
        {"the neck-speaker page's Update Start once its neck speaker is connected",
         [](DialogKindBench& app) { pickAndGoOn(app, FirmwarePackageBuilder::newerNeckspeakerPackage()); },
         [](DialogKindBench& app) -> QWidget* {
             // The neck speaker is plugged only after the page opened, so Update Start turns on
             // while the page is shown.
             app.emulator->plugReceiver();
             app.advance(3s);
             settleWidgets();
             return app.shown<FirmwareUpdateScreenNeckspeaker>()->startButton();
         }},
    };
    for (const Case& c : cases) {
        for (const bool userMoved : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (userMoved ? ", the focus moved on" : ""));
            DialogKindBench app(AppBench::desktop);
            ASSERT_TRUE(app.ready);
            app.takeKeyboard();
            c.reach(app);
            // The widget the page opened with the focus on.
            QWidget* opened = QApplication::focusWidget();
            ASSERT_NE(opened, nullptr);
            // Shift+Backtab moves the focus to the previous stop, so it no longer sits where the
            // page opened.
            if (userMoved) app.type(Qt::Key_Backtab, Qt::ShiftModifier);
            QWidget* before = QApplication::focusWidget();
            ASSERT_NE(before, nullptr);
            EXPECT_EQ(before != opened, userMoved);
            QWidget* key = c.turnOn(app);
            ASSERT_NE(key, nullptr);
            ASSERT_TRUE(key->isEnabled());
            // The page must open on another key, else moving the focus could not be told apart
            // from staying.
            EXPECT_NE(opened, key) << "the page opened on the key already";
            // After a move by the user the focus stays where they put it; otherwise it goes to the
            // key that turned on.
            QWidget* expected = userMoved ? before : key;
            EXPECT_EQ(QApplication::focusWidget(), expected) << describe(QApplication::focusWidget());
            if (!userMoved) {
                EXPECT_TRUE(ringAround(app, key));
            }
        }
    }
}

// The primary key of a firmware page that turns off while it holds the focus (a download that failed
// behind the waiting indicator it opened) hands the focus to the page's other key, with the ring, rather
// than to whatever the toolkit passes it on to: Return still answers the page.
TEST(KeyboardReach, AFirmwarePagesKeyTurningOffUnderTheFocusHandsItToThePagesOtherKey) {
    for (const QSize view : {AppBench::desktop, AppBench::phone}) {
        SCOPED_TRACE(view == AppBench::phone ? "narrow" : "desktop");
        DialogKindBench app(view);
        ASSERT_TRUE(app.ready);
        app.takeKeyboard();
        fromTheBanner(app);
        auto* page = app.shown<FirmwareUpdateDownloadScreen>();
        ASSERT_NE(page, nullptr);
        // The download page opens with Update now focused, so Return starts the download.
        ASSERT_EQ(QApplication::focusWidget(), page->updateNowButton());
        // The set's firmware is not known to the server: the download fails once the indicator has been
        // up its least time.
        app.type(Qt::Key_Return);
        // Four seconds cover the indicator's least time and the failed download.
        app.advance(4s);
        settleWidgets();
        // No dialog is left open, so the focus is the page's to place.
        ASSERT_EQ(app.openDialogClasses(), QString());
        ASSERT_FALSE(page->updateNowButton()->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), page->laterButton()) << describe(QApplication::focusWidget());
        EXPECT_TRUE(ringAround(app, page->laterButton()));
    }
}

// Every banner's close key is a Tab stop with the ring, and Return or Space on it puts the banner away as
// a click does.
TEST(KeyboardReach, EveryBannersCloseKeyIsReachedByTabAndItsKeysDismissTheBannerAsAClick) {
    struct Case {
        const char* name;
        // Shows the banner on the sound page; its close key.
        std::function<QWidget*(DialogKindBench&)> show;
    };
    // Makes a finder for one priority level. It sets a single notice carrying the priority text,
    // then returns the close key of a shown banner of that level, or null when none shows.
    const auto priorityNotice = [](PriorityLevel level, const char* priority) {
        return [level, priority](DialogKindBench& app) -> QWidget* {
            DisplayedNotification shownNotice = notice(QStringLiteral("p"));
            shownNotice.insert(QStringLiteral("priority"), QString::fromLatin1(priority));
            pushNotifyCacheProvider().setState({shownNotice});
            app.advance(1s);
            settleWidgets();
            for (QWidget* widget : allShown<PriorityPushNotifyButton>(app)) {
                auto* banner = static_cast<PriorityPushNotifyButton*>(widget);
                if (banner->level() == level && banner->isBannerShown())
                    return banner->banner()->closeButton();
            }
            return nullptr;
        };
    };
    const Case cases[] = {
        {"urgent notice", priorityNotice(PriorityLevel::urgent, "Urgent")},
        {"important notice", priorityNotice(PriorityLevel::important, "Important")},
        {"new version of the application",
         [](DialogKindBench& app) -> QWidget* {
             appUpdateAvailableProvider().setState(true);
             app.advance(1s);
             settleWidgets();
             auto* banner = app.shown<NewAppUpdateAvailableButton>();
             return banner != nullptr ? banner->banner()->closeButton() : nullptr;
         }},
        {"new firmware",
         [](DialogKindBench& app) -> QWidget* {
             knowNewFirmware(app);
             auto* banner = app.shown<NewFirmwareUpdateAvailableButton>();
             return banner != nullptr ? banner->closeIcon() : nullptr;
         }},
        {"no audio input",
         [](DialogKindBench& app) -> QWidget* {
             const TavrionModel& set = zebControlViewModelProvider().state();
             // Marks the current set's selector as having no audio input, so the diagnostic prompt
             // banner should show.
             AudioInputTrackerState silent;
             silent.devices[set.uuid()][set.selector()] = AudioInputState::none;
             AudioInputTracker::instance().setState(silent);
             app.advance(1s);
             settleWidgets();
             auto* banner = app.shown<GeneralDiagnosticPromptButton>();
             // Null when the banner is absent or not shown, which fails the case at once.
             return banner != nullptr && banner->shown() ? banner->closeButton() : nullptr;
         }},
    };
    enum class Way { click, returnKey, space };
    for (const Case& c : cases) {
        for (const Way way : {Way::click, Way::returnKey, Way::space}) {
            // Each case is tried three ways on a fresh desktop bench: clicked, by Return and by
            // Space.
            SCOPED_TRACE(std::string(c.name) + (way == Way::click   ? ", clicked"
                                                : way == Way::space ? ", by Space"
                                                                    : ", by Return"));
            DialogKindBench app(AppBench::desktop);
            ASSERT_TRUE(app.ready);
            app.takeKeyboard();
            // QPointer: the close key may be deleted with its banner.
            const QPointer<QWidget> close = c.show(app);
            ASSERT_TRUE(close);
            ASSERT_TRUE(close->isVisible());
            if (way == Way::click) {
                app.click(close);
            } else {
                ASSERT_TRUE(tabTo(app, close)) << "Tab never reaches the close key";
                EXPECT_TRUE(ringAround(app, close));
                app.type(way == Way::space ? Qt::Key_Space : Qt::Key_Return);
            }
            app.advance(1s);
            settleWidgets();
            // Passes when the close key has been deleted or hidden.
            EXPECT_FALSE(close && close->isVisible()) << "the banner is still shown";
        }
    }
}

// The ring of a row shown whole in a scrolled page yet flush with its bottom edge, the focus come to it by
// Tab from the row above: the page scrolls the few pixels the ring needs, and no holder of the ring cuts
// any of it.
TEST(KeyboardReach, TheRingOfARowFlushWithTheEdgeOfItsPageIsWhole) {
    struct Case {
        const char* what;
        QSize view;
        const char* language;
        // Reaches the row as the user does.
        std::function<QWidget*(DialogKindBench&)> row;
    };
    const auto aboutThisApp = [](DialogKindBench& app) -> QWidget* {
        showSection(app, NavigationSection::settings);
        auto* screen = app.shown<SettingScreen>();
        return screen != nullptr ? screen->entry(SettingScreen::Entry::aboutApp) : nullptr;
    };
    const auto custom2 = [](DialogKindBench& app) -> QWidget* {
        AdvancedCustomDialog* dialog = openCustomRegistration(app);
        if (dialog == nullptr) return nullptr;
        for (RegisterRow* row : dialog->sourceRows())
            if (row->title() == QLatin1String("Custom2")) return row;
        return nullptr;
    };
    const Case cases[] = {
        {"\"About this app\", desktop, English", AppBench::desktop, "en", aboutThisApp},
        {"\"About this app\", narrow, Japanese", {800, 600}, "ja", aboutThisApp},
        {"Custom2 in custom registration's sources, English", {1024, 600}, "en", custom2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bench is built with the case's language, since the length of the texts moves the row
        // within its page.
        DialogKindBench app(c.view, {}, QString::fromLatin1(c.language));
        ASSERT_TRUE(app.ready);
        app.takeKeyboard();
        QWidget* row = c.row(app);
        ASSERT_NE(row, nullptr);
        QScrollArea* page = nullptr;
        // The nearest QScrollArea ancestor of the row.
        for (QWidget* up = row->parentWidget(); up != nullptr && page == nullptr; up = up->parentWidget())
            page = qobject_cast<QScrollArea*>(up);
        ASSERT_NE(page, nullptr);
        // The stop before the row has the focus; the page is scrolled so that the row ends on its edge.
        ASSERT_TRUE(tabTo(app, row));
        // Tab reaches the row first, so Backtab from it lands on the stop just before it.
        app.type(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_NE(QApplication::focusWidget(), row);
        // The row's bottom in the content widget's coordinates. Scrolling to that value minus the
        // viewport height puts the bottom on the viewport's edge: a bottom at 900 and a viewport
        // 600 high give a bar value of 300.
        const int bottom = row->mapTo(page->widget(), QPoint(0, row->height())).y();
        page->verticalScrollBar()->setValue(bottom - page->viewport()->height());
        settleWidgets();
        // Fails when the bar's range cannot place the row there, for example when the row lies
        // near the top of a short page.
        ASSERT_EQ(row->mapTo(page->viewport(), QPoint(0, row->height())).y(), page->viewport()->height())
            << "the page cannot be scrolled until the row ends on its edge";
        app.type(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), row);
        settleWidgets();
        ASSERT_TRUE(ringAround(app, row));
        const QWidget* ring = app.app->findChild<KeyboardFocusRing*>()->ring();
        const QRect whole(ring->mapToGlobal(QPoint(0, 0)), ring->size());
        // The ring clipped by each ancestor up to the window; any clipping makes it differ from
        // the whole ring.
        QRect seen = whole;
        for (const QWidget* up = ring->parentWidget(); up != nullptr && !up->isWindow();
             up = up->parentWidget())
            seen &= QRect(up->mapToGlobal(QPoint(0, 0)), up->size());
        EXPECT_EQ(seen, whole) << "of the ring at " << whole.y() << " " << whole.height() << " high, "
                               << seen.height() << " show from " << seen.y();
    }
}

namespace {

// A page that shows a long text to read, how the user reaches it, and the area that scrolls the text.
struct ScrolledTextCase {
    const char* name;
    QSize view;
    // Brings the page up as the user does.
    std::function<void(DialogKindBench&)> reach;
    // Returns the scroll area that holds the text, or null when the page is not shown.
    std::function<QScrollArea*(DialogKindBench&)> text;
};

// Walks up from `inner` to the first widget that is the viewport of a QScrollArea parent, and
// returns that area: the innermost scroll area holding `inner`. A null `inner` gives null.
QScrollArea* areaAround(const QWidget* inner) {
    for (const QWidget* up = inner; up != nullptr; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up->parentWidget()); area && area->viewport() == up)
            return area;
    return nullptr;
}

QScrollArea* agreementText(DialogKindBench& app) {
    auto* screen = app.shown<EulaScreen>();
    // The agreement's scroll area is the one around its first part.
    return screen != nullptr ? areaAround(screen->firstPart()) : nullptr;
}

// The texts of the first package on the licence page: beside the list, or on the detail page of the
// narrow layout.
QScrollArea* packageTexts(DialogKindBench& app) {
    auto* page = app.shown<LicensePage>();
    if (page == nullptr) return nullptr;
    // With no detail page shown yet, the first package is opened so its texts exist.
    if (page->detailPage() == nullptr) {
        page->openPackage(0);
        app.advance(1s);
        settleWidgets();
    }
    // The paragraph is found by the object name licenseParagraph, and the scroll area around it is
    // returned.
    auto* paragraph = page->detailPage() != nullptr
                          ? page->detailPage()->findChild<QLabel*>(QStringLiteral("licenseParagraph"))
                          : nullptr;
    return paragraph != nullptr ? areaAround(paragraph) : nullptr;
}

// A notice whose title takes most of the narrow detail page and whose message runs on for many lines.
void openLongNotice(DialogKindBench& app) {
    // A title of 120 copies of one character and a message of 40 identical lines, together longer
    // than a 320 by 480 view.
    pushNotifyCacheProvider().setState({{{"id", "long"},
                                         {"title", QString(120, QChar(0x3042))},
                                         {"message", QStringLiteral("A line of the message.\n").repeated(40)},
                                         {"date", "2025-03-01"},
                                         {"url", ""},
                                         {"priority", "Info"}}});
    showSection(app, NavigationSection::notifications);
    // value(0) gives the first row, or null when the list is empty.
    app.click(app.shown<NotificationsSection>()->rows().value(0));
    app.advance(1s);
    settleWidgets();
}

QScrollArea* noticeText(DialogKindBench& app) {
    auto* page = app.shown<NotificationsDetailPage>();
    // The message is found by the object name noticeMessage on the detail page.
    return page != nullptr ? areaAround(page->findChild<QWidget*>(QStringLiteral("noticeMessage"))) : nullptr;
}

void openLicensePage(DialogKindBench& app) {
    // Opens the agreement by route and clicks its licence key, then waits 2 s for the licence
    // page.
    app.push(QStringLiteral("/home/eula"));
    app.advance(1s);
    app.click(app.shown<EulaScreen>()->licenseButton());
    app.advance(2s);
    settleWidgets();
}

}  // namespace

// A long text to read (the licence agreement, as the first run and the settings show it, the licence
// texts of a package and a long notice) is a stop of Tab with the ring around what is seen of it, and the
// reader's keys scroll it: Down and Up by a step, Page Down and Page Up by a page, End and Home to either
// end; after a click into the text too.
TEST(KeyboardReach, ALongTextIsAStopThatTheReadersKeysScroll) {
    const ScrolledTextCase cases[] = {
        {"the licence agreement, first run", QSize(320, 480),
         [](DialogKindBench& app) {
             app.replace(QStringLiteral("/eula"));
             app.advance(1s);
         },
         agreementText},
        {"the licence agreement from the settings, narrow", QSize(336, 489),
         [](DialogKindBench& app) {
             app.push(QStringLiteral("/home/eula"));
             app.advance(1s);
         },
         agreementText},
        {"a package's licence texts beside the list", AppBench::desktop, openLicensePage, packageTexts},
        {"a package's licence texts, narrow", QSize(800, 600), openLicensePage, packageTexts},
        {"a long notice on the narrow detail page", QSize(320, 480), openLongNotice, noticeText},
    };
    // One key and the bar value it must lead to.
    struct Step {
        Qt::Key key;
        // Where the bar stands after the key, from where it stood.
        std::function<int(const QScrollBar&, int)> after;
    };
    // Run in this order, each from where the previous key left the bar: down a step, down a page,
    // to the end, up a page, up a step, to the start.
    const Step steps[] = {
        {Qt::Key_Down, [](const QScrollBar& bar, int at) { return at + bar.singleStep(); }},
        {Qt::Key_PageDown, [](const QScrollBar& bar, int at) { return at + bar.pageStep(); }},
        {Qt::Key_End, [](const QScrollBar& bar, int) { return bar.maximum(); }},
        {Qt::Key_PageUp, [](const QScrollBar& bar, int at) { return at - bar.pageStep(); }},
        {Qt::Key_Up, [](const QScrollBar& bar, int at) { return at - bar.singleStep(); }},
        {Qt::Key_Home, [](const QScrollBar& bar, int) { return bar.minimum(); }},
    };
    for (const ScrolledTextCase& page : cases) {
        SCOPED_TRACE(page.name);
        DialogKindBench app(page.view);
        ASSERT_TRUE(app.ready);
        app.takeKeyboard();
        page.reach(app);
        settleWidgets();
        QScrollArea* area = page.text(app);
        ASSERT_NE(area, nullptr);
        QWidget* text = area->viewport();
        const QScrollBar& bar = *area->verticalScrollBar();
        // The range must exceed a page plus a step, so after Down and Page Down the bar is still
        // short of its end and End moves it. With a step of 20 and a page of 400, the maximum must
        // be above 420.
        ASSERT_GT(bar.maximum(), bar.pageStep() + bar.singleStep()) << "a text longer than two views";
        // Cleared so the round starts from the page's start and can prove the text is a stop.
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        const Round round = tabRound(app);
        EXPECT_NE(std::find(round.order.begin(), round.order.end(), text), round.order.end())
            << "Tab never reaches the text";
        EXPECT_NE(std::find(round.ringed.begin(), round.ringed.end(), text), round.ringed.end())
            << "the text shows no ring";
        ASSERT_TRUE(tabTo(app, text));
        for (const Step& step : steps) {
            SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
            // The expectation is clamped to the bar's range: Page Up from 100 with a page of 400
            // expects the minimum.
            const int expected = std::clamp(step.after(bar, bar.value()), bar.minimum(), bar.maximum());
            // A key that cannot move the bar would prove nothing, so it fails at once.
            ASSERT_NE(expected, bar.value()) << "the key has room to move the text";
            app.type(step.key);
            EXPECT_EQ(bar.value(), expected);
            // The keys must keep the focus on the text, not move it elsewhere.
            EXPECT_EQ(QApplication::focusWidget(), text) << describe(QApplication::focusWidget());
        }
        // A click into the text leaves the keys with it.
        auto* words = area->widget()->findChild<QLabel*>();
        ASSERT_NE(words, nullptr);
        // A click 4 pixels in from the label's corner. After Home left the bar at its minimum,
        // Page Down and End both still have room to move it.
        QTest::mouseClick(words, Qt::LeftButton, {}, QPoint(4, 4));
        for (const Step& step : {steps[1], steps[2]}) {
            const int expected = std::clamp(step.after(bar, bar.value()), bar.minimum(), bar.maximum());
            app.type(step.key);
            EXPECT_EQ(bar.value(), expected) << "after a click, " << describe(QApplication::focusWidget());
        }
    }
}

// The licence page's packages are chosen by keys as by the pointer: Tab reaches every tile with the
// ring, Return opens the package, and the keyboard stays on that package's tile when the list is made
// anew beside the texts, or comes back to it from the narrow detail page.
TEST(KeyboardReach, ThePackagesOfTheLicencePageAreChosenByKeys) {
    for (const QSize view : {AppBench::desktop, QSize(800, 600)}) {
        SCOPED_TRACE(view.width());
        DialogKindBench app(view);
        ASSERT_TRUE(app.ready);
        app.takeKeyboard();
        openLicensePage(app);
        auto* page = app.shown<LicensePage>();
        ASSERT_NE(page, nullptr);
        // Tiles are found by the object name packageTile and matched to a package through their
        // "package" property.
        const auto tiles = [page] { return page->findChildren<QWidget*>(QStringLiteral("packageTile")); };
        // Among tiles of the same package, the first visible one is taken.
        const auto visibleTile = [&tiles](const QString& package) -> QWidget* {
            for (QWidget* tile : tiles())
                if (tile->isVisible() && tile->property("package").toString() == package) return tile;
            return nullptr;
        };
        // At least two packages, so the chosen second package is not the first tile.
        ASSERT_GE(page->data().packages().size(), 2);
        const QString chosen = page->data().packages().at(1);
        QWidget* tile = visibleTile(chosen);
        ASSERT_NE(tile, nullptr);
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        // Taken with no focus, so the round covers every tile from the start.
        const Round round = tabRound(app);
        for (const QString& package : page->data().packages()) {
            SCOPED_TRACE(package.toStdString());
            QWidget* each = visibleTile(package);
            ASSERT_NE(each, nullptr);
            EXPECT_NE(std::find(round.ringed.begin(), round.ringed.end(), each), round.ringed.end())
                << "Tab never reaches the tile with the ring";
        }
        ASSERT_TRUE(tabTo(app, tile));
        app.type(Qt::Key_Return);
        app.advance(1s);
        settleWidgets();
        EXPECT_EQ(page->detailPackage(), chosen);
        // In the nested layout the package opens on a detail page; Escape closes it and the page's
        // focus must return to the list.
        if (page->layoutMode() == LicensePage::LayoutMode::nested) {
            ASSERT_NE(page->detailPage(), nullptr);
            app.type(Qt::Key_Escape);
            app.advance(1s);
            settleWidgets();
            EXPECT_EQ(page->focus(), LicensePage::Focus::master);
        }
        // Looked up again, since the list may be made anew beside the texts.
        QWidget* now = visibleTile(chosen);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), now) << focusName().toStdString();
        EXPECT_TRUE(ringAround(app, now));
    }
}
