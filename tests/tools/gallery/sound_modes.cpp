/*
 * Hands the sound mode pictures to a shared renderer, which saves each one through this sheet.
 */
#include "gallery_sheet.h"
#include "sound_mode_sheets.h"

namespace {

void drawSoundModes(GallerySheet& sheet) {
    const bool drawn =
        sound_mode_sheets::render(sheet.app.navigator(), sheet.app.host, sheet.view, sheet.app.clock,
                                  blankSheet, [&](QWidget& widget, const QString& name) {
                                      // Returning sheet.ok after each save tells the renderer
                                      // whether the picture failed.
                                      sheet.save(name, widget);
                                      return sheet.ok;
                                  });
    // The sheet fails when the renderer or any save failed.
    sheet.ok = drawn && sheet.ok;
}

const bool soundModesSheetRegistered = registerGallerySheet("sound_modes", drawSoundModes);

}  // namespace
