#pragma once

#include "services/license_registry.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// One paragraph of a licence text: its text and indent, or a centred heading.
struct LicenseParagraph {
    QString text;
    int indent = 0;
    bool centeredHeading = false;
};

// A licence text cut into paragraphs at blank lines; a paragraph's indent is its first line's leading
// blanks (two per level), and the lines of a paragraph are joined by blanks.
[[nodiscard]] std::vector<LicenseParagraph> licenseParagraphs(const LicenseEntry& entry);

// The licences collected for the package list: every entry in arrival order, the entries of each
// package, and the packages with the first one ever seen kept first.
class LicenseData {
public:
    void addLicense(const LicenseEntry& entry);
    // The first package stays first; the others follow in order of their lower-case names.
    void sortPackages();

    [[nodiscard]] const std::vector<LicenseEntry>& licenses() const { return licenses_; }
    [[nodiscard]] const QStringList& packages() const { return packages_; }
    [[nodiscard]] const std::optional<QString>& firstPackage() const { return firstPackage_; }
    // The indexes of the entries of `package`, in arrival order.
    [[nodiscard]] std::vector<int> bindingsOf(const QString& package) const;
    // The entries of `package`, in binding order.
    [[nodiscard]] std::vector<LicenseEntry> entriesOf(const QString& package) const;

private:
    std::vector<LicenseEntry> licenses_;
    std::map<QString, std::vector<int>> packageLicenseBindings_;
    QStringList packages_;
    std::optional<QString> firstPackage_;
};

// The package whose details are shown and its entries. Two are equal when their package names are.
struct DetailArguments {
    QString packageName;
    std::vector<LicenseEntry> licenseEntries;

    friend bool operator==(const DetailArguments& a, const DetailArguments& b) {
        return a.packageName == b.packageName;
    }
};
