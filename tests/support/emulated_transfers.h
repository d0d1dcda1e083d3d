#pragma once

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

// Bytes from a list of values, each taken as its low 8 bits. (A braced QByteArray would read two
// values as a size and a fill byte.)
inline QByteArray byteList(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) out.append(static_cast<char>(v));
    return out;
}

// The device log a transmitter serves part by part, one reply per request.
struct EmulatedDeviceLog {
    // The whole log; after the reply that carries its end the next request starts it again.
    QByteArray bytes;
    // Log bytes per reply: 58 fill a report.
    int chunkSize = 58;
    // The progress of the reply that carries the end; the replies before it report their share, at
    // most 99.
    int finalProgress = 100;
    // After this many replies the device answers no further request (-1: never).
    int repliesBeforeStall = -1;
    // The log a transmitter holds once it has restarted, when it differs: a restart writes the boot
    // sequence and what the inputs did since.
    std::optional<QByteArray> afterRestart;

    // What the device did.
    int replies = 0;
    int position = 0;
};

// The firmware update of one device: how it asks for the image, how it misbehaves, and what arrived.
struct EmulatedFirmwareUpdate {
    // Asks with one streaming request (chunks back to back) instead of one data request per chunk.
    bool streaming = false;
    // The length byte of its requests.
    int requestLength = 55;
    // Misbehaviour: asks for, and reports the status of, this component instead of the one started.
    std::optional<std::uint8_t> wrongTarget;
    // Misbehaviour: reports failure once the whole image is in, whatever it holds.
    bool refuseImage = false;
    // Misbehaviour: asks for nothing more after this many chunks (-1: never).
    int chunksBeforeStall = -1;
    // Misbehaviour: answers the start but never asks for data.
    bool silentAfterStart = false;
    // Misbehaviour: the status comes this much later than it would.
    std::chrono::milliseconds statusDelay{0};
    // The result byte of a flashed image, and of a refused or damaged one.
    std::uint8_t successResult = 1;
    std::uint8_t failureResult = 2;

    // A transmitter flashes its HDMI and Bluetooth chips in a second phase once their data is in,
    // reporting these percentages this far apart before the status.
    std::vector<int> secondPhaseProgress{0, 50, 100};
    std::chrono::milliseconds secondPhaseStep{200};
    // How long a reboot after an accepted image keeps the device (or, on a transmitter, its neck
    // speakers) away; it comes back with that image's version.
    std::chrono::milliseconds rebootDuration{4000};

    // One image as the start request announced it and the data frames delivered it.
    struct Image {
        std::uint8_t target = 0;
        QByteArray versionBytes;
        int paddingLength = 0;
        std::uint32_t declaredLength = 0;
        QByteArray digestField;
        QByteArray data;
        int chunks = 0;
        // The result the device reported, none while it runs.
        std::optional<std::uint8_t> result;
        // The flashing progress it reported, in order.
        std::vector<int> progress;
        // The part has restarted into this image.
        bool rebooted = false;
    };
    // The reboot requests it took, by target byte (0 the transmitter, 1 the neck speakers).
    std::vector<std::uint8_t> reboots;
    std::vector<Image> images;
    // An image has been started and not yet ended with a result.
    bool active = false;
};
