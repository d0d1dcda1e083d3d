#pragma once

#include "model/drivers/zeb_driver.h"
#include "model/managers/battery_manager.h"
#include "model/managers/request_manager.h"
#include "model/state/custom_eq.h"
#include "model/state/device_enums.h"
#include "model/state/device_state_manager.h"
#include "model/state/enm_command.h"
#include "model/state/firmware_transfer_callbacks.h"
#include "model/state/memory_diagnostic_end_reason.h"
#include "model/state/target_type.h"
#include "model/utils/protocol_constants.h"
#include "platform/scheduler.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ResponseCommandHandler;
class NotificationHandler;
class FirmwareUpdateHandler;
class DeviceLogCapture;

// The protocol link of one open endpoint, a transmitter or a receiver. It frames every request with
// the rolling key and a checksum, keeps the queue of awaited replies with their 3-second waits, and
// routes every input report to the handlers that decode it.
class TavrionDevice : public std::enable_shared_from_this<TavrionDevice> {
public:
    static constexpr std::chrono::milliseconds kReplyTimeout{3000};

    // Starts the transmitter sequencer when the driver is a transmitter's, else the receiver's.
    explicit TavrionDevice(std::unique_ptr<ZebDriver> driver);
    ~TavrionDevice();
    TavrionDevice(const TavrionDevice&) = delete;
    TavrionDevice& operator=(const TavrionDevice&) = delete;

    // The transport; null once the link is closed.
    [[nodiscard]] ZebDriver* zebDriver() const { return zebDriver_.get(); }
    // The endpoint's uuid; empty once the link is closed.
    [[nodiscard]] QString uuid() const;

    // Frames the payload under the next rolling key (0 for authentication) and writes it.
    bool sendRequest(EnmCommand command, const QByteArray& payload = {});
    // Arms the wait for `reply`, then sends.
    bool _sendRequestWithResponse(EnmCommand command, const QByteArray& payload, EnmCommand reply);
    // Sends a request as its row of the command table says: with or without a reply wait, armed
    // before or after the write. Gives whether the write succeeded.
    bool request(EnmCommand command, const QByteArray& payload = {});
    // Arms a 3-second wait for `reply`, replacing any wait for the same reply.
    void setCheckResponseTimeout(EnmCommand reply);
    // The expiry of one wait: re-authenticates when no newer wait was armed and the reply is still due.
    void waitResponse(std::uint64_t generation, EnmCommand reply);

    // The requests of the link itself.
    bool authenticationRequest();
    void getInitialInformationRequest();
    void getReceiverVersionRequest();

    // The settings and queries of the device. Each goes out as one frame with the reply wait of its
    // row in the command table; none gives a result: replies reach the listeners. Values go out as
    // their low 8 bits, unchecked: ranges are the callers' concern.
    void getTransmitterVersionRequest();
    void getTransmitterVersionQ50Request();
    void setVolumeRequest(qint64 volume);
    void setSoundModeRequest(qint64 modeNo);
    void setRearSpeakerVolumeRequest(qint64 level);
    void setChatVolumeRequest(qint64 level);
    void setBassLevelRequest(qint64 level);
    void setAutoPowerOffRequest(bool on);
    // The same command as the switch, carrying the minutes.
    void setAutoPowerOffDurationRequest(qint64 duration);
    void setLightingRequest(bool on);
    // Nine or twelve enable flags by mode number and as many mode numbers in display order; other
    // lengths are refused with a log line.
    void setSoundModeAdvancedRequest(const QList<bool>& enableFlags, const QList<qint64>& order);
    // A custom slot's 24 bands and base mode (not its name).
    void setPresetParameterRequest(qint64 slot, const CustomEq& eq);
    void getPresetNameRequest(qint64 slot, qint64 position = 0);
    // Keeps the name as 128 bytes and sends its first part; each reply for a part below 2 sends the next.
    void setPresetNameRequest(qint64 slot, const QString& name);
    void prepareAndSendPresetNameRequest(qint64 slot, const QByteArray& nameBytes, qint64 part);
    void setVirtualSurroundRequest(bool on);
    void getPresetParameterRequest(qint64 slot);
    void setSelectorRequest(Selector selector);
    // Milliseconds of the USB, HDMI and TV inputs.
    void setAudioDelayRequest(qint64 usb, qint64 hdmi, qint64 tv);
    void setHdmiControlRequest(bool on);
    void setChatSelector(ChatSelector selector);
    void setPowerOnSpeakSelName(bool on);
    void setVolumeBalanceRequest(qint64 balance);
    void setBtAutoConnectRequest(bool on);
    void skyworksPairingRequest(qint64 value);
    // Colour channels as percentages 0-100, then the lamp index.
    void setPrimaryColorRequest(qint64 leftRed, qint64 leftGreen, qint64 leftBlue, qint64 rightRed,
                                qint64 rightGreen, qint64 rightBlue, qint64 ledIndex, bool indexOnly = false);
    void getPrimaryColorRequest();
    // 0 the transmitter, 1 the neck speakers.
    void setRebootRequest(qint64 target);
    void setBlinkLedRequest(qint64 value);
    void setOPSoundLevelRequest(qint64 level);

    // The firmware transfer of one image. The most image bytes one data frame carries: what an output
    // report leaves after its report id, the frame's header and checksum, the target and the length.
    static constexpr int kMaxFirmwareChunk = kOutputReportSize - 1 - 6 - 2;
    // Starts the update of one image: the component, the first three bytes of its version text, its
    // padding (data length minus declared length), its declared length and its 16-byte digest field.
    // The device answers with its first data request once the update has started. False, with a log
    // line and no frame, when a value does not fit its field; otherwise whether the write succeeded.
    [[nodiscard]] bool setCommandStartFirmwareUpdate(TargetType target, const QByteArray& versionBytes,
                                                     int paddingLength, qint64 imageLength,
                                                     const QByteArray& digestField);
    // One chunk of the image for `target`; no reply is awaited. False, with a log line and no frame,
    // for a chunk longer than kMaxFirmwareChunk; otherwise whether the write succeeded.
    [[nodiscard]] bool setCommandSendFirmwareData(int target, const QByteArray& chunk);
    // Installed by the firmware updater before each image and kept until the next.
    void setFirmwareDataProvider(FirmwareDataProvider provider) {
        firmwareDataProvider_ = std::move(provider);
    }
    [[nodiscard]] const FirmwareDataProvider& firmwareDataProvider() const { return firmwareDataProvider_; }
    void setFirmwareStatusCallback(FirmwareStatusCallback callback) {
        firmwareStatusCallback_ = std::move(callback);
    }
    [[nodiscard]] const FirmwareStatusCallback& firmwareStatusCallback() const {
        return firmwareStatusCallback_;
    }

    // The device log. A capture into memory is refused while a capture or a file download runs; the
    // caller then sends getDiagnosticInfoRequest.
    [[nodiscard]] bool startMemoryDiagnostic();
    // Asks for the next part of the device log. With `newCreate` the log goes to `filePath`, which the
    // whole log replaces once it has arrived; when that file cannot be created nothing is sent and the
    // result is false. Otherwise whether the write succeeded.
    bool getDiagnosticInfoRequest(const QString& filePath = {}, bool newCreate = false);
    // Adds one reply's log bytes to the capture; gives whether the capture ended with them.
    [[nodiscard]] bool appendMemoryDiagnosticBytes(const QByteArray& data, int progress);
    // Ends an active capture with `reason` and hands its bytes to the listeners.
    void finishMemoryDiagnostic(MemoryDiagnosticEndReason reason);
    // Appends to the file of a running download; without one the bytes are dropped.
    void appendDataToFile(const QByteArray& data);
    [[nodiscard]] DeviceLogCapture& deviceLog() { return *deviceLog_; }

    // Sets the key counter from the seed of an authentication reply (bytes 4 to 7 of the report).
    void updateKeyFromAuthentication(const QByteArray& frame);
    // True once after a reply time-out interrupted the initial chain of a transmitter link.
    [[nodiscard]] bool takeChainResume();

    // The receiver-connect notification's status byte: bit 0 or 1 set means a neck speaker is connected.
    void handleReceiverConnectionChange(std::uint8_t status);
    // Drops the transport; armed waits run out and the queue stays as it is. No reply can reach the
    // device log any more: a file download is given up, and a capture ends at once with the bytes it
    // gathered (end reason `disconnected`), so whoever waits on it need not wait for its bound.
    void close();
    // Called once when the endpoint under this link can carry nothing more (the device went away, even
    // if it came back at once). Whoever made the link installs it, closes the link and makes a new one
    // when the device is found again; the handler must not close the link inside the call.
    void setLostHandler(std::function<void()> handler) { onLost_ = std::move(handler); }
    [[nodiscard]] bool lost() const { return lost_; }

    // Input report handling.
    void txSequencer(const QByteArray& frame);
    void rxSequencer(const QByteArray& frame);
    void _handleRxResponseCommands(const QByteArray& frame);

    // The link's flags and model.
    [[nodiscard]] bool transmitterConnected() const { return stateManager_.transmitterConnected(); }
    void setTransmitterConnected(bool value) { stateManager_.setTransmitterConnected(value); }
    [[nodiscard]] bool neckspeakerConnected() const { return stateManager_.neckspeakerConnected(); }
    void setNeckspeakerConnected(bool value) { stateManager_.setNeckspeakerConnected(value); }
    [[nodiscard]] bool firmwareUpdating() const { return stateManager_.firmwareUpdating(); }
    void setFirmwareUpdating(bool value) { stateManager_.setFirmwareUpdating(value); }
    [[nodiscard]] bool initialized() const { return stateManager_.initialized(); }
    // Once set, stays set for the life of the link.
    void setInitialized(bool /*value*/) { stateManager_.setInitialized(true); }
    [[nodiscard]] Model model() const { return stateManager_.model(); }
    void setModel(Model value) { stateManager_.setModel(value); }

    // State that the decoders of replies keep on the link.
    [[nodiscard]] int& versionRetryCount() { return versionRetryCount_; }
    [[nodiscard]] QByteArray& keptNameBytes() { return keptNameBytes_; }
    [[nodiscard]] QByteArray& receivedNameBuffer() { return receivedNameBuffer_; }
    // The battery latch; its 30-second check reports the latched level to the listeners.
    [[nodiscard]] BatteryManager& batteryManager() { return batteryManager_; }

    [[nodiscard]] const std::vector<EnmCommand>& awaitedReplies() const { return responseWaitingQueue_; }

    [[nodiscard]] ResponseCommandHandler& responseHandler() { return *_responseHandler; }
    [[nodiscard]] FirmwareUpdateHandler& firmwareUpdateHandler() { return *_firmwareUpdateHandler; }

private:
    void dispatchResponse(const QByteArray& frame);

    std::unique_ptr<ZebDriver> zebDriver_;
    std::unique_ptr<ResponseCommandHandler> _responseHandler;
    std::unique_ptr<NotificationHandler> _notificationHandler;
    std::unique_ptr<FirmwareUpdateHandler> _firmwareUpdateHandler;
    DeviceStateManager stateManager_;
    RequestManager _requestManager{*this};
    Scheduler& scheduler_;
    BatteryManager batteryManager_;

    int versionRetryCount_ = 0;
    // Never logged: every later key follows from it.
    std::uint32_t keyCounter_ = 0;
    std::vector<EnmCommand> responseWaitingQueue_;
    std::uint64_t waitGeneration_ = 0;
    std::vector<TimerId> waitTimers_;
    bool resumeChain_ = false;
    QByteArray keptNameBytes_;
    QByteArray receivedNameBuffer_;
    FirmwareDataProvider firmwareDataProvider_;
    FirmwareStatusCallback firmwareStatusCallback_;
    std::unique_ptr<DeviceLogCapture> deviceLog_;
    std::function<void()> onLost_;
    bool lost_ = false;
};
