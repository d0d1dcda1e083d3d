/*
 * TavrionModel is a record whose changes always produce a new record: copyWith applies optional
 * changes given by designated initializers, and updatePrimaryColorSetting and updateCustomEq are
 * narrower helpers. Equality and hashCode compare sound modes, custom equalizers and the device
 * link by pointer identity. Reals are compared by value, with NaN equal to NaN. Lists left
 * unchanged are shared between copies rather than duplicated, which the tests check through
 * constData. toString lists every field in a fixed order.
 */
#include "model/state/tavrion_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Each call builds a new object. Because equalizers compare by identity, two calls with the same
// arguments give unequal records.
CustomEqPtr flatEq(const QString& name, const SoundModePtr& base) {
    return std::make_shared<const CustomEq>(name, QList<double>(24, 12.0), base);
}

// The record only refers to its link and compares it by identity, so any distinct object will do.
std::shared_ptr<TavrionDevice> placeholderLink() {
    // The aliasing constructor shares ownership of the char while pointing at it as a
    // TavrionDevice, so the pointer stays alive and distinct for identity comparisons.
    const std::shared_ptr<void> owner = std::make_shared<char>();
    return {owner, static_cast<TavrionDevice*>(owner.get())};
}

// A record with every list filled and a mode set, so that copies have something to share.
TavrionModel filledRecord() {
    // A cindral xvq20s is used so that mode 5 is a recognizable named preset in the text checks.
    const TavrionModel base(
        {.uuid = QStringLiteral("TX-1"), .model = Model::xvq20s, .region = Region::cindral});
    // The order moves mode 5 to second place so it differs from the plain ascending order.
    return base.copyWith(
        {.soundMode = base.getSoundMode(5),
         .customEq = QList<CustomEqPtr>{flatEq(QStringLiteral("Custom1"), base.getSoundMode(0))},
         .soundModeEnable = QList<bool>(12, true),
         .soundModeOrder = QList<qint64>{0, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11},
         .tavrionDevice = placeholderLink()});
}

}  // namespace

TEST(TavrionModel, DefaultsAreThoseOfAFreshSet) {
    // defaults() returns a shared instance that must equal, and hash like, a default-constructed
    // record.
    const TavrionModel& d = TavrionModel::defaults();
    EXPECT_EQ(d.autoOffDuration(), 5.0);
    EXPECT_EQ(d.opSoundLevel(), 4.0);
    EXPECT_EQ(d.batteryLevel(), 100);
    EXPECT_EQ(d.bluetoothMode(), BluetoothMode::audioQuality);
    EXPECT_EQ(d.chatSelectorSetting(), ChatSelector::usbChat);
    EXPECT_EQ(d.currentChatSelector(), ChatSelector::none);
    EXPECT_EQ(d.leftPrimaryColor().argb(), 0xFF000000u);
    // There is one pair per lamp index. Its first value is for the left side and its second for
    // the right, as the update test shows.
    EXPECT_EQ(d.primaryColorSettings(), (QList<QList<double>>{{2, 2}, {2, 2}, {2, 2}, {2, 2}}));
    EXPECT_EQ(d.soundMode(), nullptr);
    EXPECT_EQ(d.tavrionDevice(), nullptr);
    EXPECT_TRUE(d.customEq().isEmpty());
    EXPECT_EQ(d, TavrionModel());
    EXPECT_EQ(d.hashCode(), TavrionModel().hashCode());
}

TEST(TavrionModel, CopyWithoutChangesKeepsTheSameListsAndIsEqual) {
    const TavrionModel record = filledRecord();
    // An empty change set yields an equal record that shares every list with its source.
    const TavrionModel copy = record.copyWith({});
    EXPECT_EQ(copy, record);
    EXPECT_EQ(copy.hashCode(), record.hashCode());
    EXPECT_EQ(copy.customEq().constData(), record.customEq().constData());
    EXPECT_EQ(copy.soundModeEnable().constData(), record.soundModeEnable().constData());
    EXPECT_EQ(copy.soundModeOrder().constData(), record.soundModeOrder().constData());
    EXPECT_EQ(copy.primaryColorSettings().constData(), record.primaryColorSettings().constData());
}

TEST(TavrionModel, OnlyTheModeAndTheLinkAreClearedByAnExplicitNone) {
    const TavrionModel record = filledRecord();
    ASSERT_NE(record.soundMode(), nullptr);
    ASSERT_NE(record.tavrionDevice(), nullptr);

    // For uuid, nullopt means "no change", so the copy keeps "TX-1" and stays equal.
    const TavrionModel keptUuid = record.copyWith({.uuid = std::nullopt});
    EXPECT_EQ(keptUuid.uuid(), "TX-1");
    EXPECT_EQ(keptUuid, record);

    // For the sound mode and the link, an explicit nullptr clears the field. The other of the two
    // is kept.
    const TavrionModel noMode = record.copyWith({.soundMode = nullptr});
    EXPECT_EQ(noMode.soundMode(), nullptr);
    EXPECT_EQ(noMode.tavrionDevice(), record.tavrionDevice());

    const TavrionModel noLink = record.copyWith({.tavrionDevice = nullptr});
    EXPECT_EQ(noLink.tavrionDevice(), nullptr);
    EXPECT_EQ(noLink.soundMode(), record.soundMode());
    // The link takes part in equality, so clearing it makes the records differ.
    EXPECT_NE(noLink, record);
}

TEST(TavrionModel, CopyWithChangesOnlyTheGivenFields) {
    const TavrionModel record = filledRecord();
    const TavrionModel changed = record.copyWith({.volume = 7.5, .selector = Selector::tv, .ledIndex = 3});
    EXPECT_EQ(changed.volume(), 7.5);
    EXPECT_EQ(changed.selector(), Selector::tv);
    EXPECT_EQ(changed.ledIndex(), 3);
    // Restoring the three fields brings back equality. ledIndex goes back to 0 because the filled
    // record keeps the default.
    EXPECT_EQ(changed.copyWith({.volume = record.volume(), .selector = record.selector(), .ledIndex = 0}),
              record);
    // The source is unchanged by the earlier copy.
    EXPECT_EQ(record.volume(), 0.0);
}

TEST(TavrionModel, SoundModesAndCustomEqualizersCompareByIdentity) {
    const TavrionModel record = filledRecord();
    // getSoundMode builds a new object on each call. The mode number matches, but the pointer
    // differs and so do the records.
    const TavrionModel sameNumberOtherObject = record.copyWith({.soundMode = record.getSoundMode(5)});
    EXPECT_EQ(sameNumberOtherObject.soundMode()->modeNo(), record.soundMode()->modeNo());
    EXPECT_NE(sameNumberOtherObject, record);

    const auto eq = record.customEq().first();
    // A different list holding the same equalizer pointer still compares and hashes equal.
    const TavrionModel sameEqOtherList = record.updateCustomEq(QList<CustomEqPtr>{eq});
    EXPECT_EQ(sameEqOtherList, record);
    EXPECT_EQ(sameEqOtherList.hashCode(), record.hashCode());
    // An equalizer built anew with the same name and base is a different object, so the records
    // differ.
    const TavrionModel lookalikeEq = record.updateCustomEq({flatEq(eq->name(), eq->baseSoundMode())});
    EXPECT_NE(lookalikeEq, record);
}

TEST(TavrionModel, RealsCompareByValueOrIdenticalBits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double a;
        double b;
        bool equal;
    };
    // NaN equals NaN, and 0.0 equals -0.0. Equal pairs must also hash equal, so the hash cannot
    // rely on the raw bits of 0.0 and -0.0.
    const Case cases[] = {
        {nan, nan, true}, {0.0, -0.0, true}, {1.5, 1.5, true}, {1.5, 1.25, false}, {nan, 1.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        const TavrionModel a({.volume = c.a});
        const TavrionModel b({.volume = c.b});
        EXPECT_EQ(a == b, c.equal);
        if (c.equal) {
            EXPECT_EQ(a.hashCode(), b.hashCode());
        }
    }
    // Nested lists follow the same rule element by element, and a difference in length makes them
    // unequal.
    const TavrionModel nested({.primaryColorSettings = {{nan, 2.0}}});
    EXPECT_EQ(nested, TavrionModel({.primaryColorSettings = {{nan, 2.0}}}));
    EXPECT_NE(nested, TavrionModel({.primaryColorSettings = {{nan, 2.0, 2.0}}}));
}

TEST(TavrionModel, GetSoundModeFindsTheNumberOrFallsBackToTheFirst) {
    struct Case {
        Model model;
        Region region;
        qint64 modeNo;
        const char* name;
        int expectedNo;
    };
    // xvq20 has fewer than 13 modes, so 99, 12 and -1 all fall back to mode 0. xvq50 has 12 modes,
    // so 7 exists.
    const Case cases[] = {
        {Model::xvq20, Region::common, 99, "Game1(RPG)", 0},
        {Model::xvq20, Region::common, 12, "Game1(RPG)", 0},
        {Model::xvq20, Region::common, -1, "Game1(RPG)", 0},
        {Model::xvq20s, Region::cindral, 5, "Game2(Horror)", 5},
        {Model::xvq20s, Region::cindral, 1, "Game3(FPS)", 1},
        {Model::xvq50, Region::common, 7, "Custom2", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TavrionModel record({.model = c.model, .region = c.region});
        const auto mode = record.getSoundMode(c.modeNo);
        EXPECT_EQ(mode->name(), c.name);
        EXPECT_EQ(mode->modeNo(), c.expectedNo);
        // A second lookup gives a different object, so results must not be compared by pointer.
        EXPECT_NE(record.getSoundMode(c.modeNo), mode);
    }
    // With no argument, mode 0 is returned.
    EXPECT_EQ(TavrionModel().getSoundMode()->modeNo(), 0);
}

TEST(TavrionModel, UpdatePrimaryColorSettingCopiesAndRecordsTheIndex) {
    struct Case {
        qint64 ledIndex;
        Side side;
        double level;
        QList<QList<double>> settings;
    };
    // Index 2 on the right sets the second value of the third pair to 4. Indexes 4 and -1 are out
    // of range and change no value, yet ledIndex still records them.
    const Case cases[] = {
        {2, Side::right, 4.0, {{2, 2}, {2, 2}, {2, 4}, {2, 2}}},
        {0, Side::left, 0.0, {{0, 2}, {2, 2}, {2, 2}, {2, 2}}},
        {4, Side::left, 1.0, {{2, 2}, {2, 2}, {2, 2}, {2, 2}}},
        {-1, Side::right, 1.0, {{2, 2}, {2, 2}, {2, 2}, {2, 2}}},
    };
    const TavrionModel& defaults = TavrionModel::defaults();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ledIndex);
        const TavrionModel updated = defaults.updatePrimaryColorSetting(c.ledIndex, c.side, c.level);
        EXPECT_EQ(updated.primaryColorSettings(), c.settings);
        EXPECT_EQ(updated.ledIndex(), c.ledIndex);
        // The settings list is copied even when no value changes, so the result never shares it
        // with defaults.
        EXPECT_NE(updated.primaryColorSettings().constData(), defaults.primaryColorSettings().constData());
        // The shared defaults instance must stay untouched after every update.
        EXPECT_EQ(defaults.primaryColorSettings(), TavrionModel::defaultPrimaryColorSettings());
    }
    // A lamp set shorter than a pair is left as it is.
    const TavrionModel shortPair({.primaryColorSettings = {{3.0}}});
    EXPECT_EQ(shortPair.updatePrimaryColorSetting(0, Side::right, 1.0).primaryColorSettings(),
              (QList<QList<double>>{{3.0}}));
}

TEST(TavrionModel, UpdateCustomEqCarriesEverythingElseOver) {
    const TavrionModel record = filledRecord();
    const QList<CustomEqPtr> deviceSlots{flatEq(QStringLiteral("A"), record.getSoundMode(0)),
                                         flatEq(QStringLiteral("B"), record.getSoundMode(1))};
    const TavrionModel updated = record.updateCustomEq(deviceSlots);
    // The given list is shared rather than duplicated.
    EXPECT_EQ(updated.customEq().constData(), deviceSlots.constData());
    EXPECT_EQ(updated.soundMode(), record.soundMode());
    EXPECT_EQ(updated.tavrionDevice(), record.tavrionDevice());
    // Putting the old list back restores equality, which shows that nothing else was changed.
    EXPECT_EQ(updated.copyWith({.customEq = record.customEq()}), record);
}

TEST(TavrionModel, TextFormListsEveryFieldInOrder) {
    const QString text = TavrionModel::defaults().toString();
    // Each field is printed as "name: value" in declaration order. Enums are printed with their
    // type name, absent pointers as null, and reals always with a decimal part.
    EXPECT_TRUE(text.startsWith(
        "TavrionModel(uuid: , subUuid: , name: , model: Model.xvq20, communicationType: "
        "CommunicationType.usb, "
        "region: Region.common, soundMode: null, volume: 0.0, speakerBalance: 0.0, bassLevel: 0.0, "
        "virtualSurround: true, chatVolume: 0.0, volumeBalance: 0.0, autoOff: true, autoOffDuration: 5.0, "
        "lighting: true, selector: Selector.usb, customEq: [], soundModeEnable: [], soundModeOrder: [], "
        "batteryLevel: 100, "))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains("transmitterConnectionState: ZebConnectionState.disconnected, tavrionDevice: null, "));
    EXPECT_TRUE(
        text.endsWith("leftPrimaryColor: ArgbColor(0xff000000), rightPrimaryColor: ArgbColor(0xff000000), "
                      "opSoundLevel: 4.0, "
                      "powerOnSound: false, ledIndex: 0, displayBothFrontRearEq: true, "
                      "primaryColorSettings: [[2.0, 2.0], [2.0, 2.0], [2.0, 2.0], [2.0, 2.0]])"))
        << text.toStdString();
    // The defaults text has exactly one ": " per field, so adding a field without updating
    // fieldCount fails here.
    EXPECT_EQ(text.count(": "), TavrionModel::fieldCount);

    struct Case {
        double value;
        const char* text;
    };
    // Reals keep ".0" when whole. Magnitudes of 1e21 and up, and those below 1e-6, switch to
    // exponent form without padding. Other values print the shortest digits that read back as the
    // same value. The sign of -0.0 is kept.
    const Case reals[] = {{5.0, "volume: 5.0,"},
                          {12.5, "volume: 12.5,"},
                          {-3.0, "volume: -3.0,"},
                          {0.1, "volume: 0.1,"},
                          {std::nan(""), "volume: NaN,"},
                          {1e21, "volume: 1e+21,"},
                          {1e20, "volume: 100000000000000000000.0,"},
                          {1e-7, "volume: 1e-7,"},
                          {0.000001, "volume: 0.000001,"},
                          {-0.0, "volume: -0.0,"},
                          {1.0 / 3, "volume: 0.3333333333333333,"}};
    for (const auto& c : reals) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(TavrionModel({.volume = c.value}).toString().contains(c.text));
    }
    // A sound mode prints its number and name. A custom equalizer prints only its name.
    EXPECT_TRUE(filledRecord().toString().contains(
        "soundMode: SoundMode(modeNo: 5, name: Game2(Horror)), volume: 0.0"));
    EXPECT_TRUE(
        filledRecord().toString().contains("customEq: [CustomEq(name: Custom1)], soundModeEnable: [true, "));
    EXPECT_EQ(enumText(Model::xvq50), "Model.xvq50");
}
