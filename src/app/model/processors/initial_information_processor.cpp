/*
 * Turns the initial-information input report into a TavrionModel. process() copies the report into
 * a zero-padded buffer and reads the selector. ensureBackwardCompatibility then blanks or fills
 * the bytes that shorter, older reports lack. process() sets the model and neckspeaker state on
 * the link and merges with the stored record of the set, or defaults. buildCompleteModel reads
 * every live value at a fixed byte position. Versions, colours and similar fields are taken from
 * the stored record.
 */
#include "model/processors/initial_information_processor.h"

#include "model/drivers/tavrion_device.h"
#include "model/drivers/zeb_driver.h"
#include "model/drivers/zeb_hid_driver.h"
#include "model/managers/tavrion_list_manager.h"
#include "model/state/model_catalogue.h"
#include "model/utils/frame_view.h"

#include <algorithm>
#include <set>

namespace {

constexpr int kModeCount = 12;

std::uint8_t byteAt(const QByteArray& frame, int index) {
    return FrameView(frame).byteOr(index);
}

bool on(const QByteArray& frame, int index) {
    return byteAt(frame, index) != 0;
}

}  // namespace

// Declared payload length plus 5, capped by the real size. A 64-byte frame with payload length 38
// gives 43; with 70 it gives 64.
int InitialInformationProcessor::effectiveLength(const QByteArray& frame) {
    return std::min(static_cast<int>(frame.size()), FrameView(frame).payloadLength() + 5);
}

QByteArray InitialInformationProcessor::ownBytes(const QByteArray& frame, int n) {
    // Bytes past `own` stay zero, so report bytes beyond n never reach the decoder. A negative n
    // gives an all-zero copy.
    QByteArray copy(std::max(kInputReportSize, kDecodedBytes), '\0');
    const int own = std::clamp(n, 0, static_cast<int>(std::min(frame.size(), copy.size())));
    copy.replace(0, own, frame.left(own));
    return copy;
}

Selector InitialInformationProcessor::parseSelector(const QByteArray& frame, int n) {
    // A report of 29 bytes or fewer always gives usb. Otherwise byte 28 selects: 1 hdmi, 2 tv, 3
    // bluetooth, anything else usb.
    if (n <= 29) return Selector::usb;
    switch (byteAt(frame, 28)) {
        case 1:
            return Selector::hdmi;
        case 2:
            return Selector::tv;
        case 3:
            return Selector::bluetooth;
        default:
            return Selector::usb;
    }
}

void InitialInformationProcessor::ensureBackwardCompatibility(QByteArray& frame, int n) {
    if (frame.size() < kDecodedBytes) frame.append(QByteArray(kDecodedBytes - frame.size(), '\0'));
    const auto zero = [&frame](int first, int last) {
        // The start is clamped at 0, so n of 0 zeroes from byte 0.
        for (int i = std::max(first, 0); i <= last; ++i) frame[i] = '\0';
    };
    if (n < 30) {
        // Short reports: from byte n-1 through 41 all is zeroed. For n=20 that is bytes 19 to 41.
        zero(n - 1, 41);
        return;
    }
    // For n of 30 to 35, bytes 29 to 34 are zeroed; buildCompleteModel reads Bluetooth mode,
    // delays, CEC and chat bits there.
    if (n <= 35) zero(29, 34);
    if (n <= 38) {
        // Older firmware knows nine modes; the three newer ones take the smallest numbers that the
        // order (and the byte after it) leaves free, in ascending order.
        std::set<int> used;
        // Example: order bytes 16–24 holding 0 to 8 and byte 25 holding 1 leave 9, 10 and 11 free.
        // These go to bytes 35, 36 and 37.
        for (int i = 16; i <= 25; ++i) used.insert(static_cast<std::uint8_t>(frame[i]));
        int next = 35;
        for (int mode = 0; mode < kModeCount && next <= 37; ++mode)
            if (!used.count(mode)) frame[next++] = static_cast<char>(mode);
        // Should the order use more than nine numbers, the rest of the positions stay empty.
        for (; next <= 37; ++next) frame[next] = '\0';
    }
    // A balance over 10 is out of range and becomes 0; buildCompleteModel applies the same rule.
    if (static_cast<std::uint8_t>(frame[39]) > 10) frame[39] = '\0';
    // Bytes 40 and 41 are cleared when the report ends at or before them.
    if (n <= 41) frame[40] = '\0';
    if (n <= 42) frame[41] = '\0';
}

Model InitialInformationProcessor::determineModel(const ZebDriver* driver) {
    // A null driver, or a product string no model matches, gives kFallbackModel.
    if (driver == nullptr) return kFallbackModel;
    return modelOfProductString(driver->productString()).value_or(kFallbackModel);
}

QVariantMap InitialInformationProcessor::parseClientConnectionInfo(std::uint8_t status) {
    // Bit 0 is the first neckspeaker and bit 1 the second; a clear bit 7 means the first is main.
    // Status 0x83 gives count 2, both true, first main false, bits 131.
    const bool first = (status & 0x01) != 0;
    const bool second = (status & 0x02) != 0;
    return {
        {QStringLiteral("numConnectedNeckSpeakers"), (first ? 1 : 0) + (second ? 1 : 0)},
        {QStringLiteral("firstNeckSpeaker"), first},
        {QStringLiteral("secondNeckSpeaker"), second},
        {QStringLiteral("isFirstNeckSpeakerMain"), (status & 0x80) == 0},
        {QStringLiteral("clientConnectionBits"), static_cast<int>(status)},
    };
}

TavrionModel InitialInformationProcessor::getOrCreateTavrionModel(const ZebDriver* driver) {
    // An empty uuid would look up the selected set: a link without a driver has no set of its own.
    if (driver != nullptr) {
        const QString uuid = driver->getUuid();
        // An unknown uuid also falls through to the defaults.
        if (!uuid.isEmpty())
            if (auto stored = tavrionListManager().get(uuid)) return *stored;
    }
    return TavrionModel::defaults();
}

QList<CustomEqPtr> InitialInformationProcessor::getOrCreateCustomEq(const TavrionModel& stored) {
    // Stored EQs are used unchanged. Otherwise three presets, "Custom1" to "Custom3", are made
    // with every band at 12.0 on the stored record's sound mode 0.
    if (!stored.customEq().isEmpty()) return stored.customEq();
    QList<CustomEqPtr> defaults;
    for (int i = 1; i <= 3; ++i)
        defaults.append(std::make_shared<const CustomEq>(QStringLiteral("Custom%1").arg(i),
                                                         QList<double>(SoundMode::bandCount, 12.0),
                                                         stored.getSoundMode(0), std::nullopt));
    return defaults;
}

QString InitialInformationProcessor::getDeviceName(Model model, const ZebDriver* driver) {
    // A set that may also link over Bluetooth keeps its stored name off the USB driver.
    const ModelEditionInfo& row = modelEdition(model);
    // The edition table's USB name applies unless the model links over Bluetooth and the driver is
    // not the HID driver. In that case the stored or default record's name is used.
    if (!row.linksOverBluetooth || dynamic_cast<const ZebHidDriver*>(driver) != nullptr)
        return QLatin1String(row.usbDisplayName);
    return getOrCreateTavrionModel(driver).name();
}

TavrionModel InitialInformationProcessor::buildCompleteModel(
    qint64 batteryLevel, const QVariantMap& connection, const QList<CustomEqPtr>& customEq, Model model,
    const QByteArray& frame, Selector selector, const TavrionModel& stored,
    const std::shared_ptr<TavrionDevice>& link, const ZebDriver* driver, bool transmitterConnected) {
    // Nine enable flags come from bits 0–5 of byte 14 and bits 0–2 of byte 15, and nine order
    // entries from bytes 16–24. Twelve-mode models add bits 6 and 7 of byte 14, bit 3 of byte 15,
    // and bytes 35–37. With enableA 0xFF and enableB 0x05 the first nine flags are
    // 1,1,1,1,1,1,1,0,1.
    const bool twelveModes = modelEdition(model).soundModeCount == 12;
    const std::uint8_t enableA = byteAt(frame, 14);
    const std::uint8_t enableB = byteAt(frame, 15);
    QList<bool> enable;
    for (int bit = 0; bit <= 5; ++bit) enable.append((enableA >> bit) & 1);
    for (int bit = 0; bit <= 2; ++bit) enable.append((enableB >> bit) & 1);
    QList<qint64> order;
    for (int i = 16; i <= 24; ++i) order.append(byteAt(frame, i));
    if (twelveModes) {
        enable << ((enableA >> 6) & 1) << ((enableA >> 7) & 1) << ((enableB >> 3) & 1);
        for (int i = 35; i <= 37; ++i) order.append(byteAt(frame, i));
    }
    // Byte 40 packs channel in bits 0–1 (1 two, 2 multi, else unknown), auto-connect in bit 2 and
    // LED index in bits 3–4. For 0x1E these give multi, true and 3.
    const std::uint8_t channelBits = byteAt(frame, 40);
    const int channel = channelBits & 0x03;
    // Only the low nibble counts; values outside 1 to 4 become 4.
    const int opLevel = byteAt(frame, 41) & 0x0F;
    // Byte 10 is both the auto-off flag (non-zero) and its duration, capped at 20: 35 gives 20.
    const int autoOffDuration = std::min<int>(byteAt(frame, 10), 20);
    const std::uint8_t chatBits = byteAt(frame, 34);

    TavrionModel::Fields fields;
    fields.uuid = driver ? driver->getUuid() : QString();
    fields.subUuid = QString();
    // process() has usually filled the name already; this covers callers passing a blank stored
    // name.
    fields.name = stored.name().trimmed().isEmpty() ? getDeviceName(model, driver).trimmed() : stored.name();
    fields.model = model;
    fields.communicationType = CommunicationType::usb;
    fields.region = stored.region();
    // The mode number in byte 6 is looked up in the stored record's sound modes.
    fields.soundMode = stored.getSoundMode(byteAt(frame, 6));
    fields.volume = byteAt(frame, 4);
    fields.micMute = on(frame, 5);
    fields.speakerBalance = byteAt(frame, 7);
    fields.chatVolume = byteAt(frame, 8);
    fields.bassLevel = byteAt(frame, 9);
    fields.autoOff = on(frame, 10);
    fields.autoOffDuration = autoOffDuration;
    fields.lighting = on(frame, 11);
    fields.neckspeakerConnected = on(frame, 12);
    fields.firstNeckspeakerConnected = connection.value(QStringLiteral("firstNeckSpeaker")).toBool();
    fields.secondNeckspeakerConnected = connection.value(QStringLiteral("secondNeckSpeaker")).toBool();
    fields.isFirstNeckspeakerMain = connection.value(QStringLiteral("isFirstNeckSpeakerMain")).toBool();
    fields.numConnectedNeckSpeakers = connection.value(QStringLiteral("numConnectedNeckSpeakers")).toInt();
    fields.batteryLevel = batteryLevel;
    fields.soundModeEnable = enable;
    fields.soundModeOrder = order;
    fields.virtualSurround = on(frame, 25);
    fields.selector = selector;
    fields.bluetoothMode = on(frame, 29) ? BluetoothMode::audioQuality : BluetoothMode::communicationQuality;
    fields.usbAudioDelay = byteAt(frame, 30);
    fields.hdmiAudioDelay = byteAt(frame, 31);
    fields.tvAudioDelay = byteAt(frame, 32);
    fields.cecOnOff = on(frame, 33);
    // Byte 34: bit 0 is the chat selector setting, bit 1 the current one; a set bit means
    // Bluetooth.
    fields.chatSelectorSetting = (chatBits & 0x01) ? ChatSelector::bluetooth : ChatSelector::usbChat;
    fields.currentChatSelector = (chatBits & 0x02) ? ChatSelector::bluetooth : ChatSelector::usbChat;
    fields.powerOnSound = on(frame, 38);
    fields.volumeBalance = byteAt(frame, 39) > 10 ? 0 : byteAt(frame, 39);
    fields.currentAudioChannel = channel == 1   ? AudioChannel::two
                                 : channel == 2 ? AudioChannel::multi
                                                : AudioChannel::unknown;
    fields.btAutoConnect = (channelBits & 0x04) != 0;
    fields.ledIndex = (channelBits >> 3) & 0x03;
    fields.opSoundLevel = opLevel >= 1 && opLevel <= 4 ? opLevel : 4;
    fields.customEq = customEq;
    fields.txNxpVersion = stored.txNxpVersion();
    fields.txSkyworksVersion = stored.txSkyworksVersion();
    fields.txDspVersion = stored.txDspVersion();
    fields.txHdmiVersion = stored.txHdmiVersion();
    fields.txBluetoothVersion = stored.txBluetoothVersion();
    fields.rxMcuVersion = stored.rxMcuVersion();
    fields.rxSkyworksVersion = stored.rxSkyworksVersion();
    fields.rxIntelligoVersion = stored.rxIntelligoVersion();
    fields.rx2ndMcuVersion = stored.rx2ndMcuVersion();
    fields.rx2ndSkyworksVersion = stored.rx2ndSkyworksVersion();
    fields.rx2ndIntelligoVersion = stored.rx2ndIntelligoVersion();
    fields.txBluetoothAddress = stored.txBluetoothAddress();
    fields.leftPrimaryColor = stored.leftPrimaryColor();
    fields.rightPrimaryColor = stored.rightPrimaryColor();
    fields.neckspeakerUsbConnected = stored.neckspeakerUsbConnected();
    fields.displayBothFrontRearEq = stored.displayBothFrontRearEq();
    fields.primaryColorSettings = stored.primaryColorSettings();
    // These flags always start false; the connection state is ready only when the transmitter is
    // connected.
    fields.isNewFirmwareAvailable = false;
    fields.isNewFirmwareAvailableButtonVisible = false;
    fields.underUsbBusReset = false;
    fields.transmitterConnectionState =
        transmitterConnected ? ZebConnectionState::ready : ZebConnectionState::connected;
    // From process() this is weak_from_this().lock(), which is empty when the link is not owned by
    // a shared_ptr.
    fields.tavrionDevice = link;
    return TavrionModel(std::move(fields));
}

TavrionModel InitialInformationProcessor::process(TavrionDevice& link, const QByteArray& report, int n) {
    // Decoding works on the padded copy; the caller's report is left unchanged.
    QByteArray frame = ownBytes(report, n);
    const Selector selector = parseSelector(frame, n);
    ensureBackwardCompatibility(frame, n);
    const ZebDriver* driver = link.zebDriver();
    // Set before getDeviceName below, which reads link.model().
    link.setModel(determineModel(driver));

    const std::uint8_t status = byteAt(frame, 12);
    // Only the two presence bits count here. buildCompleteModel treats any non-zero byte 12 as
    // connected.
    link.setNeckspeakerConnected((status & 0x03) != 0);
    const QVariantMap connection = parseClientConnectionInfo(status);

    TavrionModel stored = getOrCreateTavrionModel(driver);
    const QList<CustomEqPtr> customEq = getOrCreateCustomEq(stored);
    const QString defaultName = getDeviceName(link.model(), driver).trimmed();
    // A blank stored name takes the default name, so the record gets a usable name.
    if (!defaultName.isEmpty() && stored.name().trimmed().isEmpty())
        stored = stored.copyWith({.name = defaultName});

    // A zero battery byte keeps the level already held. A negative level is reported as 0.
    if (const std::uint8_t battery = byteAt(frame, 13); battery != 0)
        link.batteryManager().setBatteryLevel(battery);
    const qint64 batteryLevel = std::max(link.batteryManager().level(), 0);

    return buildCompleteModel(batteryLevel, connection, customEq, link.model(), frame, selector, stored,
                              link.weak_from_this().lock(), driver, link.transmitterConnected());
}
