/*
 * Runs the firmware-update pages: it holds the chosen package, decides which set and which chips
 * get written, and publishes every change as a new FirmwareUpdateState. A package arrives from the
 * file picker through takePackage or from onDownloadFile; either way evaluateFirmwareData records
 * which parts it covers. Next on the portal picks a fitting transmitter, and while that page is up
 * every device-list refresh runs followReadySets. Update Start lists the chips whose images are
 * newer or forced and hands them to a FirmwareUpdater over the part's own link; a failure result
 * leads to the error page.
 */
#include "view_model/firmware/firmware_update_service.h"

#include "core/logger.h"
#include "model/managers/tavrion_list_manager.h"
#include "model/managers/tavrion_manager.h"
#include "model/repositories/usb_hid_receiver_repository.h"
#include "model/state/model_catalogue.h"
#include "model/utils/firmware_version.h"
#include "platform/file_picker.h"
#include "platform/process_exit.h"
#include "services/firmware/firmware_file.h"
#include "services/firmware/firmware_updater.h"
#include "services/firmware_download_info.h"
#include "view_model/device_list_refresh_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QFile>
#include <QScopeGuard>

#include <array>
#include <span>

namespace {
// Writing order for every transmitter, DSP image first; componentsOf starts each transmitter list
// with these three.
constexpr std::array kTransmitterOrder{TargetType::txdsp, TargetType::txskyworks, TargetType::txnxp};
// The HDMI and Bluetooth chips of second-generation transmitters.
constexpr std::array kSecondGenerationOrder{TargetType::txhdmi, TargetType::txbluetooth};
// Writing order for the neck speaker; componentsOf uses it whatever the model.
constexpr std::array kNeckspeakerOrder{TargetType::rxmcu, TargetType::rxskyworks, TargetType::rxintelligo};

// Only transmitters that report HDMI and Bluetooth versions have those chips to write.
bool hasHdmiAndBluetoothChips(Model model) {
    // The model's edition decides: only an edition that asks for versions with
    // getTransmitterVersionQ50Request counts as having the two extra chips.
    return modelEdition(model).versionRequest == EnmCommand::getTransmitterVersionQ50Request;
}

// The components of one part of a set of this model, in writing order.
std::vector<TargetType> componentsOf(ZebDeviceType part, Model model) {
    // Any part other than the neck speaker gets the transmitter list.
    if (part == ZebDeviceType::neckspeaker) return {kNeckspeakerOrder.begin(), kNeckspeakerOrder.end()};
    std::vector<TargetType> order(kTransmitterOrder.begin(), kTransmitterOrder.end());
    // Example: for a model whose edition uses the Q50 version request, the list is txdsp,
    // txskyworks, txnxp, txhdmi, txbluetooth; for any other model it stops after txnxp.
    if (hasHdmiAndBluetoothChips(model))
        order.insert(order.end(), kSecondGenerationOrder.begin(), kSecondGenerationOrder.end());
    return order;
}
}  // namespace

FirmwareUpdateService::FirmwareUpdateService() {
    // The control view model hears every device event first: the controller reads the records it
    // keeps in the list of sets.
    (void)zebControlViewModelProvider();
    // Device events reach this service through the manager's listener list; the destructor removes
    // it again.
    tavrionManager().addListener(this);
    // Each device-list refresh reruns followReadySets. With this as the context object, Qt drops
    // the connection when the service is destroyed.
    connect(&deviceListRefreshProvider(), &StateNotifierBase::changed, this, [this] { followReadySets(); });
}

FirmwareUpdateService::~FirmwareUpdateService() {
    // Unregistering first keeps the manager from calling into a service that is being destroyed.
    tavrionManager().removeListener(this);
    // kNoTimer marks that no reconnect is pending; a pending timer is cancelled so its callback
    // cannot run after the service is gone.
    if (reconnectTimer_ != kNoTimer) cancelTimer(AppContext::current().service<Scheduler>(), reconnectTimer_);
}

void FirmwareUpdateService::setScreen(FirmwareUpdateScreenType screen) {
    // Only the updating and error pages set the navigation lock; this method never clears it,
    // whatever page comes next.
    if (screen == FirmwareUpdateScreenType::updating || screen == FirmwareUpdateScreenType::error)
        publish([](FirmwareUpdateState& s) { s.navigationLocked = true; });
    // The lock is published before the page changes, so the new page never appears unlocked.
    publish([screen](FirmwareUpdateState& s) {
        // A failed download holds Update now back only while the download page stays up.
        if (s.updateScreen != screen) s.downloadFailed = false;
        // Example: publishing download while download is up keeps downloadFailed; moving on to
        // transmitter clears it.
        s.updateScreen = screen;
    });
}

void FirmwareUpdateService::updateTavrionModel(const TavrionModel& record) {
    // Each call makes a new shared copy, so a page still holding the old pointer keeps the old
    // values. The connection state comes from the same record, so the two fields agree.
    publish([&record](FirmwareUpdateState& s) {
        s.tavrionModel = std::make_shared<const TavrionModel>(record);
        s.transmitterConnectionState = record.transmitterConnectionState();
    });
}

void FirmwareUpdateService::openDownloadPage(const TavrionModel& record) {
    // The record goes in before the page and the navigation section change, so the download page
    // opens with the set already in the state.
    updateTavrionModel(record);
    setScreen(FirmwareUpdateScreenType::download);
    navigationProvider().setState(NavigationSection::firmwareUpdate);
}

void FirmwareUpdateService::updatePath(const QString& path) {
    publish([&path](FirmwareUpdateState& s) { s.path = path; });
}

void FirmwareUpdateService::updateFirmwareFileIsValid(bool valid) {
    publish([valid](FirmwareUpdateState& s) { s.firmwareFileIsValid = valid; });
}

void FirmwareUpdateService::updateDeviceType(ZebDeviceType type) {
    publish([type](FirmwareUpdateState& s) { s.deviceType = type; });
}

void FirmwareUpdateService::updateIncludeTransmitter(bool include) {
    publish([include](FirmwareUpdateState& s) { s.includeTransmitter = include; });
}

void FirmwareUpdateService::updateIncludeNeckspeaker(bool include) {
    publish([include](FirmwareUpdateState& s) { s.includeNeckspeaker = include; });
}

void FirmwareUpdateService::updateTransmitterConnectionState(ZebConnectionState state) {
    publish([state](FirmwareUpdateState& s) { s.transmitterConnectionState = state; });
}

void FirmwareUpdateService::updateNeckspeakerConnectionState(ZebConnectionState state) {
    publish([state](FirmwareUpdateState& s) { s.neckspeakerConnectionState = state; });
}

void FirmwareUpdateService::updateDownloadFailed(bool failed) {
    publish([failed](FirmwareUpdateState& s) { s.downloadFailed = failed; });
}

void FirmwareUpdateService::updateProgressPercent(int percent) {
    // Called for every chunk of an image: an unchanged percent costs no copy.
    if (state().progressPercent == percent) return;
    publish([percent](FirmwareUpdateState& s) { s.progressPercent = percent; });
}

void FirmwareUpdateService::updateTotalUpdateNumber(int total) {
    publish([total](FirmwareUpdateState& s) { s.totalUpdateNumber = total; });
}

void FirmwareUpdateService::updateCurrentUpdateNumber() {
    // Resets the counter to 0; the Increase variant below adds one per step.
    publish([](FirmwareUpdateState& s) { s.currentUpdateNumber = 0; });
}

void FirmwareUpdateService::updateCurrentUpdateNumberIncrease() {
    publish([](FirmwareUpdateState& s) { s.currentUpdateNumber += 1; });
}

void FirmwareUpdateService::updateTransmitterUpdateCompleted() {
    publish([](FirmwareUpdateState& s) { s.transmitterUpdateCompleted = true; });
}

void FirmwareUpdateService::updateNeckspeakerUpdateCompleted() {
    publish([](FirmwareUpdateState& s) { s.neckspeakerUpdateCompleted = true; });
}

void FirmwareUpdateService::updateFlashing(bool flashing) {
    publish([flashing](FirmwareUpdateState& s) { s.flashing = flashing; });
}

// ---- Page actions ----

void FirmwareUpdateService::onPressedSelectFile(std::function<void()> done) {
    // Without a FilePicker service the caller's done still runs, so the waiting page is not left
    // hanging.
    AppContext& context = AppContext::current();
    if (!context.hasService<FilePicker>()) {
        logger().warning(QStringLiteral("No file picker: a package cannot be chosen"));
        if (done) done();
        return;
    }
    // Asks the picker for bin files; the callback may run after this method has returned.
    context.service<FilePicker>().pickFile(QStringLiteral("bin"), [this, done](std::optional<QString> path) {
        // The guard calls done on every way out of the callback: a cancel, an unreadable file, or
        // a package that was read and judged.
        const auto finished = qScopeGuard([&done] {
            if (done) done();
        });
        // A cancel leaves the path, the package and the flags as they were.
        if (!path) return;
        // The path is set even for a file that is then refused, which is why takePackage drops the
        // old package on a refusal.
        updatePath(*path);
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly)) {
            // A file that cannot be opened is refused like a bad package, with the open's error
            // string and no file.
            takePackage({nullptr, file.errorString(), FirmwareFileRefusal::unreadable});
            return;
        }
        takePackage(FirmwareFile::read(file));
    });
}

void FirmwareUpdateService::takePackage(const FirmwareFileResult& result) {
    // A package that was read is checked against the registered sets; a failed read keeps the
    // refusal its reader gave.
    const FirmwareFileRefusal refusal = result ? refusalForSets(*result.file) : result.refusal;
    if (refusal != FirmwareFileRefusal::none) {
        logger().debug(
            QStringLiteral("* ") +
            (result ? QStringLiteral("The package is for %1, which none of the registered sets is")
                          .arg(QLatin1String(modelEdition(result.file->model(), result.file->region()).code))
                    : result.error));
        // The path now names the refused file: Next must not go on with the package before it.
        _firmwareFile.reset();
        // Both include flags go false, so the portal offers neither part until a package is
        // accepted.
        updateFirmwareFileIsValid(false);
        updateIncludeTransmitter(false);
        updateIncludeNeckspeaker(false);
        publish([refusal](FirmwareUpdateState& s) { s.fileRefusal = refusal; });
        return;
    }
    // Only an accepted package replaces the held one; evaluateFirmwareData then sets the include
    // flags and validity from it.
    _firmwareFile = result.file;
    logger().info(_firmwareFile->toString());
    publish([](FirmwareUpdateState& s) { s.fileRefusal = FirmwareFileRefusal::none; });
    evaluateFirmwareData();
}

FirmwareFileRefusal FirmwareUpdateService::refusalForSets(const FirmwareFile& file) const {
    // Neck speakers of every model take the same images; with no set registered yet, the transmitter
    // page waits for one to be plugged in.
    if (!file.hasFirmwareForTx() || tavrionListManager().isEmpty()) return FirmwareFileRefusal::none;
    // Example: a package for model M in region R is kept when any registered set is M in R. Sets
    // of M in other regions only give otherModel.
    for (const TavrionModel& record : tavrionListManager().list())
        if (record.model() == file.model() && record.region() == file.region())
            return FirmwareFileRefusal::none;
    return FirmwareFileRefusal::otherModel;
}

// A downloaded package skips refusalForSets and is checked against the held set instead; with no
// set held, any package that downloads is kept.
void FirmwareUpdateService::onDownloadFile(const QUrl& url, std::function<void(bool)> done) {
    FirmwareFile::download(url, [this, done = std::move(done)](FirmwareFileResult result) {
        // Wraps done so every path can answer without testing for an empty callback.
        const auto answer = [&done](bool ok) {
            if (done) done(ok);
        };
        if (!result) {
            logger().debug(QStringLiteral("* ") + result.error);
            answer(false);
            return;
        }
        // The server's address comes from its own document; a package for another set is not kept.
        const auto& set = state().tavrionModel;
        if (set && (result.file->model() != set->model() || result.file->region() != set->region())) {
            logger().debug(QStringLiteral("* The package is for %1, not for the set's %2")
                               .arg(modelEdition(result.file->model(), result.file->region()).code,
                                    modelEdition(set->model(), set->region()).code));
            answer(false);
            return;
        }
        // Same acceptance as takePackage. The path is cleared afterwards, so an empty path shows
        // the package did not come from a file.
        _firmwareFile = result.file;
        publish([](FirmwareUpdateState& s) { s.fileRefusal = FirmwareFileRefusal::none; });
        evaluateFirmwareData();
        logger().info(_firmwareFile->toString());
        updatePath(QString());
        answer(true);
    });
}

void FirmwareUpdateService::evaluateFirmwareData() {
    // Without a package nothing changes, not even the validity flag.
    if (!_firmwareFile) return;
    // A package may cover one part or both; Next on the portal reads includeTransmitter to choose
    // the first page.
    updateIncludeTransmitter(_firmwareFile->hasFirmwareForTx());
    updateIncludeNeckspeaker(_firmwareFile->hasFirmwareForRx());
    updateFirmwareFileIsValid(true);
}

// A set fits only over USB, with the package's model and region, and never as the record carrying
// kUsbDummyUuid.
bool FirmwareUpdateService::fitsPackage(const TavrionModel& record) const {
    return record.communicationType() == CommunicationType::usb &&
           isModelRegion(record.model(), record.region()) && record.uuid() != kUsbDummyUuid;
}

std::optional<TavrionModel> FirmwareUpdateService::findMatchingTransmitter(bool readyOnly) const {
    if (!_firmwareFile) return std::nullopt;
    // The first fitting record in list order wins. readyOnly asks for a set that reported ready;
    // otherwise any state but disconnected is enough.
    for (const TavrionModel& record : tavrionListManager().list()) {
        const ZebConnectionState connection = record.transmitterConnectionState();
        const bool there = readyOnly ? connection == ZebConnectionState::ready
                                     : connection != ZebConnectionState::disconnected;
        if (there && fitsPackage(record)) return record;
    }
    return std::nullopt;
}

void FirmwareUpdateService::followReadySets() {
    // Only the transmitter page waits for a transmitter; a running update keeps the set it writes.
    if (state().updateScreen != FirmwareUpdateScreenType::transmitter || updating()) return;
    const auto& held = state().tavrionModel;
    const bool heldReady = state().transmitterConnectionState == ZebConnectionState::ready;
    // The held set is looked up again by uuid; a record without a uuid cannot be followed and
    // falls through to the search below.
    const auto current =
        held && !held->uuid().isEmpty() ? tavrionListManager().get(held->uuid()) : std::nullopt;
    if (current && current->transmitterConnectionState() == ZebConnectionState::ready &&
        fitsPackage(*current)) {
        // The set the page holds is ready: its record follows, so Update Start compares against the
        // versions the set reported last and writes over the link it has now.
        if (!heldReady || *current != *held) updateTavrionModel(*current);
        return;
    }
    // A set held ready by its own version report stays until it leaves.
    if (heldReady) return;
    // Otherwise the first ready set that fits takes over; when none fits, the held record stays
    // and the page keeps waiting.
    if (const auto other = findMatchingTransmitter(true)) updateTavrionModel(*other);
}

void FirmwareUpdateService::onPressedNextOnPortal() {
    // A package without transmitter images goes straight to the neck-speaker page.
    if (!state().includeTransmitter) {
        setScreen(FirmwareUpdateScreenType::neckspeaker);
        return;
    }
    showMatchingTransmitter(FirmwareUpdateScreenType::transmitter);
}

void FirmwareUpdateService::showMatchingTransmitter(FirmwareUpdateScreenType page) {
    if (const auto record = findMatchingTransmitter()) {
        updateTavrionModel(*record);
    } else {
        // The set record stays as it was; the page waits for a transmitter to connect.
        logger().info(QStringLiteral("No connected transmitter fits the package"));
        // Marking the transmitter disconnected makes the page wait; followReadySets then takes the
        // first fitting set that reports ready.
        updateTransmitterConnectionState(ZebConnectionState::disconnected);
    }
    setScreen(page);
}

bool FirmwareUpdateService::updating() const {
    return updater_ && updater_->busy();
}

std::shared_ptr<const TavrionModel> FirmwareUpdateService::usbNeckspeaker() const {
    const auto& receiver = UsbHidReceiverRepository::instance().device;
    // The neck speaker counts only while its record's device is the USB receiver now present and
    // that device has a driver; in every other case this returns null.
    if (!neckspeaker_ || !receiver || neckspeaker_->tavrionDevice() != receiver || !receiver->zebDriver())
        return nullptr;
    return neckspeaker_;
}

bool FirmwareUpdateService::onPressedUpdateStart(ZebDeviceType deviceType) {
    // A second press while an update runs is refused, so two updaters never write at once.
    if (updating()) {
        logger().info(QStringLiteral("Update Start ignored: an update is running"));
        return false;
    }
    // The neck speaker is the one on USB, with its own versions, whatever transmitter the state holds
    // or is restarting meanwhile.
    const bool neckspeaker = deviceType == ZebDeviceType::neckspeaker;
    const std::shared_ptr<const TavrionModel> record = neckspeaker ? usbNeckspeaker() : state().tavrionModel;
    if (!record) {
        logger().info(QStringLiteral("Update Start refused: no ") + enumText(deviceType));
        // Only the neck speaker's state is marked disconnected here; a missing transmitter record
        // changes nothing.
        if (neckspeaker) updateNeckspeakerConnectionState(ZebConnectionState::disconnected);
        return false;
    }
    // The neck speaker's record becomes the held set because isTargetModel and prepareOrder read
    // the held set, the latter for the server's force flag.
    if (neckspeaker && (!state().tavrionModel || *state().tavrionModel != *record))
        updateTavrionModel(*record);
    // A transmitter needs the package's model and region; a neck speaker only needs a held record
    // and a package.
    if (!isTargetModel(deviceType)) return false;

    std::vector<TargetType> order;
    // Example: a transmitter package whose only newer image is txnxp, with nothing forced, gives
    // the order [txnxp]; nothing newer gives an empty order.
    for (const TargetType target : componentsOf(deviceType, record->model()))
        prepareOrder(order, target, currentVersion(*record, target));
    QStringList names;
    for (const TargetType target : order) names << enumText(target);
    logger().info(QStringLiteral("update list: [") + names.join(QStringLiteral(", ")) + QLatin1Char(']'));
    // Each part is written over its own open link only: never a transmitter's image into the
    // receiver, never a run that could only fail.
    const std::shared_ptr<TavrionDevice> link = record->tavrionDevice();
    // A transmitter's link must not be the USB receiver's device, while the neck speaker's link is
    // that device; either way the link needs a driver.
    const bool ownLink =
        link && link->zebDriver() && (neckspeaker || link != UsbHidReceiverRepository::instance().device);
    // An empty order needs no link, because nothing is written.
    if (!order.empty() && !ownLink) {
        logger().info(QStringLiteral("Update Start refused: no open link of the ") + enumText(deviceType));
        return false;
    }
    // Published before both branches, so Next on the up-to-date page knows which part was checked.
    updateDeviceType(deviceType);

    if (order.empty()) {
        setScreen(FirmwareUpdateScreenType::upToDate);
        return true;
    }
    // Remembers which link the running update writes over.
    updatingUuid_ = link->uuid();
    // updater_ keeps the updater alive, so updating() sees it busy until it finishes.
    auto updater = std::make_shared<FirmwareUpdater>(_firmwareFile, std::move(order));
    updater_ = updater;
    std::weak_ptr<FirmwareUpdater> weak = updater;
    // The callback ignores success and turns any other result into the error page, published only
    // once even if failures repeat.
    updater->updateAsync(link, *this, [this, weak](UpdateAsyncResult result) {
        if (result == UpdateAsyncResult::updateResultSuccess) return;
        logger().info(QStringLiteral("Firmware update failed: ") + enumText(result));
        if (state().updateScreen != FirmwareUpdateScreenType::error)
            setScreen(FirmwareUpdateScreenType::error);
    });
    // The updating page, which also locks navigation, shows right after the start; a failure
    // reported later replaces it with the error page.
    setScreen(FirmwareUpdateScreenType::updating);
    return true;
}

bool FirmwareUpdateService::startDownloadedTransmitterUpdate() {
    // The held record is refreshed from the device list first, so the ready state and the link are
    // the ones the set has now.
    if (const auto held = state().tavrionModel) {
        const auto current = held->uuid().isEmpty() ? std::nullopt : tavrionListManager().get(held->uuid());
        if (current && *current != *held) updateTavrionModel(*current);
    }
    const bool ready = state().transmitterConnectionState == ZebConnectionState::ready;
    // A true answer also covers an empty order, which shows the up-to-date page instead of
    // writing.
    if (ready && onPressedUpdateStart(ZebDeviceType::transmitter)) return true;
    logger().info(
        QStringLiteral("The set of the downloaded package cannot take it now: waiting for its transmitter"));
    // A set that reads ready but was refused has no link to write over: it is ready again only when it
    // reports on a new one.
    if (ready) updateTransmitterConnectionState(ZebConnectionState::disconnected);
    // Either way the transmitter page waits, and followReadySets takes the set once it reports
    // ready again.
    setScreen(FirmwareUpdateScreenType::transmitter);
    return false;
}

void FirmwareUpdateService::onPressedNextOnUpdating(bool isNext) {
    // The button that is not Next closes the application.
    if (!isNext) {
        exitApplication();
        return;
    }
    const auto& record = state().tavrionModel;
    // With no held set, or a set over USB, the neck-speaker page follows; a set reached any other
    // way gets the lead page first.
    const bool usb = !record || record->communicationType() == CommunicationType::usb;
    setScreen(usb ? FirmwareUpdateScreenType::neckspeaker
                  : FirmwareUpdateScreenType::neckspeakerLeadPcUpdate);
}

void FirmwareUpdateService::onPressedNextOnUpToDate() {
    // After a transmitter check, the neck speaker follows only if the package has images for it;
    // every other case closes the application.
    if (state().deviceType == ZebDeviceType::transmitter && state().includeNeckspeaker) {
        setScreen(FirmwareUpdateScreenType::neckspeaker);
        return;
    }
    exitApplication();
}

void FirmwareUpdateService::exitApplication() {
    logger().info(QStringLiteral("Closing the application after the firmware update"));
    // Exit code 0: closing after an update is a normal end.
    exitProcess(0);
}

// ---- Queries ----

bool FirmwareUpdateService::canUpdate(const TavrionModel& record, bool targetTransmitter,
                                      bool targetNeckspeaker) const {
    // A disconnected set, a set of another model or region than the package, or a record with
    // kBleDemoUuid or kUsbDummyUuid is never updatable.
    if (record.transmitterConnectionState() == ZebConnectionState::disconnected) return false;
    if (!isModelRegion(record.model(), record.region())) return false;
    if (record.uuid() == kBleDemoUuid || record.uuid() == kUsbDummyUuid) return false;
    return !isUpToDate(record, targetTransmitter, targetNeckspeaker);
}

bool FirmwareUpdateService::isUpToDate(const TavrionModel& record, bool targetTransmitter,
                                       bool targetNeckspeaker) const {
    // No package, or one for another model, reports not up to date; the region is not compared
    // here.
    if (!_firmwareFile || _firmwareFile->model() != record.model()) return false;
    // A forced package always reports an update.
    if (_firmwareFile->forced()) return false;
    bool newer = false;
    // newer turns true once any component of a checked part has a higher image; for example, a
    // newer rxmcu with targetNeckspeaker set makes the result false.
    const auto check = [&](ZebDeviceType part) {
        for (const TargetType target : componentsOf(part, record.model()))
            newer = isHigher(target, currentVersion(record, target)) || newer;
    };
    // With neither part targeted nothing is checked, and the set reads up to date.
    if (targetTransmitter) check(ZebDeviceType::transmitter);
    if (targetNeckspeaker) check(ZebDeviceType::neckspeaker);
    return !newer;
}

bool FirmwareUpdateService::isModelRegion(Model model, Region region) const {
    return _firmwareFile && _firmwareFile->model() == model && _firmwareFile->region() == region;
}

bool FirmwareUpdateService::isTargetModel(ZebDeviceType deviceType) const {
    const auto& record = state().tavrionModel;
    // Without a held set or a package, no part is a target.
    if (!record || !_firmwareFile) return false;
    // The neck speakers of every model take the same images; a transmitter only its own model's and
    // edition's.
    if (deviceType == ZebDeviceType::neckspeaker) return true;
    return isModelRegion(record->model(), record->region());
}

bool FirmwareUpdateService::isHigher(TargetType target, const QString& current) const {
    // A component the package has no image for is never higher.
    const FirmwareImage* image = _firmwareFile ? _firmwareFile->getImage(target) : nullptr;
    return image && isNewerFirmwareVersion(target, image->version(), current);
}

void FirmwareUpdateService::prepareOrder(std::vector<TargetType>& order, TargetType target,
                                         const QString& current) const {
    const FirmwareImage* image = _firmwareFile ? _firmwareFile->getImage(target) : nullptr;
    // A component without an image is never written, even when forced.
    if (!image) return;
    const auto& record = state().tavrionModel;
    // The server's flag is looked up for the held set's model and region; with no held set there
    // is no server forcing.
    const bool serverForced =
        record && FirmwareDownloadInfo::getUpdateForceFlag(record->model(), record->region(), target);
    // Forcing adds the component whatever version the set reports.
    if (_firmwareFile->forced() || serverForced) {
        order.push_back(target);
        logger().info(enumText(target) + QStringLiteral(": forced"));
        return;
    }
    // Otherwise only a newer image is added; the versions are logged either way.
    if (isNewerFirmwareVersion(target, image->version(), current)) order.push_back(target);
    logger().info(enumText(target) + QStringLiteral(": new: ") + image->version() +
                  QStringLiteral(" current: ") + current);
}

QString FirmwareUpdateService::targetModelName() const {
    // Empty without a package.
    if (!_firmwareFile) return {};
    return QLatin1String(modelEdition(_firmwareFile->model(), _firmwareFile->region()).code);
}

bool FirmwareUpdateService::isXVQ50() const {
    return _firmwareFile && _firmwareFile->model() == Model::xvq50;
}

QString FirmwareUpdateService::currentVersion(const TavrionModel& record, TargetType target) {
    // Maps each component to the version the record reports for it; every TargetType in the three
    // writing orders has a case.
    switch (target) {
        case TargetType::txnxp:
            return record.txNxpVersion();
        case TargetType::txskyworks:
            return record.txSkyworksVersion();
        case TargetType::rxmcu:
            return record.rxMcuVersion();
        case TargetType::rxskyworks:
            return record.rxSkyworksVersion();
        case TargetType::rxintelligo:
            return record.rxIntelligoVersion();
        case TargetType::txdsp:
            return record.txDspVersion();
        case TargetType::txhdmi:
            return record.txHdmiVersion();
        case TargetType::txbluetooth:
            return record.txBluetoothVersion();
    }
    // Reached only for a value outside the listed enumerators, giving an empty version.
    return {};
}
