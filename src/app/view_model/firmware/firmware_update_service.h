#pragma once

#include "app_context.h"
#include "core/state_notifier.h"
#include "model/managers/tavrion_protocol_listener.h"
#include "model/state/target_type.h"
#include "platform/scheduler.h"
#include "services/firmware/firmware_update_progress.h"
#include "view_model/firmware/firmware_update_state.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class FirmwareFile;
struct FirmwareFileResult;
class FirmwareUpdater;

// The firmware section's controller: it holds the page and the update's state, loads a package from a
// picked file or from the server, decides which components need writing, runs the updater on the
// right part of the right set and chooses the next page. It follows the devices as a protocol
// listener from its creation to the end of the process, after the control view model, so for the same
// event the set's record in the list is already up to date.
//
// A package reaches a device only through a set of its own model and edition: a package for another
// set is refused when it is downloaded for one, and never offered a transmitter of another kind.
class FirmwareUpdateService : public StateNotifier<FirmwareUpdateState>,
                              public FirmwareUpdateProgress,
                              public TavrionProtocolListener {
public:
    // Placeholder sets that stand for no real transmitter and are never updated.
    static constexpr QStringView kUsbDummyUuid = u"USB001Dummy";
    static constexpr QStringView kBleDemoUuid = u"BLE0001";
    // A neck speaker on USB below this MCU version has new firmware to take.
    static constexpr int kLatestNeckspeakerMcuVersion = 462;
    // The wait for a Bluetooth-linked set to come back after its neck speakers were switched off.
    static constexpr std::chrono::milliseconds kReconnectBudget = std::chrono::seconds(30);
    static constexpr std::chrono::milliseconds kReconnectSettle = std::chrono::seconds(3);
    static constexpr std::chrono::milliseconds kReconnectPoll = std::chrono::seconds(1);

    FirmwareUpdateService();
    ~FirmwareUpdateService() override;
    FirmwareUpdateService(const FirmwareUpdateService&) = delete;
    FirmwareUpdateService& operator=(const FirmwareUpdateService&) = delete;

    static FirmwareUpdateService& instance() { return AppContext::current().single<FirmwareUpdateService>(); }

    // ---- State setters ----
    // The updating and error pages lock the home navigation first, and nothing unlocks it: the pages
    // that follow them end in the application's exit or in another update.
    void setScreen(FirmwareUpdateScreenType screen);
    // The set and its transmitter's connection state, in one publication.
    void updateTavrionModel(const TavrionModel& record);
    void updatePath(const QString& path);
    void updateFirmwareFileIsValid(bool valid);
    void updateDeviceType(ZebDeviceType type);
    void updateIncludeTransmitter(bool include);
    void updateIncludeNeckspeaker(bool include);
    void updateTransmitterConnectionState(ZebConnectionState state);
    void updateNeckspeakerConnectionState(ZebConnectionState state);
    // The download page's download failed: Update now stays off until another page is shown.
    void updateDownloadFailed(bool failed);
    // Takes the user to the firmware section's download page for `record`: the way in of every page
    // that offers an update for a set.
    void openDownloadPage(const TavrionModel& record);

    // What the updater writes.
    [[nodiscard]] std::shared_ptr<const TavrionModel> updatingTavrionModel() const override {
        return state().tavrionModel;
    }
    void updateProgressPercent(int percent) override;
    void updateTotalUpdateNumber(int total) override;
    void updateCurrentUpdateNumber() override;
    void updateCurrentUpdateNumberIncrease() override;
    void updateTransmitterUpdateCompleted() override;
    void updateNeckspeakerUpdateCompleted() override;
    void updateFlashing(bool flashing) override;

    // ---- Page actions ----
    // Opens the file picker for one ".bin" file and loads the chosen one; a cancel changes nothing.
    // `done` runs once the pick has ended, however it ended.
    void onPressedSelectFile(std::function<void()> done = {});
    // Fetches and loads the package at `url`; `done` learns whether it is now the loaded package. A
    // package whose model or edition differs from the update's set is refused.
    void onDownloadFile(const QUrl& url, std::function<void(bool)> done = {});
    // The include flags from the loaded package, then the package counts as valid.
    void evaluateFirmwareData();
    // Next on the top page: the transmitter page with the first matching set, or the neck-speaker page
    // when the package has nothing for a transmitter.
    void onPressedNextOnPortal();
    // Update Start for one part. The transmitter is written over the state's set's own link, the neck
    // speaker over the link of the neck speaker on USB, which then becomes the state's set. False, with
    // nothing done, when that part has no open link of its own, the package does not fit it, or an
    // update still runs.
    [[nodiscard]] bool onPressedUpdateStart(ZebDeviceType deviceType);
    // Update Start for the transmitter of the set a package was just downloaded for. The set may have
    // gone, or gone and come back on a new link, while the package came: it is taken anew from the list
    // of sets. When it cannot be updated now, the transmitter page shows, asking for that transmitter
    // and waiting for it to be ready again; false then.
    bool startDownloadedTransmitterUpdate();
    // The updating page's button: Next (true) or closing the application (false).
    void onPressedNextOnUpdating(bool isNext);
    void onPressedNextOnUpToDate();
    // Before a transmitter update of a set linked over Bluetooth: switches its neck speakers off and
    // waits for the set to be ready again. `done` learns whether it is; a set that does not come back
    // shows the error page. Sets linked by USB are never switched off here: they answer false.
    void requestPowerOffAndMonitorReconnect(const TavrionModel& record, std::function<void(bool)> done);
    // Ends the process at once with code 0; nothing is saved first.
    void exitApplication();

    // ---- Queries ----
    [[nodiscard]] bool canUpdate(const TavrionModel& record, bool targetTransmitter = true,
                                 bool targetNeckspeaker = true) const;
    [[nodiscard]] bool isUpToDate(const TavrionModel& record, bool targetTransmitter = true,
                                  bool targetNeckspeaker = true) const;
    // Both equal the loaded package's.
    [[nodiscard]] bool isModelRegion(Model model, Region region) const;
    // The state's set may take the loaded package on this part.
    [[nodiscard]] bool isTargetModel(ZebDeviceType deviceType) const;
    // The package's image for the component is a later version than `currentVersion`.
    [[nodiscard]] bool isHigher(TargetType target, const QString& currentVersion) const;
    // Appends the component to `order` when the package has an image for it that is forced or newer.
    void prepareOrder(std::vector<TargetType>& order, TargetType target, const QString& currentVersion) const;
    // The catalogue name of the loaded package's model and edition; "" with none loaded.
    [[nodiscard]] QString targetModelName() const;
    [[nodiscard]] bool isXVQ50() const;
    [[nodiscard]] const std::shared_ptr<const FirmwareFile>& firmwareFile() const { return _firmwareFile; }

    // The record that stands for a neck speaker reporting its versions over USB.
    [[nodiscard]] static TavrionModel neckspeakerPlaceholder(const QString& uuid, const QString& mcu,
                                                             const QString& skyworks,
                                                             const QString& intelligo);
    // The version of a component as the record holds it.
    [[nodiscard]] static QString currentVersion(const TavrionModel& record, TargetType target);

    // ---- Device events ----
    void onConnected(ZebDeviceType type, const QString& uuid) override;
    void onDisconnected(ZebDeviceType type, const QString& uuid) override;
    void onGetTransmitterVersionQ50ResponseReceived(const QString& uuid, const QString& nxp,
                                                    const QString& skyworks, const QString& dsp,
                                                    const QString& hdmi, const QString& bluetooth,
                                                    const QString& bluetoothAddress) override;
    void onGetNeckspeakerVersionResponseReceived(const QString& uuid, ZebDeviceType askedBy,
                                                 const QString& mcu, const QString& skyworks,
                                                 const QString& intelligo, int clientId) override;
    void onNotifyStatus(const QString& uuid, const std::shared_ptr<const TavrionStatus>& status) override;
    // The device's flashing progress: the percent, and a new step when it starts again at 0.
    void updateFlashedProgress(int value);

    // An update run is under way.
    [[nodiscard]] bool updating() const;
    // The neck speaker on USB that reported its versions, while its link is the receiver link that is
    // open now; null otherwise.
    [[nodiscard]] std::shared_ptr<const TavrionModel> usbNeckspeaker() const;

private:
    template <class Change>
    void publish(Change change) {
        FirmwareUpdateState next = state();
        change(next);
        setState(std::move(next));
    }
    // A loaded package replaces the one before; a refused one leaves none, so nothing of an older
    // package is ever written under a newer choice.
    void takePackage(const FirmwareFileResult& result);
    // A set whose transmitter may take the loaded package over USB, whatever its state now.
    [[nodiscard]] bool fitsPackage(const TavrionModel& record) const;
    // The first set of the list that fits the package and is connected, or ready when `readyOnly`.
    [[nodiscard]] std::optional<TavrionModel> findMatchingTransmitter(bool readyOnly = false) const;
    // The transmitter page follows the list of sets: a transmitter that reports no second-generation
    // versions is ready only once its set is, and the page asking for it must see that.
    void followReadySets();
    // Holds the first matching transmitter (or marks the transmitter disconnected) and shows `page`.
    void showMatchingTransmitter(FirmwareUpdateScreenType page);
    [[nodiscard]] bool isStateSet(const QString& uuid) const;
    // The part whose images are being written now.
    [[nodiscard]] bool runningPart(ZebDeviceType part) const;
    // Why a package that reads well still cannot be taken: a transmitter package for a model and
    // edition that none of the registered sets is.
    [[nodiscard]] FirmwareFileRefusal refusalForSets(const FirmwareFile& file) const;
    void _requestPowerOffNeckSpeakers(const TavrionModel& record);
    void _monitorBleReconnect(const QString& uuid, std::function<void(bool)> done);
    void checkReconnect(const QString& uuid, std::chrono::milliseconds deadline, bool confirming,
                        std::function<void(bool)> done);
    void waitThenCheck(std::chrono::milliseconds delay, const QString& uuid,
                       std::chrono::milliseconds deadline, bool confirming, std::function<void(bool)> done);

    std::shared_ptr<const FirmwareFile> _firmwareFile;
    std::shared_ptr<FirmwareUpdater> updater_;
    // The endpoint the running update writes to; its flashing reports are the ones that count.
    QString updatingUuid_;
    // The record of the neck speaker that reported its versions over USB, kept apart from the state's
    // set, which a transmitter's report may replace.
    std::shared_ptr<const TavrionModel> neckspeaker_;
    TimerId reconnectTimer_ = kNoTimer;
};

inline FirmwareUpdateService& firmwareUpdateServiceProvider() {
    return FirmwareUpdateService::instance();
}
