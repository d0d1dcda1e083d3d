#pragma once

#include "model/state/device_enums.h"

#include <QLocale>
#include <QString>

#include <optional>

// The web pages of each model and edition that the application opens in the browser: firmware
// download, FAQ and operating instructions. The language is Japanese when the active locale is, else
// English.
class ModelResources {
public:
    [[nodiscard]] static QString firmwareDownloadUrl(Model model, const QLocale& locale);
    // An edition without a page of its own (or none) uses the model's common page.
    [[nodiscard]] static QString faqUrl(Model model, std::optional<Region> region, const QLocale& locale);
    // The product site's page of a model and edition, and its feature page.
    [[nodiscard]] static QString productPageUrl(Model model, std::optional<Region> region);
    [[nodiscard]] static QString featurePageUrl(Model model, std::optional<Region> region);
    [[nodiscard]] static QString instructionManualUrl(Model model, std::optional<Region> region,
                                                      const QLocale& locale);
};
