#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

// The reader of one open HID endpoint. It blocks in a read with a time-out on a thread of its own and
// hands each 64-byte report to the UI thread; it touches nothing else. stop() returns only once the
// thread has ended, so the device may be released right after it.
class HidReaderThread {
public:
    static constexpr int kReadTimeoutMs = 100;
    // Reads into the buffer, waiting at most the time-out: the byte count, 0 for none, below 0 on error.
    using Read = std::function<int(std::uint8_t* buffer, std::size_t size, int timeoutMs)>;
    using ErrorText = std::function<QString()>;
    using ReportHandler = std::function<void(const QByteArray& report)>;
    using ErrorHandler = std::function<void(const QString& error)>;

    // Made on the UI thread, where the reports are delivered.
    HidReaderThread() = default;
    ~HidReaderThread() { stop(); }
    HidReaderThread(const HidReaderThread&) = delete;
    HidReaderThread& operator=(const HidReaderThread&) = delete;

    // Starts reading once; `errorText` is asked on the reader thread right after a failed read.
    void start(Read read, ErrorText errorText, ReportHandler onReport, ErrorHandler onError);
    void stop();
    [[nodiscard]] bool running() const { return thread_.joinable(); }
    // A read failed and the reader ended: set on the reader thread before the error is handed over,
    // so the UI thread may know it before the handover arrives.
    [[nodiscard]] bool failed() const { return failed_; }

private:
    void loop(const Read& read, const ErrorText& errorText);

    // Lives on the UI thread; calls queued to it are dropped when the reader goes.
    QObject bridge_;
    ReportHandler onReport_;
    ErrorHandler onError_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> failed_{false};
    std::thread thread_;
};
