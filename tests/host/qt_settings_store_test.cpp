/*
 * Tests QtSettingsStore, a key-value store kept in a JSON file: reads reflect setValue and remove
 * at once, while each write's StoreCallback runs later and in call order. Tests reopen a store on
 * the same path to check what reached the file, and cover a folder that cannot be created and a
 * file that cannot be parsed.
 */
#include "host/qt_settings_store.h"
#include "spin_until.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Collects every StoreResult in arrival order; settled turns the loop for up to 2 s until at least
// count have arrived.
struct Outcomes {
    std::vector<StoreResult> results;
    StoreCallback callback() {
        return [this](const StoreResult& result) { results.push_back(result); };
    }
    bool settled(std::size_t count) {
        return spinUntil([this, count] { return results.size() >= count; }, 2000ms);
    }
};

}  // namespace

TEST(QtSettingsStore, EveryKindOfValueReadsBackWithItsTypeFromTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    // Each value must come back with its type: the text true stays text, the whole real 1024.0
    // still compares as a real, a one-item list stays a list, and empty text and an empty list
    // stay distinct.
    const std::pair<const char*, SettingsValue> values[] = {
        {"text", QStringLiteral("ja")},
        {"text that looks like a flag", QStringLiteral("true")},
        {"flag", false},
        {"whole real", 1024.0},
        {"real", 767.25},
        {"list", QStringList{QStringLiteral("{\"name\":\"AppCustom1\"}"), QStringLiteral("b")}},
        {"one-item list", QStringList{QStringLiteral("XV-Q50")}},
        {"empty list", QStringList()},
        {"empty text", QString()},
    };
    {
        QtSettingsStore store(path);
        Outcomes outcomes;
        for (const auto& [key, value] : values) store.setValue(QString::fromLatin1(key), value, outcomes.callback());
        ASSERT_TRUE(outcomes.settled(std::size(values)));
        for (const StoreResult& result : outcomes.results) EXPECT_TRUE(result.ok) << result.error.toStdString();
    }
    // Reopening after the first store is destroyed shows only what was written to the file.
    QtSettingsStore reopened(path);
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        EXPECT_EQ(reopened.value(QString::fromLatin1(key)), value);
    }
    EXPECT_EQ(reopened.value(QStringLiteral("never stored")), std::nullopt);
    // getBool gives nothing for a text value, even one spelled true.
    EXPECT_EQ(reopened.getBool(QStringLiteral("text that looks like a flag")), std::nullopt);
}

TEST(QtSettingsStore, WritesCompleteOnALaterTurnOfTheEventLoopInOrder) {
    QTemporaryDir dir;
    QtSettingsStore store(dir.filePath(QStringLiteral("settings.json")));
    std::vector<int> order;
    store.setValue(QStringLiteral("windowWidth"), 1280.0, [&order](const StoreResult&) { order.push_back(1); });
    store.setValue(QStringLiteral("windowHeight"), 720.0, [&order](const StoreResult&) { order.push_back(2); });
    store.remove(QStringLiteral("windowWidth"), [&order](const StoreResult&) { order.push_back(3); });
    // No callback has run yet, but value and getDouble already reflect all three calls.
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(store.value(QStringLiteral("windowWidth")), std::nullopt);
    EXPECT_EQ(store.getDouble(QStringLiteral("windowHeight")), 720.0);
    ASSERT_TRUE(spinUntil([&order] { return order.size() == 3; }, 2000ms));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(QtSettingsStore, ClearRemovesEveryKeyFromTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    {
        QtSettingsStore store(path);
        Outcomes outcomes;
        store.setValue(QStringLiteral("language"), QStringLiteral("en"), outcomes.callback());
        store.setValue(QStringLiteral("plimbAnimation"), true, outcomes.callback());
        // clear is queued after the two writes, so the file ends with neither key.
        store.clear(outcomes.callback());
        ASSERT_TRUE(outcomes.settled(3));
    }
    QtSettingsStore reopened(path);
    EXPECT_EQ(reopened.value(QStringLiteral("language")), std::nullopt);
    EXPECT_EQ(reopened.value(QStringLiteral("plimbAnimation")), std::nullopt);
}

TEST(QtSettingsStore, AFileThatCannotBeWrittenFailsTheWrite) {
    QTemporaryDir dir;
    // A plain file where the store's folder should be: nothing can be created below it.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QtSettingsStore store(dir.filePath(QStringLiteral("blocked/settings.json")));
    Outcomes outcomes;
    store.setValue(QStringLiteral("language"), QStringLiteral("en"), outcomes.callback());
    ASSERT_TRUE(outcomes.settled(1));
    // The failure comes through the callback, with an error text, rather than from setValue
    // itself.
    EXPECT_FALSE(outcomes.results[0].ok);
    EXPECT_FALSE(outcomes.results[0].error.isEmpty());
}

TEST(QtSettingsStore, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmptyAndWritable) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();
    {
        QtSettingsStore store(path);
        // Content that cannot be parsed is not taken as settings: the store starts empty.
        EXPECT_EQ(store.value(QStringLiteral("language")), std::nullopt);
        Outcomes outcomes;
        store.setValue(QStringLiteral("language"), QStringLiteral("ja"), outcomes.callback());
        ASSERT_TRUE(outcomes.settled(1));
        EXPECT_TRUE(outcomes.results[0].ok) << outcomes.results[0].error.toStdString();
    }
    QtSettingsStore reopened(path);
    EXPECT_EQ(reopened.getString(QStringLiteral("language")), QStringLiteral("ja"));
    // The unparsable file is kept beside the settings with the suffix .unreadable and its bytes
    // unchanged, while the settings path holds the new value.
    QFile aside(path + QStringLiteral(".unreadable"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("{ not json"));
}
