// Renders every route of the application and every sheet under gallery/, in the phone and the desktop
// layout and in English and Japanese, with an emulated set connected, to PNG files in the folder given
// on the command line.
//
//   gallery OUTPUT_FOLDER
//   GALLERY_ONLY='settings_*,routes' gallery OUTPUT_FOLDER    (only these sheets)
//   gallery --help

#include "core/logger.h"
#include "emulated_device.h"
#include "gallery/gallery_sheet.h"
#include "view/app/app_routes.h"
#include "view/common/text/app_fonts.h"
#include "view/frames/my_consumer_state.h"
#include "view_model/zeb_control_view_model.h"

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
    // The capture steps of the self-diagnosis show their first state: the device holds its log back.
    sheet.transmitter->deviceLog.repliesBeforeStall = 0;
    for (const QString& route : routes) {
        sheet.app.replace(route);
        // Let the home page find the emulated set and every reply arrive.
        sheet.app.advance(std::chrono::milliseconds(1500));
        sheet.save(fileNameFor(route));
        // A page that restarted the transmitter: the next one shows the set back.
        for (int wait = 0; wait < 20 && !isSetReady(zebControlViewModelProvider().state()); ++wait)
            sheet.app.advance(std::chrono::seconds(1));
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

constexpr const char* kUsage =
    "usage: gallery OUTPUT_FOLDER\n"
    "       gallery -h | --help\n"
    "Draws every route and every sheet, in the phone and the desktop layout and in English and Japanese,\n"
    "to PNG files in OUTPUT_FOLDER, which is made when it is missing.\n"
    "GALLERY_ONLY='settings_*,routes' draws only the sheets named (a name may end in \"*\").\n"
    "A folder whose name starts with \"-\" is given as ./-name.\n";

enum class Arguments { draw, help, wrong };

// Whether the words after the toolkit's own options ask for help, name one folder, or are wrong. A word
// that starts with "-" is an option, never a folder: a mistyped option must not become a folder of pictures.
Arguments readArguments(int argc, char** argv) {
    bool help = false;
    for (int i = 1; i < argc; ++i) {
        const QString word = QString::fromLocal8Bit(argv[i]);
        if (word == QLatin1String("-h") || word == QLatin1String("--help")) {
            help = true;
        } else if (word.startsWith(QLatin1Char('-'))) {
            std::fprintf(stderr, "gallery: unknown option %s\n", argv[i]);
            return Arguments::wrong;
        }
    }
    if (help) return Arguments::help;
    return argc == 2 ? Arguments::draw : Arguments::wrong;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit takes its own options (-platform ...) out of the words first.
    QApplication application(argc, argv);
    switch (readArguments(argc, argv)) {
        case Arguments::help:
            std::fputs(kUsage, stdout);
            return 0;
        case Arguments::wrong:
            std::fputs(kUsage, stderr);
            return 2;
        case Arguments::draw:
            break;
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
