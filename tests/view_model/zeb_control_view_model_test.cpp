/*
 * Tests the control view model against emulated transmitters run by a bench. An edit names a set
 * by identifier, matched whatever its letter case, and an empty identifier means the selected set.
 * The edit updates that set's record and sends requests only to that set's transmitter, and it
 * changes the screen state only when that set is the selected one. The TwoSets fixture connects
 * two sets and counts the requests of one command sent while an edit runs and settles. Other tests
 * cover storing the selection, delayed and flushed list saves, lamp colours, custom equalizer
 * display and names, and screen operations that ask the selected set's transmitter.
 */
#include "view_model/zeb_control_view_model.h"
#include "model/drivers/tavrion_device.h"
#include "model/utils/neck_speaker_led_colors.h"
#include "repositories/device_settings_repository.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/device_list_refresh_notifier.h"
#include "view_model_bench.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Identifiers of the two emulated transmitters; kA is connected first, so it is the selected set
// in TwoSets.
const QString kA = QStringLiteral("TXA");
const QString kB = QStringLiteral("TXB");

// Two emulated sets connected; the first is the selected one.
struct TwoSets : ViewModelBench {
    // Members are initialized in declaration order, so the vector must be declared before a and b,
    // which are references into it and stay valid only while the vector is not resized.
    std::vector<std::shared_ptr<EmulatedDevice>> transmitters = connect({kA, kB});
    const std::shared_ptr<EmulatedDevice>& a = transmitters[0];
    const std::shared_ptr<EmulatedDevice>& b = transmitters[1];

    // How many requests of `command` each transmitter was sent while `edit` ran and settled.
    struct Sent {
        int toA;
        int toB;
    };
    // Reads both counts, runs the edit, then runs the bench for 50ms so that queued requests reach
    // the emulated devices, and returns the differences; e.g. 3 volume requests to A before and 4
    // after gives toA = 1.
    Sent requestsDuring(EnmCommand command, const std::function<void()>& edit) {
        const int beforeA = a->requestCount(command);
        const int beforeB = b->requestCount(command);
        edit();
        run(50ms);
        return {a->requestCount(command) - beforeA, b->requestCount(command) - beforeB};
    }
};

}  // namespace

TEST(ControlViewModel, AnUpdateReachesTheNamedSetAndOnlyTheSelectedOneIsTheState) {
    struct Case {
        const char* what;
        QString uuid;
        bool changesA;
    };
    // An empty identifier falls back to the selected set A, and "txb" still finds B even though
    // its letter case differs.
    const Case cases[] = {
        {"empty identifier", QString(), true},
        {"the selected set", kA, true},
        {"another set, other letter case", QStringLiteral("txb"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoSets bench;
        const auto& a = bench.a;
        const auto& b = bench.b;
        // Precondition: the first connected set is the one on screen.
        ASSERT_EQ(bench.vm.state().uuid(), kA);
        // Counts state notifications; only a change of the selected set should notify.
        QSignalSpy stateSpy(&bench.vm, &StateNotifierBase::changed);
        // The refresh counter grows by one for each update, whichever set it names.
        const int refreshes = deviceListRefreshProvider().state();

        bench.vm.updateVolume(7.4, true, c.uuid);
        bench.run(50ms);

        const TavrionModel changed = bench.record(c.changesA ? kA : kB);
        const TavrionModel untouched = bench.record(c.changesA ? kB : kA);
        EXPECT_EQ(changed.volume(), 7.4);
        EXPECT_NE(untouched.volume(), 7.4);
        // The record keeps 7.4 while the transmitter gets 7, so the value sent is a whole number.
        EXPECT_EQ((c.changesA ? a : b)->settings.volume, 7) << "the set's own transmitter is told";
        EXPECT_NE((c.changesA ? b : a)->settings.volume, 7);
        EXPECT_EQ(bench.vm.state().uuid(), kA);
        // The state carries the new volume only when the selected set A was the one changed.
        EXPECT_EQ(bench.vm.state().volume() == 7.4, c.changesA);
        EXPECT_EQ(stateSpy.count(), c.changesA ? 1 : 0);
        EXPECT_EQ(deviceListRefreshProvider().state(), refreshes + 1);
    }
}

TEST(ControlViewModel, TheInputTheSetAlreadyHasDoesNothing) {
    ViewModelBench bench;
    const auto a = bench.connect({kA}).front();
    const Selector current = bench.vm.state().selector();
    const int requests = a->requestCount(EnmCommand::setSelectorRequest);
    const int refreshes = deviceListRefreshProvider().state();

    // Choosing the input the set already has sends no request, triggers no refresh and logs
    // nothing.
    bench.vm.updateSelector(current, true);
    bench.run(50ms);
    EXPECT_EQ(a->requestCount(EnmCommand::setSelectorRequest), requests);
    EXPECT_EQ(deviceListRefreshProvider().state(), refreshes);
    EXPECT_FALSE(bench.log.contains("Selector changed"));

    // A waiting timer for the current input lets the test see the change cancel it.
    audioInputTrackerProvider().startIndeterminateTimer(kA, current);
    // Any input other than the current one will do: hdmi, or usb when hdmi is already current.
    const Selector other = current == Selector::hdmi ? Selector::usb : Selector::hdmi;
    bench.vm.updateSelector(other, true);
    bench.run(50ms);
    EXPECT_EQ(a->requestCount(EnmCommand::setSelectorRequest), requests + 1);
    EXPECT_EQ(bench.vm.state().selector(), other);
    EXPECT_TRUE(
        bench.log.contains(QStringLiteral("Selector changed: uuid=%1 from=%2 to=%3 (cancel timer for old)")
                               .arg(kA, enumName(current), enumName(other))));
    EXPECT_FALSE(audioInputTrackerProvider().hasPendingTimer(kA, current)) << "the old input stops waiting";
}

TEST(ControlViewModel, AStoredSelectionIsFoundWhateverItsLetterCaseAndAStaleOneGivesADefaultState) {
    struct Case {
        const char* what;
        const char* stored;
        const char* stateUuid;
        int selectedIndex;
        double volume;
    };
    // "GONE" names no registered set: the state keeps that identifier with default values, and the
    // list selects index 0.
    const Case cases[] = {
        {"second set", "B", "B", 1, 2.0},
        {"second set in lower case", "b", "B", 1, 2.0},
        {"a set no longer in the list", "GONE", "GONE", 0, 0.0},
        {"nothing stored", nullptr, "", 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChainBench bench;
        // The selection is stored before the sets are registered and before the view model is
        // fetched, so it applies from the start.
        if (c.stored)
            DeviceSettingsRepository::instance().setSelectedDeviceUuid(QString::fromLatin1(c.stored));
        tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("A"), .volume = 1}), true);
        tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("B"), .volume = 2}), true);

        ZebControlViewModel& vm = zebControlViewModelProvider();
        EXPECT_EQ(vm.state().uuid(), QString::fromLatin1(c.stateUuid));
        EXPECT_EQ(vm.state().volume(), c.volume);
        EXPECT_EQ(tavrionListManager().selectedIndex(), c.selectedIndex);

        // The first update of the selected set joins the state with it again.
        vm.updateVolume(5);
        EXPECT_EQ(vm.state().uuid(), c.selectedIndex == 1 ? QStringLiteral("B") : QStringLiteral("A"));
        EXPECT_EQ(vm.state().volume(), 5);
    }
}

TEST(ControlViewModel, SelectingASetStoresItAndAnUnknownOneChangesNothing) {
    ViewModelBench bench;
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("A")}), true);
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("B"), .volume = 3}), true);
    std::optional<bool> result;
    // An unknown identifier answers false at once, keeps index 0 and stores no selection.
    bench.vm.selectTavrion(QStringLiteral("nobody"), [&](bool ok) { result = ok; });
    EXPECT_EQ(result, false);
    EXPECT_EQ(tavrionListManager().selectedIndex(), 0);
    EXPECT_FALSE(DeviceSettingsRepository::instance().getSelectedDeviceUuid());

    result.reset();
    // "b" finds B whatever the letter case; the index and the state change at once, but the answer
    // waits for the store.
    bench.vm.selectTavrion(QStringLiteral("b"), [&](bool ok) { result = ok; });
    EXPECT_EQ(tavrionListManager().selectedIndex(), 1);
    EXPECT_EQ(bench.vm.state().volume(), 3);
    EXPECT_FALSE(result) << "completes once the store has kept it";
    bench.run(1ms);
    EXPECT_EQ(result, true);
    EXPECT_EQ(DeviceSettingsRepository::instance().getSelectedDeviceUuid(), QStringLiteral("B"));

    // From here the settings store fails writes, so the next selection must answer false.
    bench.settings->completions().failWritesWith(QStringLiteral("disk full"));
    result.reset();
    bench.vm.selectTavrion(QStringLiteral("A"), [&](bool ok) { result = ok; });
    bench.run(1ms);
    EXPECT_EQ(result, false) << "a selection the store did not keep is reported";
}

TEST(ControlViewModel, ChangesOfRecordsAreSavedOnceForABurst) {
    ViewModelBench bench;
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("A")}), true);
    const int writes = bench.secure->writeCount();
    // Forty updates in a row; the last is 39 / 2.0 = 19.5.
    for (int step = 0; step < 40; ++step) bench.vm.updateVolume(step / 2.0);
    // One millisecond short of the save delay, so no write may have happened yet.
    bench.run(ZebControlViewModel::kListSaveDelay - 1ms);
    EXPECT_EQ(bench.secure->writeCount(), writes) << "nothing is written in the middle of a drag";
    // Crossing the delay writes the whole burst in a single save.
    bench.run(2ms);
    EXPECT_EQ(bench.secure->writeCount(), writes + 1);
    ASSERT_TRUE(tavrionListManager().get());
    // A fresh manager loads from the same store, which shows the saved value was really persisted.
    TavrionListManager restored;
    bool loaded = false;
    restored.load([&] { loaded = true; });
    bench.run(1ms);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(restored.get(QStringLiteral("A"))->volume(), 19.5) << "the last value survives a restart";
}

TEST(ControlViewModel, AFlushWritesTheWaitingSaveAtOnceAndAnswersAfterTheStore) {
    ViewModelBench bench;
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("A")}), true);
    // Waiting twice the delay lets the save started by registration finish, so the write count is
    // stable.
    bench.run(ZebControlViewModel::kListSaveDelay * 2);
    const int writes = bench.secure->writeCount();

    bool flushed = false;
    // With no save waiting, the callback runs before the call returns and nothing is written.
    bench.vm.flushPendingListSave([&] { flushed = true; });
    EXPECT_TRUE(flushed) << "nothing waits, so the answer comes at once";
    EXPECT_EQ(bench.secure->writeCount(), writes);

    // Starts a delayed save that the flush below must write at once.
    bench.vm.updateVolume(11.0);
    flushed = false;
    bench.vm.flushPendingListSave([&] { flushed = true; });
    EXPECT_FALSE(flushed) << "answers only once the store has kept the list";
    bench.run(1ms);
    EXPECT_TRUE(flushed);
    EXPECT_EQ(bench.secure->writeCount(), writes + 1);
    // The delay timer that was waiting when the flush ran does not write the list again.
    bench.run(ZebControlViewModel::kListSaveDelay * 2);
    EXPECT_EQ(bench.secure->writeCount(), writes + 1) << "the coalesced save does not write a second time";

    TavrionListManager restored;
    bool loaded = false;
    restored.load([&] { loaded = true; });
    bench.run(1ms);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(restored.get(QStringLiteral("A"))->volume(), 11.0);
}

TEST(ControlViewModel, ALampLevelIsSentOnlyWhenItsWholeValueChangesInTheChangedSetsColours) {
    ViewModelBench bench;
    const auto a = bench.connect({kA}).front();
    // The selected set is of another model and edition than the one being changed.
    const auto link = bench.record(kA).tavrionDevice();
    // Puts a different set on screen, so the lamp edit below targets a set that is not the
    // selected one.
    bench.vm.refreshScreen(TavrionModel({.uuid = QStringLiteral("OTHER")}), QStringLiteral("OTHER"));
    // A's record with a different model and region, shown for A so that the colour table of that
    // model and region applies.
    const TavrionModel morvith =
        bench.record(kA).copyWith({.model = Model::xvq20s, .region = Region::morvith});
    bench.vm.refreshScreen(morvith, kA);
    // Stored levels of lamp index 1, left then right.
    const double storedLeft = morvith.primaryColorSettings()[1][0];
    const double storedRight = morvith.primaryColorSettings()[1][1];

    const int before = a->requestCount(EnmCommand::setPrimaryColorRequest);
    // The level moves only by a fraction, so its whole value, which is what the transmitter gets,
    // stays the same and no request goes out.
    bench.vm.updatePrimaryColorSetting(1, Side::left, storedLeft + 0.3, true, kA);
    bench.run(50ms);
    EXPECT_EQ(a->requestCount(EnmCommand::setPrimaryColorRequest), before);
    EXPECT_EQ(bench.record(kA).ledIndex(), 1) << "the record is stored all the same";

    // Picks a whole level sure to differ from the stored one: 2 when the stored whole value is 4,
    // else 4.
    const qint64 newLevel = static_cast<qint64>(storedLeft) == 4 ? 2 : 4;
    bench.vm.updatePrimaryColorSetting(1, Side::left, newLevel, true, kA);
    bench.run(50ms);
    ASSERT_EQ(a->requestCount(EnmCommand::setPrimaryColorRequest), before + 1);
    // The expected colours come from the changed set's model and region, not from the selected
    // set's.
    const ArgbColor left =
        NeckSpeakerLedColors::getColor(1, newLevel, Side::left, Model::xvq20s, Region::morvith);
    const ArgbColor right = NeckSpeakerLedColors::getColor(1, static_cast<qint64>(storedRight), Side::right,
                                                           Model::xvq20s, Region::morvith);
    // Scales a 0..255 channel to a whole percent by truncation; e.g. 255 gives 100 and 128 gives
    // 50 (128 / 255 * 100 = 50.19).
    const auto percent = [](int channel) { return static_cast<std::uint8_t>(channel / 255.0 * 100.0); };
    EXPECT_EQ(a->settings.leftColor,
              (std::array{percent(left.red()), percent(left.green()), percent(left.blue())}));
    // The right side is sent too, with its stored level cut to a whole number.
    EXPECT_EQ(a->settings.rightColor,
              (std::array{percent(right.red()), percent(right.green()), percent(right.blue())}));
    EXPECT_EQ(bench.record(kA).primaryColorSettings()[1][0], newLevel);
    EXPECT_TRUE(link);
}

TEST(ControlViewModel, ACustomEqualizerWithDifferentHalvesEndsTheCombinedDisplay) {
    struct Case {
        const char* what;
        int changedBand;
        bool stillCombined;
    };
    // Band 3 and band 15 are the same position in the two 12-band halves, so changing only band 3
    // makes the halves differ.
    const Case cases[] = {{"band 3 differs from band 15", 3, false}, {"identical halves", -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewModelBench bench;
        bench.connect({kA});
        // A freshly connected set starts with the front and rear equalizers shown as one.
        ASSERT_TRUE(bench.vm.state().displayBothFrontRearEq());
        QList<double> values(24, 12.0);
        if (c.changedBand >= 0) values[c.changedBand] = 20;
        bench.vm.updateCustomEq(1, values, nullptr, true);
        EXPECT_EQ(bench.vm.state().displayBothFrontRearEq(), c.stillCombined);
        EXPECT_EQ(bench.vm.state().customEq()[1]->eqValues(), values);
    }
}

TEST(ControlViewModel, ACustomModesNameIsItsSlotsNameMarkedWhenItCameFromStereo) {
    ViewModelBench bench;
    const SoundModePtr stereo = SoundMode::preset(QStringLiteral("Stereo"), QList<int>(24, 12), 3);
    const SoundModePtr rpg = SoundMode::preset(QStringLiteral("Game(RPG)"), QList<int>(24, 12), 0);
    const QList<double> flat(24, 12.0);
    // Three custom slots; only the middle one was made from the Stereo preset.
    const QList<CustomEqPtr> eqs{std::make_shared<const CustomEq>(QStringLiteral("Mine0"), flat, rpg),
                                 std::make_shared<const CustomEq>(QStringLiteral("Mine1"), flat, stereo),
                                 std::make_shared<const CustomEq>(QStringLiteral("Mine2"), flat, rpg)};
    tavrionListManager().registerModel(TavrionModel({.uuid = kA, .model = Model::xvq50, .customEq = eqs}),
                                       true);
    bench.vm.refreshScreen(bench.record(kA), QString());
    const struct {
        qint64 modeNo;
        QString name;
    } cases[] = {
        {7, QStringLiteral("[Stereo] Mine1")}, {6, QStringLiteral("Mine0")}, {8, QStringLiteral("Mine2")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modeNo);
        EXPECT_EQ(bench.vm.getSoundModeName(c.modeNo), c.name);
    }
    // A preset mode's name comes from the state's sound mode itself.
    EXPECT_EQ(bench.vm.getSoundModeName(0), bench.vm.state().getSoundMode(0)->name());
}

TEST(ControlViewModel, RearFollowsFrontAndTheCurrentSlotIsAlwaysSentOnce) {
    ViewModelBench bench;
    const auto a = bench.connect({kA}).front();
    // Mode 7 is custom slot 1, which becomes the current slot.
    bench.vm.updateSoundMode(bench.vm.state().getSoundMode(7), true);
    bench.run(50ms);
    const int before = a->requestCount(EnmCommand::setPresetParameterRequest);
    // With every slot already symmetric, only the current slot is sent, and once.
    bench.vm.updateCustomEqValueRearFollowFront();
    bench.run(50ms);
    EXPECT_EQ(a->requestCount(EnmCommand::setPresetParameterRequest), before + 1)
        << "every slot is symmetric";
    EXPECT_EQ(a->requests().back().payload.at(0), 2) << "slot 1 of the current custom mode, numbered from 1";

    QList<double> values(24, 12.0);
    // Band 0 of slot 2 now differs from its rear counterpart, band 12, which following the front
    // copies it into.
    values[0] = 3;
    bench.vm.updateCustomEq(2, values);
    bench.vm.updateCustomEqValueRearFollowFront();
    bench.run(50ms);
    // Two more requests than after the first run: the current slot is sent again, and one more
    // request follows the changes to slot 2.
    EXPECT_EQ(a->requestCount(EnmCommand::setPresetParameterRequest), before + 3);
    EXPECT_EQ(bench.vm.state().customEq()[2]->eqValues()[12], 3);
}

TEST(ControlViewModel, PowerOffOnlyAsksTheNeckSpeakersToSwitchOff) {
    ViewModelBench bench;
    const auto a = bench.connect({kA}).front();
    const TavrionModel before = bench.record(kA);
    // Asking for the disconnected state sends a reboot request aimed at the neck speakers and
    // nothing else.
    bench.vm.updateTransmitterConnectionState(ZebConnectionState::disconnected, true);
    // Neither the record nor the shown state changes because of the request itself.
    EXPECT_EQ(bench.record(kA), before) << "the request itself changes no record";
    EXPECT_EQ(bench.vm.state().transmitterConnectionState(), ZebConnectionState::ready);
    bench.run(50ms);
    EXPECT_EQ(a->settings.rebootTarget, 1);
    // Only the device's own report of its neck speakers going off changes the set.
    EXPECT_FALSE(bench.record(kA).neckspeakerConnected());
    EXPECT_EQ(bench.vm.state().transmitterConnectionState(), ZebConnectionState::ready);
}

TEST(ControlViewModel, EveryEditReachesTheNamedSetsRecordAndOnlyItsTransmitter) {
    using Apply = std::function<void(ZebControlViewModel&, bool sendRequest, const QString& uuid)>;
    struct Case {
        const char* what;
        Apply apply;
        std::function<bool(const TavrionModel&)> applied;
        EnmCommand command;
    };
    // Each case sets a value differing from a fresh set's default; the three delays share one
    // request command.
    const Case cases[] = {
        {"volume", [](auto& vm, bool s, auto& u) { vm.updateVolume(13, s, u); },
         [](auto& r) { return r.volume() == 13; }, EnmCommand::setVolumeRequest},
        {"rear speakers", [](auto& vm, bool s, auto& u) { vm.updateSpeakerBalance(8, s, u); },
         [](auto& r) { return r.speakerBalance() == 8; }, EnmCommand::setRearSpeakerVolumeRequest},
        {"bass", [](auto& vm, bool s, auto& u) { vm.updateBassLevel(1, s, u); },
         [](auto& r) { return r.bassLevel() == 1; }, EnmCommand::setBassLevelRequest},
        {"surround", [](auto& vm, bool s, auto& u) { vm.updateVirtualSurround(true, s, u); },
         [](auto& r) { return r.virtualSurround(); }, EnmCommand::setVirtualSurroundRequest},
        {"chat volume", [](auto& vm, bool s, auto& u) { vm.updateChatVolume(9, s, u); },
         [](auto& r) { return r.chatVolume() == 9; }, EnmCommand::setChatVolumeRequest},
        {"volume balance", [](auto& vm, bool s, auto& u) { vm.updateVolumeBalance(2, s, u); },
         [](auto& r) { return r.volumeBalance() == 2; }, EnmCommand::setVolumeBalanceRequest},
        {"sound mode",
         [](auto& vm, bool s, auto& u) { vm.updateSoundMode(vm.state().getSoundMode(2), s, u); },
         [](auto& r) { return r.soundMode() && r.soundMode()->modeNo() == 2; },
         EnmCommand::setSoundModeRequest},
        {"hdmi control", [](auto& vm, bool s, auto& u) { vm.updateCecOnOff(true, s, u); },
         [](auto& r) { return r.cecOnOff(); }, EnmCommand::setHdmiControlRequest},
        {"bluetooth reconnection", [](auto& vm, bool s, auto& u) { vm.updateBtAutoConnect(true, s, u); },
         [](auto& r) { return r.btAutoConnect(); }, EnmCommand::setBtAutoConnectRequest},
        {"tv delay", [](auto& vm, bool s, auto& u) { vm.updateTvAudioDelay(40, s, u); },
         [](auto& r) { return r.tvAudioDelay() == 40; }, EnmCommand::setAudioDelayRequest},
        {"hdmi delay", [](auto& vm, bool s, auto& u) { vm.updateHdmiAudioDelay(60, s, u); },
         [](auto& r) { return r.hdmiAudioDelay() == 60; }, EnmCommand::setAudioDelayRequest},
        {"usb delay", [](auto& vm, bool s, auto& u) { vm.updateUsbAudioDelay(80, s, u); },
         [](auto& r) { return r.usbAudioDelay() == 80; }, EnmCommand::setAudioDelayRequest},
        {"power-on sound", [](auto& vm, bool s, auto& u) { vm.updatePowerOnSound(false, s, u); },
         [](auto& r) { return !r.powerOnSound(); }, EnmCommand::setPowerOnSpeakSelNameRequest},
        {"lighting", [](auto& vm, bool s, auto& u) { vm.updateLighting(false, s, u); },
         [](auto& r) { return !r.lighting(); }, EnmCommand::setLightingRequest},
        {"auto-off time", [](auto& vm, bool s, auto& u) { vm.updateAutoOffDuration(15, s, u); },
         [](auto& r) { return r.autoOffDuration() == 15; }, EnmCommand::setAutoPowerOffRequest},
        {"lamp index", [](auto& vm, bool s, auto& u) { vm.updateLedIndex(2, s, u); },
         [](auto& r) { return r.ledIndex() == 2; }, EnmCommand::setPrimaryColorRequest},
        {"input", [](auto& vm, bool s, auto& u) { vm.updateSelector(Selector::tv, s, u); },
         [](auto& r) { return r.selector() == Selector::tv; }, EnmCommand::setSelectorRequest},
    };
    // One bench serves every case, so each case's values must not be present yet in either record.
    TwoSets bench;
    ASSERT_EQ(bench.vm.state().uuid(), kA);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.applied(bench.record(kA)));
        ASSERT_FALSE(c.applied(bench.record(kB)));

        // A control of a screen for the other set: its record and its transmitter only.
        const TwoSets::Sent edit =
            bench.requestsDuring(c.command, [&] { c.apply(bench.vm, true, QStringLiteral("txb")); });
        EXPECT_TRUE(c.applied(bench.record(kB)));
        EXPECT_GT(edit.toB, 0);
        EXPECT_FALSE(c.applied(bench.record(kA)));
        // B is not selected, so the screen state stays as it was.
        EXPECT_FALSE(c.applied(bench.vm.state()));
        EXPECT_EQ(edit.toA, 0);

        // A report without a set is the selected set's, and goes to no transmitter.
        const TwoSets::Sent report =
            bench.requestsDuring(c.command, [&] { c.apply(bench.vm, false, QString()); });
        EXPECT_TRUE(c.applied(bench.record(kA)));
        EXPECT_TRUE(c.applied(bench.vm.state()));
        EXPECT_EQ(report.toA, 0);
        EXPECT_EQ(report.toB, 0);
    }
}

TEST(ControlViewModel, EditsOfTheSelectedSetOnlyReachItsTransmitter) {
    struct Case {
        const char* what;
        std::function<void(ZebControlViewModel&)> apply;
        std::function<bool(const TavrionModel&)> applied;
        EnmCommand command;
    };
    const Case cases[] = {
        {"operation sound", [](auto& vm) { vm.updateOPSoundLevel(5); },
         [](auto& r) { return r.opSoundLevel() == 5; }, EnmCommand::setOPSoundLevelRequest},
        {"auto-off switch", [](auto& vm) { vm.updateAutoOff(!vm.state().autoOff()); },
         [](auto& r) { return r.autoOff() != ViewModelBench::record(kB).autoOff(); },
         EnmCommand::setAutoPowerOffRequest},
        {"mode order",
         [](auto& vm) {
             // Reverses the current order so that the new order differs from B's unchanged one.
             QList<qint64> order = vm.state().soundModeOrder();
             std::reverse(order.begin(), order.end());
             vm.updateSoundModeOrder(order);
         },
         [](auto& r) {
             QList<qint64> order = ViewModelBench::record(kB).soundModeOrder();
             std::reverse(order.begin(), order.end());
             // An empty order would match its reversal, so the check requires entries.
             return !order.isEmpty() && r.soundModeOrder() == order;
         },
         EnmCommand::setSoundModeAdvancedRequest},
        // The transmitter's answer names no set: it is the selected set's, which screens edit.
        {"chat input", [](auto& vm) { vm.updateChatInputSelector(ChatSelector::bluetooth, true); },
         [](auto& r) { return r.chatSelectorSetting() == ChatSelector::bluetooth; },
         EnmCommand::setChatSelectorRequest},
        {"custom band",
         [](auto& vm) {
             // Mode 6 is custom slot 0; band 4 of that slot is then set to 21.
             vm.updateSoundMode(vm.state().getSoundMode(6), true);
             vm.updateCustomEqValue(4, 21);
         },
         [](auto& r) { return !r.customEq().isEmpty() && r.customEq()[0]->eqValues()[4] == 21; },
         EnmCommand::setPresetParameterRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh bench for each case, so earlier cases cannot make the check pass.
        TwoSets bench;
        ASSERT_EQ(bench.vm.state().uuid(), kA);
        const TwoSets::Sent sent = bench.requestsDuring(c.command, [&] { c.apply(bench.vm); });
        EXPECT_TRUE(c.applied(bench.record(kA)));
        EXPECT_TRUE(c.applied(bench.vm.state()));
        EXPECT_GT(sent.toA, 0);
        EXPECT_EQ(sent.toB, 0);
    }
}

TEST(ControlViewModel, ScreenOperationsAskTheSelectedSetsTransmitter) {
    // The folder and the log file in it are removed when the test ends.
    const QTemporaryDir folder;
    const QString logFile = folder.filePath(QStringLiteral("device.log"));
    struct Case {
        const char* what;
        std::function<void(ZebControlViewModel&)> apply;
        EnmCommand command;
        // Expected first byte of the request's payload; empty means the payload is not checked.
        std::optional<std::uint8_t> firstByte;
    };
    const Case cases[] = {
        {"lamp colours", [](auto& vm) { vm.getPrimaryColor(); }, EnmCommand::getPrimaryColorRequest, {}},
        {"blink", [](auto& vm) { vm.blinkLed(3); }, EnmCommand::blinkLedRequest, 3},
        {"transmitter reboot", [](auto& vm) { vm.rebootTransmitter(); }, EnmCommand::rebootRequest, 0},
        {"pairing", [](auto& vm) { vm.skyworksPairing(); }, EnmCommand::skyworksPairingRequest, 1},
        {"device log to a file",
         [&](auto& vm) { EXPECT_TRUE(vm.getDiagnosticInfoRequest(logFile)); },
         EnmCommand::getDiagnosticInfoRequest,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoSets bench;
        const TwoSets::Sent sent = bench.requestsDuring(c.command, [&] { c.apply(bench.vm); });
        // Exactly one request, and it goes to the selected set's transmitter.
        ASSERT_EQ(sent.toA, 1);
        EXPECT_EQ(sent.toB, 0);
        if (c.firstByte) {
            const auto& a = bench.a;
            // Searches from the newest request back to the last one sent with this command; one
            // such request exists because toA is 1.
            const auto request =
                std::find_if(a->requests().rbegin(), a->requests().rend(),
                             [&](const auto& r) { return r.command == commandId(c.command); });
            // The payload is checked to be non-empty before its first byte is read.
            ASSERT_FALSE(request->payload.isEmpty());
            EXPECT_EQ(static_cast<std::uint8_t>(request->payload.at(0)), *c.firstByte);
        }
    }
}
