#pragma once

#include "app_bench.h"
#include "model/state/tavrion_model.h"

#include <QDir>
#include <QSize>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A sheet of the gallery: one or more pictures drawn over a running application of its own, in one
// layout and language, which starts on the home page with the emulated set connected. A sheet lives in
// a file of its own under tests/tools/gallery/ and registers itself there, under a name of its own
// (the sheets compile together in batches):
//
//   const bool aboutAppSheetRegistered = registerGallerySheet("about_app", [](GallerySheet& sheet) {
//       sheet.app.push(QStringLiteral("/home/about_app"));
//       sheet.save(QStringLiteral("about_app"));           // the window
//       std::unique_ptr<QWidget> widget(blankSheet(sheet.view));
//       sheet.save(QStringLiteral("plain"), *widget);      // any widget, e.g. one on blankSheet(view)
//   });
//
// Pictures are written as <layout>_<language>_<name>.png.
struct GallerySheet {
    AppBench& app;
    QSize view;
    QString layout;  // "phone" or "desktop"
    QString language;
    QDir out;
    // The emulated transmitter of the connected set.
    std::shared_ptr<EmulatedDevice> transmitter;
    bool ok = true;

    [[nodiscard]] bool japanese() const { return language == QLatin1String("ja"); }
    // Writes the window.
    void save(const QString& name);
    // Writes `widget` at its own size.
    void save(const QString& name, QWidget& widget);
    // Lets the page's entrance play out, then writes the window.
    void saveSettled(const QString& name);
    // Puts `route` in place of the present page and writes it once settled.
    void saveRoute(const QString& route, const QString& name);
    // The speaker guidance has its own sheet; elsewhere it would cover the pictures: it is switched off
    // and every dialog open over the window is closed.
    void closeSpeakerGuidance();
};

// An empty widget of the view's size on the main background, to lay pieces out on.
[[nodiscard]] QWidget* blankSheet(QSize view);

// A frame of the view's size on the page background with the set's wallpaper, and the sheet over it
// that the caller fills. The edition themes' page background is clear, so the wallpaper shows through.
[[nodiscard]] std::pair<QWidget*, QWidget*> wallpaperFrame(QSize view, const TavrionModel& record);

// A ready set of the common theme and of each edition theme, each with the suffix of its pictures'
// names ("", "_morvith_lamp2", "_cindral").
[[nodiscard]] const std::vector<std::pair<const char*, TavrionModel>>& galleryEditions();
// Makes `record` the selected set, in the list of sets and in the view model, so the theme follows it.
void selectGalleryEdition(GallerySheet& sheet, const TavrionModel& record);

using GallerySheetFunction = void (*)(GallerySheet& sheet);

// Adds a sheet; the sheets are drawn in the order of their names. Returns true, for a namespace-scope
// constant to hold.
bool registerGallerySheet(const char* name, GallerySheetFunction draw);
[[nodiscard]] const std::map<std::string, GallerySheetFunction>& gallerySheets();
