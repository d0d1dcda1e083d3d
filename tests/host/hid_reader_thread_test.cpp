/*
 * Drives a reader thread against a scripted in-memory device and checks what reaches the UI
 * thread. FakeDevice blocks each read on a condition variable until a chunk or an error is queued
 * or the time-out passes, counting reads and flagging when one is under way. start wires that read
 * into the reader along with callbacks that record reports and errors and note whether each ran on
 * the application's thread. The tests cover delivery order up to a read error, that stop waits for
 * the reader to leave the device, and that reports still queued when the reader is destroyed never
 * arrive.
 */
#include "host/hid_reader_thread.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {
// A device for the reader: reads block until a chunk (or an error) is queued, or the time-out passes.
class FakeDevice {
public:
    void push(QByteArray chunk) { queue(Item{std::move(chunk), false}); }
    void fail() { queue(Item{{}, true}); }

    // Returns 0 on time-out, -1 for a queued error and otherwise the number of bytes copied; the
    // count is raised on entry, so a count of n means n reads have begun.
    int read(std::uint8_t* buffer, std::size_t size, int timeoutMs) {
        std::unique_lock lock(mutex_);
        ++reads_;
        inRead_ = true;
        const bool ready =
            changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !items_.empty(); });
        inRead_ = false;
        if (!ready) return 0;
        Item item = std::move(items_.front());
        items_.pop_front();
        if (item.error) return -1;
        // A chunk longer than the buffer is cut to the buffer's size and its remainder is lost,
        // not kept for the next read.
        const auto n = std::min<std::size_t>(size, static_cast<std::size_t>(item.bytes.size()));
        std::copy_n(item.bytes.constData(), n, reinterpret_cast<char*>(buffer));
        return static_cast<int>(n);
    }
    int reads() {
        std::lock_guard lock(mutex_);
        return reads_;
    }
    bool inRead() {
        std::lock_guard lock(mutex_);
        return inRead_;
    }

private:
    struct Item {
        QByteArray bytes;
        bool error;
    };
    void queue(Item item) {
        {
            std::lock_guard lock(mutex_);
            items_.push_back(std::move(item));
        }
        changed_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Item> items_;
    int reads_ = 0;
    bool inRead_ = false;
};

struct Received {
    std::vector<QByteArray> reports;
    QStringList errors;
    bool allOnUiThread = true;
};

void start(HidReaderThread& reader, FakeDevice& device, Received& received) {
    reader.start(
        [&device](std::uint8_t* b, std::size_t s, int t) { return device.read(b, s, t); },
        [] { return QStringLiteral("device gone"); },
        [&received](const QByteArray& r) {
            // With &=, a single call off the UI thread leaves the flag false for good.
            received.allOnUiThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
            received.reports.push_back(r);
        },
        [&received](const QString& e) {
            received.allOnUiThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
            received.errors << e;
        });
}
}  // namespace

TEST(HidReaderThread, ReportsAndTheReadErrorArriveOnTheUiThreadInOrder) {
    FakeDevice device;
    Received received;
    HidReaderThread reader;
    start(reader, device, received);
    EXPECT_FALSE(reader.failed());
    device.push(QByteArray(64, 'a'));
    device.push(QByteArray(30, 'b'));
    device.push(QByteArray(40, 'c'));  // completes the second report; its last 6 bytes are dropped
    device.fail();
    device.push(QByteArray(64, 'd'));  // never read: the stream has ended
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.errors.isEmpty(); }, 5000));
    // Runs any report that was posted but not yet delivered, so the count checked next is final.
    QCoreApplication::processEvents();
    ASSERT_EQ(received.reports.size(), 2u);
    EXPECT_EQ(received.reports[0], QByteArray(64, 'a'));
    EXPECT_EQ(received.reports[1], QByteArray(30, 'b') + QByteArray(34, 'c'));
    EXPECT_EQ(received.errors, QStringList{QStringLiteral("device gone")});
    EXPECT_TRUE(reader.failed()) << "known to the UI thread without waiting for the handover";
    EXPECT_TRUE(received.allOnUiThread);
    reader.stop();
    EXPECT_FALSE(reader.running());
}

TEST(HidReaderThread, StopReturnsOnlyAfterTheReaderHasLeftTheDevice) {
    FakeDevice device;
    Received received;
    HidReaderThread reader;
    start(reader, device, received);
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.reads() > 0; }, 5000));
    reader.stop();
    EXPECT_FALSE(device.inRead());
    const int reads = device.reads();
    device.push(QByteArray(64, 'x'));
    // Two time-outs give a reader that was still polling the device room for at least one more
    // read, which would raise the count.
    QTest::qWait(2 * HidReaderThread::kReadTimeoutMs);
    EXPECT_EQ(device.reads(), reads);
    EXPECT_TRUE(received.reports.empty());
}

TEST(HidReaderThread, ReportsStillQueuedWhenTheReaderGoesAreDropped) {
    FakeDevice device;
    Received received;
    {
        HidReaderThread reader;
        start(reader, device, received);
        device.push(QByteArray(64, 'q'));
        // Wait until the reader has taken the chunk, without running the UI thread's queue.
        while (device.reads() < 2) std::this_thread::yield();
    }
    // Anything the destroyed reader posted would run here; an empty list shows it was dropped.
    QCoreApplication::processEvents();
    EXPECT_TRUE(received.reports.empty());
}
