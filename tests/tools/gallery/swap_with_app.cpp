#include "gallery_sheet.h"

#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/custom_eq/swap_with_app_tab.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view_model/zeb_control_view_model.h"

#include <QTabBar>
#include <QToolButton>

namespace {

// The Swap with app tab of the custom-registration dialog: a swap half-way through its slide, then an
// application slot carried from the first model selected, which the set refuses.
void drawSwapWithApp(GallerySheet& sheet) {
    ZebControlViewModel& viewModel = zebControlViewModelProvider();
    viewModel.restoreAppCustomEq(
        1, std::make_shared<const CustomEq>(QStringLiteral("Night match"),
                                            QList<double>{16, 15, 14, 13, 12, 11, 10, 10, 11, 12, 14, 16,
                                                          16, 15, 14, 13, 12, 11, 10, 10, 11, 12, 14, 16},
                                            viewModel.state().getSoundMode(1), Model::xvq20));
    // A shaped curve, so its graph is seen sliding across the row.
    viewModel.restoreAppCustomEq(
        3, std::make_shared<const CustomEq>(QStringLiteral("Footsteps"),
                                            QList<double>{8, 9, 10, 12, 14, 17, 18, 17, 15, 13, 12, 12,
                                                          8, 9, 10, 12, 14, 17, 18, 17, 15, 13, 12, 12},
                                            viewModel.state().getSoundMode(3), Model::xvq50));
    openAdvancedCustomDialog(sheet.app.navigator().currentPage());
    sheet.app.clock.advance(std::chrono::milliseconds(400));
    const auto dialogs = sheet.app.host.findChildren<AdvancedCustomDialog*>();
    if (dialogs.isEmpty()) {
        sheet.ok = false;
        return;
    }
    AdvancedCustomDialog* dialog = dialogs.front();
    // The phone form has no such tab; its swap steps take its place.
    (dialog->isPhoneForm() ? dialog->mobileTabs() : dialog->tabletTabs())->setCurrentIndex(2);
    sheet.app.clock.advance(std::chrono::milliseconds(400));
    SwapWithAppTab* tab = dialog->swapTab();
    tab->selectDevice(0);
    tab->selectApp(3);
    tab->swap();
    sheet.app.clock.advance(std::chrono::milliseconds(200));
    sheet.save(QStringLiteral("custom_registration_swap_sliding"));
    sheet.app.clock.advance(std::chrono::milliseconds(1500));
    tab->selectApp(1);
    sheet.app.clock.advance(std::chrono::milliseconds(100));
    sheet.save(QStringLiteral("custom_registration_swap_refused"));
    dialog->finish();
    sheet.app.clock.advance(std::chrono::milliseconds(3000));
}

const bool swapWithAppSheetRegistered = registerGallerySheet("swap_with_app", drawSwapWithApp);

}  // namespace
