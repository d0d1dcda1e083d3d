/*
 * Turns every protocol callback into one text line appended to events, tagged "name:" when the
 * listener has a name, and keeps the latest typed values of some events for direct checks. Each
 * handler stores its values first and calls record last, so a during hook already sees them. named
 * filters the recorded lines by their start.
 */
#pragma once

#include "model/managers/tavrion_protocol_listener.h"
#include "model/state/tavrion_model.h"
#include "model/state/tavrion_status.h"

#include <QStringList>

#include <array>
#include <functional>
#include <typeinfo>

// A listener that writes every event it receives as one line ("onConnected transmitter UUID-x"), and
// can run an action inside a chosen event (throw, change the listener list).
class RecordingListener : public TavrionProtocolListener {
public:
    explicit RecordingListener(QString name = {}) : name_(std::move(name)) {}

    // One entry per callback, in the order received, including those whose during hook threw.
    QStringList events;
    // Runs inside every event after it is recorded; may throw.
    std::function<void(const QString& event)> during;

    // The values of the latest events, as the device core typed them.
    std::shared_ptr<const TavrionModel> lastRecord;
    // Replaced by each onNotifyStatus.
    std::shared_ptr<const TavrionStatus> lastStatus;
    // Indexed by preset slot; only slots 0 to 2 are stored.
    std::array<QString, 3> presetNames;
    std::array<std::vector<int>, 3> presetValues;
    // Zero until a parameter response for that slot arrives.
    std::array<int, 3> presetBaseModes{};
    QStringList transmitterVersions;  // nxp, skyworks, dsp (and hdmi, bluetooth, address)
    std::optional<Region> region;
    std::optional<std::pair<ArgbColor, ArgbColor>> primaryColors;
    // The bytes of the latest finished memory diagnostic; only their count goes into the event
    // line.
    QByteArray capturedLog;

    void onConnected(ZebDeviceType type, const QString& uuid) override {
        record(QStringLiteral("onConnected %1 %2").arg(enumName(type), uuid));
    }
    void onDisconnected(ZebDeviceType type, const QString& uuid) override {
        record(QStringLiteral("onDisconnected %1 %2").arg(enumName(type), uuid));
    }
    void onAuthenticationResponseReceived(const QString& uuid) override {
        record(QStringLiteral("onAuthenticationResponseReceived %1").arg(uuid));
    }
    void onGetNeckspeakerVersionResponseReceived(const QString& uuid, ZebDeviceType askedBy,
                                                 const QString& mcu, const QString& skyworks,
                                                 const QString& intelligo, int clientId) override {
        // The five-argument arg fills %1 to %5 in one pass, and the chained arg puts the client id
        // in %6.
        record(QStringLiteral("onGetNeckspeakerVersionResponseReceived %1 %2 %3 %4 %5 %6")
                   .arg(uuid, enumName(askedBy), mcu, skyworks, intelligo)
                   .arg(clientId));
    }
    void onGetInitialInformationResponseReceived(const std::shared_ptr<const TavrionModel>& model) override {
        // Stored before recording so a during hook can read the model.
        lastRecord = model;
        record(QStringLiteral("onGetInitialInformationResponseReceived %1 %2")
                   .arg(model->uuid(), enumName(model->transmitterConnectionState())));
    }
    void onGetPresetNameResponseReceived(const QString& uuid, int slot, const QString& name) override {
        // A slot outside 0 to 2 is still recorded as an event but stored nowhere.
        if (slot >= 0 && slot < 3) presetNames[slot] = name;
        record(QStringLiteral("onGetPresetNameResponseReceived %1 %2 %3").arg(uuid).arg(slot).arg(name));
    }
    void onGetPresetParameterResponseReceived(const QString& uuid, int slot, const std::vector<int>& values,
                                              int baseModeNo) override {
        if (slot >= 0 && slot < 3) {
            presetValues[slot] = values;
            presetBaseModes[slot] = baseModeNo;
        }
        record(QStringLiteral("onGetPresetParameterResponseReceived %1 %2 %3")
                   .arg(uuid)
                   .arg(slot)
                   .arg(baseModeNo));
    }
    void onGetTransmitterVersionResponseReceived(const QString& uuid, const QString& nxp,
                                                 const QString& skyworks, const QString& dsp,
                                                 Region reported) override {
        // Replaces the whole list, so a six-entry list from an earlier Q50 response is cut back to
        // three.
        transmitterVersions = {nxp, skyworks, dsp};
        region = reported;
        record(QStringLiteral("onGetTransmitterVersionResponseReceived %1 %2 %3 %4 %5")
                   .arg(uuid, nxp, skyworks, dsp, enumName(reported)));
    }
    void onGetTransmitterVersionQ50ResponseReceived(const QString& uuid, const QString& nxp,
                                                    const QString& skyworks, const QString& dsp,
                                                    const QString& hdmi, const QString& bluetooth,
                                                    const QString& address) override {
        // Six entries, in the order the Q50 response gives them.
        transmitterVersions = {nxp, skyworks, dsp, hdmi, bluetooth, address};
        // Joined with single spaces, so the line holds the uuid followed by six words.
        record(QStringLiteral("onGetTransmitterVersionQ50ResponseReceived %1 %2")
                   .arg(uuid, transmitterVersions.join(' ')));
    }
    void onSetChatSelectorResponseReceived(ChatSelector setting, ChatSelector current) override {
        record(QStringLiteral("onSetChatSelectorResponseReceived %1 %2")
                   .arg(enumName(setting), enumName(current)));
    }
    void onGetPrimaryColorResponseReceived(const QString& uuid, const ArgbColor& left,
                                           const ArgbColor& right) override {
        // Only the latest pair is kept.
        primaryColors = std::pair(left, right);
        record(QStringLiteral("onGetPrimaryColorResponseReceived %1 %2 %3")
                   .arg(uuid, left.toString(), right.toString()));
    }
    // All the numeric notifications share one line format: event name, uuid, value.
    void onNotifyVolumeReceived(const QString& uuid, int value) override {
        value_("onNotifyVolumeReceived", uuid, value);
    }
    void onNotifySoundModeReceived(const QString& uuid, int value) override {
        value_("onNotifySoundModeReceived", uuid, value);
    }
    void onNotifyBatteryLevelReceived(const QString& uuid, int value) override {
        value_("onNotifyBatteryLevelReceived", uuid, value);
    }
    void onNotifyRearSpeakerVolumeReceived(const QString& uuid, int value) override {
        value_("onNotifyRearSpeakerVolumeReceived", uuid, value);
    }
    void onNotifyChatVolumeReceived(const QString& uuid, int value) override {
        value_("onNotifyChatVolumeReceived", uuid, value);
    }
    void onNotifyVolumeBalanceReceived(const QString& uuid, int value) override {
        value_("onNotifyVolumeBalanceReceived", uuid, value);
    }
    void onNotifyBassLevelReceived(const QString& uuid, int value) override {
        value_("onNotifyBassLevelReceived", uuid, value);
    }
    void onNotifyReceiverConnectReceived(const QString& uuid, bool first, bool second,
                                         bool firstIsMain) override {
        record(QStringLiteral("onNotifyReceiverConnectReceived %1 %2 %3 %4")
                   .arg(uuid)
                   .arg(first)
                   .arg(second)
                   .arg(firstIsMain));
    }
    void onNotifyUsbBusResetReceived(const QString& uuid, bool resetting) override {
        record(QStringLiteral("onNotifyUsbBusResetReceived %1 %2").arg(uuid).arg(resetting));
    }
    void onNotifyStatus(const QString& uuid, const std::shared_ptr<const TavrionStatus>& status) override {
        lastStatus = status;
        record(QStringLiteral("onNotifyStatus %1").arg(uuid));
    }
    void onNotifySelectorReceived(const QString& uuid, Selector selector) override {
        record(QStringLiteral("onNotifySelectorReceived %1 %2").arg(uuid, enumName(selector)));
    }
    void onMemoryDiagnosticFinished(const QString& uuid, MemoryDiagnosticEndReason reason,
                                    const QByteArray& bytes) override {
        // Replaced on every finish, whatever the end reason.
        capturedLog = bytes;
        record(QStringLiteral("onMemoryDiagnosticFinished %1 %2 %3")
                   .arg(uuid, enumName(reason))
                   .arg(bytes.size()));
    }
    void onNotifyLogDownloading(int progress) override {
        record(QStringLiteral("onNotifyLogDownloading %1").arg(progress));
    }
    void onDeviceLogFileDownloadFinished(const QString& uuid, bool saved) override {
        // The flag is written as a word, "saved" or "abandoned", not as a number.
        record(QStringLiteral("onDeviceLogFileDownloadFinished %1 %2").arg(uuid, saved ? "saved" : "abandoned"));
    }

    // Matches against the stored lines, which carry the "name:" tag when a name is set, so the
    // prefix must include it for a named listener.
    [[nodiscard]] QStringList named(const QString& prefix) const {
        QStringList found;
        for (const auto& e : events)
            if (e.startsWith(prefix)) found << e;
        return found;
    }

private:
    // Builds lines such as "onNotifyVolumeReceived UUID-x 12".
    void value_(const char* event, const QString& uuid, int value) {
        record(QStringLiteral("%1 %2 %3").arg(QLatin1String(event), uuid).arg(value));
    }
    void record(const QString& event) {
        // With name "left" an onConnected line is stored as "left:onConnected …".
        events << (name_.isEmpty() ? event : name_ + QLatin1Char(':') + event);
        // The hook gets the line without the name tag and runs after it is stored, so an exception
        // from it leaves the event recorded.
        if (during) during(event);
    }

    // Empty means lines are stored without a tag.
    QString name_;
};
