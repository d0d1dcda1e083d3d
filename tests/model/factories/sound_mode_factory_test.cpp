/*
 * Tests SoundModeFactory::createForModel, which builds a fresh list of sound modes for a model
 * string and an edition flag, and SoundMode::custom. Each mode carries a 24-entry eq curve that
 * the tests compare as a twelve-value front half repeated once. The case tables fix the list
 * order, which mode numbers are custom, the names of modes 1 and 5 and the shape of mode 5.
 */
#include "model/factories/sound_mode_factory.h"

#include <gtest/gtest.h>

namespace {

// Gives the mode numbers in list order, so the tests can compare a list's ordering against a plain
// QList.
QList<int> modeNumbers(const QList<SoundModePtr>& list) {
    QList<int> numbers;
    for (const auto& mode : list) numbers.append(mode->modeNo());
    return numbers;
}

// Builds the 24-entry value the factory stores from its 12-entry front half, e.g. {1, 2} becomes
// {1, 2, 1, 2}.
QList<int> twice(QList<int> front) {
    return front + front;
}

}  // namespace

TEST(SoundModeFactory, ListsFollowModelAndEdition) {
    struct Case {
        const char* model;
        bool cindral;
        QList<int> order;
        QList<int> stereoFront;
        const char* mode5;
        const char* mode1;
    };
    const QList<int> flat(12, 12);
    const QList<int> shaped{11, 13, 15, 14, 14, 15, 12, 12, 13, 12, 12, 12};
    const QList<int> horror{12, 23, 22, 20, 12, 12, 12, 14, 14, 12, 18, 19};
    const QList<int> byNumber{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Model strings are matched regardless of case, as the "XVQ20" and "Xvq20S" rows show. Only
    // xvq20s with the edition flag moves mode 5 to the second place, renames it and renames mode
    // 1. xvq20 has a flat mode 5. An unknown model gets the same shaped mode 5 as xvq50.
    const Case cases[] = {
        {"xvq20", false, byNumber, flat, "Stereo", "Game2(FPS)"},
        {"XVQ20", false, byNumber, flat, "Stereo", "Game2(FPS)"},
        {"xvq20", true, byNumber, flat, "Stereo", "Game2(FPS)"},
        {"xvq50", false, byNumber, shaped, "Stereo", "Game2(FPS)"},
        {"xvq50", true, byNumber, shaped, "Stereo", "Game2(FPS)"},
        {"xvq20s", false, byNumber, shaped, "Stereo", "Game2(FPS)"},
        {"Xvq20S", true, {0, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}, horror, "Game2(Horror)", "Game3(FPS)"},
        {"unknown", false, byNumber, shaped, "Stereo", "Game2(FPS)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " cindral " << c.cindral);
        const auto list = SoundModeFactory::createForModel(QString::fromLatin1(c.model), c.cindral);
        EXPECT_EQ(modeNumbers(list), c.order);
        for (const auto& mode : list) {
            EXPECT_EQ(mode->eqvalue().size(), 24);
            // Modes 6, 7 and 8 are the custom ones, whatever the model.
            EXPECT_EQ(mode->isCustom(), mode->modeNo() >= 6 && mode->modeNo() <= 8);
            if (mode->modeNo() == 5) {
                EXPECT_EQ(mode->name(), c.mode5);
                EXPECT_EQ(mode->eqvalue(), twice(c.stereoFront));
            }
            if (mode->modeNo() == 1) {
                EXPECT_EQ(mode->name(), c.mode1);
            }
        }
    }
}

// This list is in number order, so each index equals its modeNo. Mode 5 is left out here because
// the first test already covers it.
TEST(SoundModeFactory, NamesAndShapesOfTheSecondGenerationList) {
    const auto list = SoundModeFactory::createForModel(QStringLiteral("xvq50"), false);
    struct Case {
        int index;
        const char* name;
        QList<int> front;
    };
    const Case cases[] = {
        {0, "Game1(RPG)", {16, 16, 16, 16, 12, 12, 12, 12, 12, 16, 16, 16}},
        {1, "Game2(FPS)", {16, 16, 16, 16, 12, 20, 16, 20, 16, 16, 16, 16}},
        {2, "Game3(Voice)", {2, 6, 9, 11, 12, 16, 16, 16, 12, 12, 12, 12}},
        {3, "Cinema", {11, 20, 24, 20, 12, 12, 16, 16, 12, 12, 16, 20}},
        {4, "Music", {16, 24, 24, 20, 12, 12, 12, 12, 12, 16, 20, 20}},
        {6, "Custom1", QList<int>(12, 12)},
        {7, "Custom2", QList<int>(12, 12)},
        {8, "Custom3", QList<int>(12, 12)},
        {9, "Live", {12, 21, 19, 17, 17, 14, 12, 12, 12, 15, 18, 20}},
        {10, "Sports", {12, 12, 16, 16, 16, 16, 16, 16, 12, 11, 20, 24}},
        {11, "Anime", {10, 13, 16, 15, 13, 14, 16, 15, 12, 12, 11, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list[c.index]->name(), c.name);
        EXPECT_EQ(list[c.index]->eqvalue(), twice(c.front));
    }
    const auto cindral = SoundModeFactory::createForModel(QStringLiteral("xvq20s"), true);
    // In this list mode 5 sits at index 1, so index 3 holds mode 2, which carries a different name
    // in this edition.
    EXPECT_EQ(cindral[3]->name(), "Game4(Voice)");
}

TEST(SoundModeFactory, EveryCallBuildsNewModes) {
    const auto first = SoundModeFactory::createForModel(QStringLiteral("xvq20"), false);
    const auto second = SoundModeFactory::createForModel(QStringLiteral("xvq20"), false);
    ASSERT_EQ(first.size(), second.size());
    // Pointers from two calls differ, so modes are never shared or cached between lists.
    for (qsizetype i = 0; i < first.size(); ++i) EXPECT_NE(first[i], second[i]);
}

TEST(SoundMode, CustomNoIsTheSlotOfModesSixToEight) {
    struct Case {
        int modeNo;
        int customNo;
    };
    // customNo is modeNo minus 6 for modes 6 to 8, e.g. 8 gives 2, and 0 for any other number,
    // including negative ones.
    const Case cases[] = {{5, 0}, {6, 0}, {7, 1}, {8, 2}, {9, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modeNo);
        EXPECT_EQ(SoundMode::custom(c.modeNo, QStringLiteral("x"))->customNo(), c.customNo);
    }
}
