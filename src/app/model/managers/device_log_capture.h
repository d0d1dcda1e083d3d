#pragma once

#include "model/state/memory_diagnostic_end_reason.h"
#include "platform/scheduler.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>

class QSaveFile;

// The device-log side of one link: a capture into memory for the self-diagnosis, and a download into
// a file the user chose. The link feeds it the log bytes of each reply; it keeps the buffer, the file
// and the end of each.
class DeviceLogCapture {
public:
    // A capture holding more than this many bytes ends with `memoryLimit`; the frame that crossed the
    // limit stays in it.
    static constexpr int kCaptureLimit = 102'399;
    // A file download that receives nothing for this long is given up, its partial file discarded, so
    // that a stalled device does not block every later capture of the run.
    static constexpr std::chrono::milliseconds kFileDownloadStallTimeout{15'000};

    // `endpointUuid` names the link in the end-of-capture event, also after the link has closed.
    DeviceLogCapture(Scheduler& scheduler, QString endpointUuid);
    ~DeviceLogCapture();
    DeviceLogCapture(const DeviceLogCapture&) = delete;
    DeviceLogCapture& operator=(const DeviceLogCapture&) = delete;

    // Starts a capture into memory; refused while a capture or a file download runs.
    [[nodiscard]] bool start();
    [[nodiscard]] bool captureActive() const { return captureActive_; }
    [[nodiscard]] bool fileDownloadRunning() const { return file_ != nullptr; }
    [[nodiscard]] QString filePath() const { return filePath_; }

    // Adds a reply's data to the capture; gives whether the capture ended with it.
    [[nodiscard]] bool append(const QByteArray& data, int progress);
    // Ends an active capture and hands its bytes to the listeners; nothing when none is active.
    void finish(MemoryDiagnosticEndReason reason);

    // Makes `path` the target of a new download: the bytes go to a temporary file beside it, which
    // replaces the file of that name only once the whole log has arrived. A download already running
    // is discarded. False, with a log line, when the file cannot be created.
    [[nodiscard]] bool beginFileDownload(const QString& path);
    // Appends to the download's file; nothing without one. A failed write discards the download.
    void appendToFile(const QByteArray& data);
    // The last reply has been written: the file takes its place under the chosen name. The listeners
    // learn the end of every download, saved or given up.
    void completeFileDownload();
    // Gives up a download, keeping whatever file had the chosen name before.
    void abandonFileDownload(const QString& why);
    // Re-arms the stall time-out of a running download.
    void noteFileDownloadActivity();
    // A reply that came after its capture or download ended: its bytes go nowhere and nothing more is
    // asked for. Logged once until the next capture or download starts.
    void dropStrayReply(int progress);

private:
    // Tells the listeners how a file download ended.
    void reportFileDownloadEnd(bool saved);

    Scheduler& scheduler_;
    QString endpointUuid_;
    bool captureActive_ = false;
    QByteArray buffer_;
    std::unique_ptr<QSaveFile> file_;
    QString filePath_;
    TimerId stallTimer_ = kNoTimer;
    bool strayReplyLogged_ = false;
};
