/*
 * Turns a transmitter's unsolicited frames into listener calls: handleNotification picks a handler
 * by the frame's command identifier, and hands three reply identifiers on to the link's response
 * handler instead. Most value notifications read one byte and go through _handleSimpleNotify,
 * which runs an optional local update and then _notifyListeners. That path gets the link's uuid
 * through linkUuid and drops the report, with a warning, once the link has no driver. The USB bus
 * reset is the one timed case: it marks the reset in the shared UsbBusResetState and schedules a
 * later check that can report the transmitter gone.
 */
#include "model/handlers/notification_handler.h"

#include "app_context.h"
#include "model/drivers/tavrion_device.h"
#include "model/drivers/zeb_hid_driver.h"
#include "model/handlers/response_command_handler.h"
#include "model/managers/tavrion_manager.h"
#include "model/state/enm_command.h"
#include "model/state/tavrion_status.h"
#include "model/state/usb_bus_reset_state.h"
#include "model/utils/frame_view.h"
#include "core/logger.h"

namespace {

// The value of a one-byte notification sits at index 4, right after the four bytes every
// dispatched frame has.
int valueByte(const QByteArray& frame) {
    return FrameView(frame).byteOr(4);
}

}  // namespace

// Identifiers with no case fall to the default and are dropped without a log. The three reply
// identifiers on this path reach the response handler whether or not they were asked for.
void NotificationHandler::handleNotification(const QByteArray& frame) {
    ResponseCommandHandler& replies = device_.responseHandler();
    switch (FrameView(frame).command()) {
        case commandId(NotificationId::usbBusReset):
            return handleNotifyUsbBusReset(frame);
        case commandId(NotificationId::status):
            return handleNotifyStatus(frame);
        case commandId(NotificationId::receiverConnect):
            return handleNotifyReceiverConnect(frame);
        case commandId(NotificationId::batteryLevel):
            return handleNotifyBatteryLevel(frame);
        case commandId(NotificationId::volume):
            return handleNotifyVolume(frame);
        case commandId(NotificationId::soundMode):
            return handleNotifySoundMode(frame);
        case commandId(NotificationId::micMute):
            return handleNotifyMicMute(frame);
        case commandId(NotificationId::rearSpeakerVolume):
            return handleNotifyRearSpeakerVolume(frame);
        case commandId(NotificationId::chatVolume):
            return handleNotifyChatVolume(frame);
        case commandId(NotificationId::bassLevel):
            return handleNotifyBassLevel(frame);
        case commandId(NotificationId::selector):
            return handleNotifySelector(frame);
        case commandId(NotificationId::volumeBalance):
            return handleNotifyVolumeBalance(frame);
        case commandId(EnmCommand::getReceiverVersionResponse):
            return replies.handleGetReceiverVersionResponse(frame);
        case commandId(EnmCommand::setChatSelectorResponse):
            return replies.handleSetChatSelectorResponse(frame);
        case commandId(EnmCommand::getPrimaryColorResponse):
            return replies.handleGetPrimaryColorResponse(frame);
        default:
            return;
    }
}

// Fills uuid and returns true while the link still has a driver. Otherwise it logs the event name
// and leaves uuid untouched, so every caller returns on false instead of delivering.
bool NotificationHandler::linkUuid(const char* event, QString& uuid) const {
    if (device_.zebDriver() == nullptr) {
        logger().warning(QStringLiteral("%1: the link has no driver any more").arg(QLatin1String(event)));
        return false;
    }
    uuid = device_.uuid();
    return true;
}

// The manager's delivery result is discarded: a simple value notification has no follow-up step
// that depends on a listener taking it.
void NotificationHandler::_notifyListeners(const char* event, const PerListener& call, int value) {
    QString uuid;
    if (!linkUuid(event, uuid)) return;
    (void)tavrionManager().deliver(event, [&](TavrionProtocolListener& l) { call(l, uuid, value); });
}

// afterExtract runs before the driver check in _notifyListeners. A local update such as the
// battery level is therefore still applied when the link has lost its driver and no listener hears
// of it.
void NotificationHandler::_handleSimpleNotify(int value, const char* event, const PerListener& call,
                                              const std::function<void(int)>& afterExtract) {
    if (afterExtract) afterExtract(value);
    _notifyListeners(event, call, value);
}

// Only a link driven by a ZebHidDriver takes part in bus-reset handling; any other driver, or
// none, ignores the frame.
void NotificationHandler::handleNotifyUsbBusReset(const QByteArray&) {
    if (dynamic_cast<ZebHidDriver*>(device_.zebDriver()) == nullptr) return;
    const QString uuid = device_.uuid();
    UsbBusResetState& state = UsbBusResetState::instance();
    TavrionManager& manager = tavrionManager();
    state.setReset(uuid);
    (void)manager.deliver("onNotifyUsbBusResetReceived",
                          [&](TavrionProtocolListener& l) { l.onNotifyUsbBusResetReceived(uuid, true); });
    // The count is read after setReset, so it already includes this reset. The delayed check gives
    // up when the count has since grown by more than one. Example: with count 3, one later reset
    // makes 4, which is not above 4, so the check still runs; a second makes 5 and it returns.
    const int count = state.resetCount();
    // The check does not depend on this link, which the reset may well have closed by then.
    AppContext::current().service<Scheduler>().singleShot(
        kBusResetCheckDelay, [&state, &manager, uuid, count] {
            if (state.resetCount() > count + 1 || !state.isResetting()) return;
            // Reached only when a reset is still pending after kBusResetCheckDelay. The shared
            // state is reset, and each listener hears first that the reset ended and then that the
            // transmitter with the copied uuid disconnected.
            state.reset();
            (void)manager.deliver("onNotifyUsbBusResetReceived", [&](TavrionProtocolListener& l) {
                l.onNotifyUsbBusResetReceived(uuid, false);
                l.onDisconnected(ZebDeviceType::transmitter, uuid);
            });
        });
}

void NotificationHandler::handleNotifyStatus(const QByteArray& frame) {
    const FrameView view(frame);
    // The item is decoded from byte 4 and the bytes from 5 up to index size() - 1, before the
    // driver check.
    const auto item = TavrionStatus::build(view.byteOr(4), view.range(5, view.size() - 1));
    QString uuid;
    if (!linkUuid("onNotifyStatus", uuid)) return;
    (void)tavrionManager().deliver("onNotifyStatus",
                                   [&](TavrionProtocolListener& l) { l.onNotifyStatus(uuid, item); });
}

void NotificationHandler::handleNotifyReceiverConnect(const QByteArray& frame) {
    const int bits = valueByte(frame);
    QString uuid;
    if (!linkUuid("onNotifyReceiverConnectReceived", uuid)) return;
    // Bits 0 and 1 pass as set-means-true and bit 7 as clear-means-true. Example: 0x03 gives true,
    // true, true, and 0x81 gives true, false, false. The link updates its own receiver state only
    // when the manager reports the delivery went through.
    if (!tavrionManager().deliver("onNotifyReceiverConnectReceived", [&](TavrionProtocolListener& l) {
            l.onNotifyReceiverConnectReceived(uuid, (bits & 0x01) != 0, (bits & 0x02) != 0,
                                              (bits & 0x80) == 0);
        }))
        return;
    device_.handleReceiverConnectionChange(static_cast<std::uint8_t>(bits));
}

void NotificationHandler::handleNotifyBatteryLevel(const QByteArray& frame) {
    // The level is stored on the link's battery manager before the listeners are told.
    _handleSimpleNotify(
        valueByte(frame), "onNotifyBatteryLevelReceived",
        [](TavrionProtocolListener& l, const QString& uuid, int v) {
            l.onNotifyBatteryLevelReceived(uuid, v);
        },
        [this](int v) { device_.batteryManager().setBatteryLevel(v); });
}

void NotificationHandler::handleNotifyVolume(const QByteArray& frame) {
    _handleSimpleNotify(
        valueByte(frame), "onNotifyVolumeReceived",
        [](TavrionProtocolListener& l, const QString& uuid, int v) { l.onNotifyVolumeReceived(uuid, v); });
}

void NotificationHandler::handleNotifySoundMode(const QByteArray& frame) {
    _handleSimpleNotify(
        valueByte(frame), "onNotifySoundModeReceived",
        [](TavrionProtocolListener& l, const QString& uuid, int v) { l.onNotifySoundModeReceived(uuid, v); });
}

// The device reports the microphone switch, but the application keeps its own state of it.
void NotificationHandler::handleNotifyMicMute(const QByteArray&) {}

void NotificationHandler::handleNotifyRearSpeakerVolume(const QByteArray& frame) {
    _handleSimpleNotify(valueByte(frame), "onNotifyRearSpeakerVolumeReceived",
                        [](TavrionProtocolListener& l, const QString& uuid, int v) {
                            l.onNotifyRearSpeakerVolumeReceived(uuid, v);
                        });
}

void NotificationHandler::handleNotifyChatVolume(const QByteArray& frame) {
    _handleSimpleNotify(valueByte(frame), "onNotifyChatVolumeReceived",
                        [](TavrionProtocolListener& l, const QString& uuid, int v) {
                            l.onNotifyChatVolumeReceived(uuid, v);
                        });
}

void NotificationHandler::handleNotifyBassLevel(const QByteArray& frame) {
    _handleSimpleNotify(
        valueByte(frame), "onNotifyBassLevelReceived",
        [](TavrionProtocolListener& l, const QString& uuid, int v) { l.onNotifyBassLevelReceived(uuid, v); });
}

void NotificationHandler::handleNotifySelector(const QByteArray& frame) {
    // Byte values 1, 2 and 3 pick HDMI, TV and Bluetooth; 0 and any other value keep the USB
    // default.
    Selector selected = Selector::usb;
    switch (valueByte(frame)) {
        case 1:
            selected = Selector::hdmi;
            break;
        case 2:
            selected = Selector::tv;
            break;
        case 3:
            selected = Selector::bluetooth;
            break;
        default:
            break;
    }
    // Each listener is guarded on its own; a link without a driver reports no uuid.
    tavrionManager().notifySelectorReceived(device_.uuid(), selected);
}

void NotificationHandler::handleNotifyVolumeBalance(const QByteArray& frame) {
    _handleSimpleNotify(valueByte(frame), "onNotifyVolumeBalanceReceived",
                        [](TavrionProtocolListener& l, const QString& uuid, int v) {
                            l.onNotifyVolumeBalanceReceived(uuid, v);
                        });
}
