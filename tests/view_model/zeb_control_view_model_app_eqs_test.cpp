/*
 * Tests the ten application custom equalizer slots kept by ZebControlViewModel: how they are
 * loaded from the settings store, filled with defaults, saved back, and exchanged with the device
 * slots of an emulated transmitter. eq() builds a 24-band CustomEq, and encoded() gives the JSON
 * text the store holds. StoredSlots puts texts in the store before the slots are read, and EqBench
 * connects one set and lets its start-up finish. Store writes only finish when the bench completes
 * them or runs time, so tests call completeAll() or run() before they look at results or
 * callbacks.
 */
#include "nested_json.h"
#include "repositories/app_settings_repository.h"
#include "small_stack.h"
#include "view_model/zeb_control_view_model.h"
#include "view_model_bench.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Uuid of the emulated transmitter plugged in by EqBench.
const QString kSetA = QStringLiteral("TXA");

// All 24 bands take value. The base mode is a preset named Movie with 24 values of 12 and mode
// number 1. from records the model the slot came from, and is empty by default.
CustomEqPtr eq(const QString& name, double value, std::optional<Model> from = std::nullopt) {
    return std::make_shared<const CustomEq>(name, QList<double>(24, value),
                                            SoundMode::preset(QStringLiteral("Movie"), QList<int>(24, 12), 1),
                                            from);
}

// Compact JSON text, the same form as one entry in the store's list.
QString encoded(const CustomEqPtr& e) {
    return QString::fromStdString(e->toJson().dump());
}

// The settings store holds these texts before the view model is made.
struct StoredSlots : ChainBench {
    explicit StoredSlots(const QStringList& texts) {
        // setAppCustomEqsEncoded only starts the write; completeAll() finishes it so that a later
        // load can read the texts.
        AppSettingsRepository::instance().setAppCustomEqsEncoded(texts);
        settings->completeAll();
    }
};

// One emulated set connected, with the application eqs' saves completing as time passes.
struct EqBench : ViewModelBench {
    // Members are initialized before the constructor body, so the transmitter is already plugged
    // in when start() runs.
    std::shared_ptr<EmulatedDevice> tx = emulator->plugTransmitter(QStringLiteral("Corvana XV-Q50"), kSetA);
    EqBench() {
        start();
        // Four seconds of simulated time, so the initial exchange and the connection check are
        // over before a test begins.
        run(4000ms);
    }
    // The set's device slots as its record holds them, not the application slots.
    [[nodiscard]] QList<CustomEqPtr> deviceSlots() const { return record(kSetA).customEq(); }
    // A running count kept by the emulated transmitter; tests compare it before and after an
    // action.
    [[nodiscard]] int parameterRequests() const {
        return tx->requestCount(EnmCommand::setPresetParameterRequest);
    }
    [[nodiscard]] int nameRequests() const { return tx->requestCount(EnmCommand::setPresetNameRequest); }
};

}  // namespace

// Each application slot that is missing or cannot be read gets the default name AppCustomN, where
// N is its position plus one. Entries beyond ten are ignored, loading writes nothing, and the next
// save writes all ten back.
TEST(AppCustomEqs, LoadingFillsTenSlotsFromWhatCanBeRead) {
    QStringList twelve;
    for (int i = 0; i < 12; ++i) twelve << encoded(eq(QStringLiteral("S%1").arg(i), i));
    // The first ten entries, with slot 2 replaced by JSON that stops before its closing brace.
    QStringList thirdCorrupt = twelve.mid(0, 10);
    thirdCorrupt[2] = QStringLiteral("{\"name\": 3");
    struct Case {
        const char* what;
        QStringList stored;
        QStringList names;
    };
    const Case cases[] = {
        {"nothing stored",
         {},
         {"AppCustom1", "AppCustom2", "AppCustom3", "AppCustom4", "AppCustom5", "AppCustom6", "AppCustom7",
          "AppCustom8", "AppCustom9", "AppCustom10"}},
        {"the second of three is not JSON",
         {encoded(eq(QStringLiteral("First"), 3)), QStringLiteral("{not json"),
          encoded(eq(QStringLiteral("Third"), 5))},
         {"First", "AppCustom2", "Third", "AppCustom4", "AppCustom5", "AppCustom6", "AppCustom7",
          "AppCustom8", "AppCustom9", "AppCustom10"}},
        {"the first is JSON but no equalizer",
         {QStringLiteral("[1, 2]"), encoded(eq(QStringLiteral("Second"), 4))},
         {"AppCustom1", "Second", "AppCustom3", "AppCustom4", "AppCustom5", "AppCustom6", "AppCustom7",
          "AppCustom8", "AppCustom9", "AppCustom10"}},
        {"none can be read",
         {QStringLiteral("{not json"), QStringLiteral("null")},
         {"AppCustom1", "AppCustom2", "AppCustom3", "AppCustom4", "AppCustom5", "AppCustom6", "AppCustom7",
          "AppCustom8", "AppCustom9", "AppCustom10"}},
        {"twelve stored", twelve, {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9"}},
        {"the third of ten is cut short: the later ones keep their places",
         thirdCorrupt,
         {"S0", "S1", "AppCustom3", "S3", "S4", "S5", "S6", "S7", "S8", "S9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts its own bench, so the store holds only this case's texts.
        StoredSlots bench(c.stored);
        // Write count before the slots are first read, to show that reading them writes nothing.
        const int writes = bench.settings->writeCount();
        const QList<CustomEqPtr>& eqs = zebControlViewModelProvider().appCustomEqsStatic();
        ASSERT_EQ(eqs.size(), 10);
        QStringList names;
        for (const auto& s : eqs) names << s->name();
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(bench.settings->writeCount(), writes) << "loading writes nothing";

        std::optional<bool> saved;
        // Restoring the last slot (position 9) triggers a save of all ten; the callback gets true
        // once that write completes.
        zebControlViewModelProvider().restoreAppCustomEq(9, eq(QStringLiteral("Last"), 1),
                                                         [&](bool ok) { saved = ok; });
        // The save stays pending until the bench completes it, and only then is the callback
        // called.
        bench.settings->completeAll();
        EXPECT_EQ(saved, true);
        const QStringList stored = AppSettingsRepository::instance().getAppCustomEqsRaw();
        ASSERT_EQ(stored.size(), 10) << "every save writes the ten slots";
        // The next save writes every slot back at its own position.
        for (const int i : {0, 3}) {
            // Slots 0 and 3 are read back from the store: defaults are saved under their default
            // names at their own positions, so for "nothing stored" they are AppCustom1 and
            // AppCustom4.
            EXPECT_EQ(CustomEq::fromJson(nlohmann::ordered_json::parse(stored[i].toStdString()))->name(),
                      c.names[i]);
        }
    }
}

// For each nesting depth in kNestingCases, the second entry is either read whole or replaced by
// its default AppCustom2. The entries on each side load as usual either way.
TEST(AppCustomEqs, AnEqualizerNestedTooDeepTakesItsDefaultOnASmallStack) {
    for (const NestingCase& c : kNestingCases) {
        SCOPED_TRACE(c.what);
        ChainBench bench;
        ZebControlViewModel& viewModel = zebControlViewModelProvider();
        // The encoded slot is passed through withNestedValueFirst with c.levels to make the deep
        // entry.
        const QString deep = QString::fromStdString(
            withNestedValueFirst(encoded(eq(QStringLiteral("Deep"), 4)).toStdString(), c.levels));
        AppSettingsRepository::instance().setAppCustomEqsEncoded(
            {encoded(eq(QStringLiteral("First"), 3)), deep, encoded(eq(QStringLiteral("Third"), 5))});
        bench.settings->completeAll();
        QStringList names;
        // The load and the read run on a stack of kWindowsMainThreadStack bytes, so reading the
        // deep entry must fit within that stack.
        runOnStackOf(kWindowsMainThreadStack, [&] {
            // Called directly so that the load itself, not only the read of the slots, runs on the
            // small stack.
            viewModel._loadAppCustomEqs();
            for (const auto& slot : viewModel.appCustomEqsStatic()) names << slot->name();
        });
        EXPECT_EQ(names.mid(0, 4),
                  (QStringList{"First", c.read ? "Deep" : "AppCustom2", "Third", "AppCustom4"}));
    }
}

// A default slot has 24 bands at 12.0, is based on the preset "Game(RPG)" with mode number 0, and
// is not marked as coming from any model.
TEST(AppCustomEqs, TheDefaultsAreFlatAndBasedOnTheFirstGameMode) {
    ChainBench bench;
    const CustomEqPtr first = zebControlViewModelProvider().appCustomEqsStatic().at(0);
    EXPECT_EQ(first->eqValues(), QList<double>(24, 12.0));
    EXPECT_EQ(first->baseSoundMode()->name(), QStringLiteral("Game(RPG)"));
    EXPECT_EQ(first->baseSoundMode()->modeNo(), 0);
    EXPECT_FALSE(first->baseSoundMode()->isCustom());
    EXPECT_FALSE(first->registeredFromModel());
}

// Swapping device slot 1 with application slot 4 exchanges their name and values. The application
// side is marked as coming from the XV-Q50 model, and the device side is not marked. The device
// gets exactly one parameter request and at least one name request, and the store is rewritten
// with the new slot 4.
TEST(AppCustomEqs, SwappingExchangesTheSlotsAndTellsTheDeviceTheNewParametersAndName) {
    EqBench bench;
    const CustomEqPtr deviceBefore = bench.deviceSlots().at(1);
    // Gives application slot 4 a name and values that differ from those of device slot 1.
    bench.vm.restoreAppCustomEq(4, eq(QStringLiteral("Mine"), 20));
    bench.run(5ms);
    const int parameters = bench.parameterRequests();
    const int names = bench.nameRequests();
    std::optional<bool> done;

    // Only the swap call's standard output is captured; it prints a line naming both indices.
    testing::internal::CaptureStdout();
    bench.vm.swapCustomEqs(1, 4, [&](bool ok) { done = ok; });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "leftIndex: 1, rightIndex: 4 swapped.\n");
    // Lets the device requests and the store write finish before the callback result is checked.
    bench.run(50ms);

    EXPECT_EQ(done, true);
    const CustomEqPtr app = bench.vm.appCustomEqsStatic().at(4);
    EXPECT_EQ(app->name(), deviceBefore->name());
    EXPECT_EQ(app->eqValues(), deviceBefore->eqValues());
    EXPECT_EQ(app->registeredFromModel(), Model::xvq50);
    const CustomEqPtr device = bench.deviceSlots().at(1);
    EXPECT_EQ(device->name(), QStringLiteral("Mine"));
    EXPECT_EQ(device->eqValues(), QList<double>(24, 20.0));
    EXPECT_FALSE(device->registeredFromModel());
    EXPECT_EQ(bench.parameterRequests(), parameters + 1);
    EXPECT_GT(bench.nameRequests(), names);
    // presetNames holds raw bytes; the new name must be followed by a NUL byte.
    EXPECT_TRUE(bench.tx->settings.presetNames[1].startsWith(QByteArrayLiteral("Mine\0")))
        << "the device shows the slot's new name too";
    EXPECT_EQ(bench.tx->settings.presets[1].bands[0], 20);
    const QStringList stored = AppSettingsRepository::instance().getAppCustomEqsRaw();
    ASSERT_EQ(stored.size(), 10);
    EXPECT_EQ(CustomEq::fromJson(nlohmann::ordered_json::parse(stored[4].toStdString()))->name(),
              deviceBefore->name());
}

TEST(AppCustomEqs, CopiesAreIndependentOfTheirSource) {
    EqBench bench;
    bench.vm.copyDeviceToApp(0, 2);
    bench.run(5ms);
    QList<double> edited(24, 12.0);
    edited[5] = 1;
    bench.vm.updateCustomEq(0, edited);
    EXPECT_EQ(bench.vm.appCustomEqsStatic().at(2)->eqValues(), QList<double>(24, 12.0));

    // Device slot 1 gets application slot 2, which is flat at 12.0. Restoring application slot 2
    // afterwards does not change device slot 1.
    bench.vm.copyAppToDevice(1, 2);
    bench.vm.restoreAppCustomEq(2, eq(QStringLiteral("Other"), 7));
    bench.run(5ms);
    EXPECT_EQ(bench.deviceSlots().at(1)->eqValues(), QList<double>(24, 12.0));
}

// Restoring device slot 2 always sends one parameter request. A name request goes out only when
// the saved name differs from the current one. Afterwards the slot holds a new object with the
// saved name.
TEST(AppCustomEqs, RestoringTheDeviceSlotAlwaysReachesTheDeviceAndItsNameOnlyWhenItChanged) {
    EqBench bench;
    const CustomEqPtr current = bench.deviceSlots().at(2);
    struct Case {
        const char* what;
        CustomEqPtr saved;
        int parameterRequests;
        bool nameSent;
    };
    const Case cases[] = {
        {"the slot as it is", current, 1, false},
        {"an earlier slot with another name", eq(QStringLiteral("Before"), 9), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int parameters = bench.parameterRequests();
        const int names = bench.nameRequests();
        std::optional<bool> done;
        bench.vm.restoreDeviceCustomEq(2, c.saved, [&](bool ok) { done = ok; });
        bench.run(50ms);
        EXPECT_EQ(done, true);
        EXPECT_EQ(bench.parameterRequests() - parameters, c.parameterRequests);
        EXPECT_EQ(bench.nameRequests() > names, c.nameSent);
        EXPECT_TRUE(bench.tx->settings.presetNames[2].startsWith(c.saved->name().toUtf8() + '\0'));
        EXPECT_EQ(bench.deviceSlots().at(2)->name(), c.saved->name());
        // Compares the shared pointers, so a slot that kept the very object passed in would fail
        // here.
        EXPECT_NE(bench.deviceSlots().at(2), c.saved) << "the slot holds its own copy";
    }
}

// Device positions run from 0 to 2 and application positions from 0 to 9. Outside those ranges,
// copy, copy-back and swap each report false, send no request, write nothing and leave the device
// slots as they were.
TEST(AppCustomEqs, PositionsOutsideTheSlotsChangeNothing) {
    struct Case {
        const char* what;
        int device;
        int app;
    };
    const Case cases[] = {
        {"device slot 3", 3, 0}, {"device slot -1", -1, 0}, {"app slot 10", 0, 10}, {"app slot -1", 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new bench for each case, so requests or writes from one case cannot count in the next.
        EqBench bench;
        const int parameters = bench.parameterRequests();
        const int writes = bench.settings->writeCount();
        const QList<CustomEqPtr> eqs = bench.deviceSlots();
        std::vector<bool> results;
        const auto record = [&](bool ok) { results.push_back(ok); };
        bench.vm.copyAppToDevice(c.device, c.app, record);
        bench.vm.copyDeviceToApp(c.device, c.app, record);
        bench.vm.swapCustomEqs(c.device, c.app, record);
        bench.run(50ms);
        EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
        EXPECT_EQ(bench.parameterRequests(), parameters);
        EXPECT_EQ(bench.settings->writeCount(), writes);
        EXPECT_EQ(bench.deviceSlots(), eqs);
    }
}

// A set that is registered but was never started has no device slots. Copy, swap and restore into
// them all report false, and the slot list stays empty.
TEST(AppCustomEqs, ASetBeforeItsStartUpHasNoDeviceSlotsToCopyInto) {
    ViewModelBench bench;
    tavrionListManager().registerModel(TavrionModel({.uuid = kSetA}), true);
    std::vector<bool> results;
    const auto record = [&](bool ok) { results.push_back(ok); };
    bench.vm.copyAppToDevice(0, 0, record);
    bench.vm.swapCustomEqs(0, 0, record);
    bench.vm.restoreDeviceCustomEq(0, eq(QStringLiteral("X"), 1), record);
    EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(bench.record(kSetA).customEq().isEmpty());
}

TEST(AppCustomEqs, AFailedSaveIsReportedAsAFailure) {
    EqBench bench;
    // From here on, every store write fails with this message.
    bench.settings->completions().failWritesWith(QStringLiteral("disk full"));
    std::vector<bool> results;
    const auto record = [&](bool ok) { results.push_back(ok); };
    bench.vm.copyDeviceToApp(0, 1, record);
    bench.vm.restoreAppCustomEq(1, eq(QStringLiteral("Y"), 2), record);
    bench.vm.swapCustomEqs(0, 1, record);
    bench.run(50ms);
    // Each of the three operations reports false once its write fails, and the log carries the
    // store's error text.
    EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(bench.log.contains("Failed to save app custom EQs: disk full"));
}

// The bench is never started and nothing reads the slots, so the save reports false. The log line
// has an empty reason, and the store gets no write.
TEST(AppCustomEqs, SavingSlotsThatWereNeverBuiltStoresNothing) {
    ViewModelBench bench;
    const int writes = bench.settings->writeCount();
    std::optional<bool> saved;
    bench.vm._saveAppCustomEqs([&](bool ok) { saved = ok; });
    bench.run(5ms);
    EXPECT_EQ(saved, false);
    EXPECT_TRUE(bench.log.contains("Failed to save app custom EQs: "));
    EXPECT_EQ(bench.settings->writeCount(), writes);
    EXPECT_TRUE(AppSettingsRepository::instance().getAppCustomEqsRaw().isEmpty());
}
