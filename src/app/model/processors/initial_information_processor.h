#pragma once

#include "model/state/custom_eq.h"
#include "model/state/device_enums.h"
#include "model/state/tavrion_model.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <memory>

class TavrionDevice;
class ZebDriver;

// Turns the transmitter's report of all its settings, together with what the application already
// keeps about the set, into a complete record. Older firmware sends shorter reports; these are first
// completed so that the settings they do not carry read as neutral values.
class InitialInformationProcessor {
public:
    InitialInformationProcessor() = delete;

    // Bytes of the report that the decoding reads: 0 to 41.
    static constexpr int kDecodedBytes = 42;

    // The report's effective length: the smaller of its size and the payload length + 5.
    [[nodiscard]] static int effectiveLength(const QByteArray& frame);
    // The frame's own `n` bytes in a zeroed buffer that every decoded byte lies in: nothing is ever
    // read from whatever a short report carries beyond its frame.
    [[nodiscard]] static QByteArray ownBytes(const QByteArray& frame, int n);

    // The input of byte 28: 1 HDMI, 2 TV, 3 Bluetooth, anything else USB; USB when the frame ends
    // before that byte could be a setting (n of 29 or less).
    [[nodiscard]] static Selector parseSelector(const QByteArray& frame, int n);
    // Makes the settings a short frame does not carry read as neutral values; patches in place.
    static void ensureBackwardCompatibility(QByteArray& frame, int n);
    // The model of the transmitter from its product string; the second generation for any other.
    [[nodiscard]] static Model determineModel(const ZebDriver* driver);
    // The neck speakers of byte 12: "numConnectedNeckSpeakers", "firstNeckSpeaker",
    // "secondNeckSpeaker", "isFirstNeckSpeakerMain" and "clientConnectionBits" (the byte).
    [[nodiscard]] static QVariantMap parseClientConnectionInfo(std::uint8_t status);
    // The registered record of the driver's set, or a record of defaults.
    [[nodiscard]] static TavrionModel getOrCreateTavrionModel(const ZebDriver* driver);
    // The set's custom equalizers, or three flat ones on the set's first sound mode.
    [[nodiscard]] static QList<CustomEqPtr> getOrCreateCustomEq(const TavrionModel& stored);
    // The name a set of this model gets while it has none of its own.
    [[nodiscard]] static QString getDeviceName(Model model, const ZebDriver* driver);
    // The record of a patched frame.
    [[nodiscard]] static TavrionModel buildCompleteModel(qint64 batteryLevel, const QVariantMap& connection,
                                                         const QList<CustomEqPtr>& customEq, Model model,
                                                         const QByteArray& frame, Selector selector,
                                                         const TavrionModel& stored,
                                                         const std::shared_ptr<TavrionDevice>& link,
                                                         const ZebDriver* driver, bool transmitterConnected);

    // The whole processing of one reply on `link`: decodes the first `n` bytes of `frame`, updates the
    // link's model, neck-speaker flag and battery latch, and gives the record. The caller reports it
    // and then marks the transmitter connected.
    [[nodiscard]] static TavrionModel process(TavrionDevice& link, const QByteArray& frame, int n);
};
