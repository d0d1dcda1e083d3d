#include "gallery_sheet.h"

#include "emulated_device.h"
#include "services/global_state_manager.h"
#include "view/diagnosis/fail_id_controller_dialog.h"
#include "view/diagnosis/remedies_checklist.h"
#include "view/diagnosis/self_diagnostic_detail_screen.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/frames/guidance_base_screen.h"
#include "view/frames/self_diagnostic_connectivity_guard_screen.h"
#include "view_model/diagnosis/self_diagnostic_fail_list.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/zeb_control_view_model.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using namespace std::chrono_literals;
using Id = SelfDiagnosticId;

const QString kDetail = QString::fromLatin1(kSelfDiagnosticDetailRoute);

// Shows the routed failure page of `list` at `index`: the top of the page, then its foot.
void drawPage(GallerySheet& sheet, const QList<Id>& list, const QString& name) {
    SelfDiagnosticModule& module = selfDiagnosticModule();
    module._failIdList = list;
    module._failIndex = 0;
    sheet.app.replace(kDetail);
    sheet.app.advance(300ms);
    sheet.save(name);
    auto* page = sheet.app.page<SelfDiagnosticDetailScreen>();
    if (page == nullptr || page->guard() == nullptr) {
        sheet.ok = false;
        return;
    }
    settleWidgets();
    QScrollBar* bar = page->guard()->frame()->scrollArea()->verticalScrollBar();
    bar->setValue(bar->maximum());
    sheet.save(name + QStringLiteral("_end"));
}

// The twelve failure pages (the audio checks while the set hears nothing), D12 with newer firmware
// known, the success page with the developer tools, and the fail-id editor over a failure page.
void drawDiagnosisDetail(GallerySheet& sheet) {
    // No audio on the set, so D10 and D11 stay on show.
    sheet.transmitter->sendStatus(StatusItemId::audioChannel, QByteArray(1, '\x00'));
    sheet.app.advance(100ms);
    sheet.app.push(kDetail);
    int number = 1;
    for (Id id : failIdEditorIds()) {
        drawPage(sheet, {id, Id::success}, QStringLiteral("diagnosis_detail_D%1").arg(number++, 2, 10, QLatin1Char('0')));
    }
    // Two remedies of D01 tried: struck through and dimmed.
    drawPage(sheet, {Id::hdmiAvOut, Id::success}, QStringLiteral("diagnosis_detail_D01"));
    if (auto* page = sheet.app.page<SelfDiagnosticDetailScreen>(); page && page->checklist()) {
        page->checklist()->toggle(0);
        page->checklist()->toggle(2);
        sheet.save(QStringLiteral("diagnosis_detail_D01_ticked"));
    }
    zebControlViewModelProvider().updateNewFirmwareAvailable(true);
    drawPage(sheet, {Id::recommendFirmwareUpdate, Id::success}, QStringLiteral("diagnosis_detail_D12_new_firmware"));
    zebControlViewModelProvider().updateNewFirmwareAvailable(false);

    globalState().diagnosticDebugDisplay = true;
    drawPage(sheet, {Id::success}, QStringLiteral("diagnosis_detail_success"));
    drawPage(sheet, {Id::tvHdmiLinkage, Id::success}, QStringLiteral("diagnosis_detail_debug"));
    if (auto* page = sheet.app.page<SelfDiagnosticDetailScreen>(); page && page->failIdEditorButton()) {
        sheet.app.click(page->failIdEditorButton());
        for (auto* backdrop : sheet.app.host.findChildren<DialogBackdrop*>()) {
            if (auto* editor = qobject_cast<FailIdControllerDialog*>(backdrop->dialog())) {
                editor->setTicked(Id::arcConnection, true);
                sheet.saveSettled(QStringLiteral("diagnosis_fail_id_editor"));
                editor->finish(true);
            }
        }
    } else {
        sheet.ok = false;
    }
    globalState().diagnosticDebugDisplay = false;
}

const bool diagnosisDetailSheetRegistered = registerGallerySheet("diagnosis_detail", drawDiagnosisDetail);

}  // namespace
