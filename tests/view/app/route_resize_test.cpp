#include "app_bench.h"

#include "view/app/app_routes.h"
#include "app_fonts_in_force.h"
#include "view_model/speaker_setting_notice_notifier.h"

#include <QDir>
#include <QImage>
#include <QRect>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

namespace {

// The sizes a window passes through after it opened at 1024×768; it ends at the last. The routes left
// out of a run are pages that still fail it, each for the reason given at the run.
struct ResizeRun {
    const char* name;
    std::vector<QSize> sizes;
    QStringList leftOut;
};

constexpr auto kOpened = 1500ms;  // the set connects and the page's first replies arrive
constexpr auto kPerSize = 500ms;  // each size holds a while before the next

// The application at `view` with an emulated set connected, as the gallery opens it, showing `route`.
void openRoute(AppBench& app, const QString& route) {
    // The speaker guidance would stand over every page; it has its own tests.
    speakerSettingNoticeProvider().update(false);
    app.emulator->plugTransmitter();
    app.emulator->plugReceiver();
    app.replace(QStringLiteral("/home"));
    app.advance(4s);
    app.replace(route);
    app.advance(kOpened);
}

// The rectangle that holds every pixel in which the two pictures differ; empty when they are alike.
QRect differenceOf(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
    QRect out;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) out |= QRect(x, y, 1, 1);
        }
    }
    return out;
}

}  // namespace

// Every page, left open while the window is dragged through other sizes, ends as the same page opened
// in a window of the last size: whatever a page scaled from the window's size follows the size it ends
// in, not the one it was built at. Both windows live through the same virtual time, so whatever moves
// on its own stands at the same point in both.
//
// Every row of the route table opens on the bench; the rows each run leaves out still fail it.
TEST(RouteResize, EveryPageEndsAsOneOpenedAtTheLastSize) {
    // The faces the program draws with, whose line heights decide how long a page is.
    const AppFontsInForce faces;
    const ResizeRun runs[] = {
        // Left out: the text inside the device pictures of "ready for device" and "pairing guide" is
        // rasterised a little differently when the process draws the same picture at the same size
        // again; the HDMI set-up's magnifier is drawn at places chosen at random, so no two windows show
        // it at the same place (its sweep goes on through a resize: SearchingIndicator tests).
        {"wider and back",
         {{1366, 700}, {1024, 768}},
         {"/home/add_device/ready_for_device", "/home/add_device/pairing_guide",
          "/home/self_diagnostic/hdmi_setup"}},
        // Left out: the guidance pages with text inside their pictures, for the reason above; the HDMI
        // set-up's magnifier stands at random places; the detailed results' content ends a few pixels
        // off (its scroll bar differs).
        {"wider and wider",
         {{1366, 700}, {1590, 990}},
         {"/home/add_device/ready_for_device", "/home/add_device/pairing_guide",
          "/home/pairing_guidance/neckspeaker", "/home/self_diagnostic/hdmi_setup",
          "/home/self_diagnostic/initial_result"}},
        // Narrow, then wider in a taller window: the sound page's equalizer strip is as wide as the
        // displays it holds at the last size. Left out, for the reasons above: the HDMI set-up's
        // magnifier and the detailed results' scroll bar.
        {"narrow and back, taller",
         {{1366, 700}, {700, 900}, {1000, 900}},
         {"/home/self_diagnostic/hdmi_setup", "/home/self_diagnostic/initial_result"}},
    };
    const QString keep = qEnvironmentVariable("ROUTE_RESIZE_PICTURES");
    for (const AppRoute& route : appRoutes()) {
        for (const ResizeRun& run : runs) {
            if (run.leftOut.contains(route.name)) continue;
            SCOPED_TRACE(route.name.toStdString() + ", " + run.name);
            QImage opened;
            {
                AppBench app({.view = run.sizes.back()});
                openRoute(app, route.name);
                for (size_t i = 0; i < run.sizes.size(); ++i) app.advance(kPerSize);
                opened = app.picture();
            }
            AppBench app;
            openRoute(app, route.name);
            for (const QSize& size : run.sizes) {
                app.resize(size);
                app.advance(kPerSize);
            }
            const QImage resized = app.picture();
            const QRect difference = differenceOf(resized, opened);
            EXPECT_TRUE(difference.isEmpty()) << "differs in " << difference.x() << "," << difference.y()
                                              << " " << difference.width() << "x" << difference.height();
            if (!difference.isEmpty() && !keep.isEmpty()) {
                QString name = route.name.mid(1).replace(QLatin1Char('/'), QLatin1Char('_'));
                if (name.isEmpty()) name = QStringLiteral("splash");
                name += QLatin1Char('_') + QString::number(run.sizes.back().width());
                resized.save(QDir(keep).filePath(name + QStringLiteral("_resized.png")));
                opened.save(QDir(keep).filePath(name + QStringLiteral("_opened.png")));
            }
        }
    }
}
