/*
 * Registers the "band_editor" sheet, which hands the bench's navigator, host and clock to
 * band_editor_sheets::render and saves each widget render passes back under the name it gives.
 */
#include "band_editor_sheets.h"
#include "gallery_sheet.h"

namespace {

void drawBandEditor(GallerySheet& sheet) {
    const bool drawn = band_editor_sheets::render(sheet.app.navigator(), sheet.app.host, sheet.app.clock,
                                                  [&](QWidget& widget, const QString& name) {
                                                      // The callback returns the sheet's ok flag right
                                                      // after each save, so render learns of a failed
                                                      // write.
                                                      sheet.save(name, widget);
                                                      return sheet.ok;
                                                  });
    // The sheet fails if render reports failure or any earlier save failed.
    sheet.ok = drawn && sheet.ok;
}

const bool bandEditorSheetRegistered = registerGallerySheet("band_editor", drawBandEditor);

}  // namespace
