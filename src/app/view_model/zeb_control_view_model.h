#pragma once

#include "app_context.h"
#include "model/managers/tavrion_protocol_listener.h"
#include "model/state/custom_eq.h"
#include "model/state/tavrion_model.h"
#include "platform/scheduler.h"
#include "platform/store_result.h"
#include "view_model/connection_under_checking.h"
#include "core/state_notifier.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>

class SnackBarHost;

// The one object through which every screen reads and changes the sets. Its state is the record of
// the selected set; every control edit and every device event goes through one of its update
// operations, which takes the set's record from the list of sets, makes the new record, stores it
// there and, for the selected set, publishes it. It listens to the device core from its creation to
// the end of the process.
//
// An empty `uuid` always means the selected set; set identifiers are compared without regard to case,
// as the list of sets compares them.
class ZebControlViewModel : public StateNotifierBase, public TavrionProtocolListener {
public:
    // How long after authentication the held neck-speaker reports and ready state are applied.
    static constexpr std::chrono::seconds kConnectionCheckDelay{3};
    // Changes of records are written to the list of sets at most this often, so a slider drag does not
    // write the list on every step.
    static constexpr std::chrono::milliseconds kListSaveDelay{500};
    static constexpr int kAppCustomEqCount = 10;

    // Completion of an operation whose result matters to the caller: false when nothing was changed or
    // the store did not keep the change.
    using Done = std::function<void(bool)>;

    ZebControlViewModel();
    ~ZebControlViewModel() override;
    ZebControlViewModel(const ZebControlViewModel&) = delete;
    ZebControlViewModel& operator=(const ZebControlViewModel&) = delete;

    static ZebControlViewModel& instance() { return AppContext::current().single<ZebControlViewModel>(); }

    // The record of the selected set. Every replacement notifies the watchers through changed(), even
    // when the new record holds the same values.
    [[nodiscard]] const TavrionModel& state() const { return state_; }
    [[nodiscard]] bool mounted() const { return mounted_; }

    // The home page's message area, handed over on every build of the home page; null before the first
    // build and after the home page went away. Messages are skipped while it is null.
    void setScreenContext(SnackBarHost* context) { screenContext_ = context; }
    [[nodiscard]] SnackBarHost* screenContext() const { return screenContext_; }
    [[nodiscard]] bool notConnectedSnackBarShown() const { return notConnectedSnackBarShown_; }

    // ---- State and selection ----
    void refreshScreen(const TavrionModel& record, const QString& uuid);
    void forceRefreshScreen();
    // Writes a list save that is still waiting to coalesce, then calls `done` once the store has
    // answered (at once when nothing waits). The host calls it before the process ends, so a change
    // made in the last half second is not lost.
    void flushPendingListSave(std::function<void()> done);
    // Drops a list save that is still waiting to coalesce: the application reset clears the stored
    // list, and nothing of this run may write it again.
    void cancelPendingListSave();
    // Makes the set the selected one and stores the choice; `done` learns whether the store kept it.
    // A uuid that no set has changes nothing and completes with false.
    void selectTavrion(const QString& uuid, Done done = {});
    [[nodiscard]] std::optional<TavrionModel> _findTavrionByUuid(const QString& uuid) const;
    // The position of the set in the list, 0 when there is none.
    [[nodiscard]] int _findTavrionIndexByUuid(const QString& uuid) const;

    // ---- Setting updates: `sendRequest` for a user edit that must reach the device ----
    void updateVolume(double value, bool sendRequest = false, const QString& uuid = {});
    void updateSpeakerBalance(double value, bool sendRequest = false, const QString& uuid = {});
    void updateBassLevel(double value, bool sendRequest = false, const QString& uuid = {});
    void updateVirtualSurround(bool on, bool sendRequest = false, const QString& uuid = {});
    void updateChatVolume(double value, bool sendRequest = false, const QString& uuid = {});
    void updateVolumeBalance(double value, bool sendRequest = false, const QString& uuid = {});
    void updateSoundMode(const SoundModePtr& mode, bool sendRequest = false, const QString& uuid = {});
    void updateCecOnOff(bool on, bool sendRequest = false, const QString& uuid = {});
    void updateChatInputSelector(ChatSelector selector, bool sendRequest = false, const QString& uuid = {});
    void updateBtAutoConnect(bool on, bool sendRequest = false, const QString& uuid = {});
    void updateTvAudioDelay(double ms, bool sendRequest = false, const QString& uuid = {});
    void updateHdmiAudioDelay(double ms, bool sendRequest = false, const QString& uuid = {});
    void updateUsbAudioDelay(double ms, bool sendRequest = false, const QString& uuid = {});
    void updatePowerOnSound(bool on, bool sendRequest = false, const QString& uuid = {});
    void updateLighting(bool on, bool sendRequest = false, const QString& uuid = {});
    void updateAutoOffDuration(double minutes, bool sendRequest = false, const QString& uuid = {});
    void updateLedIndex(qint64 ledIndex, bool sendRequest = false, const QString& uuid = {});
    // The input a set already has does nothing at all.
    void updateSelector(Selector selector, bool sendRequest = false, const QString& uuid = {});
    // User edits of the selected set only.
    void updateOPSoundLevel(double level);
    void updateAutoOff(bool on);
    void updateSoundModeEnable(qint64 modeNo, bool enabled);
    void updateSoundModeOrder(const QList<qint64>& order);
    void updateCustomEqValue(int band, double value);
    void updateCustomEqValueFrontRear(int band, double value);
    // Device reports only.
    void updateSoundModeOrderEnable(const QByteArray& detail, const QString& uuid);
    void updateCustomEqValueFrontRearAll(const QByteArray& parameters, const QString& uuid);

    void updatePrimaryColor(const ArgbColor& left, const ArgbColor& right, qint64 ledIndex,
                            bool sendRequest = false, const QString& uuid = {});
    void updatePrimaryColorSetting(qint64 ledIndex, Side side, double level, bool sendRequest = false,
                                   const QString& uuid = {});
    void updateCustomEq(int slot, const QList<double>& values, const SoundModePtr& baseSoundMode = nullptr,
                        bool sendRequest = false, const QString& uuid = {});
    void updateCustomEqName(int slot, const QString& name, bool sendRequest = false,
                            const QString& uuid = {});
    void updateCustomEqValueRearFollowFront();
    void updateDisplayBothFrontRearEq(bool value);
    void updateNewFirmwareAvailable(bool value);
    void updateNewFirmwareAvailableButtonVisible(bool value);

    // ---- Screen operations that talk to the device ----
    [[nodiscard]] QString getSoundModeName(qint64 modeNo) const;
    void getPrimaryColor();
    void blinkLed(int value);
    void rebootTransmitter();
    void skyworksPairing();
    void startMemoryDiagnostic();
    // Writes the device log into a new file at `filePath`; false when nothing could be started (no
    // link, or the file cannot be created). Once started, `finished` learns how it ended: true when
    // the whole log is in the file, false when the download was given up. A later download replaces
    // the one waiting.
    bool getDiagnosticInfoRequest(const QString& filePath, std::function<void(bool saved)> finished = {});
    // Reconnection over Bluetooth LE; this build has no such transport.
    void bleReconnect() {}

    // ---- Updates that device events use ----
    // `disconnected` with `sendRequest` is the power-off of the neck speakers: it only sends the request.
    void updateTransmitterConnectionState(ZebConnectionState newState, bool sendRequest = false,
                                          const QString& uuid = {});
    void updateNeckspeakerConnected(bool first, bool second, bool firstIsMain, const QString& uuid);
    void updateTransmitterVersion(const QString& nxp, const QString& skyworks, const QString& dsp,
                                  const QString& hdmi, const QString& bluetooth, const QString& address,
                                  const QString& uuid, Region region = Region::common);
    void updateNeckspeakerVersion(const QString& mcu, const QString& skyworks, const QString& intelligo,
                                  const QString& uuid, int clientId = 0);
    void updateBatteryLevel(qint64 level, const QString& uuid);
    void updateBluetoothMode(BluetoothMode mode, const QString& uuid);
    void updateCurrentChatSelector(ChatSelector selector);
    void updateCurrentAudioChannel(AudioChannel channel, const QString& uuid);
    // Asks the set's transmitter again for the name of custom slot `slotNumber` (1-3).
    void requestToGetCustomEqName(int slotNumber, const QString& uuid);

    // The entry of a set whose connection is being checked, if any.
    [[nodiscard]] std::optional<ConnectionUnderChecking> connectionUnderChecking(const QString& uuid) const;
    // The level 0-4 of the set's lamp table whose colour lies nearest to `color`; the lower on a tie.
    [[nodiscard]] static int _findNearestLevel(const ArgbColor& color, qint64 ledIndex, Side side,
                                               Model model, Region region);

    // ---- Application custom equalizers ----
    // The ten application slots, built with the defaults when neither a load nor a read built them.
    [[nodiscard]] const QList<CustomEqPtr>& appCustomEqsStatic();
    [[nodiscard]] static CustomEqPtr defaultAppCustomEq(int slot);
    void _loadAppCustomEqs();
    void _saveAppCustomEqs(Done done = {});
    void copyAppToDevice(int deviceSlot, int appSlot, Done done = {});
    void copyDeviceToApp(int deviceSlot, int appSlot, Done done = {});
    void swapCustomEqs(int deviceSlot, int appSlot, Done done = {});
    void restoreAppCustomEq(int appSlot, const CustomEqPtr& saved, Done done = {});
    void restoreDeviceCustomEq(int deviceSlot, const CustomEqPtr& saved, Done done = {});

    // ---- Device events ----
    void onConnected(ZebDeviceType type, const QString& uuid) override;
    void onDisconnected(ZebDeviceType type, const QString& uuid) override;
    void onAuthenticationResponseReceived(const QString& uuid) override;
    void onGetInitialInformationResponseReceived(const std::shared_ptr<const TavrionModel>& model) override;
    void onGetPresetNameResponseReceived(const QString& uuid, int slot, const QString& name) override;
    void onGetPresetParameterResponseReceived(const QString& uuid, int slot, const std::vector<int>& values,
                                              int baseModeNo) override;
    void onGetTransmitterVersionResponseReceived(const QString& uuid, const QString& nxp,
                                                 const QString& skyworks, const QString& dsp,
                                                 Region region) override;
    void onGetTransmitterVersionQ50ResponseReceived(const QString& uuid, const QString& nxp,
                                                    const QString& skyworks, const QString& dsp,
                                                    const QString& hdmi, const QString& bluetooth,
                                                    const QString& bluetoothAddress) override;
    void onGetNeckspeakerVersionResponseReceived(const QString& uuid, ZebDeviceType askedBy,
                                                 const QString& mcu, const QString& skyworks,
                                                 const QString& intelligo, int clientId) override;
    void onSetChatSelectorResponseReceived(ChatSelector setting, ChatSelector current) override;
    void onGetPrimaryColorResponseReceived(const QString& uuid, const ArgbColor& left,
                                           const ArgbColor& right) override;
    void onNotifyVolumeReceived(const QString& uuid, int value) override;
    void onNotifySoundModeReceived(const QString& uuid, int modeNo) override;
    void onNotifyBatteryLevelReceived(const QString& uuid, int level) override;
    void onNotifyRearSpeakerVolumeReceived(const QString& uuid, int value) override;
    void onNotifyChatVolumeReceived(const QString& uuid, int value) override;
    void onNotifyVolumeBalanceReceived(const QString& uuid, int value) override;
    void onNotifyBassLevelReceived(const QString& uuid, int value) override;
    void onNotifySelectorReceived(const QString& uuid, Selector selector) override;
    void onNotifyReceiverConnectReceived(const QString& uuid, bool firstConnected, bool secondConnected,
                                         bool firstIsMain) override;
    void onNotifyUsbBusResetReceived(const QString& uuid, bool resetting) override;
    void onNotifyStatus(const QString& uuid, const std::shared_ptr<const TavrionStatus>& status) override;
    void onMemoryDiagnosticFinished(const QString& uuid, MemoryDiagnosticEndReason reason,
                                    const QByteArray& bytes) override;
    void onNotifyLogDownloading(int progress) override;
    void onDeviceLogFileDownloadFinished(const QString& uuid, bool saved) override;

private:
    struct CheckEntry {
        ConnectionUnderChecking facts;
        // Which connection made the entry: a check armed for an earlier connection leaves it alone.
        quint64 generation = 0;
    };

    // Takes the set's record, hands it to `change` and stores what comes back.
    template <class Change>
    void updateWith(const QString& uuid, Change&& change) {
        const std::optional<TavrionModel> record = tavrionRecord(uuid);
        if (!record) return;
        refreshScreen(change(*record), uuid);
    }
    [[nodiscard]] static std::optional<TavrionModel> tavrionRecord(const QString& uuid);
    [[nodiscard]] bool isState(const QString& uuid) const;
    [[nodiscard]] static QString checkKey(const QString& uuid) { return uuid.toUpper(); }
    [[nodiscard]] static bool controlSectionShown();
    [[nodiscard]] static QList<CustomEqPtr> copiedSlots(const TavrionModel& record);
    void setState(const TavrionModel& record);
    void scheduleListSave();
    void saveListNow(std::function<void()> done = {});
    void runConnectionCheck(const QString& uuid, quint64 generation);
    void storeAppCustomEqs(const QList<CustomEqPtr>& eqs, Done done);
    // Writes a device slot of the set (its parameters always, its name when it changed) and keeps the
    // new slot in the set's record.
    void replaceDeviceSlot(const TavrionModel& record, int slot, const CustomEqPtr& next);
    void showSnackBarConnected(const QString& uuid);

    // Taken when first needed: reading the state needs no clock.
    [[nodiscard]] static Scheduler& scheduler();

    TavrionModel state_;
    bool mounted_ = true;
    SnackBarHost* screenContext_ = nullptr;
    bool notConnectedSnackBarShown_ = false;

    std::optional<QList<CustomEqPtr>> appCustomEqs_;
    // Keyed by the upper-case set identifier.
    std::map<QString, CheckEntry> connectionUnderChecking_;
    quint64 nextGeneration_ = 1;
    std::set<TimerId> checkTimers_;
    TimerId listSave_ = kNoTimer;
    std::function<void(bool)> logFileDownloadFinished_;
};

inline ZebControlViewModel& zebControlViewModelProvider() {
    return ZebControlViewModel::instance();
}
