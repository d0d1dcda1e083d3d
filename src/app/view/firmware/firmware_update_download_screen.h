#pragma once

#include "view/dialogs/page_in_place.h"
#include "view/firmware/firmware_page.h"

#include <QPointer>

#include <chrono>
#include <functional>

class FirmwareDownloadInfo;
class MyDialog;
class QPushButton;

// Opens, over the window of `context`, the busy dialog with the turning neck speaker; it cannot be
// dismissed by the user. The caller closes it through the handle, which is null when no dialog opened.
QPointer<MyDialog> showDialogLoading(QWidget* context);
// Closes the busy dialog behind the handle, if it is still open; never any other dialog.
void closeDialogLoading(const QPointer<MyDialog>& dialog);

// Whether a transmitter update may go on: a set linked over Bluetooth with a neck speaker on it asks the
// user first and switches its neck speakers off; every other set answers true at once.
void showConfirmPowerOffAndWait(QWidget* context, std::function<void(bool)> done,
                                bool showLoadingIndicator = true);

// The download page: fetches the firmware for the set of the update from our server and decides which
// part to update first.
class FirmwareUpdateDownloadScreen : public FirmwarePage {
    Q_OBJECT
public:
    // The busy dialog stays up at least this long from the press of Update now.
    static constexpr std::chrono::seconds kMinimumBusy{3};
    // The message area's usual display time.
    static constexpr std::chrono::seconds kSnackBarDuration{4};

    explicit FirmwareUpdateDownloadScreen(QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* laterButton() const { return later_; }
    [[nodiscard]] QPushButton* updateNowButton() const { return updateNow_; }

    void startDownload();

protected:
    void refresh(const FirmwareUpdateState& state) override;

private:
    // The download's answer is carried out by these, which hold nothing of the page that started it: a
    // layout switch may have made it anew meanwhile. Messages and the power-off question show over the
    // page standing in its place; the busy dialog closes by its handle, once.
    static void _handleDownloadSuccess(const PageInPlace& page, const QPointer<MyDialog>& loading,
                                       std::chrono::milliseconds startTime, const FirmwareDownloadInfo& info);
    static void _handleDownloadFailure(const PageInPlace& page, const QPointer<MyDialog>& loading,
                                       std::chrono::milliseconds startTime);
    // Runs `then` once the busy dialog has been up the minimum time.
    static void _delayMin3Seconds(std::chrono::milliseconds startTime, std::function<void()> then);
    // The section still shows the download page, in whichever layout.
    [[nodiscard]] static bool downloadPageShown();

    QPushButton* later_ = nullptr;
    QPushButton* updateNow_ = nullptr;
};
