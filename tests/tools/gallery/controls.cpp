/*
 * Builds one widget sheet of the shared controls and saves it as "controls". drawControls turns
 * test-server mode on in the settings repository and completes the bench's pending settings work
 * before the sheet is built, so the banner is constructed after the mode is set. It then advances
 * the bench clock so animated controls move past their first frame, and saves the sheet. The sheet
 * is a free-standing widget, not a page of the application.
 */
#include "gallery_sheet.h"

#include "repositories/app_settings_repository.h"
#include "view/common/controls/hoverable_list_item.h"
#include "view/common/controls/my_app_bar.h"
#include "view/common/controls/my_slider.h"
#include "view/common/controls/my_switch.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_blink.h"
#include "view/common/motion/rotating_indicator.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/consent/test_server_banner.h"
#include "view_model/color_roles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {

// One sheet of the common controls: title bar, test-server banner, sliders, switches, tooltip icons,
// the blinking background, the busy indicator and rows of the list of sets.
QWidget* controlsSheet(QSize view) {
    QWidget* sheet = blankSheet(view);
    auto* column = new QVBoxLayout(sheet);
    // Zero margins let the app bar and banner span the full sheet width.
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new MyAppBar(
        QStringLiteral("Sub-page title that is rather long for one line"), [] {}, true, sheet));
    column->addWidget(new TestServerBanner(sheet));
    // The two sliders differ in range (-24 to 24 and 0 to 16), in the boolean flag and in whether
    // a change callback is given.
    column->addWidget(new MySlider(
        0, [](double) {}, {}, -24, 24, 1, true, sheet));
    column->addWidget(new MySlider(20, {}, {}, 0, 16, 1, false, sheet));
    // One row holds both switch states, the two tooltip icons, the chevron and the rotating
    // indicator, with a stretch pushing them left.
    auto* switches = new QHBoxLayout;
    switches->addWidget(new MySwitch(true, {}, sheet));
    switches->addWidget(new MySwitch(false, {}, sheet));
    switches->addWidget(myTooltipInfoIcon(QStringLiteral("Information"), sheet));
    switches->addWidget(myTooltipLedBlinkIcon(QStringLiteral("Lamp"), sheet));
    auto* chevron = new QLabel(sheet);
    chevron->setPixmap(paintedIcon(PaintedIconShape::chevronRight, wMax(24), QColor::fromRgba(0xE6FFFFFF)));
    switches->addWidget(chevron);
    switches->addWidget(new NeckSpeakerRotatingIndicator(40, sheet));
    switches->addStretch(1);
    column->addLayout(switches);
    auto* tileTitle = new QLabel(QStringLiteral("Virtual surround"), sheet);
    // The labels take the display style before being wrapped by the tile and the blink, which
    // receive them already styled.
    MyTextStyles::displayMedium().applyTo(*tileTitle);
    column->addWidget(new MySwitchListTile(tileTitle, true, {}, sheet));
    auto* blinkLabel = new QLabel(QStringLiteral("Blinking row"), sheet);
    MyTextStyles::displayMedium().applyTo(*blinkLabel);
    column->addWidget(new AnimatedBlink(blinkLabel, true, sheet));
    // The two list rows use opposite flag sets, so both looks of an item appear on one sheet.
    column->addWidget(
        new HoverableListItem({false, true, true, true, QStringLiteral("XV-Q50 living room"), {}}, sheet));
    column->addWidget(
        new HoverableListItem({true, false, false, false, QStringLiteral("XV-Q20S desk"), {}}, sheet));
    // The final stretch keeps every row at the top of the sheet.
    column->addStretch(1);
    // The caller owns the returned widget; everything built here is parented to it and goes with
    // it.
    return sheet;
}

void drawControls(GallerySheet& sheet) {
    AppSettingsRepository::instance().setTestServerMode(true);
    sheet.app.settings->completeAll();
    // The unique_ptr deletes the sheet when drawing ends.
    std::unique_ptr<QWidget> controls(controlsSheet(sheet.view));
    sheet.app.clock.advance(std::chrono::milliseconds(300));
    sheet.save(QStringLiteral("controls"), *controls);
}

const bool controlsSheetRegistered = registerGallerySheet("controls", drawControls);

}  // namespace
