#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// The developer page's download of the transmitter's device log into a file the user names. The busy
// veil covers the window from the press until the download has ended, however it ends.
class DeviceLogDownload {
public:
    enum class Outcome {
        saved,      // the whole log is in the chosen file
        cancelled,  // the user closed the save dialog
        failed,     // nothing could be started, or the download was given up on the way
    };

    // "q50_log" followed by the local date and time as yyyyMMddHHmmss and ".txt".
    [[nodiscard]] static QString proposedFileName(const QDateTime& localTime);

    // Veils the window, asks where to save and downloads there; `done` learns the outcome once, after
    // this call has returned, with the veil already gone.
    static void start(std::function<void(Outcome)> done);
};
