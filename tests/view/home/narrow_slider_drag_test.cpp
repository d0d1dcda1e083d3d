#include "app_bench.h"

#include "view/common/controls/home_cards.h"
#include "view/common/controls/home_switch_card.h"
#include "view/common/controls/labeled_my_slider.h"
#include "view/common/controls/my_slider.h"
#include "view/common/controls/my_switch.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/custom_eq/advanced_eq_edit.h"
#include "view/home/control_screen.h"
#include "view/home/equalizer_displays.h"
#include "view/home/home.h"
#include "view/home/home_equalizer.h"
#include "view/home/sound_mode_card.h"
#include "view/home/sound_slider_card.h"
#include "view/settings/expandable_setting_row.h"
#include "view/settings/setting_screen.h"
#include "view_model/navigation_notifier.h"
#include "view_model/speaker_setting_notice_notifier.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

using namespace std::chrono_literals;
// A named namespace: the test files are compiled together, and these helpers' names are common ones.
namespace narrow_slider_drag {

using Row = SettingScreen::Row;

Home* homeOf(AppBench& app) {
    return app.page<Home>();
}

// The section's page of the narrow home, once the view rests on it.
QWidget* showSection(AppBench& app, NavigationSection section) {
    if (navigationProvider().state() != section) {
        navigationProvider().setState(section);
        app.advance(1s);
    }
    Home* home = homeOf(app);
    return home != nullptr ? home->pageView()->pageAt(static_cast<int>(section)) : nullptr;
}

home::ControlScreen* soundPage(AppBench& app) {
    QWidget* page = showSection(app, NavigationSection::control);
    if (auto* screen = qobject_cast<home::ControlScreen*>(page)) return screen;
    return page != nullptr ? page->findChild<home::ControlScreen*>() : nullptr;
}

MySlider* settingSlider(AppBench& app, Row row, int index = 0) {
    QWidget* page = showSection(app, NavigationSection::settings);
    auto* settings = page != nullptr ? page->findChild<SettingScreen*>() : nullptr;
    if (settings == nullptr) return nullptr;
    auto* expandable = qobject_cast<ExpandableSettingRow*>(settings->row(row));
    if (expandable == nullptr) return nullptr;
    if (!expandable->isExpanded()) {
        app.click(expandable->header());
        app.advance(1s);
    }
    const auto sliders = settings->sliders(row);
    return index < static_cast<int>(sliders.size()) ? sliders[static_cast<std::size_t>(index)] : nullptr;
}

AdvancedEqEdit* bandEditor(AppBench& app) {
    if (auto* open = app.host.findChild<AdvancedCustomDialog*>()) return open->eqEditor();
    home::ControlScreen* page = soundPage(app);
    if (page == nullptr) return nullptr;
    openAdvancedCustomDialog(page);
    app.advance(1s);
    auto* dialog = app.host.findChild<AdvancedCustomDialog*>();
    if (dialog == nullptr || dialog->mobileTabs() == nullptr) return nullptr;
    // The equalizer tab; a preset mode shows its quick choices, the first of which opens the editor.
    dialog->mobileTabs()->setCurrentIndex(1);
    app.advance(500ms);
    if (dialog->quickAdjustButtons().empty()) return nullptr;
    app.click(dialog->quickAdjustButtons()[0]);
    app.advance(500ms);
    return dialog->eqEditor();
}

// A finger pressed at `local` of `widget`, moved by `by` a few pixels at a time and lifted, all through
// the window as the system delivers it: the toolkit finds the widget under the finger. With no move, a tap.
void dragBy(AppBench& app, QWidget* widget, QPoint local, QPoint by) {
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint from = widget->mapTo(top, local);
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    const int distance = std::max(std::abs(by.x()), std::abs(by.y()));
    for (int moved = 3; moved < distance; moved += 3) QTest::mouseMove(window, from + by * moved / distance);
    if (distance > 0) QTest::mouseMove(window, from + by);
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + by);
    app.advance(500ms);
}

void dragAcross(AppBench& app, QWidget* widget, QPoint local, int dx) {
    dragBy(app, widget, local, QPoint(dx, 0));
}

// Brings `widget` whole into the view of every scrolled page that holds it.
void scrollIntoView(QWidget* widget) {
    // Once the page's layout has settled: a page that has just been built still grows.
    settleWidgets();
    for (QWidget* holder = widget->parentWidget(); holder != nullptr; holder = holder->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(holder))
            area->ensureWidgetVisible(widget, 0, area->viewport()->height() / 3);
    settleWidgets();
}

// Shows `control` and gives it the keyboard as Tab would; whether it took it.
bool focusAsByTab(QWidget* control) {
    if (control == nullptr) return false;
    scrollIntoView(control);
    control->setFocus(Qt::TabFocusReason);
    return control->hasFocus();
}

struct SliderRow {
    const char* name;
    EnmCommand command;
    std::function<MySlider*(AppBench&)> find;
    // Frames a step sends: a slider without divisions reports each whole unit it passes.
    int framesPerStep = 1;
    // The band editor sends its whole curve as it stands at the press, and again at the release: frames
    // that repeat the one before are not counted.
    bool editor = false;
};

// The frames of `command` the set received, in order.
std::vector<QByteArray> sentFrames(const EmulatedDevice& set, EnmCommand command) {
    std::vector<QByteArray> frames;
    for (const auto& request : set.requests())
        if (request.command == commandId(command)) frames.push_back(request.payload);
    return frames;
}

// How many frames came after the first `before`; with `collapseRepeats`, a frame equal to the one just
// before it counts once.
int framesSince(const std::vector<QByteArray>& frames, std::size_t before, bool collapseRepeats) {
    int count = 0;
    for (std::size_t i = before; i < frames.size(); ++i)
        if (!collapseRepeats || i == before || frames[i] != frames[i - 1]) ++count;
    return count;
}

struct SetRows {
    Model model;
    Region region;
    // Prepares the set before the program first reads it.
    std::function<void(EmulatedDevice&)> setUp;
    std::vector<SliderRow> rows;
};

MySlider* cardSlider(AppBench& app, SoundSliderCard* ControlScreenBase::Cards::*card) {
    home::ControlScreen* page = soundPage(app);
    SoundSliderCard* found = page != nullptr ? page->cards().*card : nullptr;
    return found != nullptr ? found->slider() : nullptr;
}

const std::vector<SetRows>& setRows() {
    static const std::vector<SetRows> sets = {
        {Model::xvq50,
         Region::common,
         [](EmulatedDevice& transmitter) { transmitter.settings.volume = 7; },
         {
             {"volume", EnmCommand::setVolumeRequest,
              [](AppBench& app) -> MySlider* {
                  home::ControlScreen* page = soundPage(app);
                  return page != nullptr && page->cards().volume != nullptr ? page->cards().volume->slider()
                                                                            : nullptr;
              }},
             {"speaker balance", EnmCommand::setRearSpeakerVolumeRequest,
              [](AppBench& app) { return cardSlider(app, &ControlScreenBase::Cards::speakerBalance); }},
             {"bass", EnmCommand::setBassLevelRequest,
              [](AppBench& app) { return cardSlider(app, &ControlScreenBase::Cards::bassLevel); }},
             {"volume balance", EnmCommand::setVolumeBalanceRequest,
              [](AppBench& app) { return cardSlider(app, &ControlScreenBase::Cards::volumeBalance); }},
             {"auto-off", EnmCommand::setAutoPowerOffRequest,
              [](AppBench& app) { return settingSlider(app, Row::timedAutoOff); }, 5},
             {"notification volume", EnmCommand::setOPSoundLevelRequest,
              [](AppBench& app) { return settingSlider(app, Row::notificationVolume); }},
             {"audio delay USB", EnmCommand::setAudioDelayRequest,
              [](AppBench& app) { return settingSlider(app, Row::audioDelay, 0); }},
             {"audio delay HDMI", EnmCommand::setAudioDelayRequest,
              [](AppBench& app) { return settingSlider(app, Row::audioDelay, 1); }},
             {"audio delay TV", EnmCommand::setAudioDelayRequest,
              [](AppBench& app) { return settingSlider(app, Row::audioDelay, 2); }},
             {"band editor overall level", EnmCommand::setPresetParameterRequest,
              [](AppBench& app) -> MySlider* {
                  AdvancedEqEdit* editor = bandEditor(app);
                  return editor != nullptr ? editor->overallSlider()->slider() : nullptr;
              },
              2, true},
             {"band editor sound balance", EnmCommand::setPresetParameterRequest,
              [](AppBench& app) -> MySlider* {
                  AdvancedEqEdit* editor = bandEditor(app);
                  return editor != nullptr ? editor->tiltSlider()->slider() : nullptr;
              },
              2, true},
         }},
        {Model::xvq20,
         Region::common,
         {},
         {{"chat volume", EnmCommand::setChatVolumeRequest,
           [](AppBench& app) { return cardSlider(app, &ControlScreenBase::Cards::chatVolume); }}}},
        {Model::xvq20s,
         Region::cindral,
         // Neck speaker firmware that offers the lamp adjustment.
         [](EmulatedDevice& transmitter) {
             transmitter.receiverVersionText = QByteArrayLiteral(
                 "520220"
                 "33000001");
         },
         {{"right-side lamp", EnmCommand::setPrimaryColorRequest,
           [](AppBench& app) { return settingSlider(app, Row::lampAdjustment, 0); }},
          {"left-side lamp", EnmCommand::setPrimaryColorRequest,
           [](AppBench& app) { return settingSlider(app, Row::lampAdjustment, 1); }}}},
    };
    return sets;
}

// The set of `rows` plugged in, the window home with the sound page shown.
std::shared_ptr<EmulatedDevice> plugSet(AppBench& app, const SetRows& rows) {
    speakerSettingNoticeProvider().update(false);
    auto set = app.emulator->plugSet(rows.model, rows.region);
    if (rows.setUp) rows.setUp(*set);
    for (int i = 0; i < 100 && app.route() != QLatin1String("/home"); ++i) app.advance(100ms);
    app.advance(5s);
    showSection(app, NavigationSection::control);
    return set;
}

}  // namespace narrow_slider_drag

// In the narrow layout, a drag that starts on a slider's thumb moves that slider, one frame per step as
// in the desktop layout, and the section stays; a drag from the page around the controls still swipes
// to the next section. At 800×600 and at the smallest window.
TEST(NarrowSliderDrag, ADragFromTheThumbMovesTheSliderAndTheSectionStays) {
    using namespace narrow_slider_drag;
    for (const QSize view : {QSize(800, 600), QSize(320, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(view.width()).arg(view.height()).toStdString());
        for (const SetRows& rows : setRows()) {
            AppBench app({.view = view});
            app.takeKeyboard();
            const std::shared_ptr<EmulatedDevice> set = plugSet(app, rows);
            ASSERT_EQ(app.route(), "/home");
            Home* home = homeOf(app);
            ASSERT_NE(home, nullptr) << "the narrow layout";
            ASSERT_LE(home->pageView()->width(), view.width());
            for (const SliderRow& row : rows.rows) {
                SCOPED_TRACE(row.name);
                MySlider* slider = row.find(app);
                ASSERT_NE(slider, nullptr);
                scrollIntoView(slider);
                ASSERT_TRUE(slider->isVisible());
                ASSERT_GT(slider->width(), 0);
                const NavigationSection section = navigationProvider().state();
                const double position = home->pageView()->position();
                const double step = slider->step();
                const double from = slider->displayedValue();
                const double to = from + step <= slider->maximum() ? from + step : from - step;
                const std::size_t before = sentFrames(*set, row.command).size();
                const QPoint thumb(static_cast<int>(std::lround(slider->positionOf(from))),
                                   slider->height() / 2);
                const int dx =
                    static_cast<int>(std::lround(slider->positionOf(to) - slider->positionOf(from)));
                dragAcross(app, slider, thumb, dx);
                EXPECT_EQ(framesSince(sentFrames(*set, row.command), before, row.editor), row.framesPerStep)
                    << "one frame per step";
                // The band editor's own display after a drag is left to its tests; its frames are counted
                // above.
                if (!row.editor) {
                    EXPECT_NEAR(slider->value(), to, 0.5) << "the owner passed the new value back";
                }
                EXPECT_EQ(navigationProvider().state(), section);
                EXPECT_EQ(home->pageView()->position(), position);
            }

            // A drag from the sound page beside its cards swipes to the settings, as before.
            if (auto* dialog = app.host.findChild<AdvancedCustomDialog*>()) {
                dialog->finish();
                app.advance(1s);
            }
            home::ControlScreen* page = soundPage(app);
            ASSERT_NE(page, nullptr);
            SliderCard* card = page->cards().volume;
            ASSERT_NE(card, nullptr);
            scrollIntoView(card);
            const QPoint beside = card->mapTo(page, QPoint(card->width() - 2, 2));
            QWidget* under = page->childAt(beside);
            ASSERT_NE(under, nullptr);
            ASSERT_EQ(qobject_cast<MySlider*>(under), nullptr) << "empty page area";
            dragAcross(app, page, beside, -view.width() / 2);
            app.advance(1s);
            EXPECT_EQ(navigationProvider().state(), NavigationSection::settings);
            EXPECT_EQ(home->pageView()->position(), 1.0);
        }
    }
}

// Each kind of value control works from the keyboard as by the mouse: a slider that has the focus steps
// with Right (Left at its top end) and sends the frame of one drag step, once; a switch toggles with the
// space bar and sends the frame of a click, once.
TEST(ValueControlKeys, AKeySendsWhatOneDragStepOrClickSendsOnce) {
    using namespace narrow_slider_drag;
    for (const SetRows& rows : setRows()) {
        AppBench app({.view = QSize(800, 600)});
        app.takeKeyboard();
        const std::shared_ptr<EmulatedDevice> set = plugSet(app, rows);
        ASSERT_EQ(app.route(), "/home");
        for (const SliderRow& row : rows.rows) {
            SCOPED_TRACE(row.name);
            MySlider* slider = row.find(app);
            ASSERT_TRUE(focusAsByTab(slider));
            const double from = slider->displayedValue();
            const bool up = from + slider->step() <= slider->maximum();
            const std::size_t before = sentFrames(*set, row.command).size();
            app.type(up ? Qt::Key_Right : Qt::Key_Left);
            app.advance(500ms);
            EXPECT_EQ(framesSince(sentFrames(*set, row.command), before, row.editor), 1) << "one frame, once";
            EXPECT_EQ(slider->value(), from + (up ? 1 : -1) * slider->step());
        }
    }

    struct SwitchRow {
        const char* name;
        EnmCommand command;
        std::function<MySwitch*(AppBench&)> find;
    };
    const auto settingSwitch = [](AppBench& app, Row row) -> MySwitch* {
        QWidget* page = showSection(app, NavigationSection::settings);
        auto* settings = page != nullptr ? page->findChild<SettingScreen*>() : nullptr;
        MySwitchListTile* tile = settings != nullptr ? settings->switchRow(row) : nullptr;
        return tile != nullptr ? tile->switchControl() : nullptr;
    };
    const SwitchRow switches[] = {
        {"surround", EnmCommand::setVirtualSurroundRequest,
         [](AppBench& app) -> MySwitch* {
             home::ControlScreen* page = soundPage(app);
             return page != nullptr && page->cards().virtualSurround != nullptr
                        ? page->cards().virtualSurround->switchControl()
                        : nullptr;
         }},
        {"lighting", EnmCommand::setLightingRequest,
         [&](AppBench& app) { return settingSwitch(app, Row::lighting); }},
        {"selector indication", EnmCommand::setPowerOnSpeakSelNameRequest,
         [&](AppBench& app) { return settingSwitch(app, Row::selectorIndication); }},
        {"Bluetooth auto connect", EnmCommand::setBtAutoConnectRequest,
         [&](AppBench& app) { return settingSwitch(app, Row::btAutoConnect); }},
        {"HDMI control", EnmCommand::setHdmiControlRequest,
         [&](AppBench& app) { return settingSwitch(app, Row::hdmiControl); }},
    };
    AppBench app({.view = QSize(800, 600)});
    app.takeKeyboard();
    const std::shared_ptr<EmulatedDevice> set = plugSet(app, setRows().front());
    for (const SwitchRow& row : switches) {
        SCOPED_TRACE(row.name);
        MySwitch* control = row.find(app);
        ASSERT_TRUE(focusAsByTab(control));
        const bool on = control->value();
        const std::size_t before = sentFrames(*set, row.command).size();
        app.type(Qt::Key_Space);
        app.advance(500ms);
        const auto frames = sentFrames(*set, row.command);
        ASSERT_EQ(frames.size(), before + 1) << "one frame, once";
        EXPECT_EQ(static_cast<std::uint8_t>(frames.back().at(0)), on ? 0 : 1);
        EXPECT_EQ(control->value(), !on);
    }
}

// In the narrow layout the gesture is decided before a band of the equalizer takes a step: a sideways
// drag that starts on a band (the press itself two steps above its thumb, where a tap would step it) is
// a swipe to the next section and the band sends nothing; where the strip of bands is wider than its
// card (the smallest window) the same drag scrolls the strip and the section stays. A tap and an upward
// drag from the same band still step it, one frame per step.
TEST(NarrowSliderDrag, ASidewaysDragFromAnEqualizerBandNeverStepsIt) {
    using namespace narrow_slider_drag;
    struct Size {
        QSize view;
        bool stripScrolls;
    };
    for (const Size size : {Size{QSize(800, 600), false}, Size{QSize(320, 480), true}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.view.width()).arg(size.view.height()).toStdString());
        AppBench app({.view = size.view});
        const SetRows custom{Model::xvq50,
                             Region::common,
                             [](EmulatedDevice& transmitter) { transmitter.settings.soundMode = 6; },
                             {}};
        const std::shared_ptr<EmulatedDevice> set = plugSet(app, custom);
        Home* home = homeOf(app);
        ASSERT_NE(home, nullptr) << "the narrow layout";
        home::ControlScreen* page = soundPage(app);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->soundModeCard(), nullptr);
        QScrollArea* strip = page->soundModeCard()->scrollArea();
        MySlider* band = page->soundModeCard()->displays()->front()->sliders().front();
        ASSERT_TRUE(band->isEnabled()) << "a custom mode";
        scrollIntoView(band);
        ASSERT_EQ(strip->horizontalScrollBar()->maximum() > 0, size.stripScrolls);
        const auto frames = [&] { return sentFrames(*set, EnmCommand::setPresetParameterRequest).size(); };
        const auto at = [band](double value) {
            return QPoint(band->width() / 2,
                          band->height() - static_cast<int>(std::lround(band->positionOf(value))));
        };
        const int oneStep = static_cast<int>(std::lround(band->positionOf(13) - band->positionOf(12)));

        struct Step {
            const char* name;
            double pressAbove;  // steps above the thumb
            int stepsUp;        // the drag's length
            int stepsTaken;
        };
        for (const Step step : {Step{"a tap two steps above the thumb", 2, 0, 1},
                                Step{"an upward drag of one step from the thumb", 0, 1, 1},
                                Step{"an upward drag of four steps from the thumb", 0, 4, 4}}) {
            SCOPED_TRACE(step.name);
            const double from = band->displayedValue();
            const std::size_t before = frames();
            dragBy(app, band, at(from + step.pressAbove), QPoint(0, -step.stepsUp * oneStep));
            EXPECT_EQ(frames(), before + static_cast<std::size_t>(step.stepsTaken)) << "one frame per step";
            EXPECT_EQ(band->value(), from + step.stepsTaken);
            EXPECT_EQ(navigationProvider().state(), NavigationSection::control);
        }

        const double value = band->displayedValue();
        const std::size_t before = frames();
        const int stripAt = strip->horizontalScrollBar()->value();
        // A swipe to another section may rebuild the sound page: the band is looked up again after it.
        dragAcross(app, band, at(value + 2), -size.view.width() / 2);
        app.advance(1s);
        EXPECT_EQ(frames(), before) << "the band sent nothing";
        if (size.stripScrolls) {
            EXPECT_GT(strip->horizontalScrollBar()->value(), stripAt) << "the strip followed the finger";
            EXPECT_EQ(navigationProvider().state(), NavigationSection::control);
            EXPECT_EQ(home->pageView()->position(), 0.0);
        } else {
            EXPECT_EQ(navigationProvider().state(), NavigationSection::settings);
            EXPECT_EQ(home->pageView()->position(), 1.0);
        }
        home::ControlScreen* after = soundPage(app);
        ASSERT_NE(after, nullptr);
        ASSERT_NE(after->soundModeCard(), nullptr);
        EXPECT_EQ(after->soundModeCard()->displays()->front()->sliders().front()->value(), value)
            << "the band shows no step";
    }
}
