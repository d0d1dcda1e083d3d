/*
 * Drives the shared view model into one sound mode with the front and rear curves shown together,
 * opens the editor inside a dialog, then repeats one pattern per picture: a change through the
 * editor's buttons or slider handlers, a settle of the manual clock, and a call to `save`. The
 * result is true only when every save returned true. The view model's earlier state is restored at
 * the end.
 */
#pragma once

// Gallery pictures of the band editor for the emulated set's Custom 2, shown in a plain dialog over
// the home page: front and rear together, front with a raised Overall level, rear, Advanced
// Adjustment open, and the source chooser over it.

#include "core/bilingual_text.h"
#include "manual_scheduler.h"
#include "view/app/navigator.h"
#include "view/custom_eq/advanced_eq_edit.h"
#include "view/custom_eq/registered_source_dialog.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/dialog_parts.h"
#include "view_model/zeb_control_view_model.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace band_editor_sheets {

constexpr BilingualText kClose{"Close", "閉じる"};

inline bool render(Navigator& navigator, QWidget& window, ManualScheduler& clock,
                   const std::function<bool(QWidget&, const QString&)>& save) {
    ZebControlViewModel& vm = zebControlViewModelProvider();
    // Kept so that the last step can hand the view model back the state it had before the first
    // change.
    const TavrionModel before = vm.state();
    // Advances the manual clock by 700 ms, so that anything scheduled within that time has run
    // before the next picture is taken.
    const auto settle = [&clock] { clock.advance(std::chrono::milliseconds(700)); };
    vm.updateSoundMode(vm.state().getSoundMode(7), true);
    vm.updateDisplayBothFrontRearEq(true);
    settle();
    auto* frame = new QWidget;
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 16, 0, 0);
    auto* editor = new AdvancedEqEdit(frame);
    frameLayout->addWidget(editor);
    auto* close = positiveDialogButton(kClose.text());
    auto* dialog = new MyDialog(nullptr, frame, nullptr, close);
    QObject::connect(close, &QPushButton::clicked, dialog, [dialog] { dialog->finish(); });
    showCenteredModalDialogWithBackdrop(navigator.currentPage(), dialog);
    settle();
    bool ok = save(window, QStringLiteral("band_editor_combined"));
    editor->selectorButtons()[1]->click();
    editor->adjustments()._onOverallSliderChanged(OperationTarget::front, 3);
    settle();
    // `save` comes first in each `&&`, so one failed picture never stops the later ones from being
    // saved.
    ok = save(window, QStringLiteral("band_editor_front")) && ok;
    editor->selectorButtons()[2]->click();
    editor->adjustments()._onTiltSliderChanged(OperationTarget::rear, -8);
    settle();
    ok = save(window, QStringLiteral("band_editor_rear")) && ok;
    editor->setAdvancedExpanded(true);
    editor->adjustments()._onBandSliderChanged(AdvancedEqAdjustments::BandKind::mid, OperationTarget::rear, 6);
    settle();
    ok = save(window, QStringLiteral("band_editor_advanced")) && ok;
    editor->showSelectSource();
    settle();
    ok = save(window, QStringLiteral("band_editor_source")) && ok;
    // The dialog is closed before the state is restored, so the restore does not redraw an editor
    // that is about to go.
    closeDialogsOver(navigator);
    settle();
    vm.refreshScreen(before, {});
    return ok;
}

}  // namespace band_editor_sheets
