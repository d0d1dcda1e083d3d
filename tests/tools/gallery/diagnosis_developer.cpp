#include "gallery_sheet.h"

#include "device_log_fixture.h"
#include "emulated_device.h"
#include "model/managers/tavrion_list_manager.h"
#include "view/diagnosis/diagnostic_screen.h"
#include "view/diagnosis/self_diagnostic_initial_result_screen.h"
#include "view/dialogs/my_dialog.h"
#include "view/frames/guidance_base_screen.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/self_diagnostic_capture_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QAbstractButton>
#include <QLayout>
#include <QScrollArea>

namespace {

// The window made tall enough for the whole of the page's scrolled content, then back to its size.
void saveWhole(GallerySheet& sheet, const QString& name, QScrollArea& scroll) {
    QWidget* content = scroll.widget();
    if (content == nullptr) return;
    settleWidgets();
    content->layout()->activate();
    // The content's hint leaves out rows that wrap at the page's width: a little more room than it asks.
    const int extra = content->sizeHint().height() + 400 - scroll.viewport()->height();
    if (extra > 0) sheet.app.resize(QSize(sheet.view.width(), sheet.view.height() + extra));
    sheet.app.advance(std::chrono::milliseconds(300));
    sheet.save(name);
    sheet.app.resize(sheet.view);
    sheet.app.advance(std::chrono::milliseconds(300));
}

// The speaker guidance has its own sheet; here it would cover the pictures.
void closeSpeakerGuidance(GallerySheet& sheet) {
    sheet.closeSpeakerGuidance();
    sheet.app.advance(std::chrono::milliseconds(300));
}

DiagnosticScreen* shownDeveloperPage(GallerySheet& sheet) {
    for (auto* page : sheet.app.host.findChildren<DiagnosticScreen*>())
        if (page->isVisible()) return page;
    return nullptr;
}

// The developer page of an XV-Q50 and of an XV-Q20, at the top as the window shows it and whole with
// both sections open.
void drawDeveloperPage(GallerySheet& sheet) {
    closeSpeakerGuidance(sheet);
    // Lamps of two colours, so the picker and the colour texts show something.
    sheet.transmitter->settings.leftColor = {100, 40, 0};
    sheet.transmitter->settings.rightColor = {0, 60, 100};
    diagnosticProvider().update();
    navigationProvider().setState(NavigationSection::diagnostic);
    sheet.app.advance(std::chrono::milliseconds(600));
    sheet.app.emulator->plugSet(Model::xvq20, Region::common, QStringLiteral("TX-Q20"));
    sheet.app.advance(std::chrono::milliseconds(4000));
    QString q20;
    for (const TavrionModel& set : tavrionListManager().list())
        if (set.model() == Model::xvq20) q20 = set.uuid();
    const QString q50 = zebControlViewModelProvider().state().uuid();

    for (const auto& [uuid, suffix] : {std::pair{q50, "xvq50"}, std::pair{q20, "xvq20"}}) {
        zebControlViewModelProvider().selectTavrion(uuid);
        sheet.app.advance(std::chrono::milliseconds(600));
        DiagnosticScreen* page = shownDeveloperPage(sheet);
        if (page == nullptr) {
            sheet.ok = false;
            return;
        }
        sheet.save(QStringLiteral("developer_page_") + suffix);
        if (!page->ledSectionOpen()) page->ledSectionHeader()->click();
        if (!page->firmwareSectionOpen()) page->firmwareSectionHeader()->click();
        sheet.app.advance(std::chrono::milliseconds(600));
        if (auto* scroll = page->findChild<QScrollArea*>())
            saveWhole(sheet, QStringLiteral("developer_page_whole_") + suffix, *scroll);
        page = shownDeveloperPage(sheet);
        if (page == nullptr) return;
        page->ledSectionHeader()->click();
        page->firmwareSectionHeader()->click();
    }
}

// The initial result page over a captured fixture log: the window, and the whole page.
void drawInitialResult(GallerySheet& sheet) {
    closeSpeakerGuidance(sheet);
    const QByteArray log = deviceLogFixture("cables_reversed.log");
    if (log.isEmpty()) {
        sheet.ok = false;
        return;
    }
    selfDiagnosticCaptureProvider().setFinished(log, MemoryDiagnosticEndReason::success);
    sheet.app.push(QStringLiteral("/home/self_diagnostic/initial_result"));
    sheet.app.advance(std::chrono::milliseconds(600));
    sheet.save(QStringLiteral("initial_result_fixture"));
    if (auto* page = sheet.app.page<SelfDiagnosticInitialResultScreen>())
        saveWhole(sheet, QStringLiteral("initial_result_fixture_whole"), *page->frame()->scrollArea());
}

const bool developerRegistered = registerGallerySheet("diagnosis_developer", drawDeveloperPage);
const bool resultRegistered = registerGallerySheet("diagnosis_initial_result", drawInitialResult);

}  // namespace
