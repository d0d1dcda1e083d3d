/*
 * Tests LocalizedSvgAsset, which reads an SVG file, puts escaped replacement texts in place of its
 * placeholders and shares the result through SvgCache under a key built from the path and the
 * replacements. writeSvg supplies the file, placing __GAME__ and __MIC__ in text and __FONT__ in
 * an attribute that no test replaces. The tests check escaping alone, the substituted bytes and
 * the size hint, a cache key that does not depend on the order of the replacements, and what
 * happens when a later asset cannot be read.
 */
#include "view/common/pictures/localized_svg_asset.h"

#include "holder_test_context.h"

#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An illustration with two placeholders in its texts.
QString writeSvg(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("route.svg"));
    QFile file(path);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that return
    // void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
        R"(<text x="10" y="40">__GAME__</text><text x="10" y="80" font-family="__FONT__">__MIC__</text></svg>)");
    return path;
}

}  // namespace

TEST(LocalizedSvgAsset, EscapesTheFiveXmlCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // "&lt;" becoming "&amp;lt;" shows that text which is already escaped is escaped again, and
    // the full-width ampersand is left alone.
    const Case cases[] = {
        {"Game", "Game"},         {"A & B", "A &amp; B"},
        {"<mic>", "&lt;mic&gt;"}, {"\"quoted\" 'single'", "&quot;quoted&quot; &apos;single&apos;"},
        {"&lt;", "&amp;lt;"},     {"ゲーム＆チャット", "ゲーム＆チャット"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocalizedSvgAsset::escapeXml(QString::fromUtf8(c.text)), QString::fromUtf8(c.escaped));
    }
}

TEST(LocalizedSvgAsset, ReplacementsWithMarkupAreDrawnLiterally) {
    HolderTestContext holders;
    QTemporaryDir dir;
    const QString path = writeSvg(dir);
    // With 200 as the third argument, the size hint is expected to be 200 by 100, the size the SVG
    // declares.
    LocalizedSvgAsset picture(path,
                              {{QStringLiteral("__GAME__"), QStringLiteral("<Game & Chat>")},
                               {QStringLiteral("__MIC__"), QStringLiteral("Mic \"1\"")}},
                              200);
    ASSERT_TRUE(picture.currentBytes().has_value());
    const QString svg = QString::fromUtf8(*picture.currentBytes());
    EXPECT_TRUE(svg.contains(QStringLiteral("<text x=\"10\" y=\"40\">&lt;Game &amp; Chat&gt;</text>")));
    EXPECT_TRUE(svg.contains(QStringLiteral("Mic &quot;1&quot;")));
    // The escaped bytes must still parse as an SVG.
    EXPECT_TRUE(QSvgRenderer(*picture.currentBytes()).isValid()) << "the result is still a valid picture";
    EXPECT_EQ(picture.sizeHint(), QSize(200, 100));
}

TEST(LocalizedSvgAsset, TheCacheKeyIgnoresTheOrderOfTheReplacements) {
    HolderTestContext holders;
    QTemporaryDir dir;
    const QString path = writeSvg(dir);
    const SvgReplacements forward{{QStringLiteral("__MIC__"), QStringLiteral("マイク")},
                                  {QStringLiteral("__GAME__"), QStringLiteral("ゲーム")}};
    // The same pairs in reverse order, built from the reverse iterators.
    const SvgReplacements backward{forward.rbegin(), forward.rend()};
    // The key is the path, "::", then name=value pairs sorted by placeholder and joined by "|":
    // __GAME__ comes first even though forward lists __MIC__ first.
    EXPECT_EQ(LocalizedSvgAsset::makeCacheKey(path, forward), path + "::__GAME__=ゲーム|__MIC__=マイク");
    EXPECT_EQ(LocalizedSvgAsset::makeCacheKey(path, forward),
              LocalizedSvgAsset::makeCacheKey(path, backward));
    LocalizedSvgAsset first(path, forward);
    LocalizedSvgAsset second(path, backward);
    // Equal keys mean the second picture is expected to reuse the first one's entry instead of
    // adding one.
    EXPECT_EQ(SvgCache::instance().size(), 1u) << "both pictures share one cache entry";
    EXPECT_EQ(first.currentBytes(), second.currentBytes());
    EXPECT_NE(LocalizedSvgAsset::makeCacheKey(path, {{QStringLiteral("__GAME__"), QStringLiteral("Game")}}),
              LocalizedSvgAsset::makeCacheKey(path, forward));
}

TEST(LocalizedSvgAsset, AnUnreadableAssetKeepsTheLastGoodPicture) {
    HolderTestContext holders;
    QTemporaryDir dir;
    const QString path = writeSvg(dir);
    LocalizedSvgAsset picture(path, {{QStringLiteral("__GAME__"), QStringLiteral("Game")}});
    const auto good = picture.currentBytes();
    ASSERT_TRUE(good.has_value());
    // The missing file cannot be read, so the bytes from the earlier asset must survive the
    // switch.
    picture.setAsset(dir.filePath(QStringLiteral("missing.svg")),
                     {{QStringLiteral("__GAME__"), QStringLiteral("Game")}});
    EXPECT_EQ(picture.currentBytes(), good);
}
