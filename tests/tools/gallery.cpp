// Renders every route of the application, in the phone and the desktop layout and in English and
// Japanese, with an emulated set connected, to PNG files in the folder given on the command line.
// Also renders one sheet of the shared look (text styles, buttons, icons, wallpapers) per layout.
//
//   gallery OUTPUT_FOLDER

#include "app_context.h"
#include "device_emulator.h"
#include "emulated_device.h"
#include "host/qt_window_controller.h"
#include "manual_scheduler.h"
#include "memory_secure_store.h"
#include "memory_settings_store.h"
#include "model/managers/tavrion_list_manager.h"
#include "model/managers/tavrion_manager.h"
#include "recording_listener.h"
#include "repositories/app_settings_repository.h"
#include "repositories/preferences_service.h"
#include "repositories/window_settings_repository.h"
#include "services/app_startup.h"
#include "core/bilingual_text.h"
#include "core/logger.h"
#include "view/app/app_routes.h"
#include "view/app/my_app.h"
#include "view/app/navigator.h"
#include "view/common/app_fonts.h"
#include "view/common/asset_image.h"
#include "view/common/my_elevated_button_styles.h"
#include "view/common/my_text_styles.h"
#include "view/common/screen_scaling.h"
#include "view/common/themed_buttons.h"
#include "view/common/wall_paper.h"
#include "view/common/zeb_widget.h"
#include "view_model/color_roles.h"
#include "view_model/theme_data_notifier.h"
#include "host/rlottie_animation_loader.h"
#include "view/common/animated_blink.h"
#include "view/common/hoverable_list_item.h"
#include "view/common/my_app_bar.h"
#include "view/common/my_slider.h"
#include "view/common/my_switch.h"
#include "view/common/my_tooltip.h"
#include "view/common/painted_icon.h"
#include "view/common/rotating_indicator.h"
#include "view/consent/test_server_banner.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/frames/guidance_base_screen.h"
#include "view/frames/self_diagnostic_connectivity_guard_screen.h"
#include "view/license/license_page.h"
#include "home_controls_sheets.h"
#include "notification_sheets.h"
#include "sound_mode_sheets.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <tuple>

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

// Lets posted layout requests run; a scroll area's content grows only a round after its layout asked.
void settle() {
    for (int round = 0; round < 4; ++round) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

bool save(QWidget& widget, const QString& path) {
    settle();
    const QPixmap shot = widget.grab();
    if (!shot.save(path)) {
        std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// One sheet of the shared look: every text style, the button styles, the icons and the wallpapers.
// The sheet lies over the set's wallpaper, on the page background of the theme in force.
QWidget* lookSheet(QSize view, const TavrionModel& record) {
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
    auto* grid = new QGridLayout(sheet);
    const std::pair<const char*, TextStyle (*)()> styles[] = {
        {"displayHint", MyTextStyles::displayHint},
        {"displayUrl", MyTextStyles::displayUrl},
        {"displaySubtitle", MyTextStyles::displaySubtitle},
        {"displayMedium", MyTextStyles::displayMedium},
        {"displayLinkManualUrl", MyTextStyles::displayLinkManualUrl},
        {"displaySettingAddDeviceHyperLink", MyTextStyles::displaySettingAddDeviceHyperLink},
        {"newFirmwareFound", MyTextStyles::newFirmwareFound},
        {"titleMedium", MyTextStyles::titleMedium},
        {"displayScreenTitle", MyTextStyles::displayScreenTitle},
        {"displayLarge", MyTextStyles::displayLarge},
        {"titleBarTitle", MyTextStyles::titleBarTitle},
    };
    int row = 0;
    for (const auto& [name, style] : styles) {
        auto* label = new QLabel(QString::fromLatin1(name) + QStringLiteral(" 音量 Aa"), sheet);
        style().applyTo(*label);
        grid->addWidget(label, row++, 0, 1, 3);
    }
    const QColor primary = QColor::fromRgba(myColorPrimary());
    // Buttons filled with the primary colour carry dark text, the others light text, as the pages do.
    const std::tuple<const char*, ButtonStyle, TextStyle> buttons[] = {
        {"positive", MyElevatedButtonStyles::positive(primary), MyTextStyles::displayDialogOk()},
        {"positiveSub", MyElevatedButtonStyles::positiveSub(primary), MyTextStyles::displayMedium()},
        {"negative", MyElevatedButtonStyles::negative(), MyTextStyles::displayMedium()},
        {"normal", MyElevatedButtonStyles::normal(), MyTextStyles::displayMedium()},
        {"selectorActive", MyElevatedButtonStyles::selectorActive(primary), MyTextStyles::selectorActive()},
        {"selectorInactive", MyElevatedButtonStyles::selectorInactive(), MyTextStyles::selectorInactive()},
    };
    int column = 0;
    for (const auto& [name, style, text] : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(name), sheet);
        style.applyTo(*button);
        text.applyTo(*button);
        button->setFixedHeight(wMaxPx(38));
        grid->addWidget(button, row + column / 3, column % 3);
        ++column;
    }
    row += 2;
    auto* icons = new QWidget(sheet);
    auto* iconRow = new QHBoxLayout(icons);
    for (int level : {0, 3, 8, 15}) iconRow->addWidget(ZebWidget::volumeIconImage(level, icons));
    for (int level : {255, 50, 10, 3}) iconRow->addWidget(ZebWidget::batteryIconImage(level, icons));
    iconRow->addStretch(1);
    grid->addWidget(icons, row++, 0, 1, 3);
    auto* walls = new QWidget(sheet);
    auto* wallRow = new QHBoxLayout(walls);
    for (const char* asset : {"images/802_004_wallpaper_teal.png", "images/802_001_wallpaper_blue.png",
                              "images/802_002_wallpapaer_green.png", "images/802_003_wallpaper_red.png",
                              "images/901_001_cn_wallpaper.png", "images/902_003_cn_button003.png",
                              "images/902_004_cn_button004.png.png"}) {
        auto* label = new QLabel(walls);
        const int thumbWidth = std::min(80, (view.width() - 80) / 7);
        label->setPixmap(
            AssetImage::pixmap(QString::fromLatin1(asset), QSize(thumbWidth, thumbWidth * 3 / 4)));
        wallRow->addWidget(label);
    }
    wallRow->addStretch(1);
    grid->addWidget(walls, row++, 0, 1, 3);
    auto* themed = new QWidget(sheet);
    auto* themedRow = new QHBoxLayout(themed);
    QPixmap note(24, 24);
    note.fill(Qt::transparent);
    {
        QPainter painter(&note);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(ThemedButtons::getThemedIconColor(record));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(6, 6, 12, 12));
    }
    themedRow->addWidget(ThemedButtons::circularSoundModeButton(QIcon(note), {}, record, themed));
    auto* label = ThemedButtons::themedButton(QStringLiteral("Movie"), {}, record, 160, themed);
    ThemedButtons::getThemedTextStyle(record, MyTextStyles::displayMedium(),
                                      MyTextStyles::displayMediumInverted())
        .applyTo(*label);
    themedRow->addWidget(label);
    themedRow->addStretch(1);
    grid->addWidget(themed, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
    return frame;
}

// An empty sheet of the view's size on the main background.
QWidget* blankSheet(QSize view) {
    auto* sheet = new QWidget;
    sheet->resize(view);
    sheet->setAutoFillBackground(true);
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(myColorMainBackgroundBase()));
    sheet->setPalette(palette);
    return sheet;
}

// One sheet of the common controls: title bar, test-server banner, sliders, switches, tooltip icons,
// the blinking background, the busy indicator and rows of the list of sets.
QWidget* controlsSheet(QSize view) {
    QWidget* sheet = blankSheet(view);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new MyAppBar(QStringLiteral("Sub-page title that is rather long for one line"), [] {}, true, sheet));
    column->addWidget(new TestServerBanner(sheet));
    column->addWidget(new MySlider(0, [](double) {}, {}, -24, 24, 1, true, sheet));
    column->addWidget(new MySlider(20, {}, {}, 0, 16, 1, false, sheet));
    auto* switches = new QHBoxLayout;
    switches->addWidget(new MySwitch(true, {}, sheet));
    switches->addWidget(new MySwitch(false, {}, sheet));
    switches->addWidget(myTooltipInfoIcon(QStringLiteral("Information"), sheet));
    switches->addWidget(myTooltipLedBlinkIcon(QStringLiteral("Lamp"), sheet));
    auto* chevron = new QLabel(sheet);
    chevron->setPixmap(paintedIcon(PaintedIconShape::chevronRight, wMax(24), QColor::fromRgba(0xE6FFFFFF)));
    switches->addWidget(chevron);
    switches->addWidget(new NeckSpeakerRotatingIndicator(wMax(40), sheet));
    switches->addStretch(1);
    column->addLayout(switches);
    auto* tileTitle = new QLabel(QStringLiteral("Virtual surround"), sheet);
    MyTextStyles::displayMedium().applyTo(*tileTitle);
    column->addWidget(new MySwitchListTile(tileTitle, true, {}, sheet));
    auto* blinkLabel = new QLabel(QStringLiteral("Blinking row"), sheet);
    MyTextStyles::displayMedium().applyTo(*blinkLabel);
    column->addWidget(new AnimatedBlink(blinkLabel, true, sheet));
    column->addWidget(new HoverableListItem({false, true, true, true, QStringLiteral("XV-Q50 living room"), {}}, sheet));
    column->addWidget(new HoverableListItem({true, false, false, false, QStringLiteral("XV-Q20S desk"), {}}, sheet));
    column->addStretch(1);
    return sheet;
}

// A guidance page without an action (its button greyed) and the guard page of a set whose neck
// speaker is missing.
QWidget* guidanceSheet(QSize view, bool guard) {
    auto* body = new QLabel(QStringLiteral("Press the power key of the neck speaker for three seconds until its lamp "
                                           "blinks blue. 電源キーを3秒間押してください。"));
    body->setWordWrap(true);
    MyTextStyles::displaySettingAddDevice().applyTo(*body);
    QWidget* page = nullptr;
    if (guard) {
        page = new SelfDiagnosticConnectivityGuardScreen(
            {QStringLiteral("HDMI self-diagnosis"), body, QStringLiteral("Start"), [] {}, true, nullptr});
    } else {
        GuidanceBaseScreen::Options options;
        options.title = QStringLiteral("Pairing guidance");
        options.body = body;
        options.buttonLabel = QStringLiteral("Next");
        options.disabledHint = QStringLiteral("Finish the step first.");
        page = new GuidanceBaseScreen(options);
    }
    page->resize(view);
    return page;
}

// Renders every route for one layout and language; false when a file could not be written.
bool renderSet(const QDir& out, const Layout& layout, const QString& language) {
    ManualScheduler clock;
    AppContext context;
    context.provide<Scheduler>(std::shared_ptr<Scheduler>(std::shared_ptr<void>(), &clock));
    auto store = std::make_shared<MemorySettingsStore>();
    context.provide<SettingsStore>(store);
    context.provide<SecureStore>(std::make_shared<MemorySecureStore>());
    context.provide<VectorAnimationLoader>(std::make_shared<RlottieAnimationLoader>());
    auto emulator = std::make_shared<DeviceEmulator>(clock);
    context.provide<HidApi>(emulator);
    const std::shared_ptr<EmulatedDevice> transmitter = emulator->plugTransmitter();
    emulator->plugReceiver();
    if (!PreferencesService::init()) return false;
    AppSettingsRepository::instance().setLanguage(language);
    WindowSettingsRepository::instance().setWindowWidth(layout.view.width());
    WindowSettingsRepository::instance().setWindowHeight(layout.view.height());
    store->completeAll();

    // Records the device events, to report whether the emulated set connected.
    RecordingListener devices;
    tavrionManager().addListener(&devices);

    QWidget host;
    QtWindowController window(host);
    initWindowManager(window);
    auto* app = new MyApp(window, {});
    window.setContent(app);
    app->navigator().setTransitionsEnabled(false);
    clock.advance(std::chrono::milliseconds(100));

    const QString prefix = QStringLiteral("%1_%2_").arg(QString::fromLatin1(layout.name), language);
    bool ok = true;
    QStringList routes = fixedRouteNames();
    for (const GeneratedRoute& route : generatedRoutes()) routes << route.name;
    routes << QStringLiteral("/home/no_such_page");
    for (const QString& route : routes) {
        app->navigator().pushReplacementNamed(route);
        // Let the home page find the emulated set and every reply arrive.
        clock.advance(std::chrono::milliseconds(1500));
        store->completeAll();
        ok = save(host, out.filePath(prefix + fileNameFor(route) + QStringLiteral(".png"))) && ok;
    }
    // The licence page over home, then one package opened.
    app->navigator().pushReplacementNamed(QStringLiteral("/home"));
    clock.advance(std::chrono::milliseconds(200));
    showMyLicensePage(app->navigator().currentPage());
    clock.advance(std::chrono::milliseconds(200));
    ok = save(host, out.filePath(prefix + QStringLiteral("licenses.png"))) && ok;
    if (auto* licenses = qobject_cast<LicensePage*>(app->navigator().currentPage())) {
        licenses->openPackage(1);
        clock.advance(std::chrono::milliseconds(600));
        ok = save(host, out.filePath(prefix + QStringLiteral("licenses_detail.png"))) && ok;
    }
    app->navigator().pop();
    settle();
    // A simple dialog over the home page.
    showCenteredModalDialogWithBackdrop(
        app->navigator().currentPage(),
        new MySimpleDialog(language == QLatin1String("ja") ? QStringLiteral("確認") : QStringLiteral("Confirmation"),
                           language == QLatin1String("ja") ? QStringLiteral("ネックスピーカーの電源を切りますか？")
                                                           : QStringLiteral("Turn the neck speaker off?")));
    clock.advance(std::chrono::milliseconds(400));
    ok = save(host, out.filePath(prefix + QStringLiteral("dialog.png"))) && ok;
    for (auto* backdrop : host.findChildren<DialogBackdrop*>()) backdrop->dialog()->finish();
    ok = sound_mode_sheets::render(app->navigator(), host, layout.view, clock, blankSheet,
                                   [&](QWidget& widget, const QString& name) {
                                       return save(widget, out.filePath(prefix + name + QStringLiteral(".png")));
                                   }) &&
         ok;

    ok = home_controls_sheets::render(app->navigator(), host, layout.view, clock, *transmitter, blankSheet,
                                      [&](QWidget& widget, const QString& name) {
                                          return save(widget, out.filePath(prefix + name + QStringLiteral(".png")));
                                      }) &&
         ok;

    ok = notification_sheets::render(app->navigator(), host, layout.view, clock, *store, language == QLatin1String("ja"),
                                     blankSheet, [&](QWidget& widget, const QString& name) {
                                         return save(widget, out.filePath(prefix + name + QStringLiteral(".png")));
                                     }) &&
         ok;

    AppSettingsRepository::instance().setTestServerMode(true);
    store->completeAll();
    std::unique_ptr<QWidget> controls(controlsSheet(layout.view));
    clock.advance(std::chrono::milliseconds(300));
    ok = save(*controls, out.filePath(prefix + QStringLiteral("controls.png"))) && ok;
    for (const bool guard : {false, true}) {
        std::unique_ptr<QWidget> guide(guidanceSheet(layout.view, guard));
        guide->show();
        ok = save(*guide, out.filePath(prefix + (guard ? QStringLiteral("guard.png") : QStringLiteral("guidance.png")))) && ok;
        if (!guard) continue;
        // The guard page of the same set when its neck speaker goes, then when its transmitter goes.
        transmitter->connectNeckspeakers(0x00);
        clock.advance(std::chrono::seconds(4));
        ok = save(*guide, out.filePath(prefix + QStringLiteral("guard_no_neckspeaker.png"))) && ok;
        transmitter->setPresent(false);
        clock.advance(std::chrono::seconds(3));
        ok = save(*guide, out.filePath(prefix + QStringLiteral("guard_no_transmitter.png"))) && ok;
    }
    // The shared look under the common theme and the two edition themes, with a ready set.
    const std::pair<const char*, TavrionModel> editions[] = {
        {"look", TavrionModel({.uuid = QStringLiteral("LOOK"), .model = Model::xvq50})},
        {"look_morvith_lamp2", TavrionModel({.uuid = QStringLiteral("LOOK"),
                                             .model = Model::xvq20s,
                                             .region = Region::morvith,
                                             .neckspeakerConnected = true,
                                             .transmitterConnectionState = ZebConnectionState::ready,
                                             .ledIndex = 2})},
        {"look_cindral", TavrionModel({.uuid = QStringLiteral("LOOK"),
                                       .model = Model::xvq20s,
                                       .region = Region::cindral,
                                       .neckspeakerConnected = true,
                                       .transmitterConnectionState = ZebConnectionState::ready})},
    };
    for (const auto& [name, record] : editions) {
        tavrionListManager().registerModel(record, true);
        tavrionListManager().setSelectedIndex(static_cast<int>(tavrionListManager().list().size()) - 1);
        themeDataProvider().updateTheme();
        std::unique_ptr<QWidget> sheet(lookSheet(layout.view, record));
        ok = save(*sheet, out.filePath(prefix + QString::fromLatin1(name) + QStringLiteral(".png"))) && ok;
    }
    const bool connected = devices.events.filter(QStringLiteral("onConnected transmitter")).size() > 0;
    std::printf("gallery: %s: emulated set %s\n", qPrintable(prefix),
                connected ? "connected" : "NOT connected");
    tavrionManager().removeListener(&devices);
    window.setContent(nullptr);
    delete app;
    return ok && connected;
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
    const Layout layouts[] = {{"phone", {414, 896}}, {"desktop", {1280, 720}}};
    bool ok = true;
    for (const Layout& layout : layouts) {
        for (const QString& language : {QStringLiteral("en"), QStringLiteral("ja")}) {
            ok = renderSet(out, layout, language) && ok;
        }
    }
    std::printf("gallery: pages written to %s\n", qPrintable(out.absolutePath()));
    return ok ? 0 : 1;
}
