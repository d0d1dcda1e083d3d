/*
 * Gathers the licence entries the licence page shows. It lists fixed entries for the built-in
 * libraries, each text read from the application's resources, followed by whatever LicenseRegistry
 * holds.
 */
#include "services/bundled_licenses.h"

#include <QFile>

#include <stdexcept>

namespace {

QString licenseText(const char* name) {
    QFile file(QStringLiteral(":/licenses/") + QString::fromLatin1(name));
    // One missing text throws, so bundledLicenses returns no list at all rather than a partial
    // one.
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(std::string("The licence text ") + name + " is missing");
    }
    return QString::fromUtf8(file.readAll());
}

}  // namespace

std::vector<LicenseEntry> bundledLicenses() {
    const QString qt = QStringLiteral("Qt");
    // A library may appear more than once, with one entry per licence text.
    return {
        {{qt},
         {QStringLiteral("Copyright (C) 2016-2022 The Qt Company Ltd. and other contributors."),
          licenseText("lgpl_3_0.txt")}},
        {{qt}, {licenseText("gpl_3_0.txt")}},
        {{QStringLiteral("hidapi")}, {licenseText("hidapi_bsd_3_clause.txt")}},
        {{QStringLiteral("nlohmann_json")}, {licenseText("nlohmann_json_mit.txt")}},
        {{QStringLiteral("qtkeychain")}, {licenseText("qtkeychain_bsd_2_clause.txt")}},
        {{QStringLiteral("rlottie")}, {licenseText("rlottie_copyright.txt")}},
        {{QStringLiteral("rlottie")}, {licenseText("lgpl_2_1.txt")}},
        {{QStringLiteral("Special Elite")}, {licenseText("apache_2_0.txt")}},
    };
}

std::vector<LicenseEntry> applicationLicenses() {
    std::vector<LicenseEntry> all = bundledLicenses();
    const auto& registered = LicenseRegistry::instance().licenses();
    // Registered entries, such as the font licences added during start-up, come after the bundled
    // ones.
    all.insert(all.end(), registered.begin(), registered.end());
    return all;
}
