// Repeats one user action a few hundred times on the running application (the application bench:
// emulated set, virtual time, offscreen) and tells what grew: the heap in use, the program's own dirty
// pages, the resident memory, the live widgets and the objects of the window. A bounded program ends
// each repeat where it began once warmed up; what grows with every repeat is a leak or a cache
// without bound.
//
//   memory_benchmark [REPEATS [ACTION...]]
//
// MEMBENCH_EXIT_AFTER_RUN ends the program right after the first figures, for a heap profiler to report
// what the repeats left held; MEMBENCH_TOOLKIT_CACHE_KIB bounds the toolkit's picture cache.
//
// ACTION is resize, dialog, colour, language or replug (all when none is named); the sets are an XV-Q50
// and a Cindral XV-Q20S (MEMBENCH_SET=q50 or cindral for one of them). REPEATS defaults to 200, after a
// warm-up of 20. The emulated sets, the bench's web, its log and its listener forget what they received
// before each figure is taken, so that the figures are the application's own.

#include "app_bench.h"
#include "device_emulator.h"
#include "emulated_device.h"
#include "view/common/pictures/asset_image.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/home/home_tablet.h"
#include "view_model/zeb_control_view_model.h"

#include <QApplication>
#include <QFile>
#include <QPixmapCache>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

namespace {

using namespace std::chrono_literals;

// A field of /proc/self/smaps_rollup or /proc/self/status, in MiB.
double procMegabytes(const char* file, const char* field) {
    QFile status(QString::fromLatin1(file));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<int>(std::strlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

struct Sample {
    double heapMb = 0;          // bytes the allocator has handed out and not had back
    double privateDirtyMb = 0;  // the program's own written pages
    double residentMb = 0;
    long widgets = 0;           // every live widget of the process
    long objects = 0;           // the objects under the window and the application
    int pictures = 0;           // drawings kept rendered, and their kilobytes
    int pictureKilobytes = 0;
    std::map<QString, int> classes;  // the objects by class
};

Sample sample(AppBench& app) {
    for (const auto& set : app.emulator->devices()) set->forgetRequests();
    // The bench's web never answers and keeps every request with its answer's callback.
    app.http->requests.clear();
    app.http->pending.clear();
    app.http->pending.shrink_to_fit();
    // The bench keeps every log line and every event the device core told its listener.
    app.log.clear();
    app.listener.events.clear();
    app.listener.transmitterVersions.clear();
    app.listener.capturedLog.clear();
    settleWidgets();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    Sample s;
    const struct mallinfo2 heap = mallinfo2();
    s.heapMb = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    s.privateDirtyMb = procMegabytes("/proc/self/smaps_rollup", "Private_Dirty:");
    s.residentMb = procMegabytes("/proc/self/status", "VmRSS:");
    s.widgets = static_cast<long>(QApplication::allWidgets().size());
    QObjectList objects = app.host.findChildren<QObject*>();
    objects += qApp->findChildren<QObject*>();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &app.host) objects += top->findChildren<QObject*>() << top;
    s.objects = static_cast<long>(objects.size());
    for (const QObject* object : objects) ++s.classes[QString::fromLatin1(object->metaObject()->className())];
    s.pictures = AssetImageCache::instance().imageCount();
    s.pictureKilobytes = AssetImageCache::instance().kilobytes();
    return s;
}

// One turn of the event loop, as the program's own loop takes between two inputs: posted events (layout
// requests, repaints) are handled and widgets given up are deleted.
void turn() {
    settleWidgets();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Action {
    const char* name;
    std::function<void(AppBench&, int)> step;
};

// Opens the custom-registration dialog over the sound page and closes it again.
void openAndCloseDialog(AppBench& app, int) {
    auto* home = app.page<HomeTablet>();
    if (home == nullptr) return;
    openAdvancedCustomDialog(home->sectionPage());
    turn();
    app.advance(500ms);
    const auto dialogs = app.host.findChildren<AdvancedCustomDialog*>();
    if (!dialogs.empty()) dialogs.back()->finish();
    turn();
    app.advance(500ms);
    turn();
}

const Action kActions[] = {
    {"resize", [](AppBench& app, int i) {
         // A drag of the window's edge across the 1024 line, from the phone layout to the desktop one or
         // back, through the sizes in between.
         for (int step = 0; step <= 20; ++step) {
             const int k = i % 2 == 0 ? step : 20 - step;
             app.resize(QSize(800 + 25 * k, 600 + 10 * k));
             turn();
         }
         app.advance(100ms);
     }},
    {"dialog", openAndCloseDialog},
    {"colour", [](AppBench& app, int i) {
         zebControlViewModelProvider().updateLedIndex(i % 4, true);
         turn();
         app.advance(300ms);
         turn();
     }},
    {"language", [](AppBench& app, int i) {
         app.setLanguage(i % 2 == 0 ? QStringLiteral("ja") : QStringLiteral("en"));
         turn();
         app.advance(100ms);
         turn();
     }},
    {"replug", [](AppBench& app, int) {
         const auto sets = app.emulator->devices();
         for (const auto& set : sets) set->setPresent(false);
         app.advance(2s);
         turn();
         for (const auto& set : sets) set->setPresent(true);
         app.advance(5s);
         turn();
     }},
};

void run(const Action& action, Model model, Region region, int repeats) {
    AppBench app;
    if (!reachHomeWithASet(app, model, region)) {
        std::fprintf(stderr, "memory_benchmark: home never came\n");
        std::exit(1);
    }
    // MEMBENCH_TOOLKIT_CACHE_KIB gives the toolkit's picture cache a bound, to compare with the
    // application's own choice (none).
    if (qEnvironmentVariableIsSet("MEMBENCH_TOOLKIT_CACHE_KIB"))
        QPixmapCache::setCacheLimit(qEnvironmentVariableIntValue("MEMBENCH_TOOLKIT_CACHE_KIB"));
    for (int i = 0; i < 20; ++i) action.step(app, i);
    const Sample before = sample(app);
    // The heap and the dirty pages at each quarter: a cache that fills up levels off, a leak goes on at
    // the same pace.
    QStringList quarters;
    for (int i = 0; i < repeats; ++i) {
        action.step(app, i);
        if ((i + 1) % std::max(1, repeats / 4) == 0 && i + 1 < repeats) {
            const Sample now = sample(app);
            quarters << QStringLiteral("%1 (%2)").arg(now.heapMb, 0, 'f', 1).arg(now.privateDirtyMb, 0, 'f', 1);
        }
    }
    const Sample after = sample(app);
    std::printf(
        "%-8s %-14s x%d: heap %.1f -> %.1f MiB (%+.1f KiB a repeat), private dirty %.1f -> %.1f MiB, resident "
        "%.1f -> %.1f MiB, widgets %ld -> %ld, objects %ld -> %ld, drawings kept %d (%d KiB) -> %d (%d KiB)\n",
        action.name, model == Model::xvq50 ? "XV-Q50" : "Cindral XV-Q20S", repeats, before.heapMb,
        after.heapMb, (after.heapMb - before.heapMb) * 1024.0 / repeats, before.privateDirtyMb,
        after.privateDirtyMb, before.residentMb, after.residentMb, before.widgets, after.widgets, before.objects,
        after.objects, before.pictures, before.pictureKilobytes, after.pictures, after.pictureKilobytes);
    std::printf("    heap (private dirty) at each quarter: %s MiB\n",
                qPrintable(quarters.join(QStringLiteral(", "))));
    for (const auto& [name, count] : after.classes) {
        const auto found = before.classes.find(name);
        const int earlier = found == before.classes.end() ? 0 : found->second;
        if (count > earlier) std::printf("    more %s: %d -> %d\n", qPrintable(name), earlier, count);
    }
    std::fflush(stdout);
    // For a heap profiler: end here, so that what it finds still held is what the repeats left.
    if (qEnvironmentVariableIsSet("MEMBENCH_EXIT_AFTER_RUN")) std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    for (const Action& action : kActions) {
        bool chosen = argc <= 2;
        for (int i = 2; i < argc; ++i) chosen = chosen || std::string(argv[i]) == action.name;
        if (!chosen) continue;
        if (qgetenv("MEMBENCH_SET") != "cindral") run(action, Model::xvq50, Region::common, repeats);
        if (qgetenv("MEMBENCH_SET") != "q50") run(action, Model::xvq20s, Region::cindral, repeats);
    }
    return 0;
}
