#pragma once

#include "model/state/device_enums.h"
#include "view_model/settings/help_web_site_model.h"

#include <QLocale>
#include <QString>

// The links of one product on the help page: its model code and its operating-instructions,
// firmware-information and FAQ pages in the language of `locale` where the maker has two.
struct ModelUrls {
    QString modelCode;
    QString instructionManualUrl;
    QString firmwareDownloadUrl;
    QString faqUrl;

    [[nodiscard]] static ModelUrls fromHelpModel(const HelpWebSiteModel& product, const QLocale& locale);
    // The links of the product the page shows first for the view model's model (the second-generation
    // model while no set is registered).
    [[nodiscard]] static ModelUrls fromModel(Model model, const QLocale& locale);
};
