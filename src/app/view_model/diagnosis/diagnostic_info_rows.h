#pragma once

#include "model/state/argb_color.h"
#include "model/state/device_enums.h"
#include "model/state/target_type.h"

#include <QList>
#include <QString>

class TavrionModel;

// What the developer page shows of the selected set and of the published firmware, decided without
// pixels: the rows, the texts copied to the clipboard and the force switches.

// One row: a label and its value; an empty label is a blank row.
struct DiagnosticInfoRow {
    QString label;
    QString value;
    // The Bluetooth address: in the copied texts for every set, shown only for a set that has the radio.
    bool bluetoothAddress = false;

    friend bool operator==(const DiagnosticInfoRow&, const DiagnosticInfoRow&) = default;
};

// The system the application runs on ("windows" on Windows) and its version text.
struct RunningSystem {
    QString name;
    QString version;

    [[nodiscard]] static RunningSystem current();
};

// Whether the set's transmitter has the HDMI and Bluetooth chips (and so a device log and an address).
[[nodiscard]] bool hasHdmiAndBluetoothChips(Model model);

// The info rows of a set, in the active language, blank rows included.
[[nodiscard]] QList<DiagnosticInfoRow> diagnosticInfoRows(const TavrionModel& set, const QString& appVersion,
                                                          const RunningSystem& system);
// Every row as "label : value" on its own line, a blank row as an empty line.
[[nodiscard]] QString diagnosticVersionText(const QList<DiagnosticInfoRow>& rows);
// The version text, then a backslash and the set's whole record on a line of its own.
[[nodiscard]] QString diagnosticDebugText(const QString& versionText, const TavrionModel& set);

// The published firmware of the set's model and edition as the server documents cached it, headed by
// a title row; "(no data)" for a document not downloaded.
[[nodiscard]] QList<DiagnosticInfoRow> publishedFirmwareRows(Model model, Region region);

// "RRGGBB" in upper-case hexadecimal; alpha is not part of a lamp colour.
[[nodiscard]] QString colorToHex6(const ArgbColor& color);

// One switch that makes the firmware update treat a component as new.
struct ForceSwitch {
    const char* title;
    TargetType target;
};
// The transmitter's components of the model, and the neck speaker's components of every model.
[[nodiscard]] QList<ForceSwitch> transmitterForceSwitches(Model model);
[[nodiscard]] QList<ForceSwitch> neckspeakerForceSwitches();
// The flag as the set's own firmware document holds it; off while that document is missing.
[[nodiscard]] bool forceFlagOf(Model model, Region region, TargetType target);
// A transmitter flag goes into the set's own document; a neck-speaker flag into every document
// downloaded, since one neck speaker firmware serves every model. Nothing without a document.
void setForceFlag(Model model, Region region, TargetType target, bool force);
