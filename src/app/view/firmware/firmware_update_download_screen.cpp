/*
 * Builds the page that offers a firmware download, fetches the file and sends the section on to
 * its next page. startDownload opens the busy dialog, then starts the fetch through the update
 * service. The answer is handled by static helpers that hold only a PageInPlace and the busy
 * dialog's handle, never this page. Each outcome waits until the busy dialog has been up the
 * minimum time, then checks that the section still shows the download page. Only then does it
 * touch the section's state. showConfirmPowerOffAndWait, which is also used by the success path,
 * asks before a transmitter update on a Bluetooth set.
 */
#include "view/firmware/firmware_update_download_screen.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "core/logger.h"
#include "core/snack_bar_host.h"
#include "platform/scheduler.h"
#include "services/firmware_download_info.h"
#include "view/app/navigator.h"
#include "view/common/controls/snack_bar_host_for.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/rotating_indicator.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/confirm_power_off_dialog.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/frameless_dialog.h"
#include "view/dialogs/page_in_place.h"
#include "view/firmware/firmware_update_container.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kTitle{"Firmware update", "ファームウェアの更新"};
constexpr BilingualText kText{
    "This update includes stability and feature improvements. It will be downloaded and installed "
    "automatically, and the device will restart when finished.",
    "この更新には、安定性と機能の改善が含まれます。自動でダウンロードとインストールが行われ、完了すると機器が"
    "再起動します。"};
constexpr BilingualText kLater{"Later", "あとで"};
constexpr BilingualText kUpdateNow{"Update now", "今すぐ更新"};
constexpr BilingualText kDownloadFailed{
    "Failed to download the firmware.\nPlease check your internet connection and try again.",
    "ファームウェアをダウンロードできませんでした。\nインターネットの接続を確認して、はじめからやり直してください。"};
constexpr BilingualText kPowerOffMessage{
    "The neck speaker will automatically turn off during the firmware update.\nDo not operate the neck speaker "
    "while the firmware is being updated.",
    "ファームウェアの更新中は、ネックスピーカーの電源が自動的に切れます。\nファームウェアの更新中はネックスピーカーを"
    "操作しないでください。"};

Scheduler& scheduler() {
    return AppContext::current().service<Scheduler>();
}

}  // namespace

QPointer<MyDialog> showDialogLoading(QWidget* context) {
    auto* indicator = new NeckSpeakerRotatingIndicator(80);
    QPointer<MyDialog> dialog = new FramelessDialog(indicator, QStringLiteral("FirmwareLoadingDialog"));
    showCenteredModalDialogWithBackdrop(context, dialog);
    // A dialog that has already finished by the time the call returns is reported as no dialog.
    // The caller then holds a null handle, and closeDialogLoading does nothing with it.
    if (dialog && dialog->isFinished()) return nullptr;
    return dialog;
}

void closeDialogLoading(const QPointer<MyDialog>& dialog) {
    if (dialog && !dialog->isFinished()) dialog->finish();
}

void showConfirmPowerOffAndWait(QWidget* context, std::function<void(bool)> done, bool showLoadingIndicator) {
    const auto record = firmwareUpdateServiceProvider().state().tavrionModel;
    // With no record, a set not linked over Bluetooth, or no neck speaker connected, the caller is
    // told true at once without any dialog.
    if (!record || record->communicationType() != CommunicationType::bluetooth ||
        record->numConnectedNeckSpeakers() < 1) {
        done(true);
        return;
    }
    // Followed through a layout switch, so the busy dialog opens over whichever page stands when
    // the user answers.
    const PageInPlace caller(context);
    showCenteredModalDialogWithBackdrop(
        context, new ConfirmPowerOffDialog(kPowerOffMessage.text()),
        [caller, record, done, showLoadingIndicator](const DialogResult& answer) {
            // A dialog closed without an answer counts the same as a refusal.
            if (!answer || !answer->toBool()) {
                done(false);
                return;
            }
            QWidget* shown = caller.widget();
            // When no indicator is wanted, or the page is gone, the handle stays null, and closing
            // it later does nothing.
            QPointer<MyDialog> loading = showLoadingIndicator && shown ? showDialogLoading(shown) : nullptr;
            firmwareUpdateServiceProvider().requestPowerOffAndMonitorReconnect(
                *record, [loading, done](bool ready) {
                    // Closed by its handle even when the caller is gone: it never stays over the error page.
                    closeDialogLoading(loading);
                    done(ready);
                });
        });
}

FirmwareUpdateDownloadScreen::FirmwareUpdateDownloadScreen(QWidget* parent)
    : FirmwarePage(FirmwareUpdateScreenType::download, parent) {
    QWidget* body = nullptr;
    auto* column = firmwareBodyColumn(body);
    auto* title = new QLabel(kTitle.text());
    MyTextStyles::displayScreenTitle().applyTo(*title);
    column->addWidget(title);
    column->addSpacing(30);
    auto* text = new QLabel(kText.text());
    text->setWordWrap(true);
    MyTextStyles::displayHint().applyTo(*text);
    column->addWidget(text);
    column->addSpacing(50);
    column->addStretch(1);

    later_ = firmwareSecondaryButton(
        kLater.text(), [] { firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::top); });
    updateNow_ = firmwarePrimaryButton(kUpdateNow.text(), [this] { startDownload(); });
    setPrimaryKey(updateNow_);
    setContent(body, later_, updateNow_);

    // Queued, so the file validity and progress are reset from the event loop after the
    // constructor has returned, not while the page is being built.
    QMetaObject::invokeMethod(
        this,
        [] {
            auto& controller = firmwareUpdateServiceProvider();
            controller.updateFirmwareFileIsValid(false);
            controller.updateProgressPercent(0);
        },
        Qt::QueuedConnection);
}

void FirmwareUpdateDownloadScreen::refresh(const FirmwareUpdateState& state) {
    // After a failed download, updateDownloadFailed(true) disables this key. FirmwarePage then
    // moves the focus to the page's current opening key.
    updateNow_->setEnabled(!state.downloadFailed &&
                           state.transmitterConnectionState == ZebConnectionState::ready);
}

bool FirmwareUpdateDownloadScreen::downloadPageShown() {
    return firmwareUpdateServiceProvider().state().updateScreen == FirmwareUpdateScreenType::download;
}

void FirmwareUpdateDownloadScreen::startDownload() {
    auto& controller = firmwareUpdateServiceProvider();
    const auto record = controller.state().tavrionModel;
    // Returns before the busy dialog opens, so a missing record leaves the page unchanged.
    if (!record) return;
    const auto info =
        FirmwareDownloadInfo::getFirmwareDownloadInfoForModel(record->model(), record->region());
    // Opened before the address checks, so the failure path below also keeps the dialog up for the
    // minimum time.
    const QPointer<MyDialog> loading = showDialogLoading(this);
    const auto startTime = scheduler().now();
    // The answer may come after a layout switch made this page anew: what follows acts on the section's
    // state and over the page standing then, never on this page.
    const PageInPlace page(this);
    const QUrl address(info ? info->firmware : QString());
    // Without version information or a usable image address there is nothing to fetch: the same
    // failure as a download that did not arrive.
    if (!info || info->firmware.isEmpty() || !address.isValid() || address.isRelative()) {
        logger().warning(QStringLiteral("No firmware address for the set: the download is not started"));
        _handleDownloadFailure(page, loading, startTime);
        return;
    }
    // The download info is copied into the callback, because the local `info` goes out of scope
    // before the answer comes.
    controller.onDownloadFile(address, [page, loading, startTime, known = *info](bool ok) {
        // If the section has moved off the download page (for example through Later), the answer
        // only closes the busy dialog.
        if (!downloadPageShown()) {
            closeDialogLoading(loading);
            return;
        }
        if (!ok) {
            _handleDownloadFailure(page, loading, startTime);
            return;
        }
        firmwareUpdateServiceProvider().updatePath(QString());
        _handleDownloadSuccess(page, loading, startTime, known);
    });
}

void FirmwareUpdateDownloadScreen::_handleDownloadFailure(const PageInPlace& page,
                                                          const QPointer<MyDialog>& loading,
                                                          std::chrono::milliseconds startTime) {
    // The message shows over the page standing now; if there is none, or it has no message host,
    // no message appears.
    if (SnackBarHost* messages = snackBarHostFor(page.widget()))
        messages->showSnackBar({kDownloadFailed.text(), std::nullopt}, kSnackBarDuration);
    _delayMin3Seconds(startTime, [loading] {
        closeDialogLoading(loading);
        // The failed flag is set only while the download page still shows, so it never reaches a
        // page the user has moved on to.
        if (downloadPageShown()) firmwareUpdateServiceProvider().updateDownloadFailed(true);
    });
}

void FirmwareUpdateDownloadScreen::_handleDownloadSuccess(const PageInPlace& page,
                                                          const QPointer<MyDialog>& loading,
                                                          std::chrono::milliseconds startTime,
                                                          const FirmwareDownloadInfo& info) {
    // The versions are read when the download succeeds, not after the wait, and then compared with
    // the downloaded info.
    const TavrionModel selected = zebControlViewModelProvider().state();
    _delayMin3Seconds(startTime, [page, loading, selected, info] {
        auto& controller = firmwareUpdateServiceProvider();
        // A transmitter update comes before any neck speaker update. Both flags are stored, but
        // the screen is not changed here; the power-off question decides instead.
        const bool transmitter = info.isTransmitterNewFirmwareAvailable(
            {selected.txNxpVersion(), selected.txSkyworksVersion(), selected.txDspVersion(),
             selected.txHdmiVersion(), selected.txBluetoothVersion()});
        const bool first = info.isNeckspeakerNewFirmwareAvailable(
            {selected.rxMcuVersion(), selected.rxSkyworksVersion(), selected.rxIntelligoVersion()});
        const bool second = info.isNeckspeakerNewFirmwareAvailable(
            {selected.rx2ndMcuVersion(), selected.rx2ndSkyworksVersion(), selected.rx2ndIntelligoVersion()});
        controller.updateIncludeTransmitter(transmitter);
        controller.updateIncludeNeckspeaker(first || second);
        if (transmitter) {
            showConfirmPowerOffAndWait(
                page.widget(),
                [loading](bool go) {
                    if (go) (void)firmwareUpdateServiceProvider().startDownloadedTransmitterUpdate();
                    closeDialogLoading(loading);
                },
                false);
            return;
        }
        // If neither neck speaker has newer firmware, the set is up to date. Otherwise a Bluetooth
        // set goes to the page that updates through the computer first, and any other set goes
        // straight to the neck speaker page.
        if (!first && !second) {
            controller.setScreen(FirmwareUpdateScreenType::upToDate);
        } else if (selected.communicationType() == CommunicationType::bluetooth) {
            controller.setScreen(FirmwareUpdateScreenType::neckspeakerLeadPcUpdate);
        } else {
            controller.setScreen(FirmwareUpdateScreenType::neckspeaker);
        }
        closeDialogLoading(loading);
    });
}

void FirmwareUpdateDownloadScreen::_delayMin3Seconds(std::chrono::milliseconds startTime,
                                                     std::function<void()> then) {
    // Elapsed time is cut to whole seconds. For example, 1.7 s counts as 1 s, so the wait below is
    // 3 − 1 = 2 s more.
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(scheduler().now() - startTime);
    if (elapsed >= std::chrono::seconds(4)) {
        then();
        return;
    }
    // The remaining part of kMinimumBusy, measured from the press of Update now.
    scheduler().singleShot(kMinimumBusy - elapsed, std::move(then));
}
