/*
 * Opens the advanced custom dialog over the current page and saves it on each tab, with the band
 * editor shown, after a registration, and with the transfer panel running. The bench clock is
 * advanced after each action so the change is drawn before the save. closeDialogs finishes every
 * open dialog at the end.
 */
#include "gallery_sheet.h"

#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/dialogs/dialog_backdrop.h"

#include <QPushButton>
#include <QTabBar>

namespace {

void closeDialogs(GallerySheet& sheet) {
    // Backdrops without a dialog are skipped; each other dialog is finished, then 50 ms lets the
    // closing run.
    for (auto* backdrop : sheet.app.host.findChildren<DialogBackdrop*>()) {
        if (backdrop->dialog() != nullptr) backdrop->dialog()->finish();
    }
    sheet.app.clock.advance(std::chrono::milliseconds(50));
}

// The custom-registration dialog over the sound page on each of its tabs, one slot just registered,
// and the transfer panel mid-flight.
void drawCustomRegistration(GallerySheet& sheet) {
    openAdvancedCustomDialog(sheet.app.navigator().currentPage());
    sheet.app.clock.advance(std::chrono::milliseconds(400));
    const auto dialogs = sheet.app.host.findChildren<AdvancedCustomDialog*>();
    // No dialog appeared: the sheet fails and nothing is saved.
    if (dialogs.isEmpty()) {
        sheet.ok = false;
        return;
    }
    AdvancedCustomDialog* dialog = dialogs.front();
    // The phone form and the wider form keep separate tab bars.
    QTabBar* tabs = dialog->isPhoneForm() ? dialog->mobileTabs() : dialog->tabletTabs();
    const char* names[] = {"custom_registration_register", "custom_registration_equalizer",
                           "custom_registration_swap"};
    // Tab indexes 0 to 2 map to the three names in order.
    for (int tab = 0; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        sheet.app.clock.advance(std::chrono::milliseconds(100));
        sheet.save(QString::fromLatin1(names[tab]));
    }
    // The second custom mode chosen on the equalizer tab brings the band editor.
    tabs->setCurrentIndex(1);
    // The second quick-adjust button is clicked only when exactly three exist.
    if (dialog->quickAdjustButtons().size() == 3) dialog->quickAdjustButtons()[1]->click();
    sheet.app.clock.advance(std::chrono::milliseconds(400));
    sheet.save(QStringLiteral("custom_registration_editor"));
    tabs->setCurrentIndex(0);
    // Source 0 is registered into slot 2 on the first tab.
    dialog->selectRegSource(0);
    dialog->selectRegSlot(2);
    dialog->registerSelected();
    sheet.app.clock.advance(std::chrono::milliseconds(400));
    sheet.save(QStringLiteral("custom_registration_registered"));
    // The snack bar is shown for a swap with an empty callback, then captured 1600 ms in.
    dialog->_showOverlaySnackBar([] {}, ActionType::swap);
    sheet.app.clock.advance(std::chrono::milliseconds(1600));
    sheet.save(QStringLiteral("custom_registration_transfer"));
    closeDialogs(sheet);
    // 3000 ms more lets the closing dialogs finish.
    sheet.app.clock.advance(std::chrono::milliseconds(3000));
}

const bool customRegistrationSheetRegistered = registerGallerySheet("custom_registration", drawCustomRegistration);

}  // namespace
