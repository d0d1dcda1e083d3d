#pragma once

// Gallery sheets of the sound page's sound-mode and equalizer pieces: the list, the drop-down and the
// round button, the equalizer arrangements for a preset and a custom mode, the phone sound-mode page
// and the three dialogs, each drawn over the running application's home page.

#include "core/bilingual_text.h"
#include "manual_scheduler.h"
#include "view/app/navigator.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/confirm_to_combine_front_rear_dialog.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view/home/edit_sound_mode.h"
#include "view/home/equalizer_displays.h"
#include "view/home/mobile_eq_card_title.h"
#include "view/home/select_sound_mode_menu.h"
#include "view/home/sound_mode_button_widget.h"
#include "view/home/sound_mode_card_title_row.h"
#include "view/home/sound_mode_reorderable_list.h"
#include "view_model/zeb_control_view_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace sound_mode_sheets {

// The sound page passes these to the card title row.
constexpr BilingualText kCardTitle{"Sound Mode", "サウンドモード"};
constexpr BilingualText kToggleLabel{"Show front and rear together", "フロントとリアをまとめて表示"};

inline void selectMode(ManualScheduler& clock, int modeNo) {
    ZebControlViewModel& vm = zebControlViewModelProvider();
    vm.updateSoundMode(vm.state().getSoundMode(modeNo), true);
    clock.advance(std::chrono::milliseconds(100));
}

// Custom slot 1 with a shaped front and a different rear.
inline void shapeCustomSlot(ManualScheduler& clock) {
    QList<double> values;
    for (int band = 0; band < 12; ++band) values.append(12 + 6 * std::sin(band / 2.0));
    for (int band = 0; band < 12; ++band) values.append(12 - 4 * std::cos(band / 3.0));
    zebControlViewModelProvider().updateCustomEq(1, values, nullptr, true);
    clock.advance(std::chrono::milliseconds(100));
}

// The list with its card title (desktop) or the drop-down row with the equalizer card title (phone),
// next to or under the equalizer displays of the layout.
inline QWidget* soundModeSheet(QWidget* sheet, bool phone) {
    auto* outer = new QBoxLayout(phone ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, sheet);
    outer->setContentsMargins(wMaxPx(12), wMaxPx(12), wMaxPx(12), wMaxPx(12));
    auto* left = new QVBoxLayout;
    const bool combined = zebControlViewModelProvider().state().displayBothFrontRearEq();
    if (phone) {
        auto* menuRow = new QHBoxLayout;
        menuRow->addWidget(new SelectSoundModeMenu(sheet), 1);
        menuRow->addWidget(new SoundModeButtonWidget(sheet));
        left->addLayout(menuRow);
        left->addSpacing(wMaxPx(12));
        left->addWidget(new MobileEqCardTitle(sheet));
        left->addWidget(new MobileEqualizerDisplays(sheet));
    } else {
        left->addWidget(new SoundModeCardTitleRow(kCardTitle.text(), kToggleLabel.text(), combined, {}, sheet));
        left->addWidget(new SoundModeReorderableList(sheet, 10, 20, sheet));
        auto* buttonRow = new QHBoxLayout;
        buttonRow->addWidget(new SelectSoundModeMenu(sheet), 1);
        buttonRow->addWidget(new SoundModeButtonWidget(sheet));
        left->addLayout(buttonRow);
    }
    left->addStretch(1);
    outer->addLayout(left, phone ? 0 : 2);
    if (!phone) outer->addWidget(new TabletEqualizerDisplays(sheet), 3, Qt::AlignTop);
    return sheet;
}

// Renders every sheet for one layout and language; `blank` gives an empty sheet of the view's size and
// `save` writes a widget to a named picture.
inline bool render(Navigator& navigator, QWidget& window, QSize view, ManualScheduler& clock,
                   const std::function<QWidget*(QSize)>& blank,
                   const std::function<bool(QWidget&, const QString&)>& save) {
    const bool phone = view.width() < 1024;
    bool ok = true;
    ZebControlViewModel& vm = zebControlViewModelProvider();
    const TavrionModel before = vm.state();
    shapeCustomSlot(clock);
    const struct {
        const char* name;
        int modeNo;
        bool combined;
    } states[] = {
        {"sound_modes_custom_separate", 7, false},
        {"sound_modes_custom_combined", 6, true},
        {"sound_modes_preset_separate", 4, false},
        {"sound_modes_preset_combined", 4, true},
    };
    for (const auto& s : states) {
        selectMode(clock, s.modeNo);
        vm.updateDisplayBothFrontRearEq(s.combined);
        clock.advance(std::chrono::milliseconds(600));
        std::unique_ptr<QWidget> sheet(soundModeSheet(blank(view), phone));
        clock.advance(std::chrono::milliseconds(600));
        ok = save(*sheet, QString::fromLatin1(s.name)) && ok;
    }
    QWidget* home = navigator.currentPage();
    showEditSoundMode(home);
    clock.advance(std::chrono::milliseconds(400));
    ok = save(window, QStringLiteral("sound_modes_edit_page")) && ok;
    closeDialogsOver(navigator);
    auto* name = new EditCustomNameDialog(QString(128, QLatin1Char('n')));
    showCenteredModalDialogWithBackdrop(home, name);
    name->field()->setCursorPosition(20);
    name->field()->insert(QStringLiteral("x"));
    clock.advance(std::chrono::milliseconds(400));
    ok = save(window, QStringLiteral("sound_modes_name_dialog")) && ok;
    closeDialogsOver(navigator);
    showCenteredModalDialogWithBackdrop(home, new ConfirmToCombineFrontRearDialog);
    clock.advance(std::chrono::milliseconds(400));
    ok = save(window, QStringLiteral("sound_modes_combine_dialog")) && ok;
    closeDialogsOver(navigator);
    vm.refreshScreen(before, {});
    return ok;
}

}  // namespace sound_mode_sheets
