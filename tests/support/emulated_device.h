#pragma once

#include "emulated_device_settings.h"
#include "emulated_transfers.h"
#include "model/state/enm_command.h"
#include "platform/hid_api.h"
#include "platform/scheduler.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class EmulatedEndpoint;

// One software device behind the HID seam: a transmitter or a receiver (a neck speaker on USB). It
// checks every frame the application writes (report id, marker byte, length, checksum, rolling key),
// keeps its own side of the protocol state, answers like a device on the scheduler's time, and can
// misbehave on demand. One model that grows with the protocol, not a script per test.
class EmulatedDevice : public std::enable_shared_from_this<EmulatedDevice> {
public:
    enum class Role { transmitter, receiver };

    // A request that passed every check.
    struct Request {
        std::uint8_t command = 0;
        std::uint16_t key = 0;
        QByteArray payload;
        // On the wall clock, for benchmarks that time the way from a user's action to the wire.
        std::chrono::steady_clock::time_point receivedAt;
    };

    // Misbehaviour on demand.
    struct Faults {
        int dropReplies = 0;                      // the next n replies are never sent
        std::set<std::uint8_t> unanswered;        // requests with these ids are never answered
        std::chrono::milliseconds replyDelay{1};  // time from a request to its reply
        bool duplicateReplies = false;            // every reply arrives twice
        bool failWrites = false;                  // writes fail; the device sees nothing
        bool failOpen = false;                    // opening the device fails
    };

    EmulatedDevice(Scheduler& scheduler, HidDeviceInfo info, Role role);

    [[nodiscard]] const HidDeviceInfo& info() const { return info_; }
    [[nodiscard]] Role role() const { return role_; }
    Faults faults;

    // Listed by the enumeration or gone from it. Going away ends the reading of every open endpoint and
    // fails its writes for good: an endpoint opened before never works again.
    void setPresent(bool present);
    // Pulled and put back at once, between two polls: the enumeration never misses it, yet every
    // endpoint opened before is dead and the device has forgotten its key.
    void replug();
    [[nodiscard]] bool present() const { return present_; }

    // The seed bytes the next authentication reply carries.
    std::array<std::uint8_t, 4> seed{0x12, 0x34, 0x56, 0x78};
    // Byte 12 of the initial information: bit 0 / bit 1 a neck speaker connected, bit 7 the second is main.
    std::uint8_t neckspeakerStatus = 0x01;
    // A transmitter told to restart (reboot target 0) leaves and, unless this is set, comes back after
    // firmware.rebootDuration.
    bool staysAwayAfterRestart = false;
    // A transmitter told to pair (value 1) reports one more neck speaker this long after; none never.
    std::optional<std::chrono::milliseconds> pairingJoinsAfter;
    // What the neck speakers and the transmitter report besides the settings below.
    std::uint8_t batteryLevel = 80;
    std::uint8_t micMute = 0;
    std::uint8_t bluetoothMode = 1;
    // 1 two channels, 2 multi-channel.
    std::uint8_t audioChannel = 1;
    // Payload length of the initial-information reply: 38 on current firmware, less on older firmware,
    // whose reports end earlier.
    int initialInformationLength = 38;
    // The next this many transmitter version replies (of either generation) carry "000" as their middle text,
    // as a transmitter does while it is still starting up.
    int startingUpVersionReplies = 0;
    // Version texts the receiver reports: MCU (3), Skyworks (3), Intelligo (8) characters, client id.
    QByteArray receiverVersionText = QByteArrayLiteral(
        "110220"
        "33000001");
    std::uint8_t clientId = 0;

    // The settings the application's requests change and its queries read back.
    EmulatedDeviceSettings settings;
    // The bulk transfers: the device log it serves and the firmware it accepts.
    EmulatedDeviceLog deviceLog;
    EmulatedFirmwareUpdate firmware;

    // What the device saw.
    [[nodiscard]] const std::vector<Request>& requests() const { return requests_; }
    [[nodiscard]] std::vector<std::uint8_t> requestedCommands() const;
    [[nodiscard]] int requestCount(EnmCommand command) const;
    [[nodiscard]] const std::vector<QByteArray>& rawReports() const { return rawReports_; }
    // Forgets what the device saw so far: a long run measured for its memory keeps the record out.
    void forgetRequests() {
        requests_.clear();
        requests_.shrink_to_fit();
        rawReports_.clear();
        rawReports_.shrink_to_fit();
    }
    [[nodiscard]] const QStringList& frameErrors() const { return frameErrors_; }
    [[nodiscard]] bool authenticated() const { return authenticated_; }
    [[nodiscard]] int openCount() const { return openCount_; }
    [[nodiscard]] int openEndpoints() const;

    // Sends a report to the application after `delay` (a reply, a notification): [0x01, 0x00, L,
    // command, payload, checksum] zero-padded to 64 bytes.
    void sendReport(std::uint8_t command, const QByteArray& payload,
                    std::optional<std::chrono::milliseconds> delay = std::nullopt);
    // Sends exactly these bytes as one report (malformed frames).
    void sendRawReport(const QByteArray& report,
                       std::chrono::milliseconds delay = std::chrono::milliseconds(1));
    // Ends the reading of every open endpoint with this error.
    void failRead(const QString& error);

    // Notifications on demand, as the device sends them when something changes on it. Each updates the
    // device's state first, so a later initial-information reply tells the same.
    void connectNeckspeakers(std::uint8_t status);
    void reportBattery(std::uint8_t level);
    void sendStatus(std::uint8_t id, const QByteArray& data);
    void sendStatus(StatusItemId id, const QByteArray& data);
    void announceUsbBusReset();

    // The report bytes 4 onward of the initial-information reply, as long as the firmware sends them.
    [[nodiscard]] QByteArray initialInformationPayload() const;

    // The 64-byte report of a reply or notification.
    [[nodiscard]] static QByteArray buildReport(std::uint8_t command, const QByteArray& payload);

    // Called by the endpoints.
    std::shared_ptr<EmulatedEndpoint> open();
    [[nodiscard]] bool receive(const QByteArray& report);

private:
    void handleRequest(const Request& request);
    void serveDeviceLog();
    void startFirmwareUpdate(const QByteArray& payload);
    void receiveFirmwareData(const QByteArray& payload);
    void askForFirmwareData(std::uint8_t command);
    // Ends the running image: the second flashing phase where the chip has one, then the status.
    void finishFirmwareImage(std::uint8_t target, std::uint8_t result);
    // Leaves and comes back with the versions of the images it accepted.
    void reboot(std::uint8_t target);
    void takeFlashedVersions(bool neckspeakers);
    // The status items a transmitter sends after a request changed a setting that its own controls
    // also show.
    void reportChange(EnmCommand command, const QByteArray& payload);
    void joinPairedNeckspeaker(const QByteArray& payload);
    [[nodiscard]] QByteArray receiverVersionPayload() const;
    void reply(EnmCommand command, const QByteArray& payload);
    void deliver(const QByteArray& report);
    void error(const QString& text) { frameErrors_.append(text); }

    Scheduler& scheduler_;
    HidDeviceInfo info_;
    Role role_;
    bool present_ = true;
    bool authenticated_ = false;
    std::uint32_t keyCounter_ = 0;
    int openCount_ = 0;
    std::vector<std::weak_ptr<EmulatedEndpoint>> endpoints_;
    std::vector<Request> requests_;
    std::vector<QByteArray> rawReports_;
    QStringList frameErrors_;
};
