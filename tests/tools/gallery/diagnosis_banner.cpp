#include "gallery_sheet.h"

#include "view/diagnosis/general_diagnostic_prompt_button.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/zeb_control_view_model.h"

#include <QVBoxLayout>

#include <memory>

namespace {

// The help banner of each covered input, as the sound page's column of banners holds it, after the
// input stayed silent long enough.
void drawDiagnosisBanner(GallerySheet& sheet) {
    for (const Selector selector : {Selector::hdmi, Selector::tv, Selector::usb}) {
        zebControlViewModelProvider().updateSelector(selector, true);
        sheet.app.advance(std::chrono::seconds(1));
        audioInputTrackerProvider().resetDevice(zebControlViewModelProvider().state().uuid());
        audioInputTrackerProvider().setNoneIfIndeterminate(zebControlViewModelProvider().state().uuid(), selector);
        std::unique_ptr<QWidget> frame(blankSheet(sheet.view));
        auto* column = new QVBoxLayout(frame.get());
        column->addWidget(new GeneralDiagnosticPromptButton(frame.get()));
        column->addStretch(1);
        frame->show();
        sheet.app.advance(std::chrono::milliseconds(600));
        sheet.save(QStringLiteral("diagnosis_banner_") + enumName(selector), *frame);
    }
}

const bool diagnosisBannerSheetRegistered = registerGallerySheet("diagnosis_banner", drawDiagnosisBanner);

}  // namespace
