#pragma once

#include "model/drivers/tavrion_device.h"
#include "model/managers/tavrion_protocol_listener.h"
#include "platform/scheduler.h"
#include "services/firmware/event_wait_handle.h"
#include "services/firmware/firmware_file.h"
#include "services/firmware/firmware_update_progress.h"
#include "services/firmware/update_async_result.h"
#include "services/firmware/update_progress_info_builder.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Writes the images of one package into one part of a set, the transmitter or the neck speaker,
// through the set's link: for each image a start command, the chunks the device asks for, and the
// device's status; then the updated parts reboot. The run is a sequence of callbacks on the UI
// thread. Every wait is bounded, and a failure lets go of everything the run held, so a silent
// device or a pulled cable never leaves the application hanging or the window unclosable.
class FirmwareUpdater final : public TavrionProtocolListener,
                              public std::enable_shared_from_this<FirmwareUpdater> {
public:
    using Done = std::function<void(UpdateAsyncResult)>;

    // The start command's reply comes within the link's usual reply wait.
    static constexpr std::chrono::milliseconds kStartReplyTimeout = TavrionDevice::kReplyTimeout;
    // Once an image has started, the device asks for data with never more than this between two
    // requests.
    static constexpr std::chrono::milliseconds kTransferStallTimeout = std::chrono::minutes(2);
    // Once it holds the whole image the device writes it and may stay silent for long before its
    // result: a healthy device is given this long after its last sign of life.
    static constexpr std::chrono::milliseconds kFlashingTimeout = std::chrono::seconds(7200);
    // Between the neck speakers' reboot and the transmitter's, so the transmitter still relays the first.
    static constexpr std::chrono::milliseconds kRebootPause = std::chrono::seconds(1);

    // An idle updater for the components of `orders`, in that order.
    FirmwareUpdater(std::shared_ptr<const FirmwareFile> firmware, std::vector<TargetType> orders);
    ~FirmwareUpdater() override;
    FirmwareUpdater(const FirmwareUpdater&) = delete;
    FirmwareUpdater& operator=(const FirmwareUpdater&) = delete;

    // Runs the whole update on `device`, keeping `progress` current. `done` runs once, always after
    // this call has returned. A run while another runs ends at once with
    // updateResultFailedDuplicateExecution and sends nothing.
    void updateAsync(std::shared_ptr<TavrionDevice> device, FirmwareUpdateProgress& progress, Done done);

    // A run is under way.
    [[nodiscard]] bool busy() const { return _progressInfoBuilder.has_value(); }
    [[nodiscard]] const std::optional<UpdateProgressInfoBuilder>& progressInfo() const {
        return _progressInfoBuilder;
    }

    // Asks the desktop window to refuse (true) or allow (false) closing, once it is ready.
    static void _windowManagerPreventClose(bool flag);

    // The link's end and the device's flashing reports, as the device core tells every listener.
    void onDisconnected(ZebDeviceType type, const QString& uuid) override;
    void onNotifyStatus(const QString& uuid, const std::shared_ptr<const TavrionStatus>& status) override;

private:
    void startListening();
    void nextUpdate();
    std::optional<QByteArray> provideData(int component, int size);
    void receiveStatus(int component, int result);
    void imageEnded(bool signalled);
    // The last chunk went out: from here the device writes the image.
    void setFlashing(bool flashing);
    [[nodiscard]] bool matchesUpdatingType(int component);
    // Time bounds: activity only moves the deadline; one timer looks when it could have passed.
    void noteActivity();
    void armWatchdog();
    void checkDeadline();
    void rebootParts();
    void rebootTransmitter();
    void fail(UpdateAsyncResult result);
    // Gives up everything the run holds: the link's callbacks and flag, the window, the busy mark.
    void release();
    // Ends the run's timers, listening, window protection and busy mark.
    void endRun();
    void complete(UpdateAsyncResult result);

    Scheduler& scheduler_;
    std::shared_ptr<const FirmwareFile> _firmware;
    std::vector<TargetType> _orders;
    int _updatingType = -1;
    int _result = 0;
    std::optional<UpdateProgressInfoBuilder> _progressInfoBuilder;

    // The running run.
    std::shared_ptr<TavrionDevice> device_;
    QString uuid_;
    FirmwareUpdateProgress* progress_ = nullptr;
    Done done_;
    std::shared_ptr<const TavrionModel> record_;
    bool hasTransmitterPart_ = false;
    bool hasNeckspeakerPart_ = false;
    const FirmwareImage* image_ = nullptr;
    qint64 sendOffset_ = 0;
    bool flashing_ = false;
    std::unique_ptr<EventWaitHandle> handle_;
    bool listening_ = false;
    TimerId listenTimer_ = kNoTimer;

    bool awaitingStart_ = false;
    std::chrono::milliseconds startSentAt_{0};
    std::chrono::milliseconds deadline_{0};
    std::chrono::milliseconds watchdogDue_{0};
    TimerId watchdog_ = kNoTimer;
    TimerId rebootTimer_ = kNoTimer;
};
