/*
 * Checks that a constant bilingual text switches with the active locale, and that text(false)
 * stays English even while Japanese is active.
 */
#include "core/bilingual_text.h"

#include "app_context.h"
#include "localization/app_localizations.h"

#include <gtest/gtest.h>

namespace {

constexpr BilingualText kClose{"Close", "閉じる"};

TEST(BilingualText, FollowsTheActiveLanguage) {
    AppContext context;
    EXPECT_EQ(kClose.text(), QStringLiteral("Close"));
    ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QLocale::Japanese)));
    EXPECT_EQ(kClose.text(), QStringLiteral("閉じる"));
    EXPECT_EQ(kClose.text(false), QStringLiteral("Close"));
    // Sets English back so the Japanese locale does not carry over into later tests.
    ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QLocale::English)));
    EXPECT_EQ(kClose.text(), QStringLiteral("Close"));
}

}  // namespace
