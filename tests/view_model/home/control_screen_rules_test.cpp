/*
 * Checks the pure rules behind the control screen: how slider positions become labels and volume
 * cuts, and how the set's model and region pick the surround tooltip wording and the licensor
 * line. A slider value is rounded half away from zero before its label is read. A value the slider
 * cannot hold falls back to the middle of its range. The tests that read translated text switch
 * the shared active locale and put it back to English at the end, so later tests see English.
 */
#include "view_model/home/control_screen_rules.h"

#include "holder_test_context.h"
#include "localization/app_localizations.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Builds a record that the rules treat as a connected set, with the neck speaker connected and the
// transmitter ready; the tests below change one of these to see the licensor line go.
TavrionModel connectedSet(Model model, Region region) {
    return TavrionModel({.uuid = QStringLiteral("S1"),
                         .model = model,
                         .region = region,
                         .neckspeakerConnected = true,
                         .transmitterConnectionState = ZebConnectionState::ready});
}

}  // namespace

TEST(ControlScreenRules, CardLabelsFollowTheThumbPosition) {
    // Expected text for each label at one thumb position. Speaker balance shows the distance from
    // the middle (3) with a plus sign on both sides, so 0 and 6 both read "+3". Chat volume shows
    // the signed offset, so 0 reads "-3".
    struct Case {
        double value;
        const char* speakerBalance;
        const char* chatVolume;
        const char* bass;
    };
    // 2.4 rounds to 2, one step below the middle, hence "+1" and "-1"; 2.5 rounds to 3 and reads
    // "0".
    const Case cases[] = {
        {0, "+3", "-3", "3"},  // bass 0 lies below its range: the middle
        {2.4, "+1", "-1", "2"},
        {2.5, "0", "0", "3"},  // halves round away from zero
        {3, "0", "0", "3"},
        {5, "+2", "+2", "5"},
        {6, "+3", "+3", "3"},  // bass 6 lies above its range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(speakerBalanceLabel(c.value), c.speakerBalance);
        EXPECT_EQ(chatVolumeLabel(c.value), c.chatVolume);
        EXPECT_EQ(bassLevelLabel(c.value), c.bass);
    }
}

// A stored value the slider cannot hold is drawn at the middle of the range; its label is read there
// instead of past either end of the label table.
TEST(ControlScreenRules, AValueOutsideTheRangeReadsTheMiddleLabel) {
    const double outside[] = {-1, 6.6, 7, 100, -0.6, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    for (double value : outside) {
        SCOPED_TRACE(value);
        EXPECT_EQ(speakerBalanceLabel(value), "0");
        EXPECT_EQ(chatVolumeLabel(value), "0");
    }
    // The volume balance slider runs further than the others, since 10 is a valid end in the next
    // test; only values below 0 or beyond its end, such as 10.6 and 11, give no cut on either
    // side.
    for (double value : {-3.0, 11.0, 10.6}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(volumeBalanceCuts(value).sound, 0);
        EXPECT_EQ(volumeBalanceCuts(value).chat, 0);
    }
    // Bass checks its range on the raw value. 4.6 is inside and rounds to "5", while 5.4, which
    // would also round to 5, is outside and reads the middle "3", as does 0.4.
    EXPECT_EQ(bassLevelLabel(0.4), "3");
    EXPECT_EQ(bassLevelLabel(5.4), "3");
    EXPECT_EQ(bassLevelLabel(4.6), "5");
}

TEST(ControlScreenRules, VolumeBalanceCutsOneSideAtATime) {
    HolderTestContext holders;
    struct Case {
        double value;
        int sound;
        int chat;
        const char* english;
        const char* japanese;
    };
    // The middle is 5, and only one side is cut at a time. Below the middle, chat loses 5 - value,
    // so 3 gives -2. Above it, sound loses value - 5, so 7 gives -2.
    const Case cases[] = {
        {0, 0, -5, "Sound 0|Chat -5", "サウンド 0|チャット -5"},
        {3, 0, -2, "Sound 0|Chat -2", "サウンド 0|チャット -2"},
        {5, 0, 0, "Sound 0|Chat 0", "サウンド 0|チャット 0"},
        {7, -2, 0, "Sound -2|Chat 0", "サウンド -2|チャット 0"},
        {10, -5, 0, "Sound -5|Chat 0", "サウンド -5|チャット 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(volumeBalanceCuts(c.value).sound, c.sound);
        EXPECT_EQ(volumeBalanceCuts(c.value).chat, c.chat);
        // Each case reads the same two labels in both languages by switching the global locale
        // back and forth.
        ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QLocale::English)));
        EXPECT_EQ(volumeBalanceSoundLabel(c.value) + "|" + volumeBalanceChatLabel(c.value), c.english);
        ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QLocale::Japanese)));
        EXPECT_EQ(volumeBalanceSoundLabel(c.value) + "|" + volumeBalanceChatLabel(c.value), QString::fromUtf8(c.japanese));
    }
    ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QLocale::English)));
}

TEST(ControlScreenRules, SurroundWordAndLicensorLineFollowTheEdition) {
    HolderTestContext holders;
    ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QLocale::English)));
    struct Case {
        Model model;
        Region region;
        const char* word;
        bool copyright;
    };
    const Case cases[] = {
        {Model::xvq20, Region::common, "In Music/Stereo mode", false},
        {Model::xvq20s, Region::common, "In Music/Stereo mode", false},
        {Model::xvq20s, Region::cindral, "In Music mode", false},
        {Model::xvq20s, Region::morvith, "In Music/Stereo mode", true},
        {Model::xvq50, Region::common, "In Music/Stereo mode", false},
    };
    for (const Case& c : cases) {
        const TavrionModel record = connectedSet(c.model, c.region);
        SCOPED_TRACE((enumName(c.model) + enumName(c.region)).toStdString());
        // Only xvq20s in cindral drops "/Stereo" from the tooltip, and only xvq20s in morvith
        // shows the licensor line.
        EXPECT_TRUE(virtualSurroundTooltip(record).contains(QString::fromLatin1(c.word)));
        EXPECT_EQ(shouldShowHalvornCopyright(record), c.copyright);
        // The line goes as soon as the set is no longer connected.
        EXPECT_FALSE(shouldShowHalvornCopyright(record.copyWith({.neckspeakerConnected = false})));
        // A transmitter that is merely connected, not ready, also hides the line.
        EXPECT_FALSE(shouldShowHalvornCopyright(record.copyWith({.transmitterConnectionState = ZebConnectionState::connected})));
    }
    ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QLocale::Japanese)));
    // The whole Japanese tooltip for that edition is compared, line breaks included.
    EXPECT_EQ(virtualSurroundTooltip(connectedSet(Model::xvq20s, Region::cindral)),
              QString::fromUtf8("ONにすると、2チャンネルの音源をサラウンドでお楽しみいただけます。\nMusicモード時のみ、リア(L/R)"
                                "スピーカーからもフロント(L/R)スピーカーと同じ音声が楽しめます。\n音源がマルチチャンネルの場合は、OFFにしてください。"));
    // Restores English for the tests that follow.
    ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QLocale::English)));
}
