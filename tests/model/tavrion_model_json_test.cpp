#include "model/state/tavrion_model.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

using nlohmann::ordered_json;

namespace {

// The record only refers to its link, so any distinct object stands in for one.
std::shared_ptr<TavrionDevice> someLink() {
    const std::shared_ptr<void> owner = std::make_shared<char>();
    return {owner, static_cast<TavrionDevice*>(owner.get())};
}

// A record whose every stored field differs from its default, plus the fields that are never stored.
TavrionModel everyFieldSet() {
    const TavrionModel base(
        {.uuid = QStringLiteral("UUID-é1"), .model = Model::xvq20s, .region = Region::cindral});
    return base.copyWith({
        .subUuid = QStringLiteral("AA:BB"),
        .name = QStringLiteral("Tavrion ☆"),
        .communicationType = CommunicationType::bluetooth,
        .soundMode = base.getSoundMode(5),
        .volume = 7.5,
        .speakerBalance = 3.0,
        .bassLevel = 2.25,
        .virtualSurround = false,
        .chatVolume = 6.0,
        .volumeBalance = 5.5,
        .autoOff = false,
        .autoOffDuration = 20.0,
        .lighting = false,
        .selector = Selector::tv,
        .customEq = QList<CustomEqPtr>{std::make_shared<const CustomEq>(
            QStringLiteral("Custom1"), QList<double>(24, 12.0), base.getSoundMode(0))},
        .soundModeEnable = QList<bool>{true, false, true},
        .soundModeOrder = QList<qint64>{2, 0, 1},
        .batteryLevel = 42,
        .micMute = true,
        .neckspeakerConnected = true,
        .firstNeckspeakerConnected = true,
        .secondNeckspeakerConnected = true,
        .isFirstNeckspeakerMain = true,
        .transmitterConnectionState = ZebConnectionState::controlTaken,
        .tavrionDevice = someLink(),
        .txNxpVersion = QStringLiteral("1"),
        .txSkyworksVersion = QStringLiteral("2"),
        .txDspVersion = QStringLiteral("3"),
        .txHdmiVersion = QStringLiteral("4"),
        .txBluetoothVersion = QStringLiteral("5"),
        .rxMcuVersion = QStringLiteral("6"),
        .rxSkyworksVersion = QStringLiteral("7"),
        .rxIntelligoVersion = QStringLiteral("8"),
        .rx2ndMcuVersion = QStringLiteral("9"),
        .rx2ndSkyworksVersion = QStringLiteral("10"),
        .rx2ndIntelligoVersion = QStringLiteral("11"),
        .isNewFirmwareAvailable = true,
        .isNewFirmwareAvailableButtonVisible = true,
        .bluetoothMode = BluetoothMode::communicationQuality,
        .cecOnOff = false,
        .usbAudioDelay = 10.0,
        .hdmiAudioDelay = 120.0,
        .tvAudioDelay = 0.5,
        .chatSelectorSetting = ChatSelector::bluetooth,
        .currentChatSelector = ChatSelector::usbChat,
        .underUsbBusReset = true,
        .neckspeakerUsbConnected = true,
        .currentAudioChannel = AudioChannel::multi,
        .numConnectedNeckSpeakers = 2,
        .btAutoConnect = false,
        .txBluetoothAddress = QStringLiteral("00:11:22:33:44:55"),
        .leftPrimaryColor = ArgbColor(0x80FF0001u),
        .rightPrimaryColor = ArgbColor(0xFF00FF00u),
        .opSoundLevel = 1.0,
        .powerOnSound = true,
        .ledIndex = 3,
        .displayBothFrontRearEq = false,
        .primaryColorSettings = QList<QList<double>>{{0, 4}, {1, 1}, {2, 2}, {3, 3}},
    });
}

// The same record as stored: no sound mode, custom equalizers or link, and default lamp levels.
TavrionModel asStored(const TavrionModel& record) {
    return record.copyWith({.soundMode = SoundModePtr(),
                            .customEq = QList<CustomEqPtr>(),
                            .tavrionDevice = std::shared_ptr<TavrionDevice>(),
                            .primaryColorSettings = TavrionModel::defaultPrimaryColorSettings()});
}

TavrionModel read(const char* text) {
    return TavrionModel::fromJson(ordered_json::parse(text));
}

}  // namespace

TEST(TavrionModelJson, WritesTheFiftySevenKeysInTheirOrder) {
    const char* keys[] = {
        "uuid",
        "subUuid",
        "name",
        "model",
        "communicationType",
        "region",
        "volume",
        "speakerBalance",
        "bassLevel",
        "virtualSurround",
        "chatVolume",
        "volumeBalance",
        "autoOff",
        "autoOffDuration",
        "lighting",
        "selector",
        "soundModeEnable",
        "soundModeOrder",
        "batteryLevel",
        "micMute",
        "neckspeakerConnected",
        "firstNeckspeakerConnected",
        "secondNeckspeakerConnected",
        "isFirstNeckspeakerMain",
        "transmitterConnectionState",
        "txNxpVersion",
        "txSkyworksVersion",
        "txDspVersion",
        "txHdmiVersion",
        "txBluetoothVersion",
        "rxMcuVersion",
        "rxSkyworksVersion",
        "rxIntelligoVersion",
        "rx2ndMcuVersion",
        "rx2ndSkyworksVersion",
        "rx2ndIntelligoVersion",
        "isNewFirmwareAvailable",
        "isNewFirmwareAvailableButtonVisible",
        "bluetoothMode",
        "cecOnOff",
        "usbAudioDelay",
        "hdmiAudioDelay",
        "tvAudioDelay",
        "chatSelectorSetting",
        "currentChatSelector",
        "underUsbBusReset",
        "neckspeakerUsbConnected",
        "currentAudioChannel",
        "numConnectedNeckSpeakers",
        "btAutoConnect",
        "txBluetoothAddress",
        "leftPrimaryColor",
        "rightPrimaryColor",
        "opSoundLevel",
        "powerOnSound",
        "ledIndex",
        "displayBothFrontRearEq",
    };
    ASSERT_EQ(std::size(keys), 57u);
    const ordered_json json = everyFieldSet().toJson();
    std::vector<std::string> written;
    for (const auto& item : json.items()) written.push_back(item.key());
    EXPECT_EQ(written, std::vector<std::string>(std::begin(keys), std::end(keys)));
}

TEST(TavrionModelJson, WritesRealsWithAFractionIntsWithoutAndEnumerationsAndColoursExactly) {
    const std::string defaults = TavrionModel::defaults().toJson().dump();
    const std::string record = everyFieldSet().toJson().dump();
    const std::pair<const std::string*, const char*> fragments[] = {
        {&defaults, R"("volume":0.0,)"},
        {&defaults, R"("autoOffDuration":5.0,)"},
        {&defaults, R"("opSoundLevel":4.0,)"},
        {&defaults, R"("batteryLevel":100,)"},
        {&defaults, R"("leftPrimaryColor":4278190080,)"},
        {&defaults, R"("soundModeEnable":[],"soundModeOrder":[],)"},
        {&defaults, R"("model":"xvq20","communicationType":"usb","region":"common",)"},
        {&defaults, R"("transmitterConnectionState":"disconnected",)"},
        {&defaults, R"("bluetoothMode":"audioQuality",)"},
        {&defaults, R"("chatSelectorSetting":"usbChat","currentChatSelector":"none",)"},
        {&record, R"("model":"xvq20s","communicationType":"bluetooth","region":"cindral",)"},
        {&record, R"("selector":"tv",)"},
        {&record, R"("soundModeEnable":[true,false,true],"soundModeOrder":[2,0,1],"batteryLevel":42,)"},
        {&record, R"("transmitterConnectionState":"controlTaken",)"},
        {&record, R"("bluetoothMode":"communicationQuality",)"},
        {&record, R"("chatSelectorSetting":"bluetooth","currentChatSelector":"usbChat",)"},
        {&record, R"("currentAudioChannel":"multi","numConnectedNeckSpeakers":2,)"},
        {&record, R"("leftPrimaryColor":2164195329,"rightPrimaryColor":4278255360,"opSoundLevel":1.0,)"},
        {&record, R"("ledIndex":3,)"},
    };
    for (const auto& [text, fragment] : fragments) {
        SCOPED_TRACE(fragment);
        EXPECT_NE(text->find(fragment), std::string::npos) << *text;
    }
}

TEST(TavrionModelJson, ARecordReadsBackEqualWithoutItsModeEqualizersLinkAndLampLevels) {
    const TavrionModel record = everyFieldSet();
    const TavrionModel back = TavrionModel::fromJson(ordered_json::parse(record.toJson().dump()));
    EXPECT_EQ(back, asStored(record));
    EXPECT_EQ(back.soundMode(), nullptr);
    EXPECT_EQ(back.tavrionDevice(), nullptr);
    EXPECT_TRUE(back.customEq().isEmpty());
    EXPECT_EQ(back.primaryColorSettings(), TavrionModel::defaultPrimaryColorSettings());
    // Two reads of one text are equal: neither holds a mode, an equalizer or a link.
    EXPECT_EQ(TavrionModel::fromJson(record.toJson()), back);
}

TEST(TavrionModelJson, MissingNullAndNumberFormsReadAsSpecified) {
    struct Case {
        const char* json;
        std::function<bool(const TavrionModel&)> holds;
    };
    const Case cases[] = {
        {R"({"uuid":"Demo"})",
         [](const TavrionModel& m) {
             return m == TavrionModel::defaults().copyWith({.uuid = QStringLiteral("Demo")});
         }},
        {R"({})", [](const TavrionModel& m) { return m == TavrionModel::defaults(); }},
        {R"({"uuid":"Demo","volume":7})", [](const TavrionModel& m) { return m.volume() == 7.0; }},
        {R"({"uuid":"Demo","batteryLevel":55.9})",
         [](const TavrionModel& m) { return m.batteryLevel() == 55; }},
        {R"({"batteryLevel":-3.7})", [](const TavrionModel& m) { return m.batteryLevel() == -3; }},
        {R"({"soundModeOrder":[1.9,0,-2.5]})",
         [](const TavrionModel& m) {
             return m.soundModeOrder() == QList<qint64>{1, 0, -2};
         }},
        {R"({"leftPrimaryColor":4278190335})",
         [](const TavrionModel& m) {
             const ArgbColor c = m.leftPrimaryColor();
             return c.alpha() == 255 && c.red() == 0 && c.green() == 0 && c.blue() == 255 &&
                    m.rightPrimaryColor() == ArgbColor(0xFF000000u);
         }},
        {R"({"leftPrimaryColor":4278190335.7})",
         [](const TavrionModel& m) { return m.leftPrimaryColor().argb() == 0xFF0000FFu; }},
        {R"({"uuid":null,"volume":null,"autoOff":null,"model":null,"soundModeEnable":null,"leftPrimaryColor":null})",
         [](const TavrionModel& m) { return m == TavrionModel::defaults(); }},
        {R"({"uuid":"Demo","soundMode":{"x":1},"customEq":[1],"primaryColorSettings":"x","unknown":true})",
         [](const TavrionModel& m) {
             return m == TavrionModel::defaults().copyWith({.uuid = QStringLiteral("Demo")});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_TRUE(c.holds(read(c.json))) << read(c.json).toString().toStdString();
    }
}

TEST(TavrionModelJson, AValueOfTheWrongKindOrAnInexactNameFailsTheRead) {
    const char* cases[] = {
        R"({"model":"XVQ20"})",
        R"({"model":"Model.xvq20"})",
        R"({"selector":3})",
        R"({"volume":"7"})",
        R"({"autoOff":1})",
        R"({"uuid":5})",
        R"({"soundModeEnable":[true,1]})",
        R"({"soundModeEnable":true})",
        R"({"soundModeOrder":[1,"2"]})",
        R"({"leftPrimaryColor":"0xFF000000"})",
        R"({"batteryLevel":1e300})",
        R"({"batteryLevel":true})",
        R"([{"uuid":"Demo"}])",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)read(text), std::invalid_argument);
    }
}
