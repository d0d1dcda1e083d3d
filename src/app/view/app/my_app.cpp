#include "view/app/my_app.h"

#include "app_context.h"
#include "core/logger.h"
#include "localization/app_localizations.h"
#include "repositories/window_settings_repository.h"
#include "services/version_check_service.h"
#include "view/app/app_routes.h"
#include "view/app/focus_landing.h"
#include "view/app/navigator.h"
#include "view/app/reading_order_tab.h"
#include "view/app/snack_bar_area.h"
#include "view/app/title_bar.h"
#include "view/common/input/keyboard_focus_ring.h"
#include "view/common/input/return_presses_key.h"
#include "view/common/input/stand_in.h"
#include "view/common/input/wheel_scrolls_page.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/layout/widget_tree.h"
#include "view/common/theme/app_theme_data.h"
#include "view/home/home.h"
#include "view/home/home_page_view.h"
#include "view/home/home_tablet.h"
#include "view_model/app_update_available_notifier.h"
#include "view_model/locale_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/privacy_policy_agreement_notifier.h"
#include "view_model/push_notify_cache_notifier.h"
#include "view_model/setting_sub_display_notifier.h"
#include "view_model/theme_data_notifier.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLibraryInfo>
#include <QPixmapCache>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWindow>

#include <algorithm>

namespace {

// The page of the section shown by a home shell of either layout; none for another page.
QWidget* sectionPageOf(QWidget* page) {
    if (auto* narrow = qobject_cast<Home*>(page))
        return narrow->pageView()->pageAt(static_cast<int>(navigationProvider().state()));
    if (auto* desktop = qobject_cast<HomeTablet*>(page)) return desktop->sectionPage();
    return nullptr;
}

}  // namespace

MyAppServices defaultMyAppServices() {
    MyAppServices services;
    services.privacyAgreed = [] { return privacyPolicyAgreementNotifier().state(); };
    services.refreshNotifications = [] { pushNotifyCacheProvider().refresh(); };
    services.checkVersion = [](QWidget* context, std::function<void(bool)> done) {
        VersionCheckService().checkAndNotify(context, std::move(done));
    };
    services.setAppUpdateAvailable = [] { appUpdateAvailableProvider().setState(true); };
    return services;
}

MyApp::MyApp(WindowController& window, MyAppServices services, QWidget* parent)
    : QWidget(parent), window_(window), services_(std::move(services)) {
    setObjectName(QStringLiteral("MyApp"));
    setWindowTitle(QStringLiteral("TAVRION Engine"));
    if (AppContext::current().hasService<Scheduler>())
        scheduler_ = &AppContext::current().service<Scheduler>();

    // The title bar above the navigator, placed by `resizeEvent` rather than a layout: a layout would
    // hand both their new size before the scaling knew it.
    titleBar_ = new TitleBar(window_, this);
    navigator_ = new Navigator(this);
    navigator_->setRouteGenerator(makeAppRoute);
    navigator_->addObserver(&routeObserver_);
    // The message area lies over the navigator's bottom edge, above every page it shows.
    snackBarArea_ = new SnackBarArea(scheduler_, this);
    navigator_->installEventFilter(this);
    // The section's page of the other layout takes the place of this layout's: a focus that goes with the
    // layout lands on the first control of the same section rather than on the navigation.
    connect(navigator_, &Navigator::pageRebuilt, this, [](QWidget* before, QWidget* after) {
        QWidget* old = sectionPageOf(before);
        QWidget* fresh = sectionPageOf(after);
        if (old != nullptr && fresh != nullptr) markStandIn(*old, *fresh);
    });
    // Wherever the pointer rests, a wheel turn scrolls the page and leaves the set's values alone.
    new WheelScrollsPage(this);
    // Return on a focused key presses it, on every page and dialog.
    new ReturnPressesKey(this);
    // Tab goes through the controls in reading order.
    new ReadingOrderTab(this);
    // The key that has the keyboard shows a ring while the user drives the keyboard; it sees a Tab before
    // the focus moves.
    new KeyboardFocusRing(this);
    // The focus never falls to nowhere when its control goes away.
    new FocusLanding(this);
    AppContext::current().provide<SnackBarHost>(std::make_shared<SnackBarAreaLink>(snackBarArea_));

    window_.addListener(this);
    // The root watches the language and the privacy agreement: each change rebuilds the application,
    // and agreeing later still starts the server checks after the next frame.
    applyLocale();
    connect(&localeProvider(), &StateNotifierBase::changed, this, [this] {
        applyLocale();
        rebuild();
    });
    connect(&privacyPolicyAgreementNotifier(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    // The scaling and the layout flag are set before the first route builds its page.
    ScreenScaling::instance().configure(QSizeF(window_.contentSize()));
    phoneLayout_ = isPhoneScreenMain(QSizeF(window_.contentSize()));
    // The theme of the selected set; the theme holder has already put its colours into the roles.
    const auto themeOfHolder = [] {
        const ThemeSelection& selection = themeDataProvider().state();
        return buildLightTheme(QColor::fromRgba(selection.primary), selection.fontMode);
    };
    applyTheme(themeOfHolder());
    connect(&themeDataProvider(), &StateNotifierBase::changed, this,
            [this, themeOfHolder] { applyTheme(themeOfHolder()); });
    // The toolkit's cache of drawn control pieces and icons is named by texts holding the pixel size
    // and the serial number of the palette or picture drawn; every new scale sets new style sheets and
    // icons, so those names are new each time. The cache lets go of a picture when it is full or
    // emptied, but keeps its name until that same name is asked for again, which a new serial number
    // never is: about 190 bytes a name, some 60 KiB a drag of the window's edge across 1024 and 17 KiB
    // a dialog opened, for good. Drawing those pieces afresh costs little next to that.
    QPixmapCache::setCacheLimit(kToolkitPictureKilobytes);
    navigator_->pushNamed(QStringLiteral("/"));
    rebuild();
}

MyApp::~MyApp() {
    window_.removeListener(this);
    navigator_->removeObserver(&routeObserver_);
    navigator_->removeEventFilter(this);
    if (scheduler_ != nullptr) cancelTimer(*scheduler_, postFrame_);
}

void MyApp::rebuild() {
    const QSizeF view(window_.contentSize());
    ScreenScaling::instance().configure(view);
    const bool phone = isPhoneScreenMain(view);
    if (phone != phoneLayout_) {
        phoneLayout_ = phone;
        // The home shell follows the layout: the other shell replaces it, and the section survives in
        // the navigation holder.
        const QStringList inThePane = phone ? QStringList() : choosePanePageOfPushedPages();
        navigator_->rebuildNamed(QStringLiteral("/home"));
        for (const QString& route : inThePane) navigator_->removeNamed(route);
    }
    titleBar_->refreshColors();
    if (scheduler_ == nullptr) return;
    // One pending post-frame action at a time: several rebuilds within a frame run it once.
    cancelTimer(*scheduler_, postFrame_);
    QPointer<MyApp> self(this);
    postFrame_ = scheduler_->singleShot(std::chrono::milliseconds(0), [self] {
        if (!self) return;
        self->postFrame_ = kNoTimer;
        self->postFrame();
    });
}

QStringList MyApp::choosePanePageOfPushedPages() {
    // The narrow layout pushes the settings list's pages over the home; the desktop layout shows them in
    // the settings section's pane. The topmost of them is the one the user was on.
    QStringList names;
    std::optional<SettingSubDisplay> pane;
    const std::vector<Route>& routes = navigator_->routes();
    // The first route is the home itself, or the start-up's page before it.
    for (size_t i = 1; i < routes.size(); ++i) {
        const Route& route = routes[i];
        const AppRoute* row = appRouteNamed(route.settings.name.value_or(QString()));
        if (row == nullptr || !row->desktopPane) continue;
        pane = row->desktopPane;
        if (!names.contains(row->name)) names << row->name;
    }
    if (!pane) return {};
    settingSubDisplayProvider().setState(*pane);
    navigationProvider().setState(NavigationSection::settings);
    return names;
}

void MyApp::postFrame() {
    if (!services_.privacyAgreed || !services_.privacyAgreed()) return;
    if (serverChecksRan_) return;
    serverChecksRan_ = true;
    if (services_.refreshNotifications) services_.refreshNotifications();
    if (!services_.checkVersion) return;
    QPointer<MyApp> self(this);
    services_.checkVersion(navigator_->currentPage(), [self](bool updateAvailable) {
        if (!self || !updateAvailable) return;
        if (self->services_.setAppUpdateAvailable) self->services_.setAppUpdateAvailable();
    });
}

void MyApp::applyTheme(const AppThemeData& theme) {
    // The old look lies on top as a picture and fades out while the new one shows through. Not for
    // another edition's face: the colour roles and the set's record have changed before this, so a
    // picture now would show the new edition's colours with the old face (and a set name measured for
    // it); the new edition's look comes whole at once.
    QLabel* previous = nullptr;
    const bool newFace = theme.fontMode != AppThemeData::active().fontMode;
    if (isVisible() && !size().isEmpty() && !newFace) {
        previous = new QLabel(this);
        previous->setPixmap(grab());
        previous->setGeometry(rect());
        previous->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    AppThemeData::apply(theme);
    titleBar_->refreshColors();
    if (previous == nullptr) return;
    previous->show();
    previous->raise();
    auto* fade = new QGraphicsOpacityEffect(previous);
    previous->setGraphicsEffect(fade);
    auto* animation = new QPropertyAnimation(fade, "opacity", previous);
    animation->setDuration(200);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    connect(animation, &QPropertyAnimation::finished, previous, &QObject::deleteLater);
    animation->start();
    rebuild();
}

void MyApp::applyLocale() {
    const QLocale locale = localeProvider().state();
    if (!AppLocalizations::setActiveLocale(locale)) {
        logger().error(QStringLiteral("Unsupported language: ") + locale.name());
        return;
    }
    QCoreApplication::removeTranslator(&toolkitTexts_);
    if (toolkitTexts_.load(QLocale(locale.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&toolkitTexts_);
    }
    // Every widget takes its texts of the new language, at once. A page may rebuild itself on the event
    // and so delete widgets further down the list: those are skipped. Widgets made on the way are made
    // in the new language already.
    for (const QPointer<QWidget>& widget : guarded(QApplication::allWidgets())) {
        if (!widget) continue;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(widget, &change);
    }
    // Swapping the translator also queued the event for the windows, for the toolkit to hand down the
    // widget tree later; every widget has had it now, and another round would rebuild every page again.
    for (QWidget* window : QApplication::topLevelWidgets())
        QCoreApplication::removePostedEvents(window, QEvent::LanguageChange);
    for (QWindow* window : QGuiApplication::allWindows())
        QCoreApplication::removePostedEvents(window, QEvent::LanguageChange);
}

void MyApp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The scale of the new size comes first: every page below lays itself out, and reads its lengths,
    // while it takes its own new size, and so reads those of the size the window ends up in, however
    // many sizes a drag of its edge passes through.
    const QSizeF view(window_.contentSize());
    if (!view.isEmpty()) ScreenScaling::instance().configure(view);
    placeChildren();
}

void MyApp::placeChildren() {
    const int titleHeight = titleBar_->isHidden() ? 0 : TitleBar::kHeight;
    titleBar_->setGeometry(0, 0, width(), titleHeight);
    navigator_->setGeometry(0, titleHeight, width(), std::max(0, height() - titleHeight));
}

bool MyApp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == navigator_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        snackBarArea_->placeOver(navigator_->geometry());
    return QWidget::eventFilter(watched, event);
}

void MyApp::onWindowResize() {
    // The stored size is the view's, without the frame, so the next start restores it exactly.
    const QSize view = window_.contentSize();
    // A view of no size (a window minimised on some systems) is no size to come back to.
    if (view.isEmpty()) return;
    WindowSettingsRepository::instance().setWindowWidth(view.width());
    WindowSettingsRepository::instance().setWindowHeight(view.height());
    rebuild();
}
