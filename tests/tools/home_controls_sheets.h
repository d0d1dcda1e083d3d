/*
 * Draws gallery pictures of home-page controls on sheets from the caller's `blankSheet` factory,
 * and advances the manual scheduler before each picture so that timed changes have run. Two
 * standalone sheets come first: the selector bar with the set menu and the HDMI toggle, then a
 * grid of microphone keys. After that the navigator shows "/home" for the power-off question and
 * its indicator, and two extra sets are registered to show the disconnected screen in four views.
 * The calls change shared providers, and each of these changes is undone before returning: the
 * selection goes back to its earlier set, the checking flag is lowered and the extra sets are
 * unregistered.
 */
#pragma once

// Gallery sheets of the sound page's pieces until the sound page places them: the selector bar with its
// diagram, the HDMI picture toggle and the set drop-down; the microphone keys by stage in both looks;
// the power-off question and indicator over home; the open drop-down; the four views of the
// disconnected screen.

#include "core/bilingual_text.h"
#include "emulated_device.h"
#include "manual_scheduler.h"
#include "model/managers/tavrion_list_manager.h"
#include "view/app/navigator.h"
#include "view/common/controls/hdmi_diagram_toggle.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/home/device_select_dropdown_button_menu.h"
#include "view/home/disconnected_screen.h"
#include "view/home/mic_test_widgets.h"
#include "view/home/power_off_button.h"
#include "view/home/zeb_selector.h"
#include "view_model/force_display_checking_for_ready_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>

namespace home_controls_sheets {

// Lets posted layout requests and deletions run.
inline void settle() {
    // Runs a fixed four rounds because handling one batch of posted events can post another batch,
    // such as a deletion queued while a closed dialog is torn down.
    for (int round = 0; round < 4; ++round) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// Draws the sheets; `save` writes one picture under a name. False when a picture could not be written.
inline bool render(Navigator& navigator, QWidget& host, QSize view, ManualScheduler& clock,
                   EmulatedDevice& transmitter, QWidget* (*blankSheet)(QSize),
                   const std::function<bool(QWidget&, const QString&)>& save) {
    using namespace std::chrono_literals;
    // Stays true only if every save succeeds. Each `shot` call is written before `&& ok` so that
    // one failed picture does not skip the ones after it.
    bool ok = true;
    const auto shot = [&](QWidget& widget, const char* name) { return save(widget, QString::fromLatin1(name)); };
    // Passed on to each DisconnectedScreen below: a 1280-wide view gives true, an 800-wide view
    // gives false.
    const bool desktop = view.width() >= 1024;
    {
        // The sheet owns every widget parented to it, so all of them are destroyed when this block
        // ends.
        std::unique_ptr<QWidget> sheet(blankSheet(view));
        auto* column = new QVBoxLayout(sheet.get());
        auto* menu = new DeviceSelectDropdownButtonMenu(sheet.get());
        column->addWidget(menu, 0, Qt::AlignLeft);
        auto* bar = new ZebSelector(sheet.get());
        column->addWidget(bar);
        // The labels the self-diagnosis page gives it.
        const BilingualText show{"[Show HDMI connection diagram]", "[HDMI接続図を表示する]"};
        const BilingualText hide{"[Hide HDMI connection diagram]", "[HDMI接続図を隠す]"};
        auto* hdmi = new HdmiDiagramToggle(show.text(), hide.text(), sheet.get());
        column->addWidget(hdmi);
        column->addStretch(1);
        sheet->show();
        // Both are toggled away from their initial state before the 700 ms advance, so the picture
        // shows the diagram and the toggle's second state.
        bar->toggleAudioRouteDiagram();
        hdmi->toggle();
        clock.advance(700ms);
        ok = shot(*sheet, "home_selector") && ok;
        // The open menu's items, drawn by the menu's own view look and delegate.
        QListView items;
        items.setModel(menu->model());
        items.setItemDelegate(menu->itemDelegate());
        items.setStyleSheet(menu->view()->styleSheet());
        items.setFont(menu->font());
        items.setIconSize(menu->iconSize());
        // Four pixels of frame plus each row's hint. For example, three rows of 30 give 94, and
        // the width is the larger of the view's minimum width and the column hint plus 16.
        int height = 4;
        for (int i = 0; i < menu->count(); ++i) height += items.sizeHintForRow(i);
        items.resize(std::max(menu->view()->minimumWidth(), items.sizeHintForColumn(0) + 16), height);
        items.show();
        ok = shot(items, "home_dropdown_open") && ok;
    }
    {
        std::unique_ptr<QWidget> sheet(blankSheet(view));
        auto* grid = new QGridLayout(sheet.get());
        const TavrionModel normal = zebControlViewModelProvider().state();
        const TavrionModel cindral({.uuid = QStringLiteral("CN"), .model = Model::xvq20s, .region = Region::cindral});
        int row = 0;
        // Two sets times four stages give eight rows, numbered 0 to 7.
        for (const TavrionModel* set : {&normal, &cindral}) {
            for (const ProcessingState stage : {ProcessingState::initial, ProcessingState::recording,
                                                ProcessingState::playing, ProcessingState::stop}) {
                auto* name = new QLabel(enumName(stage), sheet.get());
                MyTextStyles::displayHint().applyTo(*name);
                grid->addWidget(name, row, 0);
                // An empty std::function and a no-op lambda are the two callback forms passed. The
                // record key gets the empty one while recording or playing, and the play/stop key
                // gets it only in the initial stage.
                const bool running = stage == ProcessingState::recording || stage == ProcessingState::playing;
                grid->addWidget(MicTestWidgets::micTestButton(MicTestButtonType::record, sheet.get(), stage,
                                                              running ? std::function<void()>() : [] {}, *set),
                                row, 1);
                grid->addWidget(MicTestWidgets::micTestButton(MicTestButtonType::playStop, sheet.get(), stage,
                                                              stage == ProcessingState::initial ? std::function<void()>() : [] {},
                                                              *set),
                                row, 2);
                // Indexed by `row % 4`, so each stage gets the same value for both sets: initial
                // 0, recording 3400, playing 6200, stop 10000.
                const int elapsed[] = {0, 3'400, 6'200, 10'000};
                auto* progress = MicTestWidgets::progressIndicator(elapsed[row % 4]);
                progress->setParent(sheet.get());
                grid->addWidget(progress, row, 3);
                ++row;
            }
        }
        grid->setColumnStretch(3, 1);
        // With `row` now at 8, the stretch goes to the empty row below the last key row.
        grid->setRowStretch(row, 1);
        sheet->show();
        clock.advance(300ms);
        ok = shot(*sheet, "home_mic_keys") && ok;
    }
    // From here on the pictures are taken of `host`, which shows the navigator's pages, not of
    // separate sheets.
    navigator.pushReplacementNamed(QStringLiteral("/home"));
    clock.advance(200ms);
    showConfirmPowerOffAndDisconnect(navigator.currentPage(), zebControlViewModelProvider());
    clock.advance(400ms);
    ok = shot(host, "home_power_off") && ok;
    // Finishes every open dialog with false, so the power-off question is dismissed without
    // confirming. The settle then lets its removal run before the indicator is shown.
    for (auto* backdrop : host.findChildren<DialogBackdrop*>()) backdrop->dialog()->finish(QVariant(false));
    settle();
    showLoadingFor5Seconds(navigator.currentPage());
    clock.advance(700ms);
    ok = shot(host, "home_power_off_indicator") && ok;
    // Lets the five-second indicator run out so that it does not show in the disconnected sheets.
    clock.advance(5s);
    settle();

    // The disconnected screen, each view on its own sheet.
    const QString selected = zebControlViewModelProvider().state().uuid();
    tavrionListManager().registerModel(
        TavrionModel({.uuid = QStringLiteral("DESK"), .name = QStringLiteral("XV-Q50 desk"), .model = Model::xvq50}), true);
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("TAKEN"),
                                                     .name = QStringLiteral("XV-Q50 taken"),
                                                     .model = Model::xvq50,
                                                     .transmitterConnectionState = ZebConnectionState::controlTaken}),
                                       true);
    // Each call builds a new sheet and DisconnectedScreen after the preceding state change, and
    // the sheet is destroyed when the call returns.
    const auto disconnectedSheet = [&](const char* name) {
        std::unique_ptr<QWidget> sheet(blankSheet(view));
        auto* column = new QVBoxLayout(sheet.get());
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new DisconnectedScreen(desktop, sheet.get()));
        sheet->show();
        clock.advance(100ms);
        ok = shot(*sheet, name) && ok;
    };
    zebControlViewModelProvider().selectTavrion(QStringLiteral("DESK"));
    clock.advance(50ms);
    disconnectedSheet("home_disconnected");
    // Raised only for the next sheet, then lowered again so that later views are not affected.
    forceDisplayCheckingForReadyProvider().update(true);
    disconnectedSheet("home_disconnected_checking");
    forceDisplayCheckingForReadyProvider().update(false);
    zebControlViewModelProvider().selectTavrion(QStringLiteral("TAKEN"));
    clock.advance(50ms);
    disconnectedSheet("home_disconnected_control_taken");
    zebControlViewModelProvider().selectTavrion(selected);
    // A neck speaker argument of 0x00 is shown for four seconds of scheduler time, and the same
    // span follows the return to 0x01.
    transmitter.connectNeckspeakers(0x00);
    clock.advance(4s);
    disconnectedSheet("home_disconnected_no_neckspeaker");
    transmitter.connectNeckspeakers(0x01);
    clock.advance(4s);
    // Removes both temporary sets so the list manager holds the same records as before this
    // function.
    tavrionListManager().unregisterByUuid(QStringLiteral("DESK"));
    tavrionListManager().unregisterByUuid(QStringLiteral("TAKEN"));
    return ok;
}

}  // namespace home_controls_sheets
