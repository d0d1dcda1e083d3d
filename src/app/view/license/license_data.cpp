/*
 * Turns raw licence texts into display paragraphs and indexes licence entries by package.
 * licenseParagraphs works on a single entry on its own. LicenseData is filled by addLicense calls,
 * and sortPackages then orders the package names. After that, bindingsOf and entriesOf look up a
 * package's entries by the indexes recorded at insertion.
 */
#include "view/license/license_data.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// A line that opens a paragraph of its own even without a blank line before it: a list item or a
// copyright line.
bool opensParagraph(const QString& line) {
    static const QRegularExpression opener(
        QStringLiteral("^\\s*([*\\-\\x{2022}]\\s|\\d+\\.\\s|\\(\\w\\)\\s|Copyright\\b)"));
    return opener.match(line).hasMatch();
}

int indentOf(const QString& line) {
    int blanks = 0;
    while (blanks < line.size() && line.at(blanks) == QLatin1Char(' ')) ++blanks;
    // Two spaces make one level, rounded down: three spaces give 1. Tabs are not counted.
    return blanks / 2;
}

}  // namespace

std::vector<LicenseParagraph> licenseParagraphs(const LicenseEntry& entry) {
    std::vector<LicenseParagraph> result;
    QStringList current;
    int indent = 0;
    const auto close = [&] {
        if (!current.isEmpty()) result.push_back({current.join(QLatin1Char(' ')), indent, false});
        current.clear();
    };
    // Example: the lines "A", "B", "", "  * c", "  d" give "A B" at indent 0, then "* c d" at
    // indent 1, since the bullet line fixes the indent and "d" joins it.
    for (const QString& text : entry.paragraphs) {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (line.trimmed().isEmpty()) {
                close();
                continue;
            }
            if (opensParagraph(line)) close();
            if (current.isEmpty()) indent = indentOf(line);
            current << line.trimmed();
        }
        // Each element of entry.paragraphs is closed at its end, so a paragraph never runs across
        // two elements.
        close();
    }
    return result;
}

void LicenseData::addLicense(const LicenseEntry& entry) {
    const int index = static_cast<int>(licenses_.size());
    for (const QString& package : entry.packages) {
        auto found = packageLicenseBindings_.find(package);
        if (found == packageLicenseBindings_.end()) {
            packages_ << package;
            if (!firstPackage_) firstPackage_ = package;
            found = packageLicenseBindings_.emplace(package, std::vector<int>{}).first;
        }
        found->second.push_back(index);
    }
    licenses_.push_back(entry);
}

void LicenseData::sortPackages() {
    // The first package compares less than every other and never less than itself, so it lands at
    // the front; stable_sort keeps names that differ only in case in arrival order. With "zlib"
    // first, then "Boost" and "abseil", the result is zlib, abseil, Boost.
    std::stable_sort(packages_.begin(), packages_.end(), [this](const QString& a, const QString& b) {
        if (firstPackage_) {
            if (a == *firstPackage_) return b != *firstPackage_;
            if (b == *firstPackage_) return false;
        }
        return a.toLower() < b.toLower();
    });
}

std::vector<int> LicenseData::bindingsOf(const QString& package) const {
    const auto found = packageLicenseBindings_.find(package);
    // An unknown package yields an empty list; a found list is returned as a copy.
    return found == packageLicenseBindings_.end() ? std::vector<int>{} : found->second;
}

std::vector<LicenseEntry> LicenseData::entriesOf(const QString& package) const {
    std::vector<LicenseEntry> entries;
    for (int index : bindingsOf(package)) entries.push_back(licenses_[static_cast<std::size_t>(index)]);
    return entries;
}
