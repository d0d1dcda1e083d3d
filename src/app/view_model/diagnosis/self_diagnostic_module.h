#pragma once

#include "diagnostic/self_diagnostic_statuses.h"
#include "view_model/diagnosis/self_diagnostic_id.h"

#include <QList>
#include <QString>

class SnackBarHost;

// The capture steps hand over to this page unless a step chose another.
inline constexpr const char* kSelfDiagnosticDetailRoute = "/home/self_diagnostic/detail";

struct SelectorFlags {
    bool isHdmi = false;
    bool isTv = false;
};

// The failures that `statuses` show, in the order the failure pages walk them, ending with `success`.
// `txHdmiVersion` is the transmitter's HDMI firmware: before the hot-plug fix, repeated hot-plug bursts
// recommend a firmware update instead of a cable check.
[[nodiscard]] QList<SelfDiagnosticId> failIdListFor(const SelfDiagnosticStatuses& statuses,
                                                    SelectorFlags flags, const QString& txHdmiVersion);

// What the self-diagnosis pages share for the whole run of the application (never stored): the fail
// list with the entry on show, the page that follows a capture and the log joined over every capture.
class SelfDiagnosticModule {
public:
    static SelfDiagnosticModule& instance();

    QList<SelfDiagnosticId> _failIdList;
    int _failIndex = 0;
    QString _routeAfterCapture = QString::fromLatin1(kSelfDiagnosticDetailRoute);
    QString _accumulatedLog;

    // Cleans the current capture, joins it into the log and runs the parsers on the whole log. The
    // whole capture is judged, however long: every byte is decoded (malformed UTF-8 replaced). Joining
    // the same capture again leaves the log as it is, so calling this twice judges alike.
    [[nodiscard]] SelfDiagnosticStatuses _collectDiagnosticStatuses();
    // Whether the selected set's input is HDMI, and whether it is the TV.
    [[nodiscard]] static SelectorFlags _getSelectorFlags();
    [[nodiscard]] bool _hasValidFailIndex() const;
    // The entry on show, or `success` when the index is outside the list.
    [[nodiscard]] SelfDiagnosticId _currentFailIdOr() const;

    // The evaluation of a finished capture: judges it and rebuilds the fail list from index 0. A list
    // made by hand in the debug display is kept and walked from its start. False when there is nothing
    // to judge (no log at all) and the failure pages would come next: the wizard then ends instead of
    // showing a success that nothing supports, and the list stays as it was.
    [[nodiscard]] bool evaluateCapture();
    // The page that replaces the capture page; the next capture goes to the failure pages again unless
    // a step says otherwise.
    [[nodiscard]] QString takeRouteAfterCapture();

    // The capture step's bound ran out and the device gave no end: an active capture on the selected
    // set's link ends and hands over the bytes it holds; without one (the link refused the capture
    // for a file download under way, or the link went away) the capture state ends with no bytes, so
    // the step never waits at 0 %. Nothing when the capture has already ended.
    void endCaptureOnTimeout();

    // The capture ended because the link to the transmitter was lost before any of its log arrived.
    [[nodiscard]] static bool captureCutBeforeAnyLog();
    // Tells the user why the diagnosis stops: the transmitter did not come back, it was disconnected
    // before any of its log arrived, or it ended its log without anything to judge. Shown at most once per
    // capture, whether the capture step or the evaluation notices first, and directly on the message
    // area: it must appear on the self-diagnosis pages, where feedback messages are held back.
    void showCaptureAbortedNotice(SnackBarHost* host);
    // The capture's handling is over; the next capture may show the notice again.
    void captureHandled() { abortNoticeShown_ = false; }

private:
    bool abortNoticeShown_ = false;
};

inline SelfDiagnosticModule& selfDiagnosticModule() {
    return SelfDiagnosticModule::instance();
}
