#include "view/license/license_data.h"

#include <QRegularExpression>

#include <algorithm>

std::vector<LicenseParagraph> licenseParagraphs(const LicenseEntry& entry) {
    std::vector<LicenseParagraph> result;
    for (const QString& text : entry.paragraphs) {
        const QStringList blocks = text.split(QRegularExpression(QStringLiteral("\\n\\s*\\n")), Qt::SkipEmptyParts);
        for (const QString& block : blocks) {
            const QStringList lines = block.split(QLatin1Char('\n'));
            const QString& firstLine = lines.front();
            int blanks = 0;
            while (blanks < firstLine.size() && firstLine.at(blanks) == QLatin1Char(' ')) ++blanks;
            QStringList trimmed;
            for (const QString& line : lines) {
                if (!line.trimmed().isEmpty()) trimmed << line.trimmed();
            }
            if (trimmed.isEmpty()) continue;
            result.push_back({trimmed.join(QLatin1Char(' ')), blanks / 2, false});
        }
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
    return found == packageLicenseBindings_.end() ? std::vector<int>{} : found->second;
}

std::vector<LicenseEntry> LicenseData::entriesOf(const QString& package) const {
    std::vector<LicenseEntry> entries;
    for (int index : bindingsOf(package)) entries.push_back(licenses_[static_cast<std::size_t>(index)]);
    return entries;
}
