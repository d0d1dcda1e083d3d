/*
 * Keeps the registry of gallery sheets and the helpers they share. These helpers save a window or
 * widget as a PNG, build blank and wallpapered frames, and list and select the edition sets.
 * Sheets register during static initialisation into a function-local map, so the map exists before
 * the first registration whatever order the files' constants are built in. gallerySheets hands out
 * that same map, so sheets come back sorted by name.
 */
#include "gallery_sheet.h"

#include "model/managers/tavrion_list_manager.h"
#include "view/common/pictures/wall_paper.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view_model/color_roles.h"
#include "view_model/speaker_setting_notice_notifier.h"
#include "view_model/theme_data_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QPalette>

#include <cstdio>

namespace {

std::map<std::string, GallerySheetFunction>& registry() {
    static std::map<std::string, GallerySheetFunction> sheets;
    return sheets;
}

}  // namespace

bool registerGallerySheet(const char* name, GallerySheetFunction draw) {
    // emplace keeps the first function under a name; a second registration of that name is only
    // reported. The result is true either way, so the caller's constant always holds.
    if (!registry().emplace(name, draw).second)
        std::fprintf(stderr, "gallery: sheet %s registered twice\n", name);
    return true;
}

const std::map<std::string, GallerySheetFunction>& gallerySheets() {
    return registry();
}

void GallerySheet::save(const QString& name) {
    save(name, app.host);
}

// A failed write is reported and clears ok, but the sheet goes on and later pictures are still
// attempted.
void GallerySheet::save(const QString& name, QWidget& widget) {
    settleWidgets();
    // For example, layout "phone", language "ja" and name "dialog" give phone_ja_dialog.png in
    // `out`.
    const QString path = out.filePath(QStringLiteral("%1_%2_%3.png").arg(layout, language, name));
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
        ok = false;
    }
}

void GallerySheet::saveSettled(const QString& name) {
    // Advances the application 400 ms before writing, for the page's entrance animation.
    app.advance(std::chrono::milliseconds(400));
    save(name);
}

void GallerySheet::saveRoute(const QString& route, const QString& name) {
    app.replace(route);
    saveSettled(name);
}

QWidget* blankSheet(QSize view) {
    auto* sheet = new QWidget;
    sheet->resize(view);
    sheet->setAutoFillBackground(true);
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(myColorMainBackgroundBase()));
    sheet->setPalette(palette);
    return sheet;
}

// The frame is filled with a fixed opaque colour under the wallpaper. The wallpaper and the
// returned sheet are given the frame's rect once, with no layout, so they do not follow a later
// resize. The caller owns the frame, which owns both children.
std::pair<QWidget*, QWidget*> wallpaperFrame(QSize view, const TavrionModel& record) {
    auto* frame = new QWidget;
    frame->resize(view);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(0xFF191919));
    frame->setPalette(palette);
    auto* wallpaper = new WallPaper(record, frame);
    wallpaper->setGeometry(frame->rect());
    auto* sheet = new QWidget(frame);
    sheet->setGeometry(frame->rect());
    return {frame, sheet};
}

const std::vector<std::pair<const char*, TavrionModel>>& galleryEditions() {
    static const std::vector<std::pair<const char*, TavrionModel>> editions{
        {"", TavrionModel({.uuid = QStringLiteral("LOOK"), .model = Model::xvq50})},
        {"_morvith_lamp2", TavrionModel({.uuid = QStringLiteral("LOOK"),
                                         .model = Model::xvq20s,
                                         .region = Region::morvith,
                                         .neckspeakerConnected = true,
                                         .transmitterConnectionState = ZebConnectionState::ready,
                                         .ledIndex = 2})},
        {"_cindral", TavrionModel({.uuid = QStringLiteral("LOOK"),
                                   .model = Model::xvq20s,
                                   .region = Region::cindral,
                                   .neckspeakerConnected = true,
                                   .transmitterConnectionState = ZebConnectionState::ready})},
    };
    return editions;
}

void selectGalleryEdition(GallerySheet& sheet, const TavrionModel& record) {
    // The last entry of the list is selected right after registering `record`.
    tavrionListManager().registerModel(record, true);
    tavrionListManager().setSelectedIndex(static_cast<int>(tavrionListManager().list().size()) - 1);
    // The theme follows the view model's set, not the list's selection alone.
    zebControlViewModelProvider().selectTavrion(record.uuid());
    // Settings are completed before updateTheme recomputes the theme for the newly selected set.
    sheet.app.settings->completeAll();
    themeDataProvider().updateTheme();
}

void GallerySheet::closeSpeakerGuidance() {
    speakerSettingNoticeProvider().update(false);
    for (auto* backdrop : app.host.findChildren<DialogBackdrop*>()) backdrop->dialog()->finish();
}
