/*
 * Registers the "licenses" gallery sheet. It shows the licence page over the current page and
 * saves it after 200 ms. It then opens the package at index 1 and saves that after 600 ms.
 */
#include "gallery_sheet.h"

#include "view/license/license_page.h"

namespace {

// The licence page over home, then one package opened.
void drawLicenses(GallerySheet& sheet) {
    showMyLicensePage(sheet.app.navigator().currentPage());
    sheet.app.clock.advance(std::chrono::milliseconds(200));
    sheet.save(QStringLiteral("licenses"));
    // page<LicensePage>() can yield null, and then only the first picture is taken.
    if (auto* licenses = sheet.app.page<LicensePage>()) {
        licenses->openPackage(1);
        sheet.app.clock.advance(std::chrono::milliseconds(600));
        sheet.save(QStringLiteral("licenses_detail"));
    }
}

const bool licensesSheetRegistered = registerGallerySheet("licenses", drawLicenses);

}  // namespace
