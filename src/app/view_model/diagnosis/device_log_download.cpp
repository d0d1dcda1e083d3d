/*
 * Drives the developer page's log download. It resets the progress bar, raises the busy veil and
 * proposes a time-stamped file name, then asks the platform file picker for a path. The picker's
 * callback ends as cancelled, or passes the path to the control view model's diagnostic-info
 * request, or ends as failed when that request does not start.
 */
#include "view_model/diagnosis/device_log_download.h"

#include "app_context.h"
#include "core/logger.h"
#include "platform/file_picker.h"
#include "platform/wall_clock.h"
#include "view_model/loading_notifier.h"
#include "view_model/loading_progress_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <memory>
#include <optional>

namespace {
const QString kDialogTitle = QStringLiteral("Save your file");
}  // namespace

QString DeviceLogDownload::proposedFileName(const QDateTime& localTime) {
    // The timestamp is padded to fourteen digits, so a local time of 3 Feb 2024 09:05:07 gives
    // "q50_log20240203090507.txt".
    return QStringLiteral("q50_log") + localTime.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".txt");
}

void DeviceLogDownload::start(std::function<void(Outcome)> done) {
    loadingProgressProvider().update(0);
    loadingProvider().update(true);
    const WallClock& clock = wallClock();
    const QString name = proposedFileName(clock.now().toTimeZone(clock.localZone()));
    // The callback moves into a shared pointer, so the picker's lambda and the nested completion
    // lambda both call that one object.
    auto finish = std::make_shared<std::function<void(Outcome)>>(std::move(done));
    AppContext::current().service<FilePicker>().saveFile(
        kDialogTitle, name, [finish](std::optional<QString> path) {
            // A dismissed dialog lowers the veil before `done` hears cancelled.
            if (!path) {
                loadingProvider().update(false);
                (*finish)(Outcome::cancelled);
                return;
            }
            const bool started = zebControlViewModelProvider().getDiagnosticInfoRequest(
                *path, [finish](bool saved) { (*finish)(saved ? Outcome::saved : Outcome::failed); });
            // Once the request starts, only the view model's completion reports saved or failed.
            if (started) return;
            logger().warning(QStringLiteral("Device log download could not start: ") + *path);
            loadingProvider().update(false);
            (*finish)(Outcome::failed);
        });
}
