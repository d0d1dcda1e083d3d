/*
 * Decodes a transmitter's replies and, while the link is not initialized, walks the initial chain
 * in which each reply asks for the next item. The order is authentication, initial information,
 * the names of three preset slots in up to three parts each, their parameters, the transmitter
 * version, then the receiver version, whose delivery marks the link initialized. Chain state such
 * as the name buffer, the retry count and the initialized flag lives on the link. Steps that wait
 * on a timer or on the settings store are wrapped by whileAlive, so they do nothing once the
 * handler is gone.
 */
#include "model/handlers/response_command_handler.h"

#include "app_context.h"
#include "model/drivers/tavrion_device.h"
#include "model/managers/device_log_capture.h"
#include "model/managers/tavrion_list_manager.h"
#include "model/managers/tavrion_manager.h"
#include "model/processors/initial_information_processor.h"
#include "model/state/model_catalogue.h"
#include "model/state/usb_bus_reset_state.h"
#include "model/utils/data_parser.h"
#include "model/utils/frame_view.h"
#include "model/utils/string_utils.h"
#include "repositories/app_settings_repository.h"
#include "core/logger.h"

#include <stdexcept>
#include <vector>

namespace {

// A name part carries up to this many bytes from index 6, so its last byte is index 53. A zero
// there means the part is not full and the name ends in it.
constexpr int kNamePartBytes = 48;

// Version texts are strict UTF-8: a malformed text ends the handling of its reply.
QString versionText(const FrameView& view, int first, int last) {
    auto text = StringUtils::strictUtf8(view.range(first, last));
    if (!text)
        throw std::invalid_argument(
            QStringLiteral("malformed version text in bytes %1-%2").arg(first).arg(last).toStdString());
    return *text;
}

// A region byte that no edition of ours uses still marks a set of a model with editions as one of
// an edition we do not know.
QString modelTag(Model model, Region region, bool unknownEdition) {
    // Example: a model with editions, whose region maps to the common row, with unknownEdition
    // set, gives the row's code followed by -UNKNOWN. Every other combination gives the code
    // alone.
    const ModelEditionInfo& row = modelEdition(model, region);
    if (unknownEdition && row.region == Region::common && hasEditions(model))
        return QLatin1String(row.code) + QStringLiteral("-UNKNOWN");
    return QLatin1String(row.code);
}

// Adds the tags one after another, each once the store has kept the one before.
void addTagsInTurn(std::shared_ptr<QStringList> tags, std::function<void()> done) {
    // The shared list is consumed from the front, one store call at a time, so the tags reach the
    // history in list order. An empty list calls done at once, and a failed store logs, skips the
    // tags left and still calls done.
    if (tags->isEmpty()) {
        done();
        return;
    }
    const QString tag = tags->takeFirst();
    AppSettingsRepository::instance().addConnectedModelHistory(
        tag, [tags, done = std::move(done)](const StoreResult& result) mutable {
            if (!result.ok) {
                logger().warning(QStringLiteral("Failed to ensure/persist connected model history: ") +
                                 result.error);
                done();
                return;
            }
            addTagsInTurn(std::move(tags), std::move(done));
        });
}

}  // namespace

ResponseCommandHandler::ResponseCommandHandler(TavrionDevice& device) : device_(device) {}

std::function<void()> ResponseCommandHandler::whileAlive(std::function<void()> step) const {
    // Holds only a weak reference to alive_, which dies with the handler, so a step that captures
    // this never runs on a destroyed handler.
    return [alive = std::weak_ptr<char>(alive_), step = std::move(step)] {
        if (alive.lock()) step();
    };
}

bool ResponseCommandHandler::validSlotByte(const char* reply, int slotByte) {
    // Slots are numbered 1 to 3 on the wire; callers subtract one, giving indices 0 to 2.
    if (slotByte >= 1 && slotByte <= 3) return true;
    logger().warning(QStringLiteral("%1: slot byte %2 names no custom slot; reply ignored")
                         .arg(QLatin1String(reply))
                         .arg(slotByte));
    return false;
}

void ResponseCommandHandler::handleAuthenticationResponse(const QByteArray& frame) {
    device_.updateKeyFromAuthentication(frame);
    // Whatever name read was under way is abandoned: its later parts will be asked for afresh.
    device_.receivedNameBuffer().clear();
    if (device_.transmitterConnected()) {
        // A re-authentication of a running link only re-synchronises the key, unless a lost reply
        // cut the initial chain short: then the chain goes on from the initial information.
        if (device_.takeChainResume() && !device_.initialized()) device_.getInitialInformationRequest();
        return;
    }
    (void)device_.takeChainResume();
    device_.getInitialInformationRequest();
    const QString uuid = device_.uuid();
    (void)tavrionManager().deliver("onAuthenticationResponseReceived", [&](TavrionProtocolListener& l) {
        l.onAuthenticationResponseReceived(uuid);
    });
}

void ResponseCommandHandler::handleGetTransmitterVersionResponse(const QByteArray& frame) {
    const FrameView view(frame);
    // The raw region byte is kept next to the mapped region, because the history tag uses it to
    // spot an edition the application does not know.
    const int regionByte = view.byteOr(16);
    const Region region = regionOfByte(regionByte);
    // All three texts are read before anything else happens. A malformed one therefore throws
    // before any retry is scheduled or any listener is told.
    const QString nxp = versionText(view, 25, 27);
    const QString skyworks = versionText(view, 28, 30);
    const QString dsp = versionText(view, 31, 33);

    // Example: the first three replies with a 000 middle text each schedule a new request 500 ms
    // later. The fourth is accepted as it is, since the count lives on the link and is not reset
    // here.
    if (skyworks == QLatin1String("000") && device_.versionRetryCount() < kVersionRetries) {
        // The transmitter is still starting up; its versions are asked for again shortly.
        ++device_.versionRetryCount();
        AppContext::current().service<Scheduler>().singleShot(
            kVersionRetryDelay, whileAlive([this] { device_.getTransmitterVersionRequest(); }));
        return;
    }
    // The version reaches the listeners only after the model tag has been stored or has failed to
    // store. The chain goes on only for a link that is not initialized and has neck speakers
    // connected, with the receiver version request plus the primary colour when the edition
    // reports one. Without neck speakers the chain ends here, because the receiver version reply
    // is where this handler sets initialized.
    _ensureAndPersistConnectedHistory(
        device_.model(), region, regionByte, whileAlive([this, nxp, skyworks, dsp, region] {
            const QString uuid = device_.uuid();
            const bool delivered = tavrionManager().deliver(
                "onGetTransmitterVersionResponseReceived", [&](TavrionProtocolListener& l) {
                    l.onGetTransmitterVersionResponseReceived(uuid, nxp, skyworks, dsp, region);
                });
            if (!delivered || device_.initialized() || !device_.neckspeakerConnected()) return;
            device_.getReceiverVersionRequest();
            if (modelEdition(device_.model(), region).reportsPrimaryColor) device_.getPrimaryColorRequest();
        }));
}

QString ResponseCommandHandler::bluetoothAddress(const QByteArray& frame) {
    const FrameView view(frame);
    // Each pair is padded to two hexadecimal digits. Example: mask 0x0F and byte 45 of 0x1A give
    // 0x15, so the address starts with 15.
    const std::uint8_t mask = view.byteOr(44);
    QStringList pairs;
    for (int i = 45; i <= 50; ++i)
        pairs.append(QStringLiteral("%1").arg(view.byteOr(i) ^ mask, 2, 16, QLatin1Char('0')));
    return pairs.join(QLatin1Char(':')).toUpper();
}

void ResponseCommandHandler::handleGetTransmitterVersionQ50Response(const QByteArray& frame) {
    const FrameView view(frame);
    const QString nxp = versionText(view, 25, 27);
    const QString skyworks = versionText(view, 28, 30);
    const QString dsp = versionText(view, 31, 33);
    const QString hdmi = versionText(view, 34, 41);
    const QString bluetooth = versionText(view, 42, 44);
    const QString address = bluetoothAddress(frame);
    // This reply has no region byte and no retry. The tag is stored for the common region with
    // region byte 0, so it never carries the unknown-edition suffix, and no primary colour is
    // asked for.
    _ensureAndPersistConnectedHistory(
        device_.model(), Region::common, 0, whileAlive([this, nxp, skyworks, dsp, hdmi, bluetooth, address] {
            const QString uuid = device_.uuid();
            const bool delivered = tavrionManager().deliver(
                "onGetTransmitterVersionQ50ResponseReceived", [&](TavrionProtocolListener& l) {
                    l.onGetTransmitterVersionQ50ResponseReceived(uuid, nxp, skyworks, dsp, hdmi, bluetooth,
                                                                 address);
                });
            if (delivered && !device_.initialized() && device_.neckspeakerConnected())
                device_.getReceiverVersionRequest();
        }));
}

void ResponseCommandHandler::handleGetReceiverVersionResponse(const QByteArray& frame) {
    const FrameView view(frame);
    const QString mcu = versionText(view, 25, 27);
    const QString skyworks = versionText(view, 28, 30);
    const QString intelligo = versionText(view, 31, 38);
    const int clientByte = view.byteOr(16);
    // Client values above 1 are reported as 0; example: a byte of 2 gives client 0.
    const int clientId = clientByte <= 1 ? clientByte : 0;
    const QString uuid = device_.uuid();
    const bool delivered =
        tavrionManager().deliver("onGetNeckspeakerVersionResponseReceived", [&](TavrionProtocolListener& l) {
            l.onGetNeckspeakerVersionResponseReceived(uuid, ZebDeviceType::transmitter, mcu, skyworks,
                                                      intelligo, clientId);
        });
    // Setting initialized ends the chain: the later chain replies return at their initialized
    // check instead of asking for the next item.
    if (delivered) device_.setInitialized(true);
}

void ResponseCommandHandler::handleGetInitialInformationResponse(const QByteArray& frame) {
    const QString uuid = device_.uuid();
    UsbBusResetState& busReset = UsbBusResetState::instance();
    // The reply counts as surviving the reset only when its uuid matches the one the reset state
    // recorded.
    if (busReset.isResetting() && busReset.uuid() == uuid) {
        // The transmitter that announced the bus reset is answering again: it survived the reset.
        busReset.clearReset();
        device_.setTransmitterConnected(true);
        if (!tavrionManager().deliver("onNotifyUsbBusResetReceived", [&](TavrionProtocolListener& l) {
                l.onNotifyUsbBusResetReceived(uuid, false);
            }))
            return;
    }
    // The record is built from the length the processor reports as effective, not from the frame
    // size.
    const int n = InitialInformationProcessor::effectiveLength(frame);
    const auto record =
        std::make_shared<const TavrionModel>(InitialInformationProcessor::process(device_, frame, n));
    if (!tavrionManager().deliver("onGetInitialInformationResponseReceived", [&](TavrionProtocolListener& l) {
            l.onGetInitialInformationResponseReceived(record);
        }))
        return;
    device_.setTransmitterConnected(true);

    // An already initialized link asks only for the receiver version again. Otherwise the chain
    // starts at slot 0, part 0 of the preset names.
    device_.receivedNameBuffer().clear();
    if (device_.initialized())
        device_.getReceiverVersionRequest();
    else
        device_.getPresetNameRequest(0, 0);
}

void ResponseCommandHandler::handleGetPresetNameResponse(const QByteArray& frame) {
    const FrameView view(frame);
    if (!validSlotByte("Preset name reply", view.byteOr(4))) return;
    const int slot = view.byteOr(4) - 1;
    const int part = view.byteOr(5);
    const bool partNotFull = view.byteOr(6 + kNamePartBytes - 1) == 0;
    QByteArray& buffer = device_.receivedNameBuffer();
    // Bytes from index 6 up to payloadLength() + 3 are appended to the link's buffer, so one name
    // spans the parts of its slot.
    buffer.append(view.range(6, view.payloadLength() + 3));

    // The name is complete at part 2 or at a part that is not full. Zero bytes are removed before
    // UTF-8 decoding.
    if (part == 2 || partNotFull) {
        const QString name = QString::fromUtf8(QByteArray(buffer).replace('\0', QByteArray()));
        const QString uuid = device_.uuid();
        if (!tavrionManager().deliver("onGetPresetNameResponseReceived", [&](TavrionProtocolListener& l) {
                l.onGetPresetNameResponseReceived(uuid, slot, name);
            })) {
            buffer.clear();
            return;
        }
    }
    // Example: slot byte 1 with full parts 0 and 1 asks for part 1 and then part 2; part 2
    // delivers the name and moves on to slot 1, part 0. After slot index 2 the chain goes to the
    // preset parameters of slot 0.
    if (part > 1 || partNotFull) {
        buffer.clear();
        if (device_.initialized()) return;
        if (slot >= 2)
            device_.getPresetParameterRequest(0);
        else
            device_.getPresetNameRequest(slot + 1, 0);
        return;
    }
    device_.getPresetNameRequest(slot, part + 1);
}

void ResponseCommandHandler::handleGetPresetParameterResponse(const QByteArray& frame) {
    const FrameView view(frame);
    if (!validSlotByte("Preset parameter reply", view.byteOr(4))) return;
    const int slot = view.byteOr(4) - 1;
    std::vector<int> values;
    // Bytes 5 to 28 give 24 values, and byte 29 gives the base mode.
    for (int i = 5; i <= 28; ++i) values.push_back(view.byteOr(i));
    const int baseModeNo = view.byteOr(29);
    const QString uuid = device_.uuid();
    if (!tavrionManager().deliver("onGetPresetParameterResponseReceived", [&](TavrionProtocolListener& l) {
            l.onGetPresetParameterResponseReceived(uuid, slot, values, baseModeNo);
        }))
        return;
    if (device_.initialized()) return;
    // Slots 0 and 1 ask for the next slot. After slot 2, the model's edition decides whether the
    // Q50 version request is sent.
    if (slot < 2)
        device_.getPresetParameterRequest(slot + 1);
    else if (modelEdition(device_.model()).versionRequest == EnmCommand::getTransmitterVersionQ50Request)
        device_.getTransmitterVersionQ50Request();
    else
        device_.getTransmitterVersionRequest();
}

void ResponseCommandHandler::handleSetPresetNameResponse(const QByteArray& frame) {
    const FrameView view(frame);
    if (!validSlotByte("Set preset name reply", view.byteOr(4))) return;
    const int part = view.byteOr(5);
    // Each acknowledged part below 2 sends the next part from the name bytes the link kept, and
    // part 2 ends the exchange. Example: the acknowledgements of parts 0 and 1 send parts 1 and 2.
    if (part < 2)
        device_.prepareAndSendPresetNameRequest(view.byteOr(4) - 1, device_.keptNameBytes(), part + 1);
}

void ResponseCommandHandler::handleSetChatSelectorResponse(const QByteArray& frame) {
    const std::uint8_t bits = FrameView(frame).byteOr(4);
    // Bit 0 gives the setting and bit 1 the current selector, and a set bit means Bluetooth.
    // Example: 0x01 gives Bluetooth and USB chat.
    const ChatSelector setting = (bits & 0x01) ? ChatSelector::bluetooth : ChatSelector::usbChat;
    const ChatSelector current = (bits & 0x02) ? ChatSelector::bluetooth : ChatSelector::usbChat;
    (void)tavrionManager().deliver("onSetChatSelectorResponseReceived", [&](TavrionProtocolListener& l) {
        l.onSetChatSelectorResponseReceived(setting, current);
    });
}

void ResponseCommandHandler::handleGetPrimaryColorResponse(const QByteArray& frame) {
    // Each colour is parsed from its own offset, 4 and 7, three bytes apart.
    const ArgbColor left = DataParser::parseLedColor(frame, 4);
    const ArgbColor right = DataParser::parseLedColor(frame, 7);
    const QString uuid = device_.uuid();
    (void)tavrionManager().deliver("onGetPrimaryColorResponseReceived", [&](TavrionProtocolListener& l) {
        l.onGetPrimaryColorResponseReceived(uuid, left, right);
    });
}

// The device log: into the capture while one is active, else into the download's file; a reply that
// belongs to neither ends the exchange.
void ResponseCommandHandler::handleGetDiagnosticInfoResponse(const QByteArray& frame) {
    const FrameView view(frame);
    const int length = view.payloadLength();
    // The progress byte at index 5 needs a payload of at least two bytes; the data follows from
    // index 6.
    if (length < 2) {
        logger().warning(
            QStringLiteral("Diagnostic info response without progress: payload of %1 bytes").arg(length));
        return;
    }
    const int progress = view.byteOr(5);
    const QByteArray data = view.range(6, length + 3);
    const auto notifyProgress = [progress] {
        return tavrionManager().deliver("onNotifyLogDownloading", [&](TavrionProtocolListener& l) {
            l.onNotifyLogDownloading(progress);
        });
    };
    if (device_.deviceLog().captureActive()) {
        // The end of a capture reaches the listeners before the progress of the frame that ended it.
        const bool ended = device_.appendMemoryDiagnosticBytes(data, progress);
        if (!notifyProgress()) return;
        // The next part is asked for only while the capture has not ended and progress is below
        // 100.
        if (!ended && progress < 100) (void)device_.getDiagnosticInfoRequest();
        return;
    }
    DeviceLogCapture& log = device_.deviceLog();
    if (!log.fileDownloadRunning()) {
        // The reply to a request sent before its capture ended or its download was given up: asking
        // for the next part would keep the device sending until it reached the end of its log.
        log.dropStrayReply(progress);
        return;
    }
    // In the file path, the next request goes out before the listeners hear of the progress, and
    // their delivery result does not stop the download.
    device_.appendDataToFile(data);
    if (progress >= 100)
        log.completeFileDownload();
    else if (log.fileDownloadRunning())  // a failed write gives the download up
        (void)device_.getDiagnosticInfoRequest();
    (void)notifyProgress();
}

void ResponseCommandHandler::handleStartFirmwareUpdateResponse(const QByteArray&) {
    // The frame's content is not read: any reply with this identifier marks the link as updating.
    device_.setFirmwareUpdating(true);
}

QStringList ResponseCommandHandler::_determineConnectedTags(Model model, Region region, int regionByte) {
    // Region bytes above 15 count as an unknown edition; example: 16 sets the flag, 15 does not.
    return {modelTag(model, region, regionByte > 15)};
}

QStringList ResponseCommandHandler::_modelTagsFromDevice(const TavrionModel& set) {
    return {modelTag(set.model(), set.region(), false)};
}

void ResponseCommandHandler::_ensureAndPersistConnectedHistory(Model model, Region region, int regionByte,
                                                               std::function<void()> done) {
    auto tags = std::make_shared<QStringList>();
    // Example: an empty history with two listed sets gives three adds, the sets' tags first and
    // the connected model's last. A history that is not empty gets only the connected tag.
    if (AppSettingsRepository::instance().getConnectedModelHistory().isEmpty()) {
        // The demonstration sets come first; there are none on the desktop.
        for (const TavrionModel& set : tavrionListManager().list()) tags->append(_modelTagsFromDevice(set));
    }
    tags->append(_determineConnectedTags(model, region, regionByte));
    addTagsInTurn(std::move(tags), std::move(done));
}
