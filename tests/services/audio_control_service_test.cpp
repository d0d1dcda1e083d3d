#include "services/audio_control_service.h"
#include "log_capture.h"

#include <gtest/gtest.h>

// The record side of the sound updates, without a device link.

namespace {

QList<CustomEqPtr> slotsWithBand3(double band3) {
    QList<CustomEqPtr> list;
    for (int i = 0; i < 3; ++i) {
        QList<double> values(24, 12.0);
        values[3] = band3;
        list.append(std::make_shared<const CustomEq>(
            QStringLiteral("Custom%1").arg(i + 1), values,
            SoundMode::custom(6 + i, QStringLiteral("Custom%1").arg(i + 1)), Model::xvq20s));
    }
    return list;
}

TavrionModel inMode(int modeNo, double band3 = 12.0) {
    const TavrionModel plain({.model = Model::xvq50, .customEq = slotsWithBand3(band3)});
    return plain.copyWith({.soundMode = plain.getSoundMode(modeNo)});
}

}  // namespace

TEST(AudioControlServiceRecord, LevelsAreRecordedAsGivenWhatEverIsSent) {
    using Update = TavrionModel (*)(const TavrionModel&, double, bool);
    using Read = double (*)(const TavrionModel&);
    struct Case {
        const char* what;
        Update update;
        Read read;
    };
    const Case cases[] = {
        {"volume", AudioControlService::updateVolume, [](const TavrionModel& r) { return r.volume(); }},
        {"rear speaker", AudioControlService::updateSpeakerBalance,
         [](const TavrionModel& r) { return r.speakerBalance(); }},
        {"bass", AudioControlService::updateBassLevel, [](const TavrionModel& r) { return r.bassLevel(); }},
        {"chat volume", AudioControlService::updateChatVolume,
         [](const TavrionModel& r) { return r.chatVolume(); }},
        {"balance", AudioControlService::updateVolumeBalance,
         [](const TavrionModel& r) { return r.volumeBalance(); }},
    };
    const TavrionModel base({.uuid = QStringLiteral("A")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool send : {true, false}) {
            const TavrionModel next = c.update(base, 7.4, send);
            EXPECT_DOUBLE_EQ(c.read(next), 7.4);
            EXPECT_EQ(next.uuid(), base.uuid());
        }
        EXPECT_DOUBLE_EQ(c.read(base), 0.0);
    }
}

TEST(AudioControlServiceRecord, SurroundAndSoundModeAreRecorded) {
    const TavrionModel base({.model = Model::xvq50});
    EXPECT_FALSE(AudioControlService::updateVirtualSurround(base, false, true).virtualSurround());
    const SoundModePtr cinema = base.getSoundMode(3);
    EXPECT_EQ(AudioControlService::updateSoundMode(base, cinema, true).soundMode(), cinema);
    EXPECT_EQ(AudioControlService::updateSoundMode(base, cinema, false).soundMode(), cinema);
}

TEST(AudioControlServiceRecord, BandEditInAPresetModeGivesTheSameRecordBack) {
    const TavrionModel preset = inMode(3);
    EXPECT_EQ(AudioControlService::updateCustomEqValue(preset, 3, 20.0), preset);
    EXPECT_EQ(AudioControlService::updateCustomEqValueFrontRear(preset, 3, 20.0), preset);
}

TEST(AudioControlServiceRecord, FrontRearBandSetsBothTwinsOfTheSlotInUse) {
    const TavrionModel custom2 = inMode(7);
    const TavrionModel next = AudioControlService::updateCustomEqValueFrontRear(custom2, 3, 15.6);
    EXPECT_DOUBLE_EQ(next.customEq()[1]->eqValues()[3], 15.6);
    EXPECT_DOUBLE_EQ(next.customEq()[1]->eqValues()[15], 15.6);
    EXPECT_DOUBLE_EQ(next.customEq()[0]->eqValues()[3], 12.0);
    EXPECT_DOUBLE_EQ(next.customEq()[2]->eqValues()[15], 12.0);
    EXPECT_DOUBLE_EQ(custom2.customEq()[1]->eqValues()[3], 12.0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(next.customEq()[i]->registeredFromModel().has_value());
        EXPECT_EQ(next.customEq()[i]->name(), custom2.customEq()[i]->name());
        EXPECT_EQ(next.customEq()[i]->baseSoundMode(), custom2.customEq()[i]->baseSoundMode());
    }
}

TEST(AudioControlServiceRecord, SingleBandSetsOnlyThatBand) {
    const TavrionModel next = AudioControlService::updateCustomEqValue(inMode(8), 23, 0.5);
    EXPECT_DOUBLE_EQ(next.customEq()[2]->eqValues()[23], 0.5);
    EXPECT_DOUBLE_EQ(next.customEq()[2]->eqValues()[11], 12.0);
}

TEST(AudioControlServiceRecord, BandOutsideItsRangeOrWithoutModeIsRefused) {
    LogCapture log;
    struct Case {
        const char* what;
        TavrionModel record;
        bool frontRear;
        int band;
    };
    const Case cases[] = {
        {"band 24", inMode(6), false, 24},
        {"band -1", inMode(6), false, -1},
        {"front band 12", inMode(6), true, 12},
        {"no sound mode", TavrionModel({.customEq = slotsWithBand3(12)}), false, 3},
        {"no custom slots", TavrionModel().copyWith({.soundMode = SoundMode::custom(6, "Custom1")}), false,
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TavrionModel next = c.frontRear
                                      ? AudioControlService::updateCustomEqValueFrontRear(c.record, c.band, 5)
                                      : AudioControlService::updateCustomEqValue(c.record, c.band, 5);
        EXPECT_EQ(next, c.record);
    }
    EXPECT_EQ(log.lines().size(), 5);
}

TEST(AudioControlServiceRecord, ShownBandValueComesFromThePresetOrTheSlot) {
    struct Case {
        const char* what;
        TavrionModel record;
        int band;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"preset Cinema band 2", inMode(3), 2, 24.0},
        {"preset Cinema rear band 13", inMode(3), 13, 20.0},
        {"custom 3 mid-drag", AudioControlService::updateCustomEqValue(inMode(8), 4, 13.25), 4, 13.25},
        {"custom 1 untouched", inMode(6, 9.5), 3, 9.5},
        {"no mode", TavrionModel(), 0, std::nullopt},
        {"band 24", inMode(3), 24, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AudioControlService::getEqValue(c.record, c.band), c.expected);
    }
}
