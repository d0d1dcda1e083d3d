#pragma once

#include "model/state/tavrion_model.h"

#include <QString>

// What the firmware block of product information says, the first case that applies.
enum class FirmwareBlock {
    privacyNotAgreed,  // how to get the information: agree to the privacy policy
    noInternet,        // the server was not reached: offer to check again
    newFirmware,       // newer firmware: offer the update
    upToDate,
};

// Everything product information shows of a set, decided without pixels; the page draws it and
// redraws only when it changes.
struct ProductInformation {
    bool connected = false;
    QString modelCode;
    // "" when the transmitter reported none; the page then shows no address row.
    QString bluetoothAddress;
    QString transmitterVersion;
    bool firstNeckspeaker = false;
    bool secondNeckspeaker = false;
    bool firstIsMain = false;
    QString firstNeckspeakerVersion;
    QString secondNeckspeakerVersion;
    FirmwareBlock firmwareBlock = FirmwareBlock::upToDate;

    // The set as the page shows it, with the stored privacy agreement and whether the last firmware
    // information run reached the internet.
    [[nodiscard]] static ProductInformation of(const TavrionModel& record, bool privacyAgreed, bool internetReachable);
    // The same for the selected set, the privacy agreement and the last run.
    [[nodiscard]] static ProductInformation ofSelectedSet();

    // Compares every set's first neck-speaker versions with the firmware information just fetched, in
    // list order; a set whose neck speaker has newer firmware on offer gets its new-firmware flags.
    static void recheckNeckspeakerFirmware();

    // The "Main" badge stands over neck speaker 1 when it is the main one, over neck speaker 2 when that
    // one is; never over a neck speaker that is not connected.
    [[nodiscard]] bool badgeOverFirst() const { return firstNeckspeaker && firstIsMain; }
    [[nodiscard]] bool badgeOverSecond() const { return secondNeckspeaker && !firstIsMain; }

    friend bool operator==(const ProductInformation&, const ProductInformation&) = default;
};
