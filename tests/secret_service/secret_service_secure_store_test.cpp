#include "host/owner_only_file_store.h"
#include "host/qt_keychain_secure_store.h"
#include "spin_until.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

// Runs inside the private keyring session that scripts/with_secret_service starts for this program.
class SecretServiceStore : public ::testing::Test {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("TAVRION_SECRET_SERVICE"))
            GTEST_SKIP() << "No Secret Service was started for this run (needs dbus-run-session and "
                            "gnome-keyring-daemon, through scripts/with_secret_service)";
        ASSERT_TRUE(dir_.isValid());
    }

    std::unique_ptr<QtKeychainSecureStore> makeStore() {
        return std::make_unique<QtKeychainSecureStore>(QStringLiteral("tavrion-integration-test"),
                                                       QStringList{QStringLiteral("list")}, fallbackPath());
    }
    QString fallbackPath() const { return dir_.filePath(QStringLiteral("secure_store.json")); }

    static SecureStore::ReadResult read(SecureStore& store, const QString& key) {
        std::optional<SecureStore::ReadResult> result;
        store.read(key, [&result](const SecureStore::ReadResult& r) { result = r; });
        EXPECT_TRUE(spinUntil([&result] { return result.has_value(); }, 10000ms))
            << "no answer reading " << key.toStdString();
        return result.value_or(SecureStore::ReadResult{false, std::nullopt, QStringLiteral("no answer")});
    }
    static StoreResult write(SecureStore& store, const QString& key, const QString& value) {
        std::optional<StoreResult> result;
        store.write(key, value, [&result](const StoreResult& r) { result = r; });
        EXPECT_TRUE(spinUntil([&result] { return result.has_value(); }, 10000ms))
            << "no answer writing " << key.toStdString();
        return result.value_or(StoreResult::failure(QStringLiteral("no answer")));
    }
    static StoreResult deleteAll(SecureStore& store) {
        std::optional<StoreResult> result;
        store.deleteAll([&result](const StoreResult& r) { result = r; });
        EXPECT_TRUE(spinUntil([&result] { return result.has_value(); }, 10000ms)) << "no answer deleting";
        return result.value_or(StoreResult::failure(QStringLiteral("no answer")));
    }

    QTemporaryDir dir_;
};

TEST_F(SecretServiceStore, EntriesLiveInTheKeyringAcrossStoreInstancesUntilDeleted) {
    QString large;
    for (int i = 0; i < 2000; ++i)
        large += QStringLiteral("{\"uuid\":\"ＸＶ-%1\",\"name\":\"Tavrion ☆\"},").arg(i);
    const QString values[] = {QStringLiteral("[]"), QStringLiteral("[{\"uuid\":\"A\"}]"), large};
    for (const QString& value : values) {
        SCOPED_TRACE(value.left(40).toStdString());
        auto store = makeStore();
        const StoreResult written = write(*store, QStringLiteral("list"), value);
        ASSERT_TRUE(written.ok) << written.error.toStdString();
        EXPECT_FALSE(store->usesFallbackFile());

        auto reopened = makeStore();
        const auto result = read(*reopened, QStringLiteral("list"));
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.value, value);
    }
    EXPECT_FALSE(QFile::exists(fallbackPath()));

    auto store = makeStore();
    EXPECT_EQ(read(*store, QStringLiteral("never written")).value, std::nullopt);
    const StoreResult deleted = deleteAll(*store);
    EXPECT_TRUE(deleted.ok) << deleted.error.toStdString();
    const auto afterDelete = read(*makeStore(), QStringLiteral("list"));
    EXPECT_TRUE(afterDelete.ok);
    EXPECT_EQ(afterDelete.value, std::nullopt);
    EXPECT_FALSE(store->usesFallbackFile());
}

TEST_F(SecretServiceStore, AnEntryLeftInTheFileByARunWithoutKeyringIsReadUntilTheKeyringHoldsOne) {
    ASSERT_EQ(
        OwnerOnlyFileStore(fallbackPath()).write(QStringLiteral("list"), QStringLiteral("[\"from file\"]")),
        QString());
    auto store = makeStore();
    EXPECT_EQ(read(*store, QStringLiteral("list")).value, QStringLiteral("[\"from file\"]"));
    ASSERT_TRUE(write(*store, QStringLiteral("list"), QStringLiteral("[\"from keyring\"]")).ok);
    EXPECT_EQ(read(*makeStore(), QStringLiteral("list")).value, QStringLiteral("[\"from keyring\"]"));
    EXPECT_FALSE(store->usesFallbackFile());
    EXPECT_TRUE(deleteAll(*store).ok);
    EXPECT_FALSE(QFile::exists(fallbackPath()));
    EXPECT_EQ(read(*makeStore(), QStringLiteral("list")).value, std::nullopt);
}
