/*
 * Checks the argument text helpers: WideToUtf8 turns UTF-16 into UTF-8 and gives an empty result
 * for any text holding an unpaired surrogate, StrictUtf8 passes well-formed UTF-8 through and
 * empties anything malformed, and CollectArguments skips the program name and keeps each argument
 * in its place, empty when it fails to convert.
 */
#include "host/host_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// One conversion case: the UTF-16 input and the UTF-8 bytes expected from it, empty where the
// whole text must be refused.
struct WideCase {
    const char* name;
    std::u16string text;
    std::string utf8;
};
}  // namespace

TEST(WideToUtf8, ConvertsStrictlyAndEmptiesTextsWithLoneSurrogates) {
    const WideCase cases[] = {
        {"empty", u"", ""},
        {"ascii", u"--verbose", "--verbose"},
        {"japanese", u"ネックスピーカー",
         "\xE3\x83\x8D\xE3\x83\x83\xE3\x82\xAF\xE3\x82\xB9\xE3\x83\x94\xE3\x83\xBC"
         "\xE3\x82\xAB\xE3\x83\xBC"},
        {"two-byte forms", u"\u00E9\u07FF", "\xC3\xA9\xDF\xBF"},
        {"surrogate pair", u"a\U0001F3A7b",
         "a\xF0\x9F\x8E\xA7"
         "b"},
        {"highest code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {"lone high surrogate inside", std::u16string(u"ab") + char16_t(0xD83C) + u"cd", ""},
        {"lone high surrogate at the end", std::u16string(u"ab") + char16_t(0xD83C), ""},
        {"lone low surrogate", std::u16string(u"x") + char16_t(0xDFA7) + u"y", ""},
        {"reversed pair", std::u16string() + char16_t(0xDFA7) + char16_t(0xD83C), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the null-terminated pointer form and the string-view form must give the same answer
        // for every case.
        EXPECT_EQ(WideToUtf8(c.text.c_str()), c.utf8);
        EXPECT_EQ(WideToUtf8(std::u16string_view(c.text)), c.utf8);
    }
}

TEST(WideToUtf8, MissingTextGivesEmpty) {
    // A null pointer is treated as no text, not as an error.
    EXPECT_EQ(WideToUtf8(static_cast<const char16_t*>(nullptr)), "");
}

TEST(StrictUtf8, KeepsWellFormedTextAndEmptiesMalformedText) {
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"ascii", "--mode=demo", "--mode=demo"},
        {"japanese", "\xE9\x9F\xB3", "\xE9\x9F\xB3"},
        {"four bytes", "\xF0\x9F\x8E\xA7", "\xF0\x9F\x8E\xA7"},
        {"latin-1 byte", "caf\xE9", ""},
        {"truncated sequence", "\xE9\x9F", ""},
        {"overlong slash", "\xC0\xAF", ""},
        {"encoded surrogate", "\xED\xA0\x80", ""},
        {"above U+10FFFF", "\xF4\x90\x80\x80", ""},
        {"stray continuation", "a\x80", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StrictUtf8(c.text), c.expected);
    }
}

TEST(CollectArguments, DropsTheProgramNameAndKeepsFailedItemsAsEmpty) {
    // An 'x', then a high surrogate with no low half after it, then the terminator, so this item
    // cannot convert.
    const char16_t lone[] = {u'x', char16_t(0xD800), 0};
    const struct {
        const char* name;
        std::vector<const char16_t*> items;
        std::vector<std::string> expected;
    } cases[] = {
        {"program name only", {u"C:\\zeb.exe"}, {}},
        {"two arguments, one with a blank", {u"zeb.exe", u"--mode", u"two words"}, {"--mode", "two words"}},
        {"invalid item stays in place", {u"zeb.exe", u"first", lone, u"last"}, {"first", "", "last"}},
        {"japanese", {u"zeb.exe", u"設定"}, {"\xE8\xA8\xAD\xE5\xAE\x9A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count includes the program name, which is the first item and never appears in the
        // result.
        EXPECT_EQ(CollectArguments(static_cast<int>(c.items.size()), c.items.data()), c.expected);
    }
}

TEST(CollectArguments, FailedSplitGivesNoArguments) {
    // A null array stands for a failed split of the command line; even with a count of 3 nothing
    // is read from it.
    EXPECT_TRUE(CollectArguments(3, static_cast<const char16_t* const*>(nullptr)).empty());
    EXPECT_TRUE(CollectArguments(0, static_cast<const char* const*>(nullptr)).empty());
}

TEST(CollectArguments, NarrowArgumentsAreCheckedAsUtf8) {
    char program[] = "/usr/bin/zeb";
    char plain[] = "two words";
    char invalid[] = "caf\xE9";
    char japanese[] = "\xE8\xA8\xAD";
    // Laid out like main's argv, ending in a null pointer that the count of 4 leaves out.
    char* argv[] = {program, plain, invalid, japanese, nullptr};
    EXPECT_EQ(CollectArguments(4, argv), (std::vector<std::string>{"two words", "", "\xE8\xA8\xAD"}));
}
