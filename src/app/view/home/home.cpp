#include "view/home/home.h"

#include "model/state/device_feature_config.h"
#include "view/common/input/key_activation.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/loading_overlay.h"
#include "view/common/pictures/usb_bus_reset_overlay.h"
#include "view/common/pictures/wall_paper.h"
#include "view/common/text/my_text_styles.h"
#include "view/diagnosis/diagnostic_screen.h"
#include "view/firmware/firmware_update_screen.h"
#include "view/home/control_screen.h"
#include "view/home/home_bluetooth_branch.h"
#include "view/home/navigation_icon.h"
#include "view/home/settings_main_screen.h"
#include "view/notifications/notifications_badge_icon.h"
#include "view/notifications/notifications_list_page.h"
#include "view_model/color_roles.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/home/home_navigation.h"
#include "view_model/theme_data_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr double kItemBox = 44;
constexpr double kBarHeight = 64;
// Above the box and below the label: half the label's size, as a bottom navigation bar pads its items.
constexpr double kItemPadding = 4;
constexpr double kLabelGap = 2;

// The height of the label's line in the bar's face at the scale in force.
int labelLineHeight() {
    return QFontMetrics(MyTextStyles::bottomNavigationBarLabelStyle().font()).height();
}

// The bar holds the padded box and label; it is never lower than its design height.
int barHeight() {
    const int needed = wMaxPx(kItemPadding) + wMaxPx(kItemBox) + wMaxPx(kLabelGap) + labelLineHeight() +
                       wMaxPx(kItemPadding);
    return std::max(wMaxPx(kBarHeight), needed);
}

}  // namespace

// One item of the bottom bar: a 44 × 44 box holding the icon over its label. A selected box is filled
// with the primary colour at half strength and bordered; a tap, Space or Return chooses the item's section.
struct Home::Item : QWidget {
    Item(NavigationSection section, QWidget* parent) : QWidget(parent), section(section) {
        setObjectName(QStringLiteral("navigation_%1").arg(static_cast<int>(section)));
        setCursor(Qt::PointingHandCursor);
        // The keyboard chooses a section as the side keys of the desktop layout do.
        activateByKeys(*this, [this] { chooseSection(this->section); });
        iconSize = section == NavigationSection::notifications ? 24
                   : section == NavigationSection::diagnostic  ? 30
                                                               : kItemBox;
        icon = new NavigationIcon(section, wMax(iconSize), this);
        if (section == NavigationSection::notifications)
            badge = new NotificationsBadgeIcon(Qt::transparent, wMax(24), false, this);
        label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->installEventFilter(this);
    }

    // The shell is made before it is placed in the window, and placing it polishes its widgets again
    // under the application's style sheet, which hands the label back the application's font. The
    // bar keeps its own, on the first section as on the others.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label && event->type() == QEvent::FontChange && !label->testAttribute(Qt::WA_SetFont))
            MyTextStyles::bottomNavigationBarLabelStyle().applyTo(*label);
        return QWidget::eventFilter(watched, event);
    }

    void refresh(const TavrionModel& record) {
        selected = isSectionSelected(section);
        const bool cindral = DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::cindralTheme);
        icon->setColor(selected && cindral ? QColor(Qt::black) : QColor::fromRgba(0xE6FFFFFF));
        icon->setEditionPicture(selected && cindral);
        if (badge != nullptr && badge->property("cindral").toBool() != cindral) {
            delete badge;
            badge = new NotificationsBadgeIcon(Qt::transparent, wMax(24), cindral, this);
            badge->setProperty("cindral", cindral);
            badge->show();
            place();
        }
        MyTextStyles::bottomNavigationBarLabelStyle().applyTo(*label);
        label->setText(sectionLabel(section).text());
        place();
        update();
    }

    void place() {
        const int side = wMaxPx(kItemBox);
        const QRect box((width() - side) / 2, wMaxPx(kItemPadding), side, side);
        icon->setGeometry(box);
        // The icon's side follows the scale of the window's size as the box does.
        icon->setIconSize(wMax(iconSize));
        if (badge != nullptr) badge->setGeometry(box);
        // The label's line ends its padding above the bar's foot, which is the window's.
        const int line = labelLineHeight();
        label->setGeometry(0, height() - wMaxPx(kItemPadding) - line, width(), line);
    }

    void resizeEvent(QResizeEvent*) override { place(); }

    void paintEvent(QPaintEvent*) override {
        if (!selected) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor::fromRgba(myColorNavigationBorder()), 1));
        painter.setBrush(QColor::fromRgba(withAlpha(myColorPrimary(), 128)));
        painter.drawRoundedRect(QRectF(icon->geometry()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            chooseSection(section);
    }

    NavigationSection section;
    // The icon's side in design units.
    double iconSize = kItemBox;
    bool selected = false;
    NavigationIcon* icon = nullptr;
    NotificationsBadgeIcon* badge = nullptr;
    QLabel* label = nullptr;
};

std::vector<HomePageView::PageFactory> Home::getMainDisplay(bool includeDiagnostic) {
    std::vector<HomePageView::PageFactory> pages{
        [](QWidget* parent) -> QWidget* { return new home::ControlScreen(parent); },
        [](QWidget* parent) -> QWidget* { return new home::SettingsMainScreen(parent); },
        [](QWidget* parent) -> QWidget* { return new NotificationsListPage(parent); },
        [](QWidget* parent) -> QWidget* { return new FirmwareUpdateScreen(parent); },
    };
    if (includeDiagnostic)
        pages.push_back([](QWidget* parent) -> QWidget* { return new DiagnosticScreen(true, parent); });
    return pages;
}

Home::Home(QWidget* parent) : QWidget(parent), lifecycle_(this) {
    setObjectName(QStringLiteral("Home"));
    wallpaper_ = new WallPaper(zebControlViewModelProvider().state(), this);
    pages_ = new HomePageView(this);
    pages_->onPageSwiped = [this](int index) { onSwiped(index); };
    bar_ = new QWidget(this);
    bar_->setObjectName(QStringLiteral("navigationBar"));
    bar_->setAutoFillBackground(true);
    auto* barLayout = new QHBoxLayout(bar_);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);

    diagnosticShown_ = diagnosticProvider().state();
    pages_->setPages(getMainDisplay(diagnosticShown_));
    pages_->jumpToPage(static_cast<int>(navigationProvider().state()));
    buildNavigationItems();

    // Both veils lie over everything else of the shell.
    busReset_ = new UsbBusResetOverlay(zebControlViewModelProvider().state().underUsbBusReset(), this);
    loading_ = new LoadingOverlay(this);
    // On a phone the Bluetooth pages take the place of the whole shell.
    overlays_ = {busReset_, loading_, new HomeBluetoothBranch(this)};
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { build(); });
    connect(&firmwareUpdateServiceProvider(), &StateNotifierBase::changed, this, [this] { build(); });
    connect(&navigationProvider(), &StateNotifierBase::changed, this, [this] { onSectionChanged(); });
    connect(&diagnosticProvider(), &StateNotifierBase::changed, this, [this] {
        if (diagnosticShown_ == diagnosticProvider().state()) return;
        diagnosticShown_ = diagnosticProvider().state();
        pages_->setPages(getMainDisplay(diagnosticShown_));
        pages_->jumpToPage(static_cast<int>(navigationProvider().state()));
        buildNavigationItems();
        build();
    });
    // The bar and its selected item take the theme's colours: a new theme comes after the record that
    // chose it.
    connect(&themeDataProvider(), &StateNotifierBase::changed, this, [this] { build(); });
    // Lengths grow with the window: the bar and its labels take the new scale before the shell takes
    // the window's new size, so every section shows them alike.
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] {
        refreshNavigationItems();
        placeChildren();
    });
    build();
}

Home::~Home() = default;

QWidget* Home::navigationItem(NavigationSection section) const {
    for (Item* item : items_)
        if (item->section == section) return item;
    return nullptr;
}

bool Home::isNavigationItemSelected(NavigationSection section) const {
    for (Item* item : items_)
        if (item->section == section) return item->selected;
    return false;
}

void Home::buildNavigationItems() {
    for (Item* item : items_) delete item;
    items_.clear();
    for (NavigationSection section : offeredSections(diagnosticShown_)) {
        auto* item = new Item(section, bar_);
        bar_->layout()->addWidget(item);
        item->show();
        items_.push_back(item);
    }
}

void Home::build() {
    lifecycle_.onBuild();
    const TavrionModel& record = zebControlViewModelProvider().state();
    wallpaper_->setRecord(record);
    busReset_->setUnderUsbBusReset(record.underUsbBusReset());
    QPalette palette = bar_->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(myColorMainBackgroundBase()));
    bar_->setPalette(palette);
    const bool locked = isNavigationLocked();
    pages_->setSwipeEnabled(!locked);
    bar_->setEnabled(!locked);
    refreshNavigationItems();
    // A theme with another face may need another height for the labels' line.
    placeChildren();
}

void Home::refreshNavigationItems() {
    const TavrionModel& record = zebControlViewModelProvider().state();
    for (Item* item : items_) item->refresh(record);
}

void Home::onSectionChanged() {
    refreshNavigationItems();
    moveToSection();
}

void Home::moveToSection() {
    pageAnimating_ = true;
    QPointer<Home> self(this);
    pages_->animateToPage(static_cast<int>(navigationProvider().state()), [self] {
        if (self) self->pageAnimating_ = false;
    });
}

void Home::onSwiped(int index) {
    const NavigationSection before = navigationProvider().state();
    swipeToSection(index, pageAnimating_);
    // A swipe that did not change the section still lets the pages settle on one.
    if (navigationProvider().state() == before) moveToSection();
}

void Home::placeChildren() {
    wallpaper_->setGeometry(rect());
    const int bar = barHeight();
    bar_->setGeometry(0, height() - bar, width(), bar);
    pages_->setGeometry(0, 0, width(), height() - bar);
    for (QWidget* overlay : overlays_) overlay->raise();
}

void Home::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(0xFF191919));
}

void Home::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChildren();
}

void Home::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) refreshNavigationItems();
    QWidget::changeEvent(event);
}
