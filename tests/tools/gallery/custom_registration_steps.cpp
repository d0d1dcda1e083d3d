#include "gallery_sheet.h"

#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/custom_eq/mobile_steps.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view_model/zeb_control_view_model.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTabBar>

namespace {

using std::chrono::milliseconds;

// The phone form's steps of the custom-registration dialog: each step of the registration and of the
// swap, an equalizer preview and the transfer panel after Execute. Only the phone layout has them.
void drawCustomRegistrationSteps(GallerySheet& sheet) {
    if (sheet.layout != QLatin1String("phone")) return;
    openAdvancedCustomDialog(sheet.app.navigator().currentPage());
    sheet.app.clock.advance(milliseconds(400));
    const auto dialogs = sheet.app.host.findChildren<AdvancedCustomDialog*>();
    if (dialogs.isEmpty() || !dialogs.front()->isPhoneForm()) {
        sheet.ok = false;
        return;
    }
    AdvancedCustomDialog* dialog = dialogs.front();
    MobileSteps& steps = *dialog->mobileSteps();
    const auto settle = [&] {
        sheet.app.clock.advance(milliseconds(800));
        // What the loop's next turn would lay out, before a dialog over it takes its picture.
        // Each pass lays out one level of nested boxes and asks the next level up for its own.
        for (int pass = 0; pass < 6; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };

    dialog->mobileTabs()->setCurrentIndex(0);
    settle();
    sheet.save(QStringLiteral("custom_steps_register_1"));
    steps.chooseRegSource(1);
    settle();
    sheet.save(QStringLiteral("custom_steps_register_2"));
    steps.chooseRegSlot(2);
    settle();
    sheet.save(QStringLiteral("custom_steps_register_chosen"));

    dialog->mobileTabs()->setCurrentIndex(2);
    settle();
    sheet.save(QStringLiteral("custom_steps_swap_1"));
    steps._handleMobileSelect(1, std::nullopt, 0);
    settle();
    sheet.save(QStringLiteral("custom_steps_swap_2"));
    steps._handleMobileSelect(2, std::nullopt, 3);
    settle();
    sheet.save(QStringLiteral("custom_steps_swap_3"));
    steps._handleMobileSelect(3, ActionType::swap, std::nullopt);
    settle();
    sheet.save(QStringLiteral("custom_steps_swap_chosen"));
    // STEP 1 opened again by its tile: its chosen row tints half a second later.
    steps.tapSwapTile(1);
    settle();
    sheet.save(QStringLiteral("custom_steps_swap_highlight"));
    steps.tapSwapTile(1);
    settle();

    // An application slot taken from the first model: Swap and Copy to unit refuse it, with the reason.
    zebControlViewModelProvider().restoreAppCustomEq(
        5, std::make_shared<const CustomEq>(QStringLiteral("From XV-Q20"), QList<double>(24, 12),
                                            SoundMode::preset(QStringLiteral("Movie"), QList<int>(24, 12), 1),
                                            Model::xvq20));
    steps._handleMobileSelect(2, std::nullopt, 5);
    settle();
    sheet.save(QStringLiteral("custom_steps_swap_refused"));
    steps._handleMobileSelect(2, std::nullopt, 3);
    steps._handleMobileSelect(3, ActionType::swap, std::nullopt);
    settle();

    steps._showEqPreview(QList<double>{14, 16, 15, 13, 12, 11, 10, 12, 14, 17, 18, 16,
                                       12, 12, 13, 13, 12, 12, 11, 11, 12, 12, 13, 13},
                         QStringLiteral("Custom1"), QStringLiteral("Cinema"));
    sheet.app.clock.advance(milliseconds(400));
    sheet.save(QStringLiteral("custom_steps_preview"));
    for (auto* backdrop : sheet.app.host.findChildren<DialogBackdrop*>())
        if (backdrop->dialog() != dialog && backdrop->dialog() != nullptr) backdrop->dialog()->finish();
    sheet.app.clock.advance(milliseconds(50));

    dialog->executeFooterButton()->click();
    sheet.app.clock.advance(milliseconds(1600));
    sheet.save(QStringLiteral("custom_steps_transfer"));
    // The panel closes at 3 s and the dialog with it.
    sheet.app.clock.advance(milliseconds(3000));
}

const bool customRegistrationStepsSheetRegistered = registerGallerySheet("custom_registration_steps", drawCustomRegistrationSteps);

}  // namespace
