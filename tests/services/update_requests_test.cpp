/*
 * Drives the update services against an emulated transmitter over a real, authenticated link and
 * compares the setting requests it receives with expected hex. LinkedSet opens the link, lets the
 * initial chain settle on the bench clock, and marks how many requests came before. sent()
 * advances the clock and returns only setting commands since the last call, failing on any frame
 * error. runSendCases runs each update on a linked record and then on an unlinked copy, and
 * requires the same resulting record with no traffic from the copy.
 */
#include "device_bench.h"
#include "services/audio_control_service.h"
#include "services/state_update_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>

// What the update services put on the wire, seen by an emulated transmitter behind a real link.

using namespace std::chrono_literals;

namespace {

// A linked, authenticated emulated transmitter whose initial chain has run its course.
struct LinkedSet : DeviceBench {
    std::shared_ptr<EmulatedDevice> device;
    // The link under test; record() puts it into every record the cases build.
    std::shared_ptr<TavrionDevice> link;

    LinkedSet() {
        device = emulator->plugTransmitter();
        link = openLink(device);
        // Authentication must succeed before any update can reach the device.
        EXPECT_TRUE(link->authenticationRequest());
        // Ten seconds of bench time lets the initial chain finish, so its requests fall before the
        // mark set next.
        clock.advance(10s);
        seen = device->requests().size();
    }

    // The setting requests the device received since the last call, as "command: payload" in hex.
    QStringList sent() {
        // Only these command bytes count as settings; every other request the device receives is
        // skipped, so it cannot disturb the expected lists.
        static const std::set<std::uint8_t> kSettings = {0x22, 0x26, 0x28, 0x2A, 0x2C, 0x2E, 0x30,
                                                         0x32, 0x34, 0x3A, 0x4A, 0x4F, 0x51, 0x53,
                                                         0x55, 0x57, 0x5C, 0x66, 0xB0};
        // Advances the bench clock first, so requests the call queued have reached the emulated
        // device before the list is read.
        clock.advance(50ms);
        QStringList out;
        const auto& requests = device->requests();
        for (std::size_t i = seen; i < requests.size(); ++i)
            if (kSettings.count(requests[i].command))
                out.append(QStringLiteral("%1: %2")
                               .arg(requests[i].command, 2, 16, QLatin1Char('0'))
                               .arg(QString::fromLatin1(requests[i].payload.toHex(' '))));
        // Moving the mark makes each call report only new requests, so a second call straight
        // after returns an empty list.
        seen = requests.size();
        // Any malformed frame fails the test, with all error texts shown one per line.
        EXPECT_TRUE(device->frameErrors().isEmpty()) << device->frameErrors().join('\n').toStdString();
        return out;
    }

    TavrionModel record(TavrionModel::Fields fields = {}) const {
        // The link always goes into the record, overwriting whatever tavrionDevice the fields
        // held.
        fields.tavrionDevice = link;
        return TavrionModel(std::move(fields));
    }

    // Index into device->requests() of the first request not yet reported; the constructor moves
    // it past the initial chain.
    std::size_t seen = 0;
};

using Update = std::function<TavrionModel(const TavrionModel&)>;

// One table row: a label, the record's fields before the call, the update to run, and the setting
// requests expected from it.
struct SendCase {
    const char* what;
    TavrionModel::Fields before;
    Update update;
    QStringList expected;
};

void runSendCases(LinkedSet& set, const std::vector<SendCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh record, so earlier cases leave no state behind apart from
        // the device's request history.
        const TavrionModel before = set.record(c.before);
        const TavrionModel after = c.update(before);
        EXPECT_EQ(set.sent(), c.expected);
        // The returned record must still hold the link.
        EXPECT_EQ(after.tavrionDevice(), set.link);
        // Without a link the same call changes the record alike and sends nothing.
        TavrionModel::Fields unlinked = c.before;
        // Clearing the link is the only difference from the linked run.
        unlinked.tavrionDevice = nullptr;
        const TavrionModel offline = c.update(TavrionModel(unlinked));
        // Modes and equalizers are new objects on every call, so the two compare by their text form.
        EXPECT_EQ(offline.copyWith({.tavrionDevice = set.link}).toString(), after.toString());
        // The unlinked run must put nothing on the wire.
        EXPECT_TRUE(set.sent().isEmpty());
    }
}

}  // namespace

TEST(UpdateRequests, SoundLevelsSendOnlyWhenTheRoundedValueChanges) {
    LinkedSet set;
    using A = AudioControlService;
    // A requested change (true) sends only when its rounded value differs from the recorded one: 7
    // to 7.4 stays 7, 7 to 7.5 sends 08, and 7.5 to 8 both round to 8. The reported cases (false)
    // send nothing. NaN counts as 0, so 3 to NaN sends 00, and 4.5 rounds half away back to 5.
    runSendCases(
        set,
        {
            {"volume 7 to 7.4", {.volume = 7}, [](auto& r) { return A::updateVolume(r, 7.4, true); }, {}},
            {"volume 7 to 7.5",
             {.volume = 7},
             [](auto& r) { return A::updateVolume(r, 7.5, true); },
             {"22: 08"}},
            {"volume 8 at the end of the drag",
             {.volume = 7.5},
             [](auto& r) { return A::updateVolume(r, 8.0, true); },
             {}},
            {"volume 12 reported", {.volume = 7}, [](auto& r) { return A::updateVolume(r, 12, false); }, {}},
            {"rear level 3 to 3.5",
             {.speakerBalance = 3},
             [](auto& r) { return A::updateSpeakerBalance(r, 3.5, true); },
             {"28: 04"}},
            {"bass 2 to 1.4",
             {.bassLevel = 2},
             [](auto& r) { return A::updateBassLevel(r, 1.4, true); },
             {"2c: 01"}},
            {"chat 5 to 4.5 rounds back to 5",
             {.chatVolume = 5},
             [](auto& r) { return A::updateChatVolume(r, 4.5, true); },
             {}},
            {"volume 3 to not-a-number sends 0",
             {.volume = 3},
             [](auto& r) { return A::updateVolume(r, std::numeric_limits<double>::quiet_NaN(), true); },
             {"22: 00"}},
            {"balance 5 to 9.6",
             {.volumeBalance = 5},
             [](auto& r) { return A::updateVolumeBalance(r, 9.6, true); },
             {"57: 0a"}},
            {"surround off",
             {},
             [](auto& r) { return A::updateVirtualSurround(r, false, true); },
             {"3a: 00"}},
            {"surround reported", {}, [](auto& r) { return A::updateVirtualSurround(r, false, false); }, {}},
            {"sound mode 3",
             {.model = Model::xvq50},
             [](auto& r) { return A::updateSoundMode(r, r.getSoundMode(3), true); },
             {"26: 03"}},
            {"sound mode reported",
             {.model = Model::xvq50},
             [](auto& r) { return A::updateSoundMode(r, r.getSoundMode(3), false); },
             {}},
        });
}

TEST(UpdateRequests, DelaysGoTogetherInTenMillisecondSteps) {
    LinkedSet set;
    using S = StateUpdateService;
    // The edited delay is sent rounded to a 10 ms step. 105 goes out as 0x6e (110), while 104.9
    // rounds to the recorded 100, so nothing is sent. The other two delays ride along in the same
    // request: 33.9 as 0x21 and 20.2 as 0x14.
    const TavrionModel::Fields delays{.usbAudioDelay = 100, .hdmiAudioDelay = 33.9, .tvAudioDelay = 20.2};
    // A NaN neighbour goes out as 00. A value of 1e19 lies outside qint64, so, as in the rounding
    // tests, it becomes 0 and goes out as 00.
    runSendCases(
        set,
        {
            {"usb 104.9", delays, [](auto& r) { return S::updateUsbAudioDelay(r, 104.9, true); }, {}},
            {"usb 105",
             delays,
             [](auto& r) { return S::updateUsbAudioDelay(r, 105, true); },
             {"4f: 6e 21 14"}},
            {"hdmi 60",
             delays,
             [](auto& r) { return S::updateHdmiAudioDelay(r, 60, true); },
             {"4f: 64 3c 14"}},
            {"tv 14.9",
             delays,
             [](auto& r) { return S::updateTvAudioDelay(r, 14.9, true); },
             {"4f: 64 21 0a"}},
            {"usb 150 reported", delays, [](auto& r) { return S::updateUsbAudioDelay(r, 150, false); }, {}},
            {"usb 105 beside an HDMI delay that is not a number",
             {.usbAudioDelay = 100,
              .hdmiAudioDelay = std::numeric_limits<double>::quiet_NaN(),
              .tvAudioDelay = 20.2},
             [](auto& r) { return S::updateUsbAudioDelay(r, 105, true); },
             {"4f: 6e 00 14"}},
            {"usb far beyond any step",
             delays,
             [](auto& r) { return S::updateUsbAudioDelay(r, 1e19, true); },
             {"4f: 00 21 14"}},
        });
}

TEST(UpdateRequests, AutoOffTimeIsCappedAndOperationSoundRounded) {
    LinkedSet set;
    using S = StateUpdateService;
    // Auto-off minutes share command 2e with the on/off switch. 25 goes out as 0x14, so the time
    // is capped, and 30 after 25 still sends because the two differ once rounded, even though both
    // cap to the same byte. 5.4 after 5 sends nothing. The operation sound level 2.5 rounds to 3.
    // Switching auto-off on sends 01 even when the record already has it on.
    runSendCases(
        set,
        {
            {"25 minutes",
             {.autoOffDuration = 5},
             [](auto& r) { return S::updateAutoOffDuration(r, 25, true); },
             {"2e: 14"}},
            {"0 minutes",
             {.autoOffDuration = 5},
             [](auto& r) { return S::updateAutoOffDuration(r, 0, true); },
             {"2e: 00"}},
            {"5.4 after 5",
             {.autoOffDuration = 5},
             [](auto& r) { return S::updateAutoOffDuration(r, 5.4, true); },
             {}},
            {"25 reported",
             {.autoOffDuration = 5},
             [](auto& r) { return S::updateAutoOffDuration(r, 25, false); },
             {}},
            {"30 after 25 still rounds apart",
             {.autoOffDuration = 25},
             [](auto& r) { return S::updateAutoOffDuration(r, 30, true); },
             {"2e: 14"}},
            {"level 2.4 after 2",
             {.opSoundLevel = 2},
             [](auto& r) { return S::updateOPSoundLevel(r, 2.4); },
             {}},
            {"level 2.5 after 2",
             {.opSoundLevel = 2},
             [](auto& r) { return S::updateOPSoundLevel(r, 2.5); },
             {"b0: 03"}},
            {"switch on again",
             {.autoOff = true},
             [](auto& r) { return S::updateAutoOff(r, true); },
             {"2e: 01"}},
            {"switch off", {.autoOff = true}, [](auto& r) { return S::updateAutoOff(r, false); }, {"2e: 00"}},
        });
}

TEST(UpdateRequests, SwitchesAndChoicesSendWhenAControlAsks) {
    LinkedSet set;
    using S = StateUpdateService;
    // Each switch or choice sends a single byte when a control asks (true) and nothing when
    // reported: selector tv goes out as 02, and chat input none as 01.
    runSendCases(
        set,
        {
            {"selector tv", {}, [](auto& r) { return S::updateSelector(r, Selector::tv, true); }, {"4a: 02"}},
            {"selector reported", {}, [](auto& r) { return S::updateSelector(r, Selector::tv, false); }, {}},
            {"hdmi control off", {}, [](auto& r) { return S::updateCecOnOff(r, false, true); }, {"51: 00"}},
            {"chat input none",
             {},
             [](auto& r) { return S::updateChatInputSelector(r, ChatSelector::none, true); },
             {"53: 01"}},
            {"bluetooth auto-connect on",
             {},
             [](auto& r) { return S::updateBtAutoConnect(r, true, true); },
             {"5c: 01"}},
            {"power-on sound on",
             {},
             [](auto& r) { return S::updatePowerOnSound(r, true, true); },
             {"55: 01"}},
            {"lighting off", {}, [](auto& r) { return S::updateLighting(r, false, true); }, {"30: 00"}},
            {"lighting reported", {}, [](auto& r) { return S::updateLighting(r, false, false); }, {}},
        });
}

TEST(UpdateRequests, SoundModeListEditsAlwaysSendTheWholeListOfTheirSet) {
    LinkedSet set;
    using S = StateUpdateService;
    // Nine modes, all enabled, in order 0 to 8; no model is set.
    const TavrionModel::Fields nine{.soundModeEnable = QList<bool>(9, true),
                                    .soundModeOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    // Every edit sends the whole list: two flag bytes, then the nine order bytes. Enabling mode 8,
    // which is already on, still sends 3f 07, and clearing mode 0 drops bit 0 of the first byte,
    // giving 3e.
    runSendCases(set, {
                          {"all nine again",
                           nine,
                           [](auto& r) { return S::updateSoundModeEnable(r, 8, true); },
                           {"32: 3f 07 00 01 02 03 04 05 06 07 08"}},
                          {"mode 0 off",
                           nine,
                           [](auto& r) { return S::updateSoundModeEnable(r, 0, false); },
                           {"32: 3e 07 00 01 02 03 04 05 06 07 08"}},
                          {"reordered",
                           nine,
                           [](auto& r) {
                               return S::updateSoundModeOrder(r, {8, 7, 6, 5, 4, 3, 2, 1, 0});
                           },
                           {"32: 3f 07 08 07 06 05 04 03 02 01 00"}},
                      });
}

TEST(UpdateRequests, ADetailReportedToANineModeSetKeepsItsEditsInTheNineModeForm) {
    LinkedSet set;
    // Flag bytes ff 0f set all twelve modes; order bytes 0 to 11 follow.
    QByteArray detail = QByteArray::fromHex("ff0f");
    for (int mode = 0; mode < 12; ++mode) detail.append(static_cast<char>(mode));
    // Reading a reported detail sends nothing, and for the nine-mode xvq20s it keeps nine flags
    // and nine order entries.
    const TavrionModel reported =
        StateUpdateService::updateSoundModeOrderEnable(set.record({.model = Model::xvq20s}), detail);
    EXPECT_TRUE(set.sent().isEmpty());
    (void)StateUpdateService::updateSoundModeEnable(reported, 2, false);
    // Disabling mode 2 clears bit 2 of 3f, giving 3b, and the request still carries nine order
    // bytes rather than the twelve the detail had.
    EXPECT_EQ(set.sent(), QStringList{"32: 3b 07 00 01 02 03 04 05 06 07 08"});
}

TEST(UpdateRequests, LampIndexSendsBothColoursAsPercentagesOfItsTruncatedLevels) {
    LinkedSet set;
    using S = StateUpdateService;
    // Lamp 1 (blue): left level 3.7 counts as 3, right 0.2 as 0.
    const TavrionModel::Fields levels{.model = Model::xvq50,
                                      .primaryColorSettings = {{2, 2}, {3.7, 0.2}, {2, 2}, {2, 2}}};
    // Only the edited lamp index sends the colour request; the reported one changes the record
    // without traffic.
    runSendCases(set,
                 {
                     {"lamp 1",
                      levels,
                      [](auto& r) { return S::updateLedIndex(r, 1, true); },
                      {"66: 00 1b 27 00 2e 64 01 01"}},
                     {"lamp 1 reported", levels, [](auto& r) { return S::updateLedIndex(r, 1, false); }, {}},
                 });
}

TEST(UpdateRequests, ABandEditSendsTheWholeSlotWhenItsRoundedValueChanges) {
    LinkedSet set;
    using A = AudioControlService;
    // Three flat slots at 12, each with a custom base mode numbered 0 and registered from xvq50.
    QList<CustomEqPtr> slotEqs;
    for (int i = 0; i < 3; ++i)
        slotEqs.append(std::make_shared<const CustomEq>(QStringLiteral("C%1").arg(i), QList<double>(24, 12.0),
                                                        SoundMode::custom(0, QStringLiteral("base")),
                                                        Model::xvq50));
    // The active mode is custom mode 7 named Custom2, which goes out as slot byte 02 in the
    // expected request.
    const TavrionModel::Fields custom2{.model = Model::xvq50,
                                       .soundMode = SoundMode::custom(7, QStringLiteral("Custom2")),
                                       .customEq = slotEqs};
    // Twenty-four bands at 0x0c, with band 3 and band 15 (rear band 3) at 0x10 because 15.6 rounds
    // to 16, then base mode byte 00.
    const QString flatThenBase =
        QStringLiteral("0c 0c 0c 10 0c 0c 0c 0c 0c 0c 0c 0c 0c 0c 0c 10 0c 0c 0c 0c 0c 0c 0c 0c 00");
    // 12.4 rounds back to the recorded 12, so nothing is sent, and an edit while a preset mode is
    // active sends nothing even at 20.
    runSendCases(
        set, {
                 {"front and rear band 3 to 15.6",
                  custom2,
                  [](auto& r) { return A::updateCustomEqValueFrontRear(r, 3, 15.6); },
                  {"34: 02 " + flatThenBase}},
                 {"band 3 to 12.4", custom2, [](auto& r) { return A::updateCustomEqValue(r, 3, 12.4); }, {}},
                 {"a preset mode",
                  {.model = Model::xvq50,
                   .soundMode = SoundMode::preset("Cinema", QList<int>(24, 12), 3),
                   .customEq = slotEqs},
                  [](auto& r) { return A::updateCustomEqValue(r, 3, 20); },
                  {}},
             });
}
