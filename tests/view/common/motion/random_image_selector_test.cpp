/*
 * Checks the selector's repeat rule by feeding it scripted draws. A draw equal to the last pick is
 * drawn again, but a call takes at most ten draws and then accepts the pick. A one-picture list
 * keeps its first draw. The default selector holds one still picture.
 */
#include "view/common/motion/random_image_selector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Answers the draws of a selector from a script and counts them.
struct ScriptedDraws {
    std::vector<int> script;
    std::size_t next = 0;
    int operator()(int bound) {
        EXPECT_GT(bound, 0);
        // The script repeats by modulo, so {0} answers every draw with 0.
        const int value = script.at(next % script.size());
        ++next;
        return value;
    }
};

TEST(RandomImageSelector, AvoidsTheLastPictureForAtMostTenDraws) {
    struct Case {
        const char* name;
        QStringList images;
        std::vector<int> script;
        int calls;
        const char* lastPick;
        std::size_t totalDraws;
    };
    // In the three-picture case the first call takes 2 ("c"). The second call redraws 2 twice,
    // then accepts 0 ("a"), four draws in all. In the ten-in-a-row case the calls take 1 and 10
    // draws, giving 11.
    const Case cases[] = {
        {"single picture: first draw, every time", {"a"}, {0}, 3, "a", 3},
        {"two pictures, repeat redrawn once", {"a", "b"}, {0, 0, 1}, 2, "b", 3},
        {"two pictures, alternating needs no redraw", {"a", "b"}, {0, 1}, 2, "b", 2},
        {"the same picture ten times in a row is accepted", {"a", "b"}, {0}, 2, "a", 11},
        {"three pictures", {"a", "b", "c"}, {2, 2, 2, 0}, 2, "a", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraws draws{c.script};
        // std::ref makes the selector call this very object, so `draws.next` counts the selector's
        // draws.
        RandomImageSelector selector(c.images, std::ref(draws));
        QString picked;
        for (int i = 0; i < c.calls; ++i) picked = selector.selectRandomImage();
        EXPECT_EQ(picked, QString::fromLatin1(c.lastPick));
        EXPECT_EQ(draws.next, c.totalDraws);
    }
}

TEST(RandomImageSelector, MascotHasOneStillPicture) {
    RandomImageSelector selector;
    EXPECT_EQ(selector.selectRandomImage(), QStringLiteral("images/804_001_plimb.png"));
    EXPECT_EQ(selector.selectRandomImage(), QStringLiteral("images/804_001_plimb.png"));
}

}  // namespace
