/*
 * Opens a confirmation dialog, centred with its backdrop, over the home page. It advances the
 * application clock 400 ms so the dialog's entrance finishes, writes the window, and then finishes
 * the dialog of every backdrop under the host.
 */
#include "gallery_sheet.h"

#include "core/bilingual_text.h"
#include "view/dialogs/dialog_backdrop.h"

namespace {

const BilingualText kTitle{"Confirmation", "確認"};
const BilingualText kQuestion{"Turn the neck speaker off?", "ネックスピーカーの電源を切りますか？"};

// A simple dialog over the home page.
void drawDialog(GallerySheet& sheet) {
    showCenteredModalDialogWithBackdrop(sheet.app.navigator().currentPage(),
                                        new MySimpleDialog(kTitle.text(), kQuestion.text()));
    sheet.app.clock.advance(std::chrono::milliseconds(400));
    sheet.save(QStringLiteral("dialog"));
    for (auto* backdrop : sheet.app.host.findChildren<DialogBackdrop*>()) backdrop->dialog()->finish();
}

const bool dialogSheetRegistered = registerGallerySheet("dialog", drawDialog);

}  // namespace
