#include "view/common/input/wheel_scrolls_page.h"

#include "app_bench.h"
#include "view/common/controls/card_frame.h"
#include "view/common/controls/my_slider.h"
#include "view/common/controls/my_switch.h"
#include "view/common/controls/themed_buttons.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/home/control_screen_base.h"
#include "view/home/equalizer_displays.h"
#include "view/home/sound_mode_card.h"
#include "view/home_tablet/sound_mode_card.h"
#include "view/settings/expandable_setting_row.h"
#include "view/settings/setting_screen.h"
#include "view_model/navigation_notifier.h"
#include "view_model/speaker_setting_notice_notifier.h"

#include <QtTest/qtestspontaneevent.h>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr QSize kNarrow{800, 600};

// Turns of the wheel with the pointer resting at `point` of `window`, delivered as the window system
// delivers the user's turns: each to the innermost widget under the pointer at that moment (the page may
// have moved under it), spontaneous, so that the toolkit hands it on from widget to parent until one
// takes it. Negative turns scroll down.
void turnWheelAt(QWidget* window, QPoint point, int notches) {
    const QPoint step(0, notches > 0 ? 120 : -120);
    for (int i = 0; i < std::abs(notches); ++i) {
        QWidget* target = window->childAt(point);
        if (target == nullptr) target = window;
        const QPointF local = target->mapFrom(window, point);
        QWheelEvent event(local, target->mapToGlobal(local), QPoint(), step, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(target, &event);
        QApplication::processEvents();
    }
}

// Turns of the wheel with the pointer resting at the centre of `widget`.
void turnWheel(QWidget* widget, int notches) {
    QWidget* window = widget->window();
    turnWheelAt(window, widget->mapTo(window, widget->rect().center()), notches);
}

// What a control shows, in one text for every kind of control.
QString valueOf(QWidget* control) {
    if (auto* box = qobject_cast<QComboBox*>(control)) return box->currentText();
    if (auto* slider = qobject_cast<QAbstractSlider*>(control)) return QString::number(slider->value());
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) return spin->text();
    if (auto* tabs = qobject_cast<QTabBar*>(control)) return QString::number(tabs->currentIndex());
    if (auto* slider = qobject_cast<MySlider*>(control)) return QString::number(slider->value());
    if (auto* knob = qobject_cast<MySwitch*>(control)) return knob->value() ? "on" : "off";
    return {};
}

// Every control on screen whose value a wheel turn could change: the toolkit's and our own.
std::vector<QWidget*> valueControlsIn(QWidget* root) {
    std::vector<QWidget*> controls;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->width() == 0 || widget->height() == 0) continue;
        if (WheelScrollsPage::isValueControl(*widget) || qobject_cast<MySlider*>(widget) != nullptr ||
            qobject_cast<MySwitch*>(widget) != nullptr)
            controls.push_back(widget);
    }
    return controls;
}

// The area that scrolls the page upward and downward around `widget`; null when nothing does.
QAbstractScrollArea* pageAround(QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(up);
        if (area != nullptr && area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) return area;
    }
    return nullptr;
}

// Brings the whole of `widget` into the areas that hold it.
void showWhole(QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(widget, 0, 0);
    QApplication::processEvents();
}

// A Q50 in its first custom mode, so the equalizer's bands are live, on the home of a window.
struct WheelBench {
    AppBench app;
    std::shared_ptr<EmulatedDevice> set;

    explicit WheelBench(QSize view) : app(AppBench::Options{.view = view}) {
        // The speaker guidance would open over the page on connection.
        speakerSettingNoticeProvider().update(false);
        set = app.emulator->plugSet(Model::xvq50);
        set->settings.soundMode = 6;
        for (int i = 0; i < 100 && app.route() != QLatin1String("/home"); ++i) app.advance(100ms);
        app.advance(5s);
    }
    [[nodiscard]] ControlScreenBase* soundPage() const {
        for (auto* page : app.app->findChildren<ControlScreenBase*>())
            if (page->isVisible()) return page;
        return nullptr;
    }
};

struct Screen {
    const char* name;
    QSize view;
    // Opens the screen and returns what holds its controls.
    std::function<QWidget*(WheelBench&)> open;
};

QWidget* soundPage(WheelBench& bench) {
    return bench.soundPage();
}

QWidget* settingsPage(WheelBench& bench) {
    navigationProvider().setState(NavigationSection::settings);
    bench.app.advance(100ms);
    auto* page = bench.app.app->findChild<SettingScreen*>();
    if (page == nullptr) return nullptr;
    // Every row open, so its sliders show.
    for (auto* row : page->findChildren<ExpandableSettingRow*>()) {
        if (row->isExpanded() || !row->isVisible()) continue;
        showWhole(row->header());
        bench.app.click(row->header());
        bench.app.advance(600ms);
    }
    return page;
}

QWidget* customRegistration(WheelBench& bench, int tab) {
    auto* card = bench.app.app->findChild<home_tablet::SoundModeCard*>();
    if (card == nullptr) return nullptr;
    showWhole(card->customRegistrationButton());
    bench.app.click(card->customRegistrationButton());
    bench.app.advance(100ms);
    auto* dialog = bench.app.app->window()->findChild<AdvancedCustomDialog*>();
    if (dialog == nullptr) return nullptr;
    dialog->tabletTabs()->setCurrentIndex(tab);
    bench.app.advance(100ms);
    return dialog;
}

}  // namespace

// Wherever the pointer passes on its way down a page, the wheel scrolls that page: over a closed
// drop-down, a slider, a switch or a tab, it changes nothing on the set and leaves the control's value.
TEST(WheelScrollsPage, TurnsOverAnyValueControlScrollThePageAndChangeNothing) {
    const Screen screens[] = {
        {"sound page, desktop", AppBench::desktop, soundPage},
        {"sound page, narrow", kNarrow, soundPage},
        {"settings, desktop", AppBench::desktop, settingsPage},
        {"settings, narrow", kNarrow, settingsPage},
        {"custom registration, register tab", AppBench::desktop,
         [](WheelBench& bench) { return customRegistration(bench, 0); }},
        {"custom registration, equalizer tab", AppBench::desktop,
         [](WheelBench& bench) { return customRegistration(bench, 1); }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        WheelBench bench(screen.view);
        QWidget* root = screen.open(bench);
        ASSERT_NE(root, nullptr);
        const std::vector<QWidget*> controls = valueControlsIn(root);
        ASSERT_FALSE(controls.empty());
        int scrolled = 0;
        for (QWidget* control : controls) {
            SCOPED_TRACE(control->metaObject()->className());
            showWhole(control);
            const QString before = valueOf(control);
            const size_t frames = bench.set->requests().size();
            QAbstractScrollArea* page = pageAround(control);
            QScrollBar* bar = page != nullptr ? page->verticalScrollBar() : nullptr;
            const bool canScroll = bar != nullptr && bar->maximum() > bar->minimum();
            std::unique_ptr<QSignalSpy> moves;
            if (bar != nullptr) moves = std::make_unique<QSignalSpy>(bar, &QScrollBar::valueChanged);
            // The pointer rests on the control while the page moves under it.
            QWidget* window = control->window();
            const QPoint pointer = control->mapTo(window, control->rect().center());
            if (QWidget* over = window->childAt(pointer); over != control) {
                ADD_FAILURE() << "the pointer rests on "
                              << (over != nullptr ? over->metaObject()->className() : "nothing");
                continue;
            }
            turnWheelAt(window, pointer, -4);
            turnWheelAt(window, pointer, 2);
            bench.app.advance(50ms);
            EXPECT_EQ(valueOf(control), before);
            EXPECT_EQ(bench.set->requests().size(), frames) << "no frame reaches the set";
            if (canScroll) {
                EXPECT_GT(moves->count(), 0) << "the page scrolls";
                ++scrolled;
            }
        }
        if (screen.view == kNarrow) {
            EXPECT_GT(scrolled, 0) << "the narrow page scrolls";
        }
    }
}

// In the narrow layout the equalizer strip scrolls only sideways: a turn over it scrolls the page, and
// the displays stay under the card's title, with the front and rear displays together or apart.
TEST(WheelScrollsPage, TheEqualizerCardKeepsItsInsideWhileThePageScrolls) {
    for (const bool combined : {true, false}) {
        SCOPED_TRACE(combined ? "together" : "apart");
        WheelBench bench(kNarrow);
        bench.app.vm.updateDisplayBothFrontRearEq(combined);
        bench.app.advance(1s);
        auto* card = bench.app.app->findChild<home::SoundModeCard*>();
        ASSERT_NE(card, nullptr);
        showWhole(card);
        QWidget* inside = card->displays();
        const QPoint insideAt = inside->pos();
        QAbstractScrollArea* page = pageAround(card);
        ASSERT_NE(page, nullptr);
        QScrollBar* bar = page->verticalScrollBar();
        ASSERT_GT(bar->maximum(), bar->value()) << "the page has room to scroll down";
        const int pageAt = bar->value();
        turnWheel(card->scrollArea(), -2);
        EXPECT_EQ(inside->pos(), insideAt);
        EXPECT_GT(bar->value(), pageAt);
    }
}

// An open drop-down's list is a scrolling area of its own: the wheel scrolls it and chooses nothing.
TEST(WheelScrollsPage, AnOpenDropDownsListStillScrolls) {
    WheelScrollsPage watch;
    QWidget window;
    auto* box = new QComboBox(&window);
    for (int i = 0; i < 200; ++i) box->addItem(QString::number(i));
    window.show();
    box->showPopup();
    QApplication::processEvents();
    QScrollBar* bar = box->view()->verticalScrollBar();
    ASSERT_TRUE(box->view()->isVisible());
    ASSERT_GT(bar->maximum(), 0);
    turnWheel(box->view()->viewport(), -2);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(box->currentIndex(), 0);
    box->hidePopup();
}
