/*
 * Tests the licence page: how LicenseData orders and looks up packages, DetailArguments equality
 * and hashing, the width-driven choice between a nested list-then-detail layout and a side-by-side
 * one, how licence texts are split into paragraphs, and theming. LicensePage is built from a
 * function that returns the entries, so a function that throws exercises the error label. The
 * helpers find package tiles by object name and read their package and selected properties. Each
 * page test first sets up a HolderTestContext, whose clock some tests advance before reading the
 * detail paragraphs.
 */
#include "view/license/license_page.h"

#include "holder_test_context.h"
#include "services/bundled_licenses.h"
#include "view/app/navigator.h"
#include "view/common/theme/app_theme_data.h"
#include "view_model/color_roles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

LicenseEntry entry(QStringList packages, const QString& text) {
    // Each entry carries its text as a single-element list.
    return {std::move(packages), {text}};
}

// The first package seen sorts last by name; one entry covers two packages.
std::vector<LicenseEntry> sampleLicenses() {
    return {entry({"zeta"}, "Zeta licence.\n\n  Indented clause."), entry({"B"}, "B licence."),
            entry({"apple"}, "Apple licence."), entry({"Alpha", "zeta"}, "Shared licence.")};
}

QStringList tilePackages(const LicensePage& page) {
    QStringList names;
    for (QWidget* tile : page.findChildren<QWidget*>(QStringLiteral("packageTile"))) {
        // isVisibleTo(&page) counts tiles visible within the page whether or not the page itself
        // is on screen; tiles in a hidden branch are left out.
        if (tile->isVisibleTo(&page)) names << tile->property("package").toString();
    }
    return names;
}

QStringList selectedTiles(const LicensePage& page) {
    QStringList names;
    for (QWidget* tile : page.findChildren<QWidget*>(QStringLiteral("packageTile"))) {
        // Selected tiles are counted whether they are visible or not.
        if (tile->property("selected").toBool()) names << tile->property("package").toString();
    }
    return names;
}

}  // namespace

TEST(LicensePage, TheFirstPackageSeenComesFirstThenTheOthersByLowerCaseName) {
    LicenseData data;
    for (const LicenseEntry& e : sampleLicenses()) data.addLicense(e);
    EXPECT_EQ(data.packages(), (QStringList{"zeta", "B", "apple", "Alpha"}))
        << "arrival order before sorting";
    data.sortPackages();
    // After sorting, zeta, the first package seen, stays first and the rest follow by lower-case
    // name: Alpha, apple, B.
    EXPECT_EQ(data.packages(), (QStringList{"zeta", "Alpha", "apple", "B"}));
    EXPECT_EQ(data.firstPackage(), QStringLiteral("zeta"));
    // The shared entry counts once for each of its packages.
    EXPECT_EQ(data.bindingsOf("zeta"), (std::vector<int>{0, 3}));
    EXPECT_EQ(data.bindingsOf("Alpha"), (std::vector<int>{3}));
    // entriesOf follows the same order, so back() is the shared entry.
    EXPECT_EQ(data.entriesOf("zeta").back().paragraphs, QStringList{"Shared licence."});
}

TEST(LicensePage, DetailArgumentsAreEqualByNameAndHashedWithTheirEntries) {
    const DetailArguments zeta{"zeta", {entry({"zeta"}, "Zeta licence.")}};
    const DetailArguments sameEntries{"zeta", {entry({"zeta"}, "Zeta licence.")}};
    const DetailArguments otherEntries{"zeta", {entry({"zeta"}, "Another licence.")}};
    const DetailArguments otherName{"Alpha", {entry({"zeta"}, "Zeta licence.")}};
    EXPECT_EQ(zeta, sameEntries);
    // Equality uses the package name alone, while the hash also covers the entries: otherEntries
    // equals zeta yet hashes differently.
    EXPECT_EQ(zeta, otherEntries) << "equal by package name alone";
    EXPECT_FALSE(zeta == otherName);
    EXPECT_EQ(qHash(zeta), qHash(sameEntries));
    EXPECT_NE(qHash(zeta), qHash(otherEntries));
    EXPECT_NE(qHash(zeta), qHash(otherName));
}

TEST(LicensePage, LayoutAndGutterFollowTheWidth) {
    struct Case {
        int width;
        LicensePage::LayoutMode mode;
        int gutter;
    };
    // The gutter changes at 720 (12 below, 24 from 720 up) and the layout at 840 (nested below,
    // lateral from 840 up); 414 stands for a phone width.
    const Case cases[] = {
        {719, LicensePage::LayoutMode::nested, 12},   {720, LicensePage::LayoutMode::nested, 24},
        {839, LicensePage::LayoutMode::nested, 24},   {840, LicensePage::LayoutMode::lateral, 24},
        {1280, LicensePage::LayoutMode::lateral, 24}, {414, LicensePage::LayoutMode::nested, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(LicensePage::layoutModeFor(c.width), c.mode);
        EXPECT_EQ(LicensePage::gutterSize(c.width), c.gutter);
        HolderTestContext holders;
        LicensePage page(sampleLicenses);
        page.resize(c.width, 700);
        page.show();
        EXPECT_EQ(page.layoutMode(), c.mode);
        // Only the nested mode has an inner navigator.
        EXPECT_EQ(page.innerNavigator() != nullptr, c.mode == LicensePage::LayoutMode::nested);
        // Both modes show all four tiles in sorted order.
        EXPECT_EQ(tilePackages(page), (QStringList{"zeta", "Alpha", "apple", "B"}));
    }
}

TEST(LicensePage, SideBySideWithNothingSelectedShowsTheFirstPackage) {
    HolderTestContext holders;
    LicensePage page(sampleLicenses);
    page.resize(1280, 700);
    page.show();
    // With nothing chosen, the side-by-side layout selects the first package and shows its detail.
    EXPECT_EQ(selectedTiles(page), QStringList{"zeta"});
    EXPECT_EQ(page.detailPackage(), QStringLiteral("zeta"));
    ASSERT_NE(page.detailPage(), nullptr);
    // 50 ms lets the detail page build its paragraphs.
    holders.clock->advance(std::chrono::milliseconds(50));
    QStringList paragraphs;
    for (QLabel* label : page.detailPage()->findChildren<QLabel*>(QStringLiteral("licenseParagraph"))) {
        paragraphs << label->text();
    }
    // zeta's own text splits at the blank line into two paragraphs, with the indent dropped from
    // the text, and the shared entry adds a third.
    EXPECT_EQ(paragraphs, (QStringList{"Zeta licence.", "Indented clause.", "Shared licence."}));

    // openPackage takes an index into the sorted list: 2 is apple.
    page.openPackage(2);
    EXPECT_EQ(selectedTiles(page), QStringList{"apple"});
    EXPECT_EQ(page.detailPackage(), QStringLiteral("apple"));
}

TEST(LicensePage, NarrowLayoutOpensADetailPageAndKeepsItAcrossALayoutChange) {
    HolderTestContext holders;
    LicensePage page(sampleLicenses);
    page.resize(600, 700);
    page.show();
    ASSERT_NE(page.innerNavigator(), nullptr);
    EXPECT_EQ(page.innerNavigator()->depth(), 1);
    EXPECT_TRUE(selectedTiles(page).isEmpty()) << "no tile is highlighted in the list-then-detail layout";
    // Index 1 in the sorted list is Alpha; in the nested layout opening it pushes a detail page,
    // giving depth 2.
    page.openPackage(1);
    EXPECT_EQ(page.innerNavigator()->depth(), 2);
    EXPECT_EQ(page.focus(), LicensePage::Focus::detail);
    EXPECT_EQ(page.detailPage()->property("package").toString(), "Alpha");

    // Widening to 1000 crosses 840, so the open package becomes the selected tile.
    page.resize(1000, 700);
    EXPECT_EQ(page.layoutMode(), LicensePage::LayoutMode::lateral);
    EXPECT_EQ(selectedTiles(page), QStringList{"Alpha"});
    // At 700 the layout is nested again and the inner navigator holds the detail page once more.
    page.resize(700, 700);
    ASSERT_NE(page.innerNavigator(), nullptr);
    EXPECT_EQ(page.innerNavigator()->depth(), 2) << "the detail comes back when the window narrows again";
    // Escape acts as the back request.
    QTest::keyClick(&page, Qt::Key_Escape);
    EXPECT_EQ(page.innerNavigator()->depth(), 1) << "a back request closes the detail page first";
    EXPECT_EQ(page.focus(), LicensePage::Focus::master);
}

TEST(LicensePage, OutsideTheApplicationItNamesTheProgramAndShowsCollectingErrors) {
    HolderTestContext holders;
    LicensePage page(sampleLicenses);
    page.resize(600, 700);
    page.show();
    // applicationName is the file name of the running executable.
    EXPECT_EQ(page.applicationName(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // The collecting function throws; the page shows the exception's message both through
    // collectError and in the licenseError label, and the test carries on.
    LicensePage broken(
        []() -> std::vector<LicenseEntry> { throw std::runtime_error("registry unreadable"); });
    broken.resize(600, 700);
    broken.show();
    EXPECT_EQ(broken.collectError(), "registry unreadable");
    auto* error = broken.findChild<QLabel*>(QStringLiteral("licenseError"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->text(), "registry unreadable");
}

TEST(LicensePage, TheApplicationCarriesTheLicencesOfWhatItShips) {
    HolderTestContext holders;
    const std::vector<LicenseEntry> shipped = bundledLicenses();
    LicenseData data;
    for (const LicenseEntry& e : shipped) data.addLicense(e);
    data.sortPackages();
    // The first shipped package stays first and the rest follow by lower-case name, which puts
    // Special Elite after rlottie.
    EXPECT_EQ(data.packages(),
              (QStringList{"Qt", "hidapi", "nlohmann_json", "qtkeychain", "rlottie", "Special Elite"}));
    const auto textOf = [&](const QString& package) {
        // front() takes each package's first entry, with its paragraphs joined line by line.
        return data.entriesOf(package).front().paragraphs.join('\n');
    };
    EXPECT_TRUE(textOf("Qt").contains("GNU LESSER GENERAL PUBLIC LICENSE"));
    EXPECT_TRUE(textOf("hidapi").contains("Redistribution and use in source and binary forms"));
    EXPECT_TRUE(textOf("nlohmann_json").contains("Permission is hereby granted, free of charge"));
    EXPECT_TRUE(textOf("qtkeychain").contains("Frank Osterfeld"));
    EXPECT_TRUE(textOf("Special Elite").contains("Apache License"));
}

TEST(LicensePage, LicenceTextsAreCutIntoParagraphs) {
    struct Case {
        const char* text;
        QStringList paragraphs;
        std::vector<int> indents;
    };
    const Case cases[] = {
        {"one line\nwrapped here", {"one line wrapped here"}, {0}},
        {"first\n\nsecond", {"first", "second"}, {0, 0}},
        {"Copyright 2009 A\nCopyright 2010 B", {"Copyright 2009 A", "Copyright 2010 B"}, {0, 0}},
        {"  * one\n    more\n  * two", {"* one more", "* two"}, {1, 1}},
        {"Terms:\n 1. first\n 2. second", {"Terms:", "1. first", "2. second"}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The entry is built inline with the single package p.
        const auto paragraphs = licenseParagraphs({{"p"}, {QString::fromUtf8(c.text)}});
        QStringList texts;
        std::vector<int> indents;
        for (const LicenseParagraph& p : paragraphs) {
            texts << p.text;
            indents.push_back(p.indent);
        }
        EXPECT_EQ(texts, c.paragraphs);
        EXPECT_EQ(indents, c.indents);
    }
}

TEST(LicensePage, LiesOnThePageColourWithTheThemeTextsWhateverTheEdition) {
    HolderTestContext holders;
    // An edition whose card role is see-through must not show through the licence page.
    applyThemeColors({0xFF7A5CFF, 0x80303060, 0xFF202020, 0xFF303030, 0xFF191919, 0xFF191919});
    LicensePage page(sampleLicenses);
    page.resize(1280, 700);
    page.show();
    holders.clock->advance(std::chrono::milliseconds(50));
    const QImage shot = page.grab().toImage();
    // The expected pixel is the opaque 0xFF191919 from the list, not a blend with the
    // half-transparent 0x80303060.
    EXPECT_EQ(shot.pixelColor(2, 2), QColor::fromRgba(0xFF191919)) << "the page";
    const auto sizeOf = [&page](const char* name) {
        auto* label = page.findChild<QLabel*>(QString::fromLatin1(name));
        return label == nullptr ? -1.0 : label->font().pixelSize();
    };
    // Font sizes come from the active theme: headlineSmall for the application name and bodySmall
    // for each paragraph; a missing label gives -1 and fails.
    const ThemeTextStyles& text = AppThemeData::active().textTheme;
    EXPECT_EQ(sizeOf("applicationName"), text.headlineSmall.size);
    EXPECT_EQ(sizeOf("licenseParagraph"), text.bodySmall.size);
}
