#pragma once

#include "services/license_registry.h"

#include <vector>

// The licences of the libraries built into the application (the toolkit, the HID library, the JSON
// library, the keyring access, the animation player and the title font), read from the licence texts
// the application carries. A text that cannot be read is a broken build: it throws, and the licence
// page shows the error.
[[nodiscard]] std::vector<LicenseEntry> bundledLicenses();

// Everything the licence page lists, in order: the bundled libraries, then what start-up registered.
[[nodiscard]] std::vector<LicenseEntry> applicationLicenses();
