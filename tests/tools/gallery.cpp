// Renders every route of the application and every sheet under gallery/, in the phone and the desktop
// layout and in English and Japanese, with an emulated set connected, to PNG files in the folder given
// on the command line.
//
//   gallery OUTPUT_FOLDER
//   GALLERY_ONLY='settings_*,routes' gallery OUTPUT_FOLDER    (only these sheets)

#include "emulated_device.h"
#include "gallery/gallery_sheet.h"
#include "core/logger.h"
#include "view/app/app_routes.h"
#include "view/common/app_fonts.h"

#include <QApplication>

#include <cstdio>

namespace {

struct Layout {
    const char* name;
    QSize view;
};

QString fileNameFor(const QString& route) {
    QString name = route;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (name == QLatin1String("_")) name = QStringLiteral("_splash");
    return name.mid(1);
}

// Every row of the route table, then a name that no row knows.
void drawRoutes(GallerySheet& sheet) {
    QStringList routes;
    for (const AppRoute& route : appRoutes()) routes << route.name;
    routes << QStringLiteral("/home/no_such_page");
    for (const QString& route : routes) {
        sheet.app.replace(route);
        // Let the home page find the emulated set and every reply arrive.
        sheet.app.advance(std::chrono::milliseconds(1500));
        sheet.save(fileNameFor(route));
    }
}

const bool registered = registerGallerySheet("routes", drawRoutes);

// Draws one sheet over an application of its own that shows home with the emulated set connected;
// false when a file could not be written or the set did not connect.
bool drawSheet(GallerySheetFunction draw, const QDir& out, const Layout& layout, const QString& language) {
    AppBench app({.view = layout.view, .language = language});
    GallerySheet sheet{app, layout.view, QString::fromLatin1(layout.name), language, out,
                       app.emulator->plugTransmitter()};
    app.emulator->plugReceiver();
    app.replace(QStringLiteral("/home"));
    // Discovery, the start-up exchange and the first connection check.
    app.advance(std::chrono::milliseconds(4000));
    const bool connected = !app.listener.events.filter(QStringLiteral("onConnected transmitter")).isEmpty();
    if (!connected) std::fprintf(stderr, "gallery: the emulated set did not connect\n");
    draw(sheet);
    return sheet.ok && connected;
}

// GALLERY_ONLY, when set, names the sheets to draw, separated by commas (a name may end in "*").
bool wanted(const std::string& sheet) {
    const QString only = qEnvironmentVariable("GALLERY_ONLY");
    if (only.isEmpty()) return true;
    const QString name = QString::fromStdString(sheet);
    for (const QString& pattern : only.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (pattern.endsWith(QLatin1Char('*')) ? name.startsWith(pattern.chopped(1)) : name == pattern) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gallery OUTPUT_FOLDER\n");
        return 2;
    }
    logger().setConsoleEnabled(false);
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "gallery: cannot create %s\n", argv[1]);
        return 1;
    }
    registerAppFonts();
    const Layout layouts[] = {{"phone", AppBench::phone}, {"desktop", {1280, 720}}};
    bool ok = true;
    for (const Layout& layout : layouts) {
        for (const QString& language : {QStringLiteral("en"), QStringLiteral("ja")}) {
            for (const auto& [name, draw] : gallerySheets()) {
                if (!wanted(name)) continue;
                const bool drawn = drawSheet(draw, out, layout, language);
                if (!drawn) std::fprintf(stderr, "gallery: sheet %s failed in %s %s\n", name.c_str(), layout.name, qPrintable(language));
                ok = drawn && ok;
            }
        }
    }
    std::printf("gallery: pages written to %s\n", qPrintable(out.absolutePath()));
    return ok ? 0 : 1;
}
