#include "gallery_sheet.h"

#include "emulated_device.h"
#include "repositories/app_settings_repository.h"
#include "view/common/text/my_text_styles.h"
#include "view/frames/guidance_base_screen.h"
#include "view/frames/self_diagnostic_connectivity_guard_screen.h"

#include <QLabel>

#include <memory>

namespace {

// A guidance page without an action (its button greyed) and the guard page of a set whose neck
// speaker is missing.
QWidget* guidanceSheet(QSize view, bool guard) {
    auto* body =
        new QLabel(QStringLiteral("Press the power key of the neck speaker for three seconds until its lamp "
                                  "blinks blue. 電源キーを3秒間押してください。"));
    body->setWordWrap(true);
    MyTextStyles::displaySettingAddDevice().applyTo(*body);
    QWidget* page = nullptr;
    if (guard) {
        page = new SelfDiagnosticConnectivityGuardScreen(
            {QStringLiteral("HDMI self-diagnosis"), body, QStringLiteral("Start"), [] {}, true, nullptr});
    } else {
        GuidanceBaseScreen::Options options;
        options.title = QStringLiteral("Pairing guidance");
        options.body = body;
        options.buttonLabel = QStringLiteral("Next");
        options.disabledHint = QStringLiteral("Finish the step first.");
        page = new GuidanceBaseScreen(options);
    }
    page->resize(view);
    return page;
}

// The guidance page, then the guard page of the connected set, when its neck speaker goes and when
// its transmitter goes.
void drawGuidance(GallerySheet& sheet) {
    AppSettingsRepository::instance().setTestServerMode(true);
    sheet.app.settings->completeAll();
    for (const bool guard : {false, true}) {
        std::unique_ptr<QWidget> guide(guidanceSheet(sheet.view, guard));
        guide->show();
        sheet.save(guard ? QStringLiteral("guard") : QStringLiteral("guidance"), *guide);
        if (!guard) continue;
        const std::shared_ptr<EmulatedDevice>& transmitter = sheet.transmitter;
        transmitter->connectNeckspeakers(0x00);
        sheet.app.clock.advance(std::chrono::seconds(4));
        sheet.save(QStringLiteral("guard_no_neckspeaker"), *guide);
        transmitter->setPresent(false);
        sheet.app.clock.advance(std::chrono::seconds(3));
        sheet.save(QStringLiteral("guard_no_transmitter"), *guide);
    }
}

const bool guidanceSheetRegistered = registerGallerySheet("guidance", drawGuidance);

}  // namespace
