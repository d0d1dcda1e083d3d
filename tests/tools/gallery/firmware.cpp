/*
 * Draws the firmware update pages by driving the shared firmware update service. One
 * FirmwareUpdateScreen sits on a blank sheet, and setScreen picks its page. The service's
 * progress, flashing and connection updates then change that page between saves. Built package
 * files are handed to the file picker, which reaches the refusal messages and the pages that
 * depend on a picked package. After the screen's frame is destroyed, the loading and window-close
 * dialogs are written over the home page, and the new-firmware banner is written on a strip of its
 * own.
 */
#include "gallery_sheet.h"

#include "firmware_package_builder.h"

#include "view/dialogs/dialog_backdrop.h"
#include "view/firmware/firmware_update_download_screen.h"
#include "view/firmware/firmware_update_screen.h"
#include "view/firmware/new_firmware_update_available_button.h"
#include "view/firmware/on_window_close_dialog.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/privacy_policy_agreement_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>

namespace {

// Finishes the dialog of each backdrop that still has one, then advances 400 ms so their exits
// play out before anything else is drawn.
void closeDialogs(GallerySheet& sheet) {
    for (auto* backdrop : sheet.app.host.findChildren<DialogBackdrop*>())
        if (backdrop->dialog()) backdrop->dialog()->finish();
    sheet.app.clock.advance(std::chrono::milliseconds(400));
}

// Every firmware page as the controller's state selects it, the busy and close dialogs and the banner.
void drawFirmware(GallerySheet& sheet) {
    auto& controller = firmwareUpdateServiceProvider();
    // Gives the service the view model's current set state before any page is shown.
    controller.updateTavrionModel(zebControlViewModelProvider().state());
    std::unique_ptr<QWidget> frame(blankSheet(sheet.view));
    auto* layout = new QVBoxLayout(frame.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* section = new FirmwareUpdateScreen;
    layout->addWidget(section);

    // Each page switches the one screen through the service, then waits 600 ms of application
    // clock, then writes the frame. The screen itself is never replaced.
    const auto page = [&](FirmwareUpdateScreenType kind, const QString& name) {
        controller.setScreen(kind);
        sheet.app.clock.advance(std::chrono::milliseconds(600));
        sheet.save(name, *frame);
    };
    page(FirmwareUpdateScreenType::top, QStringLiteral("firmware_top"));
    // The top page telling why a picked file was refused: the longest reasons.
    QTemporaryDir packages;
    // Builds a package with one transmitter part of version 999 and lets `spoil` alter one field.
    // onPressedSelectFile opens the picker first, so the written path has a request to answer. The
    // frame is saved 100 ms later as firmware_top_<name>.
    const auto refuse = [&](const QString& name, const std::function<void(FirmwarePackageBuilder&)>& spoil) {
        FirmwarePackageBuilder package(2);
        package.add(TargetType::txnxp, 300).version = QByteArrayLiteral("999");
        spoil(package);
        controller.onPressedSelectFile();
        sheet.app.files->answer(package.writeTo(packages.path(), name + QStringLiteral(".bin")));
        sheet.app.clock.advance(std::chrono::milliseconds(100));
        sheet.save(QStringLiteral("firmware_top_") + name, *frame);
    };
    refuse(QStringLiteral("not_firmware"), [](auto& p) { p.magic = 0x4D; });
    refuse(QStringLiteral("unknown_version"), [](auto& p) { p.fileVersion = 6; });
    refuse(QStringLiteral("other_model"), [](auto& p) { p.fileVersion = 1; });
    refuse(QStringLiteral("damaged"), [](auto& p) { p.truncateBy = 10; });
    page(FirmwareUpdateScreenType::download, QStringLiteral("firmware_download"));
    // The pages that ask for a part name the model of the package picked.
    controller.onPressedSelectFile();
    sheet.app.files->answer(FirmwarePackageBuilder::newerTransmitterPackage().writeTo(
        packages.path(), QStringLiteral("package.bin")));
    sheet.app.clock.advance(std::chrono::milliseconds(100));
    // The transmitter page is written twice without changing screen: first with the transmitter
    // disconnected, then, once it reports ready, as detected.
    controller.updateTransmitterConnectionState(ZebConnectionState::disconnected);
    page(FirmwareUpdateScreenType::transmitter, QStringLiteral("firmware_transmitter_waiting"));
    controller.updateTransmitterConnectionState(ZebConnectionState::ready);
    sheet.app.clock.advance(std::chrono::milliseconds(600));
    sheet.save(QStringLiteral("firmware_transmitter_detected"), *frame);
    controller.updateNeckspeakerConnectionState(ZebConnectionState::disconnected);
    page(FirmwareUpdateScreenType::neckspeaker, QStringLiteral("firmware_neckspeaker"));
    // A total of five updates, with the current number set and then increased twice, before
    // progress of 37 % is drawn.
    controller.updateTotalUpdateNumber(5);
    controller.updateCurrentUpdateNumber();
    controller.updateCurrentUpdateNumberIncrease();
    controller.updateCurrentUpdateNumberIncrease();
    controller.updateProgressPercent(37);
    page(FirmwareUpdateScreenType::updating, QStringLiteral("firmware_updating"));
    controller.updateProgressPercent(100);
    // Progress at 100 % with flashing on gives the writing picture. Flashing is switched off again
    // before the completed state is set.
    controller.updateFlashing(true);
    sheet.app.clock.advance(std::chrono::milliseconds(100));
    sheet.save(QStringLiteral("firmware_updating_writing"), *frame);
    controller.updateFlashing(false);
    controller.updateIncludeNeckspeaker(true);
    controller.updateTransmitterUpdateCompleted();
    controller.updateProgressPercent(100);
    sheet.app.clock.advance(std::chrono::milliseconds(100));
    sheet.save(QStringLiteral("firmware_updating_complete"), *frame);
    page(FirmwareUpdateScreenType::upToDate, QStringLiteral("firmware_up_to_date"));
    page(FirmwareUpdateScreenType::neckspeakerLeadPcUpdate, QStringLiteral("firmware_lead_pc"));
    page(FirmwareUpdateScreenType::transmitterSelect, QStringLiteral("firmware_select"));
    page(FirmwareUpdateScreenType::error, QStringLiteral("firmware_error"));
    // The frame and its screen are destroyed here. The dialogs below are drawn over the home page
    // and written with the whole window.
    frame.reset();

    QWidget* home = sheet.app.navigator().currentPage();
    const auto loading = showDialogLoading(home);
    sheet.app.clock.advance(std::chrono::milliseconds(700));
    sheet.save(QStringLiteral("firmware_loading_dialog"));
    // The loading dialog is closed and its exit given 400 ms before the close dialog opens, so the
    // two never overlap.
    closeDialogLoading(loading);
    sheet.app.clock.advance(std::chrono::milliseconds(400));
    showCenteredModalDialogWithBackdrop(home, new OnWindowCloseDialog);
    sheet.app.clock.advance(std::chrono::milliseconds(400));
    sheet.save(QStringLiteral("firmware_close_dialog"));
    closeDialogs(sheet);

    auto& vm = zebControlViewModelProvider();
    vm.updateNewFirmwareAvailable(true);
    vm.updateNewFirmwareAvailableButtonVisible(true);
    // The banner is built only after the view model marks new firmware as available with its
    // button visible, and the privacy policy notifier is set to true.
    privacyPolicyAgreementNotifier().update(true);
    std::unique_ptr<QWidget> strip(blankSheet(QSize(sheet.view.width(), 120)));
    auto* column = new QVBoxLayout(strip.get());
    column->addWidget(new NewFirmwareUpdateAvailableButton(vm.state()));
    column->addStretch(1);
    // There is no clock advance here; the save still settles widgets before grabbing.
    sheet.save(QStringLiteral("firmware_banner"), *strip);
}

const bool firmwareSheetRegistered = registerGallerySheet("firmware", drawFirmware);

}  // namespace
