#include "model/managers/tavrion_list_manager.h"
#include "model/utils/external_json.h"
#include "app_context.h"
#include "log_capture.h"
#include "manual_scheduler.h"
#include "memory_secure_store.h"
#include "nested_json.h"
#include "recording_mobile_bluetooth.h"
#include "small_stack.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using nlohmann::ordered_json;

namespace {

// A fresh application context with an in-memory secure store.
class TavrionListManagerTest : public ::testing::Test {
protected:
    TavrionListManagerTest() { context_.provide<SecureStore>(secure_); }

    TavrionListManager& manager() { return tavrionListManager(); }

    // Stores `document` under "list" (none: nothing stored) and loads it.
    void loadFrom(const std::optional<std::string>& document) {
        if (document) secure_->setEntry(QStringLiteral("list"), QString::fromStdString(*document));
        bool loaded = false;
        manager().load([&loaded] { loaded = true; });
        EXPECT_FALSE(loaded);
        secure_->completeAll();
        EXPECT_TRUE(loaded);
    }

    // The document under "list" now, parsed.
    ordered_json storedDocument() const {
        return ordered_json::parse(secure_->entry(QStringLiteral("list")).value_or(QString()).toStdString());
    }
    std::vector<std::string> storedUuids() const {
        std::vector<std::string> uuids;
        for (const auto& entry : storedDocument()) uuids.push_back(entry.value("uuid", std::string("?")));
        return uuids;
    }
    QStringList uuids() const {
        QStringList result;
        for (const TavrionModel& record : tavrionListManager().list()) result.append(record.uuid());
        return result;
    }
    std::optional<StoreResult> saved() {
        std::optional<StoreResult> outcome;
        manager().save([&outcome](const StoreResult& result) { outcome = result; });
        secure_->completeAll();
        return outcome;
    }

    static TavrionModel set(const char* uuid, const char* name = "") {
        return TavrionModel({.uuid = QString::fromLatin1(uuid), .name = QString::fromUtf8(name)});
    }

    AppContext context_;
    std::shared_ptr<MemorySecureStore> secure_ = std::make_shared<MemorySecureStore>();
};

std::string document(std::initializer_list<ordered_json> entries) {
    return ordered_json(entries).dump();
}

}  // namespace

TEST_F(TavrionListManagerTest, ASetStoredAsConnectedLoadsDisconnectedWithEverythingElseKept) {
    const TavrionModel connected({.uuid = QStringLiteral("TX-1"),
                                  .name = QStringLiteral("Desk"),
                                  .model = Model::xvq50,
                                  .volume = 9.0,
                                  .neckspeakerConnected = true,
                                  .firstNeckspeakerConnected = true,
                                  .secondNeckspeakerConnected = true,
                                  .isFirstNeckspeakerMain = false,
                                  .transmitterConnectionState = ZebConnectionState::ready,
                                  .txNxpVersion = QStringLiteral("3.1"),
                                  .underUsbBusReset = true,
                                  .numConnectedNeckSpeakers = 2});
    manager().setSelectedIndex(1);
    loadFrom(document({set("TX-0").toJson(), connected.toJson()}));

    ASSERT_EQ(manager().list().size(), 2);
    const TavrionModel loaded = manager().list()[1];
    EXPECT_EQ(loaded, connected.copyWith({.neckspeakerConnected = false,
                                          .firstNeckspeakerConnected = false,
                                          .secondNeckspeakerConnected = false,
                                          .isFirstNeckspeakerMain = true,
                                          .transmitterConnectionState = ZebConnectionState::disconnected,
                                          .underUsbBusReset = false,
                                          .numConnectedNeckSpeakers = 0}));
    EXPECT_EQ(manager().selectedIndex(), 1);
    EXPECT_EQ(manager().get()->uuid(), QStringLiteral("TX-1"));
}

TEST_F(TavrionListManagerTest, NothingUsableStoredLoadsAnEmptyListWithALogLine) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"nothing stored", std::nullopt},         {"empty text", std::string()},
        {"not JSON", std::string("[{\"uuid\":")}, {"not a list", std::string(R"({"uuid":"TX-1"})")},
        {"an empty list", std::string("[]")},
    };
    for (const auto& [what, stored] : cases) {
        SCOPED_TRACE(what);
        manager().registerModel(set("LEFTOVER"), true);
        LogCapture log;
        loadFrom(stored);
        EXPECT_TRUE(manager().isEmpty());
        EXPECT_EQ(manager().get(), std::nullopt);
        EXPECT_EQ(log.lines().isEmpty(), std::string(what) == "an empty list");
    }
    secure_->failReadsWith(QStringLiteral("keyring locked"));
    LogCapture log;
    loadFrom(document({set("TX-1").toJson()}));
    EXPECT_TRUE(manager().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("keyring locked")));
}

TEST_F(TavrionListManagerTest, ASetThatCannotBeReadIsSkippedLoggedAndStillWrittenBack) {
    LogCapture log;
    loadFrom(
        R"([{"uuid":"TX-1"},{"uuid":"TX-BAD","model":"XVQ20"},{"uuid":"TX-2","volume":"loud"},{"uuid":"TX-3"}])");
    EXPECT_EQ(uuids(), (QStringList{"TX-1", "TX-3"}));
    EXPECT_TRUE(log.contains(QStringLiteral("Skipped a stored set that cannot be read (TX-BAD)")));
    EXPECT_TRUE(log.contains(QStringLiteral("Skipped a stored set that cannot be read (TX-2)")));

    // An ordinary save keeps the unreadable entries exactly as they were.
    manager().registerModel(set("TX-1", "Renamed"), false);
    ASSERT_TRUE(saved()->ok);
    EXPECT_EQ(storedUuids(), (std::vector<std::string>{"TX-1", "TX-3", "TX-BAD", "TX-2"}));
    EXPECT_EQ(storedDocument()[2], ordered_json::parse(R"({"uuid":"TX-BAD","model":"XVQ20"})"));
    EXPECT_EQ(storedDocument()[0]["name"], "Renamed");
}

TEST_F(TavrionListManagerTest, OnlyADeliberateChangeOfAnUnreadableSetReplacesItsStoredEntry) {
    struct Case {
        const char* what;
        std::function<void(TavrionListManager&)> change;
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {"registered again",
         [](TavrionListManager& m) { m.registerModel(set("tx-bad", "New"), true); },
         {"TX-1", "tx-bad", "TX-2"}},
        {"unregistered",
         [](TavrionListManager& m) { m.unregisterByUuid(QStringLiteral("Tx-Bad")); },
         {"TX-1", "TX-2"}},
        {"another set unregistered",
         [](TavrionListManager& m) { m.unregisterByUuid(QStringLiteral("TX-1")); },
         {"TX-BAD", "TX-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadFrom(R"([{"uuid":"TX-1"},{"uuid":"TX-BAD","autoOff":1},{"uuid":"TX-2","autoOff":0}])");
        c.change(manager());
        ASSERT_TRUE(saved()->ok);
        EXPECT_EQ(storedUuids(), c.stored);
    }
}

TEST_F(TavrionListManagerTest, LoadingDoesNotRewriteTheStoredDocument) {
    const std::string stored = R"([{"uuid":"TX-1"},{"uuid":"TX-BAD","model":"XVQ20"}])";
    loadFrom(stored);
    EXPECT_EQ(secure_->writeCount(), 0);
    EXPECT_EQ(secure_->entry(QStringLiteral("list")), QString::fromStdString(stored));
}

TEST_F(TavrionListManagerTest, AfterAFailedLoadASaveKeepsTheStoredSetsOrWritesNothing) {
    const std::string stored =
        document({set("TX-1", "Desk").toJson(), set("TX-2", "Couch").toJson(), set("TX-3", "Den").toJson()});
    secure_->failReadsWith(QStringLiteral("keyring locked"));
    loadFrom(stored);
    ASSERT_TRUE(manager().isEmpty());
    manager().registerModel(set("TX-NEW", "Kitchen"), true);
    manager().registerModel(set("tx-2", "Renamed"), true);

    // While the store still cannot be read, nothing overwrites what it holds.
    LogCapture log;
    const auto refused = saved();
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->ok);
    EXPECT_TRUE(refused->error.contains(QStringLiteral("keyring locked")));
    EXPECT_TRUE(log.contains(QStringLiteral("The list of sets is not saved")));
    EXPECT_EQ(secure_->writeCount(), 0);
    EXPECT_EQ(secure_->entry(QStringLiteral("list")), QString::fromStdString(stored));

    // Once it answers, the sets of this run come first, the stored ones it did not know are kept,
    // and a set removed meanwhile stays removed.
    secure_->failReadsWith(std::nullopt);
    std::optional<StoreResult> outcome;
    manager().unregisterByUuid(QStringLiteral("tx-3"), [&outcome](const StoreResult& r) { outcome = r; });
    secure_->completeAll();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->ok);
    EXPECT_EQ(storedUuids(), (std::vector<std::string>{"TX-NEW", "tx-2", "TX-1"}));
    EXPECT_EQ(storedDocument()[1]["name"], "Renamed");
    EXPECT_EQ(storedDocument()[2]["name"], "Desk");

    // From then on a save writes at once, without reading again.
    ASSERT_TRUE(saved()->ok);
    EXPECT_EQ(storedUuids(), (std::vector<std::string>{"TX-NEW", "tx-2", "TX-1"}));
    loadFrom(std::nullopt);
    EXPECT_EQ(uuids(), (QStringList{"TX-NEW", "tx-2", "TX-1"}));
}

TEST_F(TavrionListManagerTest, AStoredListThatCannotBeReadAtAllIsCopiedAsideBeforeTheFirstSave) {
    // Over the reader's bound, the document holds sets this run cannot see: saving must not erase them.
    std::string oversized = "[";
    while (oversized.size() <= ExternalJson::kMaxBytes) oversized += set("TX-OLD", "Old").toJson().dump() + ",";
    oversized += set("TX-LAST").toJson().dump() + "]";
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "[{\"uuid\":\"TX-1\""},
        {"not a list", R"({"uuid":"TX-1"})"},
        {"over the size bound", oversized},
    };
    for (const auto& [what, stored] : cases) {
        SCOPED_TRACE(what);
        secure_ = std::make_shared<MemorySecureStore>();
        context_.provide<SecureStore>(secure_);
        loadFrom(stored);
        ASSERT_TRUE(manager().isEmpty());
        manager().registerModel(set("TX-NEW", "Kitchen"), true);

        // While the copy cannot be kept, the stored list stays as it was.
        secure_->completions().failWritesWith(QStringLiteral("disk full"));
        const auto refused = saved();
        ASSERT_TRUE(refused.has_value());
        EXPECT_FALSE(refused->ok);
        EXPECT_EQ(secure_->entry(QStringLiteral("list")), QString::fromStdString(stored));

        secure_->completions().failWritesWith(std::nullopt);
        ASSERT_TRUE(saved()->ok);
        EXPECT_EQ(secure_->entry(QStringLiteral("list.unreadable")), QString::fromStdString(stored));
        EXPECT_EQ(storedUuids(), (std::vector<std::string>{"TX-NEW"}));

        // Copied once: later saves leave the copy alone.
        const int writes = secure_->writeCount();
        ASSERT_TRUE(saved()->ok);
        EXPECT_EQ(secure_->writeCount(), writes + 1);
    }
}

TEST_F(TavrionListManagerTest, RegisteringFindsAKnownSetWhateverTheCaseOfItsUuid) {
    struct Case {
        const char* what;
        TavrionModel given;
        bool replace;
        QStringList uuids;
        const char* name;
        double volume;
    };
    const TavrionModel louder =
        TavrionModel({.uuid = QStringLiteral("tx-1"), .name = QStringLiteral("Couch"), .volume = 12.0});
    const Case cases[] = {
        {"name only", louder, false, {"TX-1", "TX-2"}, "Couch", 3.0},
        {"whole record", louder, true, {"tx-1", "TX-2"}, "Couch", 12.0},
        {"new set", set("TX-3", "Kitchen"), false, {"TX-1", "TX-2", "TX-3"}, "Desk", 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadFrom(document(
            {TavrionModel({.uuid = QStringLiteral("TX-1"), .name = QStringLiteral("Desk"), .volume = 3.0})
                 .toJson(),
             set("TX-2").toJson()}));
        manager().registerModel(c.given, c.replace);
        EXPECT_EQ(uuids(), c.uuids);
        const auto first = manager().get(QStringLiteral("Tx-1"));
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(first->name(), QString::fromUtf8(c.name));
        EXPECT_EQ(first->volume(), c.volume);
        EXPECT_EQ(secure_->writeCount(), 0);
    }
}

TEST_F(TavrionListManagerTest, LookupsGiveNothingForAnUnknownSetOrASelectionOutsideTheList) {
    loadFrom(document({set("TX-1", "Desk").toJson(), set("TX-2", "Couch").toJson()}));
    struct Case {
        const char* uuid;
        int selected;
        std::optional<QString> name;
    };
    const Case cases[] = {
        {"", 0, QStringLiteral("Desk")}, {"", 1, QStringLiteral("Couch")},     {"", 2, std::nullopt},
        {"", -1, std::nullopt},          {"tx-2", 0, QStringLiteral("Couch")}, {"TX-9", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.uuid) + " / " + std::to_string(c.selected));
        manager().setSelectedIndex(c.selected);
        const auto found = manager().get(QString::fromLatin1(c.uuid));
        EXPECT_EQ(found ? std::optional(found->name()) : std::nullopt, c.name);
    }
    EXPECT_TRUE(manager().has(QStringLiteral("tX-1")));
    EXPECT_FALSE(manager().has(QStringLiteral("TX-9")));
}

TEST_F(TavrionListManagerTest, UnregisteringRemovesEverySetOfThatUuidKeepsTheSelectionAndAlwaysWrites) {
    struct Case {
        const char* uuid;
        int selectedBefore;
        std::vector<std::string> stored;
        int selectedAfter;
    };
    const Case cases[] = {
        {"tx-a", 2, {"TX-B", "TX-C"}, 1},
        {"TX-C", 0, {"TX-A", "TX-B"}, 0},
        {"TX-UNKNOWN", 1, {"TX-A", "TX-B", "TX-C"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uuid);
        loadFrom(document({set("TX-A").toJson(), set("TX-B").toJson(), set("TX-C").toJson()}));
        manager().registerModel(set("tx-a"), false);  // the same set: no second entry
        manager().setSelectedIndex(c.selectedBefore);
        const int writes = secure_->writeCount();
        std::optional<StoreResult> outcome;
        manager().unregisterByUuid(QString::fromLatin1(c.uuid),
                                   [&outcome](const StoreResult& r) { outcome = r; });
        secure_->completeAll();
        ASSERT_TRUE(outcome.has_value());
        EXPECT_TRUE(outcome->ok);
        EXPECT_EQ(secure_->writeCount(), writes + 1);
        EXPECT_EQ(storedUuids(), c.stored);
        EXPECT_EQ(manager().selectedIndex(), c.selectedAfter);
    }
}

TEST_F(TavrionListManagerTest, ClearEmptiesTheStoreAndTheListAndNothingOfTheRunWritesAgain) {
    LogCapture log;
    loadFrom(R"([{"uuid":"TX-1"},{"uuid":"TX-BAD","model":"XVQ20"}])");
    manager().setSelectedIndex(1);
    std::optional<StoreResult> outcome;
    manager().clear([&outcome](const StoreResult& r) { outcome = r; });
    EXPECT_TRUE(manager().isEmpty()) << "the list in memory is emptied at once";
    EXPECT_EQ(manager().get(), std::nullopt);
    secure_->completeAll();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->ok);
    EXPECT_TRUE(secure_->isEmpty());

    // A set that connects afterwards, its save and a removal all leave the store as the reset left it.
    const int writes = secure_->writeCount();
    manager().registerModel(set("TX-2"), true);
    const auto later = saved();
    ASSERT_TRUE(later.has_value());
    EXPECT_FALSE(later->ok);
    manager().unregisterByUuid(QStringLiteral("TX-2"));
    secure_->completeAll();
    EXPECT_EQ(secure_->writeCount(), writes);
    EXPECT_TRUE(secure_->isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("The list of sets is not saved: the stored list was cleared in this run")));
}

TEST_F(TavrionListManagerTest, AClearDuringASaveOfSeveralStepsStopsItsLaterSteps) {
    struct Case {
        const char* name;
        bool unreadableAtStart;  // the save reads the store first
        std::string stored;      // not JSON: the save copies it aside first
    };
    const Case cases[] = {
        {"stored list could not be read", true, R"([{"uuid":"TX-1"}])"},
        {"stored list is not JSON", false, R"([{"uuid":"TX-1")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        secure_ = std::make_shared<MemorySecureStore>();
        context_.provide<SecureStore>(secure_);
        if (c.unreadableAtStart) secure_->failReadsWith(QStringLiteral("locked"));
        loadFrom(c.stored);
        secure_->failReadsWith(std::nullopt);
        manager().registerModel(set("TX-2"), true);
        std::optional<StoreResult> outcome;
        manager().save([&outcome](const StoreResult& result) { outcome = result; });
        manager().clear();
        secure_->completeAll();
        ASSERT_TRUE(outcome.has_value());
        EXPECT_FALSE(outcome->ok);
        EXPECT_TRUE(secure_->isEmpty());
    }
}

TEST_F(TavrionListManagerTest, SavedSetsLoadBackInOrderAndAWriteFailureReachesTheCaller) {
    manager().registerModel(TavrionModel({.uuid = QStringLiteral("TX-1"), .name = QStringLiteral("デスク")}),
                            true);
    manager().registerModel(set("TX-2", "Couch"), true);
    ASSERT_TRUE(saved()->ok);
    loadFrom(std::nullopt);
    EXPECT_EQ(uuids(), (QStringList{"TX-1", "TX-2"}));
    EXPECT_EQ(manager().get(QStringLiteral("TX-1"))->name(), QStringLiteral("デスク"));

    secure_->completions().failWritesWith(QStringLiteral("keyring locked"));
    const auto failed = saved();
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->ok);
    EXPECT_EQ(failed->error, QStringLiteral("keyring locked"));
}

TEST_F(TavrionListManagerTest, ASetNestedTooDeepIsSkippedAndKeptWhileTheOthersLoadOnASmallStack) {
    for (const NestingCase& c : kNestingCases) {
        SCOPED_TRACE(c.what);
        const std::string deep = withNestedValueFirst(R"({"uuid":"TX-DEEP","name":"Deep"})", c.levels);
        LogCapture log;
        std::optional<StoreResult> outcome;
        runOnStackOf(kWindowsMainThreadStack, [&] {
            loadFrom("[" + set("TX-1").toJson().dump() + "," + deep + "]");
            manager().registerModel(set("TX-1", "Renamed"), false);
            outcome = saved();
        });
        ASSERT_TRUE(outcome.has_value());
        EXPECT_TRUE(outcome->ok);
        const std::string written = secure_->entry(QStringLiteral("list")).value_or(QString()).toStdString();
        EXPECT_NE(written.find("Renamed"), std::string::npos);
        if (c.read) {
            EXPECT_EQ(uuids(), (QStringList{"TX-1", "TX-DEEP"}));
        } else {
            EXPECT_EQ(uuids(), (QStringList{"TX-1"}));
            EXPECT_TRUE(log.contains(QStringLiteral("Skipped a stored set that cannot be read (TX-DEEP)")));
            // Kept exactly as stored until the set itself changes.
            EXPECT_TRUE(written.ends_with("," + deep + "]"));
        }
        for (const QString& line : log.lines()) EXPECT_LT(line.size(), 400) << "a log line quotes the entry";
    }
}

namespace {

// The phone's answer to the paired devices, on virtual time.
struct PairedDevicesBench {
    AppContext context;
    std::shared_ptr<ManualScheduler> clock = std::make_shared<ManualScheduler>();
    std::shared_ptr<RecordingMobileBluetooth> phone = std::make_shared<RecordingMobileBluetooth>();
    int finished = 0;

    PairedDevicesBench() {
        context.provide<Scheduler>(clock);
        context.provide<MobileBluetooth>(phone);
    }
    void registerPaired() {
        tavrionListManager().registerFromNativePairingInfAndConnect([this] { ++finished; });
    }
};

}  // namespace

TEST(TavrionListManagerPairedDevices, OnlyNewDevicesOfTheMakersAddressesBecomeBluetoothSets) {
    PairedDevicesBench bench;
    tavrionListManager().registerModel(
        TavrionModel({.uuid = QStringLiteral("02:5A:B1:00:00:09"), .name = QStringLiteral("Living room")}),
        false);
    bench.phone->paired = QList<PairedBluetoothDevice>{
        {QStringLiteral("XV-Q50"), QStringLiteral("02:5A:B1:00:00:01")},
        {QStringLiteral("Desk"), QStringLiteral("06:5a:b1:00:00:02")},
        {QString(), QStringLiteral("0A:5A:B1:00:00:03")},
        {QStringLiteral("Headphones"), QStringLiteral("11:22:33:00:00:04")},
        {QStringLiteral("XV-Q50"), QStringLiteral("02:5a:b1:00:00:09")},
    };
    bench.registerPaired();
    EXPECT_EQ(bench.finished, 1);

    struct Expected {
        const char* uuid;
        const char* name;
    };
    const Expected expected[] = {
        {"02:5A:B1:00:00:09", "Living room"},
        {"02:5A:B1:00:00:01", "XV-Q50(02:5A:B1:00:00:01)"},
        {"06:5a:b1:00:00:02", "Desk"},
        {"0A:5A:B1:00:00:03", ""},
    };
    const auto& list = tavrionListManager().list();
    ASSERT_EQ(list.size(), std::size(expected))
        << "the headphones are not ours; the known set stays as it was";
    for (int i = 1; i < list.size(); ++i) {
        SCOPED_TRACE(expected[i].uuid);
        const TavrionModel& set = list.at(i);
        EXPECT_EQ(set.uuid(), QString::fromLatin1(expected[i].uuid));
        EXPECT_EQ(set.subUuid(), set.uuid());
        EXPECT_EQ(set.name(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(set.model(), Model::xvq50);
        EXPECT_EQ(set.communicationType(), CommunicationType::bluetooth);
        EXPECT_EQ(set.region(), Region::common);
    }
    EXPECT_EQ(list.at(0).name(), QStringLiteral("Living room"));
}

TEST(TavrionListManagerPairedDevices, APhoneThatDoesNotAnswerIsGivenUpAfterTheWaitAndALateAnswerIsDropped) {
    PairedDevicesBench bench;
    LogCapture log;
    bench.phone->holdReads = true;
    bench.registerPaired();
    bench.clock->advance(TavrionListManager::kNativePairingWait - std::chrono::milliseconds(1));
    EXPECT_EQ(bench.finished, 0);
    bench.clock->advance(std::chrono::milliseconds(1));
    EXPECT_EQ(bench.finished, 1);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Paired Bluetooth devices: no answer from the phone")));

    bench.phone->answerReads(
        QList<PairedBluetoothDevice>{{QStringLiteral("XV-Q50"), QStringLiteral("02:5A:B1:00:00:01")}});
    EXPECT_EQ(bench.finished, 1);
    EXPECT_TRUE(tavrionListManager().isEmpty());

    // A phone that cannot list its devices ends the wait at once and registers nothing.
    bench.registerPaired();
    bench.phone->answerReads(std::nullopt);
    EXPECT_EQ(bench.finished, 2);
    EXPECT_TRUE(tavrionListManager().isEmpty());
    EXPECT_EQ(bench.clock->pendingCount(), 0u) << "the answered wait leaves no timer behind";
}
