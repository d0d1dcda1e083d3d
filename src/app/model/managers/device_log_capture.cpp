/*
 * Collects a device's log replies either into a memory buffer or into a QSaveFile. The buffer ends
 * by size or by progress, and its bytes go to the protocol manager. The file ends by commit or by
 * cancel. start() refuses while a file is open, but beginFileDownload does not look at a running
 * capture. beginFileDownload arms a stall timer, and callers re-arm it through
 * noteFileDownloadActivity. When the timer fires, the download is abandoned. Each download end,
 * committed or abandoned, reaches the listeners through reportFileDownloadEnd.
 */
#include "model/managers/device_log_capture.h"

#include "model/managers/tavrion_manager.h"
#include "core/logger.h"

#include <QSaveFile>

#include <utility>

DeviceLogCapture::DeviceLogCapture(Scheduler& scheduler, QString endpointUuid)
    : scheduler_(scheduler), endpointUuid_(std::move(endpointUuid)) {}

DeviceLogCapture::~DeviceLogCapture() {
    cancelTimer(scheduler_, stallTimer_);
    // An unfinished download never leaves a partial file under the chosen name.
    if (file_) file_->cancelWriting();
}

bool DeviceLogCapture::start() {
    // The stray-reply flag is reset so that a late reply belonging to the new capture is logged
    // again.
    if (captureActive_ || fileDownloadRunning()) return false;
    captureActive_ = true;
    strayReplyLogged_ = false;
    return true;
}

bool DeviceLogCapture::append(const QByteArray& data, int progress) {
    buffer_.append(data);
    if (buffer_.size() > kCaptureLimit) {
        finish(MemoryDiagnosticEndReason::memoryLimit);
        return true;
    }
    // Progress above 99 marks the last part. When a frame also crosses the size limit, memoryLimit
    // wins because it is checked first.
    if (progress > 99) {
        finish(MemoryDiagnosticEndReason::success);
        return true;
    }
    return false;
}

void DeviceLogCapture::finish(MemoryDiagnosticEndReason reason) {
    if (!captureActive_) return;
    captureActive_ = false;
    // The buffer is emptied and captureActive_ cleared before the listeners run, so a capture
    // started from a listener begins empty.
    const QByteArray bytes = std::exchange(buffer_, QByteArray());
    // The listeners learn the end under the endpoint's name even when the link has closed meanwhile:
    // the self-diagnosis waits for this event to leave its capture step.
    tavrionManager().notifyMemoryDiagnosticFinished(endpointUuid_, reason, bytes);
}

bool DeviceLogCapture::beginFileDownload(const QString& path) {
    // The old download is abandoned first, which reports its end with false before the new file is
    // set up.
    if (file_) abandonFileDownload(QStringLiteral("a new download replaces it"));
    auto file = std::make_unique<QSaveFile>(path);
    // On failure the earlier download stays abandoned and nothing new is open, so
    // fileDownloadRunning() is false.
    if (path.isEmpty() || !file->open(QIODevice::WriteOnly)) {
        logger().error(QStringLiteral("Device log: cannot create \"%1\": %2").arg(path, file->errorString()));
        return false;
    }
    file_ = std::move(file);
    filePath_ = path;
    strayReplyLogged_ = false;
    noteFileDownloadActivity();
    return true;
}

void DeviceLogCapture::appendToFile(const QByteArray& data) {
    if (!file_ || data.isEmpty()) return;
    // A short write counts as a failure: the temporary file is cancelled, so the chosen name keeps
    // its earlier content.
    if (file_->write(data) != data.size())
        abandonFileDownload(QStringLiteral("writing failed: ") + file_->errorString());
}

void DeviceLogCapture::completeFileDownload() {
    cancelTimer(scheduler_, stallTimer_);
    if (!file_) return;
    // file_ is cleared before the commit and before the report, so fileDownloadRunning() is
    // already false when the listeners run.
    const std::unique_ptr<QSaveFile> file = std::move(file_);
    const bool saved = file->commit();
    if (saved)
        logger().info(QStringLiteral("Device log saved to \"%1\"").arg(filePath_));
    else
        logger().error(
            QStringLiteral("Device log: cannot save \"%1\": %2").arg(filePath_, file->errorString()));
    reportFileDownloadEnd(saved);
}

void DeviceLogCapture::abandonFileDownload(const QString& why) {
    cancelTimer(scheduler_, stallTimer_);
    // Without a file nothing is logged or reported, so a second call for the same download reports
    // no second end.
    if (!file_) return;
    file_->cancelWriting();
    file_.reset();
    logger().warning(QStringLiteral("Device log download to \"%1\" abandoned: %2").arg(filePath_, why));
    reportFileDownloadEnd(false);
}

void DeviceLogCapture::reportFileDownloadEnd(bool saved) {
    // Whoever started the download waits for its end: the busy veil covers the window until then.
    tavrionManager().deliverGuarded("onDeviceLogFileDownloadFinished", QString(),
                                    [&](TavrionProtocolListener& l) {
                                        l.onDeviceLogFileDownloadFinished(endpointUuid_, saved);
                                    });
}

void DeviceLogCapture::noteFileDownloadActivity() {
    cancelTimer(scheduler_, stallTimer_);
    if (!file_) return;
    // The lambda keeps this; the destructor cancels the timer before the object goes.
    stallTimer_ = scheduler_.singleShot(kFileDownloadStallTimeout, [this] {
        // The id is cleared first, so the cancelTimer inside abandonFileDownload finds no timer to
        // cancel.
        stallTimer_ = kNoTimer;
        abandonFileDownload(QStringLiteral("the device stopped sending"));
    });
}

void DeviceLogCapture::dropStrayReply(int progress) {
    // std::exchange sets the flag and returns its old value, so only the first stray reply after a
    // start is logged.
    if (std::exchange(strayReplyLogged_, true)) return;
    logger().info(QStringLiteral("Device log: a part (progress %1) arrived after its capture or download "
                                 "ended; dropped, and no more parts are asked for")
                      .arg(progress));
}
