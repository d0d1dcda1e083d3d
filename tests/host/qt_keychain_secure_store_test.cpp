/*
 * Tests QtKeychainSecureStore with the session bus pointed at a path where no bus exists, so
 * keyring requests get no answer and the store turns to the JSON file named in its constructor.
 * The tests check that write, read and deleteAll report through callbacks after the call returns,
 * that the fallback file grants no permission to group or others, that a later store finds what an
 * earlier one left in the file, and that a read finding nothing in the file reports failure rather
 * than an empty store.
 */
#include "host/qt_keychain_secure_store.h"
#include "log_capture.h"
#include "spin_until.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Points the process at a session bus that does not exist, so no keyring can answer, and restores
// the real address afterwards: the test never touches the keyring of the person running it.
class NoKeyring {
public:
    // Keeps both the old value and whether the variable was set at all, since restoring an empty
    // value and removing an unset variable are different.
    NoKeyring()
        : saved_(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
          had_(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tavrion-test-bus");
    }
    ~NoKeyring() {
        if (had_)
            qputenv("DBUS_SESSION_BUS_ADDRESS", saved_);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

private:
    QByteArray saved_;
    bool had_;
};

}  // namespace

TEST(QtKeychainSecureStore, WithoutAKeyringEntriesGoToAFileOnlyItsOwnerCanReadWithAWarning) {
    NoKeyring noKeyring;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/secure_store.json"));
    // The second argument lists the keys the store handles, here only list; the data folder in the
    // path does not exist yet in the fresh directory, yet the write must still succeed and leave
    // the file there.
    QtKeychainSecureStore store(QStringLiteral("tavrion-test-fallback"), {QStringLiteral("list")}, path);
    LogCapture log;

    std::optional<StoreResult> written;
    store.write(QStringLiteral("list"), QStringLiteral("[{\"uuid\":\"A\"}]"),
                [&written](const StoreResult& result) { written = result; });
    // The callback must not run inside write.
    EXPECT_FALSE(written.has_value());
    ASSERT_TRUE(spinUntil([&written] { return written.has_value(); }, 5000ms));
    EXPECT_TRUE(written->ok) << written->error.toStdString();
    EXPECT_TRUE(store.usesFallbackFile());
    EXPECT_TRUE(log.contains(QStringLiteral("no keyring answers")));
    const auto permissions = QFile::permissions(path);
    // Every group and other permission bit; none may be set on the fallback file, and a failure
    // prints the bits in hex.
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_TRUE(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(permissions & others) << std::hex << permissions.toInt();

    std::optional<SecureStore::ReadResult> read;
    store.read(QStringLiteral("list"), [&read](const SecureStore::ReadResult& result) { read = result; });
    EXPECT_FALSE(read.has_value());
    ASSERT_TRUE(spinUntil([&read] { return read.has_value(); }, 5000ms));
    EXPECT_TRUE(read->ok);
    EXPECT_EQ(read->value, QStringLiteral("[{\"uuid\":\"A\"}]"));

    std::optional<StoreResult> deleted;
    store.deleteAll([&deleted](const StoreResult& result) { deleted = result; });
    ASSERT_TRUE(spinUntil([&deleted] { return deleted.has_value(); }, 5000ms));
    EXPECT_TRUE(deleted->ok);
    // deleteAll removes the fallback file itself, not only its entries.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(QtKeychainSecureStore, AnUnansweredReadFindsAnEntryAnEarlierRunLeftInTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/secure_store.json"));
    {
        NoKeyring noKeyring;
        QtKeychainSecureStore first(QStringLiteral("tavrion-test-fallback"), {QStringLiteral("list")}, path);
        std::optional<StoreResult> written;
        first.write(QStringLiteral("list"), QStringLiteral("[{\"uuid\":\"B\"}]"),
                    [&written](const StoreResult& result) { written = result; });
        ASSERT_TRUE(spinUntil([&written] { return written.has_value(); }, 5000ms));
        ASSERT_TRUE(written->ok);
    }
    // A new NoKeyring is needed because the first one restored the real bus address when its scope
    // ended.
    NoKeyring noKeyring;
    QtKeychainSecureStore next(QStringLiteral("tavrion-test-fallback"), {QStringLiteral("list")}, path);
    std::optional<SecureStore::ReadResult> read;
    next.read(QStringLiteral("list"), [&read](const SecureStore::ReadResult& result) { read = result; });
    ASSERT_TRUE(spinUntil([&read] { return read.has_value(); }, 5000ms));
    EXPECT_TRUE(read->ok) << read->error.toStdString();
    EXPECT_EQ(read->value, QStringLiteral("[{\"uuid\":\"B\"}]"));
}

TEST(QtKeychainSecureStore, AnUnansweredReadWithNothingInTheFileIsNotTakenForAnEmptyStore) {
    NoKeyring noKeyring;
    QTemporaryDir dir;
    QtKeychainSecureStore store(QStringLiteral("tavrion-test-fallback"), {QStringLiteral("list")},
                                dir.filePath(QStringLiteral("secure_store.json")));
    LogCapture log;
    std::optional<SecureStore::ReadResult> read;
    store.read(QStringLiteral("list"), [&read](const SecureStore::ReadResult& result) { read = result; });
    ASSERT_TRUE(spinUntil([&read] { return read.has_value(); }, 5000ms));
    // The keyring may be running and only have failed: saying "no entry" would let the next save
    // replace what it holds.
    EXPECT_FALSE(read->ok);
    EXPECT_TRUE(log.contains(QStringLiteral("reading list failed")));
    // A failed read carries no value.
    EXPECT_FALSE(read->value.has_value());
}
