/*
 * Hands the drawing of the home controls to home_controls_sheets::render, with the app's
 * navigator, host, view, clock, emulated transmitter and blankSheet. Its callback saves each
 * widget and returns ok. The sheet fails if render or any save fails.
 */
#include "gallery_sheet.h"
#include "home_controls_sheets.h"

namespace {

void drawHomeControls(GallerySheet& sheet) {
    const bool drawn = home_controls_sheets::render(sheet.app.navigator(), sheet.app.host, sheet.view,
                                                    sheet.app.clock, *sheet.transmitter, blankSheet,
                                                    [&](QWidget& widget, const QString& name) {
                                                        sheet.save(name, widget);
                                                        return sheet.ok;
                                                    });
    sheet.ok = drawn && sheet.ok;
}

const bool homeControlsSheetRegistered = registerGallerySheet("home_controls", drawHomeControls);

}  // namespace
