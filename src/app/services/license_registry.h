#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One licence shown on the licence page: the packages it covers and its text in paragraphs.
struct LicenseEntry {
    QStringList packages;
    QStringList paragraphs;
};

// The licences the application ships with; start-up adds the fonts' licence and the licence page
// lists every entry.
class LicenseRegistry {
public:
    static LicenseRegistry& instance();

    void addLicense(LicenseEntry entry);
    [[nodiscard]] const std::vector<LicenseEntry>& licenses() const { return entries_; }

private:
    std::vector<LicenseEntry> entries_;
};
