/*
 * Tests three things. It checks the reason for refusing to copy an application equalizer onto a
 * set of a given model and region. It checks what SwapHistoryEntry::forAction records of the slots
 * an action would overwrite. It also checks the text and snapshot helpers for swap rows. Sets are
 * built from a model, a region and a slot count. Equalizers are built from a base preset name, an
 * optional source model and a display name. Reasons are compared in English and in Japanese after
 * switching the active locale through AppLocalizations.
 */
#include "view_model/custom_eq/swap_history_entry.h"

#include "app_context.h"
#include "localization/app_localizations.h"

#include <gtest/gtest.h>

namespace {

// An empty name falls back to the base name, and the base preset always has mode number 1.
CustomEqPtr eq(const QString& base, std::optional<Model> from = std::nullopt, const QString& name = {}) {
    return std::make_shared<const CustomEq>(name.isEmpty() ? base : name, QList<double>(24, 12.0),
                                            SoundMode::preset(base, QList<int>(24, 12), 1), from);
}

// Device slots are named D0, D1 and so on, with a Cinema base and no source model.
TavrionModel set(Model model, Region region = Region::common, int slotCount = 3) {
    QList<CustomEqPtr> customEq;
    for (int i = 0; i < slotCount; ++i)
        customEq.append(eq(QStringLiteral("Cinema"), std::nullopt, QStringLiteral("D%1").arg(i)));
    return TavrionModel({.model = model, .region = region, .customEq = customEq});
}

// The reasons, each in English and Japanese, as the user reads them; 0 is "allowed".
const std::pair<const char*, const char*> kReasons[] = {
    {nullptr, nullptr},
    {"Equalizers from XV-Q20 cannot be copied or swapped to other models.",
     "XV-Q20 のイコライザは XV-Q20 以外にコピーや入れ替えはできません"},
    {"Equalizers from other models cannot be copied or swapped to XV-Q20.",
     "XV-Q20 以外のイコライザは XV-Q20 にコピーや入れ替えはできません"},
    {"Live/Sports/Anime modes cannot be copied or swapped to this device unless the device is XV-Q50.",
     "Live、Sports、Anime モードは XV-Q50 以外の機器へコピー・入れ替えできません。"},
    {"Stereo cannot be copied or swapped to XV-Q20S-CN.",
     "Stereo は XV-Q20S-CN にコピーや入れ替えはできません"},
    {"Horror can only be copied or swapped to XV-Q20S-CN.",
     "Horror は XV-Q20S-CN 以外にはコピーや入れ替えはできません"},
};

struct SetKind {
    const char* name;
    Model model;
    Region region;
};
// The order of kSets matches the five columns of each rule array below.
const SetKind kSets[] = {
    {"xvq20", Model::xvq20, Region::common},
    {"xvq50", Model::xvq50, Region::common},
    {"xvq20s", Model::xvq20s, Region::common},
    {"xvq20s morvith", Model::xvq20s, Region::morvith},
    {"xvq20s cindral", Model::xvq20s, Region::cindral},
};

}  // namespace

TEST(SwapCompatibility, TheFirstRuleThatHoldsGivesTheReasonInTheActiveLanguage) {
    AppContext context;
    struct Case {
        const char* what;
        CustomEqPtr app;
        int rule[5];  // per set of kSets
    };
    // Each rule entry indexes kReasons for the sets in kSets order, and 0 expects no reason. The
    // earlier rule wins: Live from xvq20 gives rule 3 on an xvq20 set but rule 1 elsewhere. Horror
    // from xvq50 gives rule 2 on xvq20. Anime Horror gives rule 3 except on xvq50, where Live,
    // Sports and Anime are allowed and rule 5 applies. Matching ignores case and finds the mode
    // word inside a longer name.
    const Case cases[] = {
        {"a default slot suits every set", eq(QStringLiteral("Game(RPG)")), {0, 0, 0, 0, 0}},
        {"from xvq20", eq(QStringLiteral("Cinema"), Model::xvq20), {0, 1, 1, 1, 1}},
        {"from xvq50", eq(QStringLiteral("Cinema"), Model::xvq50), {2, 0, 0, 0, 0}},
        {"from xvq20s", eq(QStringLiteral("Cinema"), Model::xvq20s), {2, 0, 0, 0, 0}},
        {"horror", eq(QStringLiteral("Game2(Horror)")), {5, 5, 5, 5, 0}},
        {"stereo", eq(QStringLiteral("Stereo")), {0, 0, 0, 0, 4}},
        {"live", eq(QStringLiteral("Live")), {3, 0, 3, 3, 3}},
        {"sports", eq(QStringLiteral("Sports")), {3, 0, 3, 3, 3}},
        {"anime, any case", eq(QStringLiteral("ANIME")), {3, 0, 3, 3, 3}},
        // Several rules at once: the first in order is the one given.
        {"live from xvq20", eq(QStringLiteral("Live"), Model::xvq20), {3, 1, 1, 1, 1}},
        {"horror from xvq50", eq(QStringLiteral("Horror"), Model::xvq50), {2, 5, 5, 5, 0}},
        {"stereo from xvq20", eq(QStringLiteral("Stereo"), Model::xvq20), {0, 1, 1, 1, 1}},
        {"anime horror", eq(QStringLiteral("Anime Horror")), {3, 5, 3, 3, 3}},
    };
    // The locale loop is outermost, so each language is set once for all cases. The ASSERT stops
    // the test if a locale cannot be made active.
    for (const bool japanese : {false, true}) {
        ASSERT_TRUE(
            AppLocalizations::setActiveLocale(QLocale(japanese ? QLocale::Japanese : QLocale::English)));
        for (const Case& c : cases) {
            for (int s = 0; s < 5; ++s) {
                SCOPED_TRACE(std::string(c.what) + " on " + kSets[s].name + (japanese ? " ja" : " en"));
                const auto reason = _copyToDeviceDisabledReason(set(kSets[s].model, kSets[s].region), *c.app);
                const auto& [english, inJapanese] = kReasons[c.rule[s]];
                if (english == nullptr) {
                    EXPECT_FALSE(reason.has_value()) << qPrintable(reason.value_or(QString()));
                } else {
                    EXPECT_EQ(reason, QString::fromUtf8(japanese ? inJapanese : english));
                }
            }
        }
    }
}

TEST(SwapHistoryEntry, CarriesTheKeysOfItsActionAndTheVeryEqualizersOfTheSlots) {
    const TavrionModel record = set(Model::xvq50);
    QList<CustomEqPtr> app;
    for (int i = 0; i < 10; ++i)
        app.append(eq(QStringLiteral("Movie"), std::nullopt, QStringLiteral("A%1").arg(i)));
    struct Case {
        ActionType action;
        bool left;
        bool right;
    };
    // Swap records both sides, copyToApp records only the app side (right) and copyToDevice only
    // the device side (left). The previous equalizers are compared by pointer.
    for (const Case& c : {Case{ActionType::swap, true, true}, Case{ActionType::copyToApp, false, true},
                          Case{ActionType::copyToDevice, true, false}}) {
        SCOPED_TRACE(actionTypeName(c.action).toStdString());
        // The call passes action, device slot 2, app slot 7, the record, the app list, then the
        // previous selections 1 and 4, which are carried through unchanged.
        const auto entry = SwapHistoryEntry::forAction(c.action, 2, 7, record, app, 1, 4);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->type, c.action);
        EXPECT_EQ(entry->left, c.left ? std::optional(2) : std::nullopt);
        EXPECT_EQ(entry->prevDevice, c.left ? record.customEq()[2] : nullptr)
            << "the same object, not a copy";
        EXPECT_EQ(entry->right, c.right ? std::optional(7) : std::nullopt);
        EXPECT_EQ(entry->prevApp, c.right ? app[7] : nullptr);
        EXPECT_EQ(entry->prevSelectedLeft, 1);
        EXPECT_EQ(entry->prevSelectedRight, 4);
    }
    // A device slot that the record does not hold is never read; nor is an application slot past ten.
    EXPECT_FALSE(SwapHistoryEntry::forAction(ActionType::copyToApp, 3, 0, record, app, 3, 0));
    EXPECT_FALSE(
        SwapHistoryEntry::forAction(ActionType::swap, 0, 0, set(Model::xvq50, Region::common, 0), app, 0, 0));
    EXPECT_FALSE(SwapHistoryEntry::forAction(ActionType::copyToDevice, -1, 0, record, app, -1, 0));
    EXPECT_FALSE(SwapHistoryEntry::forAction(ActionType::swap, 0, 10, record, app, 0, 10));
}

TEST(SwapRows, SourceTextAndSnapshot) {
    const CustomEqPtr carried = eq(QStringLiteral("Cinema"), Model::xvq20s, QStringLiteral("Mine"));
    // The model suffix is appended only when the flag is true and the equalizer has a source
    // model. Otherwise only the base preset's name is shown.
    EXPECT_EQ(registeredFromText(*carried, true), QStringLiteral("Cinema  / XV-Q20S"));
    EXPECT_EQ(registeredFromText(*carried, false), QStringLiteral("Cinema"));
    EXPECT_EQ(registeredFromText(*eq(QStringLiteral("Movie")), true), QStringLiteral("Movie"));
    EXPECT_EQ(registeredModelSuffix(Model::xvq20), QStringLiteral(" / XV-Q20"));
    EXPECT_EQ(registeredModelSuffix(Model::xvq50), QStringLiteral(" / XV-Q50"));
    // The snapshot takes the display name, the base preset's name, the source model and the band
    // values.
    const SwapRowSnapshot snapshot = _toSwapSnapshot(*carried);
    EXPECT_EQ(snapshot.name, QStringLiteral("Mine"));
    EXPECT_EQ(snapshot.baseName, QStringLiteral("Cinema"));
    EXPECT_EQ(snapshot.fromModel, Model::xvq20s);
    EXPECT_EQ(snapshot.eqValues, QList<double>(24, 12.0));
}
