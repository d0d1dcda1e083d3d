/*
 * Checks, against an emulated transmitter, the frame each TavrionDevice request method puts on the
 * wire: its command id, its payload bytes, the reply it arms a wait for, and the wait order
 * recorded for that command. Every case gets a fresh authenticated RequestBench, so sinceLastLook
 * returns only what that case sent. The bench then lets the emulator answer and checks that the
 * wait was cleared, that no frame was rejected and that the emulated settings took the value.
 * Further cases cover payloads the link refuses, preset names split into three parts, two methods
 * that share one command, and the emulator's own length checks.
 */
#include "device_bench.h"
#include "model/drivers/tavrion_device.h"
#include "model/utils/string_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// An authenticated transmitter link on an emulated set, with every request it sent so far counted,
// so that a case sees only what its own call put on the wire.
struct RequestBench : DeviceBench {
    // The emulated transmitter the link talks to; its requests() list records every frame it
    // received, in order.
    std::shared_ptr<EmulatedDevice> device = emulator->plugTransmitter();
    std::shared_ptr<TavrionDevice> link = openLink(device);
    // Count of device requests already handed out; sinceLastLook returns only entries at or past
    // this index.
    std::size_t seen = 0;

    // Authentication, and whatever the emulator answers during settle, happen here, so a case
    // starts after that traffic and never sees it in sinceLastLook.
    RequestBench() {
        (void)link->authenticationRequest();
        settle();
        seen = device->requests().size();
    }
    [[nodiscard]] std::vector<EmulatedDevice::Request> sinceLastLook() {
        const auto& all = device->requests();
        // Copies the tail of the request list past seen; seen never exceeds all.size() as long as
        // the list only grows.
        std::vector<EmulatedDevice::Request> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen),
                                                   all.end());
        // Moving the mark means a second call returns only the requests sent in between.
        seen = all.size();
        return fresh;
    }
    // True while the link's awaited-reply queue still holds reply; a send arms it and the matching
    // answer removes it.
    [[nodiscard]] bool awaiting(EnmCommand reply) const {
        const auto& queue = link->awaitedReplies();
        return std::find(queue.begin(), queue.end(), reply) != queue.end();
    }
};

// Builds a byte array from int literals, each cast to char, so values above 127 such as 250 keep
// their bit pattern.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) out.append(static_cast<char>(v));
    return out;
}

// A 24-band custom equaliser with three bands off the 12.0 default: 12.5 at band 0, 11.5 at band
// 12 and 24.0 at band 23. Its preset sound mode's last argument, 3, ends up as the final byte of
// the parameter payload; the odd values exercise band rounding.
CustomEqPtr shapedEq() {
    QList<double> values(24, 12.0);
    values[0] = 12.5;
    values[12] = 11.5;
    values[23] = 24.0;
    return std::make_shared<const CustomEq>(
        QStringLiteral("Mine"), values, SoundMode::preset(QStringLiteral("Cinema"), QList<int>(24, 12), 3));
}

using Settings = EmulatedDeviceSettings;

// One row of the table: how to send, the command and payload expected on the wire, the reply whose
// wait must be armed, and an optional settings check, null when the request only queries.
struct RequestCase {
    const char* label;
    std::function<void(TavrionDevice&)> send;
    EnmCommand command;
    QByteArray payload;
    EnmCommand reply;
    // Built by the request manager: written first, then awaited.
    bool managerBuilt;
    // Reads the emulated device's settings after its reply; null skips the check.
    std::function<bool(const Settings&)> applied;
};

}  // namespace

TEST(DeviceRequests, EachRequestHasItsCommandPayloadAndAwaitedReply) {
    using C = EnmCommand;
    const auto eq = shapedEq();
    // Expected payload for slot 2 with shapedEq: a leading 3 (slot plus one, as the name and
    // parameter queries also show), the 24 bands as whole numbers, then base mode 3. Since 12.5
    // becomes 13 and 11.5 becomes 12, halves round upward; the 26 bytes read 3, 13, ten 12s, 12,
    // 12, ten 12s, 24, 3.
    QByteArray presetPayload = bytes({3, 13});
    presetPayload.append(10, 12);
    presetPayload += bytes({12, 12});
    presetPayload.append(10, 12);
    presetPayload += bytes({24, 3});

    const RequestCase cases[] = {
        {"transmitter version",
         [](TavrionDevice& d) { d.getTransmitterVersionRequest(); },
         C::getTransmitterVersionRequest,
         {},
         C::getTransmitterVersionResponse,
         true,
         nullptr},
        {"second-generation version",
         [](TavrionDevice& d) { d.getTransmitterVersionQ50Request(); },
         C::getTransmitterVersionQ50Request,
         {},
         C::getTransmitterVersionQ50Response,
         true,
         nullptr},
        {"volume", [](TavrionDevice& d) { d.setVolumeRequest(13); }, C::setVolumeRequest, bytes({13}),
         C::setVolumeResponse, true, [](const Settings& s) { return s.volume == 13; }},
        {"sound mode", [](TavrionDevice& d) { d.setSoundModeRequest(9); }, C::setSoundModeRequest, bytes({9}),
         C::setSoundModeResponse, true, [](const Settings& s) { return s.soundMode == 9; }},
        {"rear speaker", [](TavrionDevice& d) { d.setRearSpeakerVolumeRequest(6); },
         C::setRearSpeakerVolumeRequest, bytes({6}), C::setRearSpeakerVolumeResponse, true,
         [](const Settings& s) { return s.rearSpeakerVolume == 6; }},
        {"chat volume", [](TavrionDevice& d) { d.setChatVolumeRequest(2); }, C::setChatVolumeRequest,
         bytes({2}), C::setChatVolumeResponse, true, [](const Settings& s) { return s.chatVolume == 2; }},
        {"bass", [](TavrionDevice& d) { d.setBassLevelRequest(5); }, C::setBassLevelRequest, bytes({5}),
         C::setBassLevelResponse, true, [](const Settings& s) { return s.bassLevel == 5; }},
        {"auto power-off off", [](TavrionDevice& d) { d.setAutoPowerOffRequest(false); },
         C::setAutoPowerOffRequest, bytes({0}), C::setAutoPowerOffResponse, true,
         [](const Settings& s) { return s.autoPowerOff == 0; }},
        {"auto power-off minutes", [](TavrionDevice& d) { d.setAutoPowerOffDurationRequest(20); },
         C::setAutoPowerOffRequest, bytes({20}), C::setAutoPowerOffResponse, true,
         [](const Settings& s) { return s.autoPowerOff == 20; }},
        {"lighting", [](TavrionDevice& d) { d.setLightingRequest(false); }, C::setLightingRequest, bytes({0}),
         C::setLightingResponse, true, [](const Settings& s) { return s.lighting == 0; }},
        {"nine modes",
         [](TavrionDevice& d) {
             // Nine flags give an 11-byte payload: two enable bytes, then the nine order entries
             // unchanged.
             d.setSoundModeAdvancedRequest(QList<bool>(9, true), {8, 7, 6, 5, 4, 3, 2, 1, 0});
         },
         C::setSoundModeAdvancedRequest, bytes({0x3F, 0x07, 8, 7, 6, 5, 4, 3, 2, 1, 0}),
         C::setSoundModeAdvancedResponse, false,
         [](const Settings& s) {
             return s.soundModeEnableA == 0x3F && s.soundModeOrder == bytes({8, 7, 6, 5, 4, 3, 2, 1, 0});
         }},
        {"twelve modes, 9 and 11",
         [](TavrionDevice& d) {
             // Twelve modes give 14 bytes: two enable bytes and the twelve order entries. Only
             // flags 9 and 11 are set, and the expected enable bytes pin where those two land.
             QList<bool> flags(12, false);
             flags[9] = flags[11] = true;
             d.setSoundModeAdvancedRequest(flags, {0, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11});
         },
         C::setSoundModeAdvancedRequest, bytes({0x40, 0x08, 0, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}),
         C::setSoundModeAdvancedResponse, false,
         [](const Settings& s) { return s.soundModeEnableA == 0x40 && s.soundModeEnableB == 0x08; }},
        {"preset parameters", [eq](TavrionDevice& d) { d.setPresetParameterRequest(2, *eq); },
         C::setPresetParameterRequest, presetPayload, C::setPresetParameterResponse, false,
         [](const Settings& s) {
             // Reads back what the device stored for slot 2, confirming that the rounding shown in
             // presetPayload reached it.
             return s.presets[2].bands[0] == 13 && s.presets[2].bands[12] == 12 &&
                    s.presets[2].bands[23] == 24 && s.presets[2].baseModeNo == 3;
         }},
        {"preset name, second part", [](TavrionDevice& d) { d.getPresetNameRequest(1, 1); },
         C::getPresetNameRequest, bytes({2, 1}), C::getPresetNameResponse, true, nullptr},
        {"preset name, default part", [](TavrionDevice& d) { d.getPresetNameRequest(0); },
         C::getPresetNameRequest, bytes({1, 0}), C::getPresetNameResponse, true, nullptr},
        {"virtual surround", [](TavrionDevice& d) { d.setVirtualSurroundRequest(false); },
         C::setVirtualSurroundRequest, bytes({0}), C::setVirtualSurroundResponse, false,
         [](const Settings& s) { return s.virtualSurround == 0; }},
        {"preset parameters query", [](TavrionDevice& d) { d.getPresetParameterRequest(2); },
         C::getPresetParameterRequest, bytes({3}), C::getPresetParameterResponse, true, nullptr},
        {"selector tv", [](TavrionDevice& d) { d.setSelectorRequest(Selector::tv); }, C::setSelectorRequest,
         bytes({2}), C::setSelectorResponse, true, [](const Settings& s) { return s.selector == 2; }},
        {"audio delays", [](TavrionDevice& d) { d.setAudioDelayRequest(110, 0, 250); },
         C::setAudioDelayRequest, bytes({110, 0, 250}), C::setAudioDelayResponse, false,
         [](const Settings& s) {
             // All three delays go out unchanged as single bytes; 250 shows that values above 127
             // are not clipped.
             return s.audioDelays == std::array<std::uint8_t, 3>{110, 0, 250};
         }},
        {"hdmi control", [](TavrionDevice& d) { d.setHdmiControlRequest(false); }, C::setHdmiControlRequest,
         bytes({0}), C::setHdmiControlResponse, false, [](const Settings& s) { return s.hdmiControl == 0; }},
        {"chat selector none", [](TavrionDevice& d) { d.setChatSelector(ChatSelector::none); },
         C::setChatSelectorRequest, bytes({1}), C::setChatSelectorResponse, false,
         [](const Settings& s) { return s.chatSelector == 1; }},
        {"chat selector usb", [](TavrionDevice& d) { d.setChatSelector(ChatSelector::usbChat); },
         C::setChatSelectorRequest, bytes({0}), C::setChatSelectorResponse, false,
         [](const Settings& s) { return s.chatSelector == 0; }},
        {"power-on voice", [](TavrionDevice& d) { d.setPowerOnSpeakSelName(true); },
         C::setPowerOnSpeakSelNameRequest, bytes({1}), C::setPowerOnSpeakSelNameResponse, false,
         [](const Settings& s) { return s.powerOnSpeakSelName == 1; }},
        {"volume balance", [](TavrionDevice& d) { d.setVolumeBalanceRequest(7); }, C::setVolumeBalanceRequest,
         bytes({7}), C::setVolumeBalanceResponse, true,
         [](const Settings& s) { return s.volumeBalance == 7; }},
        {"bluetooth auto-connect", [](TavrionDevice& d) { d.setBtAutoConnectRequest(false); },
         C::setBtAutoConnectRequest, bytes({0}), C::setBtAutoConnectResponse, false,
         [](const Settings& s) { return s.btAutoConnect == 0; }},
        {"pairing", [](TavrionDevice& d) { d.skyworksPairingRequest(3); }, C::skyworksPairingRequest,
         bytes({3}), C::skyworksPairingResponse, false, [](const Settings& s) { return s.pairing == 3; }},
        {"lamp colours", [](TavrionDevice& d) { d.setPrimaryColorRequest(0, 61, 11, 0, 100, 35, 2, true); },
         C::setPrimaryColorRequest, bytes({0, 61, 11, 0, 100, 35, 2, 1}), C::setPrimaryColorResponse, false,
         [](const Settings& s) {
             // The six colour bytes arrive as left and right triples, then the LED index, and the
             // final true goes out as 1; the next case omits that argument and 0 is sent.
             return s.leftColor[1] == 61 && s.rightColor[2] == 35 && s.ledIndex == 2 && s.indexOnly == 1;
         }},
        {"lamp colours, not index only",
         [](TavrionDevice& d) { d.setPrimaryColorRequest(100, 0, 0, 25, 0, 0, 3); },
         C::setPrimaryColorRequest, bytes({100, 0, 0, 25, 0, 0, 3, 0}), C::setPrimaryColorResponse, false,
         [](const Settings& s) { return s.indexOnly == 0 && s.ledIndex == 3; }},
        {"lamp colour query",
         [](TavrionDevice& d) { d.getPrimaryColorRequest(); },
         C::getPrimaryColorRequest,
         {},
         C::getPrimaryColorResponse,
         false,
         nullptr},
        {"reboot neck speakers", [](TavrionDevice& d) { d.setRebootRequest(1); }, C::rebootRequest,
         bytes({1}), C::rebootResponse, false, [](const Settings& s) { return s.rebootTarget == 1; }},
        {"blink", [](TavrionDevice& d) { d.setBlinkLedRequest(4); }, C::blinkLedRequest, bytes({4}),
         C::blinkLedResponse, false, [](const Settings& s) { return s.blinkLed == 4; }},
        {"notification voice", [](TavrionDevice& d) { d.setOPSoundLevelRequest(3); },
         C::setOPSoundLevelRequest, bytes({3}), C::setOPSoundLevelResponse, false,
         [](const Settings& s) { return s.opSoundLevel == 3; }},
    };
    // Each case runs on its own bench so one case's waits, keys or settings cannot leak into the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RequestBench bench;
        c.send(*bench.link);
        // Checked before settle: the wait must be queued as soon as the send call returns,
        // whichever wait order the command uses.
        EXPECT_TRUE(bench.awaiting(c.reply)) << "the reply wait is armed";
        const auto sent = bench.sinceLastLook();
        ASSERT_FALSE(sent.empty());
        // Only the first new request is checked; the ASSERT above makes sure front() has an
        // element.
        EXPECT_EQ(sent.front().command, commandId(c.command));
        // Comparing hex strings makes a mismatch print readable bytes.
        EXPECT_EQ(sent.front().payload.toHex(' '), c.payload.toHex(' '));
        // Manager-built commands write first and then arm the wait; all the others arm before
        // writing.
        EXPECT_EQ(commandInfo(c.command).waitOrder,
                  c.managerBuilt ? WaitOrder::writeThenArm : WaitOrder::armThenWrite);
        // Lets the emulator answer; the matching reply must then clear the wait.
        bench.settle();
        EXPECT_FALSE(bench.awaiting(c.reply)) << "the device answered with the reply identifier";
        EXPECT_TRUE(bench.device->frameErrors().isEmpty())
            << bench.device->frameErrors().join(QLatin1Char('\n')).toStdString();
        if (c.applied) {
            EXPECT_TRUE(c.applied(bench.device->settings)) << "the device applied it";
        }
        // Five seconds passes the link's 3000 ms reply time-out, so a wait left armed by the case
        // would expire and trigger a fresh authentication, which the check below catches.
        bench.clock.advance(std::chrono::seconds(5));
        const auto later = bench.sinceLastLook();
        EXPECT_TRUE(std::none_of(later.begin(), later.end(), [](const auto& r) {
            return r.command == commandId(EnmCommand::authenticationRequest);
        })) << "no time-out re-authenticated";
    }
}

// A ten-flag sound mode list (the table sends nine or twelve) and a twelve-band equaliser (the
// preset payload carries 24) are both refused before writing: no frame, no armed wait, and a log
// line containing "not sent".
TEST(DeviceRequests, RefusedPayloadsSendNothing) {
    RequestBench bench;
    bench.link->setSoundModeAdvancedRequest(QList<bool>(10, true), QList<qint64>(10, 0));
    const CustomEq shortEq(QStringLiteral("Short"), QList<double>(12, 12.0),
                           SoundMode::custom(6, QStringLiteral("Custom1")));
    bench.link->setPresetParameterRequest(0, shortEq);
    EXPECT_TRUE(bench.sinceLastLook().empty());
    EXPECT_TRUE(bench.link->awaitedReplies().empty());
    EXPECT_TRUE(bench.log.contains(QStringLiteral("not sent")));
}

// Sets slot 1's name and checks it goes out as three 50-byte parts, each headed by the slot plus
// one and the part number. Because the last 16 bytes of the third part are always zero, at most 48
// + 48 + 32 = 128 name bytes travel, so 300 characters, or 126 ASCII bytes plus a four-byte
// character (130 bytes), cannot all fit and must come through encodeAndTruncate.
TEST(DeviceRequests, ANameIsWrittenInThreePartsOfTheKeptBytes) {
    struct Case {
        const char* label;
        QString name;
    };
    const Case cases[] = {
        {"longer than the field", QString(300, QLatin1Char('x'))},
        {"one part", QStringLiteral("Quiet")},
        {"cut before a four-byte character",
         QString(126, QLatin1Char('c')) + QString::fromUtf8("\xF0\x9F\x8E\xA7")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RequestBench bench;
        bench.link->setPresetNameRequest(1, c.name);
        const QByteArray kept = StringUtils::encodeAndTruncate(c.name);
        // The kept bytes are stored on the link by the call itself, before any reply, since the
        // later parts are cut from them.
        EXPECT_EQ(bench.link->keptNameBytes(), kept);
        // Each reply for a part below 2 sends the next part out of the kept bytes.
        bench.settle();
        const auto sent = bench.sinceLastLook();
        std::vector<EmulatedDevice::Request> parts;
        // Keeps only name parts, in send order, dropping anything else the replies triggered.
        std::copy_if(sent.begin(), sent.end(), std::back_inserter(parts),
                     [](const auto& r) { return r.command == commandId(EnmCommand::setPresetNameRequest); });
        ASSERT_EQ(parts.size(), 3u);
        for (int part = 0; part < 3; ++part) {
            EXPECT_EQ(parts[part].payload.size(), 50);
            // Header byte 2 is slot 1 plus one; the second byte counts the parts 0, 1, 2.
            EXPECT_EQ(parts[part].payload.left(2), bytes({2, part}));
        }
        EXPECT_EQ(parts[2].payload.mid(34), QByteArray(16, '\0'));
        // The emulator joins the parts; what it stored must equal the kept bytes, so the zero fill
        // is not part of the name.
        EXPECT_EQ(bench.device->settings.presetNames[1], kept);
        EXPECT_TRUE(bench.link->awaitedReplies().empty());
        EXPECT_TRUE(bench.device->frameErrors().isEmpty());
    }
}

// setAutoPowerOffRequest(true) sends 1 and the duration call sends its 15 minutes, both under
// command 0x2E with a one-byte payload, so the switch and the minutes share one field.
TEST(DeviceRequests, TheSwitchAndTheMinutesShareOneCommand) {
    RequestBench bench;
    bench.link->setAutoPowerOffRequest(true);
    bench.link->setAutoPowerOffDurationRequest(15);
    const auto sent = bench.sinceLastLook();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, 0x2E);
    EXPECT_EQ(sent[1].command, 0x2E);
    EXPECT_EQ(sent[0].payload, bytes({1}));
    EXPECT_EQ(sent[1].payload, bytes({15}));
}

// Goes around the request methods through sendRequest so bad payloads reach the emulator. The
// lengths are wrong as follows: two bytes for a one-byte volume, 12 where 11 or 14 are sent, 25
// where the parameter payload has 26, and one byte for a colour query that is sent empty.
TEST(DeviceRequests, TheEmulatorRefusesPayloadsOfTheWrongLength) {
    struct Case {
        EnmCommand command;
        QByteArray payload;
    };
    const Case cases[] = {
        {EnmCommand::setVolumeRequest, bytes({1, 2})},
        {EnmCommand::setSoundModeAdvancedRequest, QByteArray(12, '\0')},
        {EnmCommand::setPresetParameterRequest, QByteArray(25, '\1')},
        {EnmCommand::setPresetNameRequest, bytes({4, 0}) + QByteArray(48, '\0')},
        {EnmCommand::getPrimaryColorRequest, bytes({0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(enumText(c.command).toStdString());
        RequestBench bench;
        (void)bench.link->sendRequest(c.command, c.payload);
        bench.settle();
        // Exactly one error: the frame was refused once and nothing else went wrong, and its text
        // starts with the command's name.
        ASSERT_EQ(bench.device->frameErrors().size(), 1);
        EXPECT_TRUE(bench.device->frameErrors().front().startsWith(enumText(c.command)));
    }
}
