#pragma once

#include "model/state/device_enums.h"
#include "model/state/target_type.h"
#include "services/update_target.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

// The versions a transmitter reports, one text per component.
struct TransmitterVersions {
    QString txnxp;
    QString txskyworks;
    QString txdsp;
    QString txhdmi;
    QString txbluetooth;
};

// The versions one neck speaker reports.
struct NeckspeakerVersions {
    QString rxmcu;
    QString rxskyworks;
    QString rxintelligo;
};

// The firmware our server offers for one model and edition: the newest version of every chip and the
// address of the firmware image. The five documents are fetched, checked and cached for the process.
class FirmwareDownloadInfo {
public:
    QString model;
    UpdateTarget txnxp;
    UpdateTarget txskyworks;
    UpdateTarget txdsp;
    UpdateTarget txhdmi;
    UpdateTarget txbluetooth;
    UpdateTarget rxmcu;
    UpdateTarget rxskyworks;
    UpdateTarget rxintelligo;
    QString firmware;
    QString checksum;

    // A record from a decoded document: missing keys read as empty texts. None when a value is not a
    // text, which no document of our server holds.
    [[nodiscard]] static std::optional<FirmwareDownloadInfo> fromJson(const nlohmann::ordered_json& map);

    // The checksum matches and the model text is the one of this model and edition.
    [[nodiscard]] bool isDataValid(Model model, Region region) const;
    // The checksum our server writes for these values.
    [[nodiscard]] QString expectedChecksum() const;

    // "nxp-dsp-skyworks-hdmi-bluetooth" as the server states them, gaps written as x's.
    [[nodiscard]] QString transmitterVersion() const;
    // "mcu-intelligo-skyworks" likewise.
    [[nodiscard]] QString neckspeakerVersion() const;

    [[nodiscard]] bool isTransmitterNewFirmwareAvailable(const TransmitterVersions& current) const;
    [[nodiscard]] bool isNeckspeakerNewFirmwareAvailable(const NeckspeakerVersions& current) const;
    // Whether a transmitter running this controller version may be updated at all.
    [[nodiscard]] static bool isValidNxpVersion(const QString& version);

    [[nodiscard]] const UpdateTarget& target(TargetType target) const;
    [[nodiscard]] FirmwareDownloadInfo withForceUpdate(TargetType target, bool force) const;

    // Text form for the log: one line per component, then the image address.
    [[nodiscard]] QString toString() const;

    // The download run. Without `force` it runs once per process; `done` is called when it has ended.
    static void download(bool force = false, std::function<void()> done = {});

    // The cached document of a set; XV-Q20S picks it by edition, and without one there is none.
    [[nodiscard]] static std::optional<FirmwareDownloadInfo> getFirmwareDownloadInfoForModel(
        Model model, std::optional<Region> region);
    // Neck-speaker flags are read from the XV-Q50 document whatever the set's model.
    [[nodiscard]] static bool getUpdateForceFlag(Model model, std::optional<Region> region,
                                                 TargetType target);
    // Marks a component of a cached document for a forced update; nothing when it is not cached.
    static void setUpdateForceFlag(Model model, std::optional<Region> region, TargetType target, bool force);

    [[nodiscard]] static bool isDownloaded();
    // Whether the last run reached the server (or, failing that, the support page).
    [[nodiscard]] static bool isInternetAvailable();

private:
    struct Cache;  // the process-wide entries and flags, kept in the application context
    static Cache& cache();
    static std::optional<std::size_t> slotFor(Model model, std::optional<Region> region);
    static void downloadFirmwareInfo(std::size_t slot, std::function<void()> done);
    static void checkInternetConnection(std::function<void()> done);
    static void finishRun(const std::function<void()>& done);
};
