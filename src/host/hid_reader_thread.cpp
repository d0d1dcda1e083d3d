/*
 * Runs the read loop of one HID endpoint on a thread of its own and hands assembled reports, or
 * the error of a failed read, to the UI thread as queued calls on bridge_. The loop checks the
 * stop flag after each read, so stop() waits at most about one read time-out before the join
 * returns.
 */
#include "host/hid_reader_thread.h"

#include "host/hid_report_assembler.h"

#include <array>

void HidReaderThread::start(Read read, ErrorText errorText, ReportHandler onReport, ErrorHandler onError) {
    // A second start while a thread exists is ignored, and its handlers are not taken.
    if (thread_.joinable()) return;
    onReport_ = std::move(onReport);
    onError_ = std::move(onError);
    // Both flags are reset, so a reader that was stopped can be started again.
    stop_ = false;
    failed_ = false;
    thread_ = std::thread(
        [this, read = std::move(read), errorText = std::move(errorText)] { loop(read, errorText); });
}

void HidReaderThread::stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

void HidReaderThread::loop(const Read& read, const ErrorText& errorText) {
    HidReportAssembler assembler;
    std::array<std::uint8_t, 1024> buffer{};
    while (!stop_) {
        // A result of 0 gives the assembler nothing to add; the loop goes back to check the stop
        // flag.
        const int n = read(buffer.data(), buffer.size(), kReadTimeoutMs);
        if (n < 0) {
            const QString error = errorText();
            failed_ = true;
            QMetaObject::invokeMethod(
                &bridge_,
                [this, error] {
                    if (onError_) onError_(error);
                },
                Qt::QueuedConnection);
            // The loop ends after the first error; the thread stays joinable, and running() stays
            // true, until stop() joins it.
            return;
        }
        if (auto report = assembler.add(buffer.data(), n)) {
            QMetaObject::invokeMethod(
                &bridge_,
                [this, r = std::move(*report)] {
                    if (onReport_) onReport_(r);
                },
                Qt::QueuedConnection);
        }
    }
}
