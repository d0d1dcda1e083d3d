/*
 * Runs one update through a chain of scheduler turns and device callbacks. updateAsync sets up the
 * run, counts the steps and guards the window; then each image gets a start command, a data
 * provider feeding the chunks the device asks for, and a status callback that records a result and
 * signals a fresh wait handle. imageEnded either starts the next image or fails the run. One
 * watchdog timer enforces a single deadline that activity keeps pushing forward. After the last
 * image, rebootParts restarts the neck speakers and then the transmitter, and complete posts
 * `done` exactly once.
 */
#include "services/firmware/firmware_updater.h"

#include "app_context.h"
#include "core/logger.h"
#include "model/managers/tavrion_manager.h"
#include "model/state/tavrion_status.h"
#include "platform/window_controller.h"

namespace {
// A zero delay defers the callback to a later scheduler turn instead of running it inside the
// current call.
constexpr std::chrono::milliseconds kNextTurn{0};
// Values of `_result`: running until a status arrives; imageEnded turns -2 into a sequence error
// and anything but 1 into a receive failure.
constexpr int kResultRunning = 0;
constexpr int kResultAccepted = 1;
constexpr int kResultSequenceError = -2;
constexpr int kResultReceiveFailed = -3;

// The HDMI and Bluetooth chips flash in a second phase that the device reports as a step of its own.
bool flashesTwice(TargetType target) {
    // Each such image adds one step to the total that updateAsync reports.
    return target == TargetType::txhdmi || target == TargetType::txbluetooth;
}
}  // namespace

// The updater stays idle until updateAsync; `orders` fixes the image order of every run.
FirmwareUpdater::FirmwareUpdater(std::shared_ptr<const FirmwareFile> firmware, std::vector<TargetType> orders)
    : scheduler_(AppContext::current().service<Scheduler>()),
      _firmware(std::move(firmware)),
      _orders(std::move(orders)) {}

// Releasing unhooks the device callbacks, the listener and the window guard; it is done only while
// a run is under way and the context still exists.
FirmwareUpdater::~FirmwareUpdater() {
    if (busy() && AppContext::exists()) release();
}

void FirmwareUpdater::_windowManagerPreventClose(bool flag) {
    if (!AppContext::exists()) return;
    AppContext& context = AppContext::current();
    if (!context.hasService<WindowController>()) return;
    WindowController& window = context.service<WindowController>();
    // The flag is applied once the window can show, so a request made before then is not lost.
    window.waitUntilReadyToShow([&window, flag] { window.setPreventClose(flag); });
}

void FirmwareUpdater::updateAsync(std::shared_ptr<TavrionDevice> device, FirmwareUpdateProgress& progress,
                                  Done done) {
    // The running run's state is left untouched, and the refusal still reaches `done` on a later
    // turn.
    if (busy()) {
        logger().info(QStringLiteral("Firmware update refused: an update is already running"));
        scheduler_.singleShot(kNextTurn, [done = std::move(done)] {
            done(UpdateAsyncResult::updateResultFailedDuplicateExecution);
        });
        return;
    }
    device_ = std::move(device);
    // The uuid is kept apart from `device_` so link and status notifications can be matched to
    // this set.
    uuid_ = device_ ? device_->uuid() : QString();
    progress_ = &progress;
    done_ = std::move(done);
    record_ = progress.updatingTavrionModel();
    hasTransmitterPart_ = false;
    hasNeckspeakerPart_ = false;
    // Each target marks its part, so a mixed order marks both parts and both reboot later.
    for (const TargetType target : _orders)
        (isNeckspeakerTarget(target) ? hasNeckspeakerPart_ : hasTransmitterPart_) = true;

    std::vector<const FirmwareImage*> images;
    int extraSteps = 0;
    // Targets with no image in the package are skipped and add no step. Example: three images
    // including txhdmi and rxmcu, with a transmitter part present, gives 3 + 1 + 1 = 5 steps.
    for (const TargetType target : _orders) {
        const FirmwareImage* image = _firmware ? _firmware->getImage(target) : nullptr;
        if (!image) continue;
        images.push_back(image);
        if (flashesTwice(target) || (target == TargetType::rxmcu && hasTransmitterPart_)) ++extraSteps;
    }
    const int steps = static_cast<int>(images.size()) + extraSteps;
    // Filling the builder marks the run busy, so every failure path below goes through release and
    // endRun.
    _progressInfoBuilder.emplace(std::move(images));
    progress.updateTotalUpdateNumber(steps);
    progress.updateCurrentUpdateNumber();
    _windowManagerPreventClose(true);

    // The window is already guarded here; fail undoes that and posts the disconnect result.
    if (!device_ || !device_->zebDriver()) {
        logger().info(QStringLiteral("Firmware update failed: the set has no open link"));
        fail(UpdateAsyncResult::updateResultFailedDisconnectDevice);
        return;
    }
    // Listening begins a turn later, while the first start command goes out now.
    startListening();
    nextUpdate();
}

void FirmwareUpdater::startListening() {
    // Joining the listeners during a delivery would cut that delivery short for the others.
    std::weak_ptr<FirmwareUpdater> weak = weak_from_this();
    // The timer id is kept so endRun can cancel the registration if the run ends before this turn
    // comes.
    listenTimer_ = scheduler_.singleShot(kNextTurn, [this, weak] {
        if (weak.expired()) return;
        listenTimer_ = kNoTimer;
        listening_ = true;
        tavrionManager().addListener(this);
    });
}

void FirmwareUpdater::nextUpdate() {
    // The builder hands out the images in order and returns null after the last one, which means
    // all were accepted.
    image_ = _progressInfoBuilder->nextUpdate();
    if (!image_) {
        rebootParts();
        return;
    }
    // A fresh handle per image; its wait ends through set() on a status or mismatch, or through
    // timeOut() from the watchdog.
    handle_ = std::make_unique<EventWaitHandle>(scheduler_);
    progress_->updateProgressPercent(0);
    progress_->updateCurrentUpdateNumberIncrease();
    // The device reports components as enum indexes; matchesUpdatingType compares against this
    // value.
    _updatingType = enumIndex(image_->type());
    _result = kResultRunning;
    sendOffset_ = 0;

    std::weak_ptr<FirmwareUpdater> weak = weak_from_this();
    // The callbacks hold only a weak reference, so they keep nothing alive and do nothing once the
    // updater is gone.
    device_->setFirmwareDataProvider([weak](int component, int size) -> std::optional<QByteArray> {
        if (auto self = weak.lock()) return self->provideData(component, size);
        return std::nullopt;
    });
    device_->setFirmwareStatusCallback([weak](int component, int result) {
        if (auto self = weak.lock()) self->receiveStatus(component, result);
    });
    handle_->waitOne([weak](bool signalled) {
        if (auto self = weak.lock()) self->imageEnded(signalled);
    });

    // Until some activity arrives, only the short start-reply bound applies.
    awaitingStart_ = true;
    startSentAt_ = scheduler_.now();
    deadline_ = startSentAt_ + kStartReplyTimeout;
    armWatchdog();
    if (!device_->setCommandStartFirmwareUpdate(image_->type(), image_->versionBytes(),
                                                static_cast<int>(image_->paddingLength()), image_->length(),
                                                image_->md5())) {
        // A failed write with no driver means the link is gone; otherwise the image ends as a
        // receive failure through the usual imageEnded path.
        if (!device_->zebDriver()) {
            fail(UpdateAsyncResult::updateResultFailedDisconnectDevice);
            return;
        }
        logger().info(
            QStringLiteral("Firmware update: the start of %1 was not written").arg(enumText(image_->type())));
        _result = kResultReceiveFailed;
        handle_->set();
    }
}

// A request or status for any other component ends the image as a sequence error.
bool FirmwareUpdater::matchesUpdatingType(int component) {
    if (component == _updatingType) return true;
    logger().info(
        QStringLiteral("Type mismatched: Received update type is %1, But current updating type is %2")
            .arg(component)
            .arg(_updatingType));
    _result = kResultSequenceError;
    handle_->set();
    return false;
}

std::optional<QByteArray> FirmwareUpdater::provideData(int component, int size) {
    // Requests arriving after the image ended are answered with nothing.
    if (!handle_ || handle_->ended()) return std::nullopt;
    if (!matchesUpdatingType(component)) return std::nullopt;
    noteActivity();
    const QByteArray& data = image_->data();
    if (sendOffset_ >= data.size()) return std::nullopt;
    // mid() stops at the end, so the last chunk can be shorter than `size`. Example: 1000 bytes at
    // offset 900 with size 256 gives 100 bytes, offset 1156 and progress +100, and flashing
    // starts.
    QByteArray chunk = data.mid(sendOffset_, size);
    if constexpr (Logger::enabled())
        logger().debug(QStringLiteral("%1(%2)").arg(sendOffset_, 0, 16).arg(data.size() - sendOffset_));
    // The device counts in requested lengths: the offset moves by what it asked for.
    sendOffset_ += size;
    _progressInfoBuilder->updatePosition(chunk.size());
    progress_->updateProgressPercent(_progressInfoBuilder->getProgressPercent());
    if (sendOffset_ >= data.size()) {
        // Flashing is set before noteActivity so the new deadline uses the long flashing bound.
        setFlashing(true);
        noteActivity();
    }
    return chunk;
}

void FirmwareUpdater::setFlashing(bool flashing) {
    if (flashing_ == flashing) return;
    flashing_ = flashing;
    if (flashing)
        logger().info(QStringLiteral("Firmware update: %1 is being written").arg(enumText(image_->type())));
    if (progress_) progress_->updateFlashing(flashing);
}

void FirmwareUpdater::receiveStatus(int component, int result) {
    if (!handle_ || handle_->ended()) return;
    if (!matchesUpdatingType(component)) return;
    noteActivity();
    // True once the offset has reached the end of data, padding included.
    const bool allSent = sendOffset_ >= image_->data().size();
    if (result == kFirmwareResultSuccess) {
        _result = kResultAccepted;
    } else if (record_ && record_->communicationType() == CommunicationType::bluetooth && allSent) {
        // A set linked over Bluetooth reports its status before it has checked the image.
        logger().info(
            QStringLiteral("Firmware status %1 after all data over Bluetooth: accepted").arg(result));
        _result = kResultAccepted;
    } else {
        _result = kResultReceiveFailed;
    }
    handle_->set();
}

void FirmwareUpdater::imageEnded(bool signalled) {
    // The watchdog is cancelled first so no stale check runs against the next image.
    cancelTimer(scheduler_, watchdog_);
    setFlashing(false);
    // An unsignalled end comes only from the watchdog's timeOut, which counts as a receive
    // failure.
    if (!signalled) _result = kResultReceiveFailed;
    switch (_result) {
        case kResultSequenceError:
            fail(UpdateAsyncResult::updateResultFailedSequenceError);
            return;
        case kResultAccepted:
            logger().info(QStringLiteral("Firmware image accepted: ") + enumText(image_->type()));
            nextUpdate();
            return;
        default:
            logger().info(QStringLiteral("Firmware image failed: ") + enumText(image_->type()));
            fail(UpdateAsyncResult::updateResultFailedReceiveFailed);
            return;
    }
}

// Only the deadline moves; the armed watchdog notices a later deadline when it fires and re-arms.
// Example: deadline at 2:00, activity at 1:50 moves it to 3:50; the timer fires at 2:00 and waits
// again.
void FirmwareUpdater::noteActivity() {
    awaitingStart_ = false;
    deadline_ = scheduler_.now() + (flashing_ ? kFlashingTimeout : kTransferStallTimeout);
}

void FirmwareUpdater::armWatchdog() {
    // An armed timer due no later than the deadline is kept; only an earlier deadline replaces it.
    if (watchdog_ != kNoTimer && watchdogDue_ <= deadline_) return;
    cancelTimer(scheduler_, watchdog_);
    watchdogDue_ = deadline_;
    std::weak_ptr<FirmwareUpdater> weak = weak_from_this();
    watchdog_ = scheduler_.singleShot(deadline_ - scheduler_.now(), [weak] {
        if (auto self = weak.lock()) self->checkDeadline();
    });
}

void FirmwareUpdater::checkDeadline() {
    watchdog_ = kNoTimer;
    if (!handle_ || handle_->ended()) return;
    if (!device_->zebDriver()) {
        fail(UpdateAsyncResult::updateResultFailedDisconnectDevice);
        return;
    }
    // The device flagging an update shows the start was answered even though no data request came.
    if (awaitingStart_ && device_->firmwareUpdating()) {
        // The start was answered, yet nothing followed: the device has the transfer's bound from then.
        awaitingStart_ = false;
        deadline_ = startSentAt_ + kTransferStallTimeout;
    }
    // Activity moved the deadline since this timer was armed, so wait again.
    if (scheduler_.now() < deadline_) {
        armWatchdog();
        return;
    }
    const QString component = enumText(image_->type());
    logger().info(
        awaitingStart_ ? QStringLiteral("Firmware update: the start of %1 was not answered").arg(component)
        : flashing_    ? QStringLiteral("Firmware update: no result for %1 within %2 s of writing")
                          .arg(component)
                          .arg(std::chrono::duration_cast<std::chrono::seconds>(kFlashingTimeout).count())
                    : QStringLiteral("Firmware update: the device fell silent during %1").arg(component));
    // Ends the handle's wait unsignalled, so imageEnded reports a receive failure.
    handle_->timeOut();
}

void FirmwareUpdater::rebootParts() {
    // Dropping the handle makes late requests and statuses return at once.
    handle_.reset();
    cancelTimer(scheduler_, watchdog_);
    if (hasNeckspeakerPart_) {
        progress_->updateNeckspeakerUpdateCompleted();
        progress_->updateProgressPercent(100);
        // Neck speakers reboot first, so the pause lets the transmitter still relay that request
        // before it reboots itself.
        device_->setRebootRequest(1);
        if (hasTransmitterPart_) {
            std::weak_ptr<FirmwareUpdater> weak = weak_from_this();
            rebootTimer_ = scheduler_.singleShot(kRebootPause, [weak] {
                if (auto self = weak.lock()) self->rebootTransmitter();
            });
            return;
        }
    }
    rebootTransmitter();
}

void FirmwareUpdater::rebootTransmitter() {
    rebootTimer_ = kNoTimer;
    if (hasTransmitterPart_) {
        progress_->updateTransmitterUpdateCompleted();
        progress_->updateProgressPercent(100);
        device_->setRebootRequest(0);
    }
    // endRun runs before complete, so the updater is idle again when `done` runs.
    endRun();
    complete(UpdateAsyncResult::updateResultSuccess);
}

void FirmwareUpdater::onDisconnected(ZebDeviceType /*type*/, const QString& uuid) {
    // Ignored unless this set's link closes while an image handle exists.
    if (!busy() || uuid.isEmpty() || uuid != uuid_ || !handle_) return;
    logger().info(QStringLiteral("Firmware update failed: the link closed"));
    // Ended on the next turn: leaving the listeners inside their delivery would cut it short.
    std::weak_ptr<FirmwareUpdater> weak = weak_from_this();
    scheduler_.singleShot(kNextTurn, [weak] {
        if (auto self = weak.lock(); self && self->busy())
            self->fail(UpdateAsyncResult::updateResultFailedDisconnectDevice);
    });
}

void FirmwareUpdater::onNotifyStatus(const QString& uuid,
                                     const std::shared_ptr<const TavrionStatus>& status) {
    if (!handle_ || handle_->ended() || uuid != uuid_) return;
    // Flashing progress reports push the deadline out, keeping a long write alive.
    if (dynamic_cast<const UpdateFlashedProgress*>(status.get())) noteActivity();
}

void FirmwareUpdater::fail(UpdateAsyncResult result) {
    logger().info(QStringLiteral("Firmware update ended: ") + enumText(result));
    // Release comes first so `done` finds the updater idle.
    release();
    complete(result);
}

void FirmwareUpdater::release() {
    if (device_) {
        // The device may still ask or report; the link answers nothing and drops the update.
        device_->setFirmwareDataProvider([](int, int) -> std::optional<QByteArray> { return std::nullopt; });
        device_->setFirmwareStatusCallback([](int, int) {});
        device_->setFirmwareUpdating(false);
    }
    endRun();
}

// Flashing is cleared while `progress_` is still set, so the pages get the false value.
void FirmwareUpdater::endRun() {
    setFlashing(false);
    handle_.reset();
    cancelTimer(scheduler_, watchdog_);
    cancelTimer(scheduler_, rebootTimer_);
    cancelTimer(scheduler_, listenTimer_);
    if (listening_ && AppContext::exists()) tavrionManager().removeListener(this);
    listening_ = false;
    _windowManagerPreventClose(false);
    _progressInfoBuilder.reset();
    device_.reset();
    progress_ = nullptr;
}

void FirmwareUpdater::complete(UpdateAsyncResult result) {
    // Moving `done_` out makes a second completion a no-op.
    Done done = std::move(done_);
    done_ = nullptr;
    if (!done) return;
    scheduler_.singleShot(kNextTurn, [done = std::move(done), result] { done(result); });
}
