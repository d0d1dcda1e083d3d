/*
 * Builds the desktop home shell: a wallpaper, a left strip of navigation buttons, a pane showing
 * the selected section's screen, a battery icon and an edition column, with the bus reset, loading
 * and Bluetooth veils kept on top. A change in the control view model, firmware service,
 * navigation, diagnostics or theme reruns build(). That pass restyles each button, remakes or
 * removes the battery icon and places every child. The section page is replaced only when
 * navigation names a different section. The buttons are made again when the offered sections or
 * the screen scale change.
 */
#include "view/home/home_tablet.h"

#include "model/state/device_feature_config.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/loading_overlay.h"
#include "view/common/pictures/usb_bus_reset_overlay.h"
#include "view/common/pictures/wall_paper.h"
#include "view/common/pictures/zeb_widget.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/common/theme/selected_row.h"
#include "view/diagnosis/diagnostic_screen.h"
#include "view/firmware/firmware_update_screen.h"
#include "view/home/edition_column.h"
#include "view/home/home_bluetooth_branch.h"
#include "view/home/navigation_icon.h"
#include "view/home_tablet/control_screen.h"
#include "view/home_tablet/settings_main_screen.h"
#include "view/notifications/notifications_badge_icon.h"
#include "view/notifications/notifications_screen.h"
#include "view_model/color_roles.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/home/home_navigation.h"
#include "view_model/home/set_connection.h"
#include "view_model/theme_data_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Design lengths for wMax and wMaxPx: the strip's width, a button's side, the gap above each
// button, the battery's lift above the column foot and the space kept free under the edition
// column.
constexpr double kStripWidth = 55;
constexpr double kButton = 45;
constexpr double kGap = 8;
constexpr double kBatteryLift = 20;
constexpr double kEditionFreeBelow = 80;

}  // namespace

// A 45 × 45 button of the strip: the section's icon in light grey, black on the Cindral picture when
// selected; the notifications button adds the unseen count over its bell.
struct HomeTablet::Button : QPushButton {
    // The object name carries the section's number, and a click hands that section to
    // chooseSection.
    Button(NavigationSection section, QWidget* parent) : QPushButton(parent), section(section) {
        setObjectName(QStringLiteral("navigation_%1").arg(static_cast<int>(section)));
        setFixedSize(wMaxPx(kButton), wMaxPx(kButton));
        setCursor(Qt::PointingHandCursor);
        // The notification and diagnostic icons are drawn smaller inside the same button; every
        // other section's icon is 44 across in a 45 button.
        const double iconSize = section == NavigationSection::notifications ? 24
                                : section == NavigationSection::diagnostic  ? 25
                                                                            : 44;
        icon = new NavigationIcon(section, wMax(iconSize), this);
        icon->setGeometry(rect());
        if (section == NavigationSection::notifications) {
            badge = new NotificationsBadgeIcon(Qt::transparent, wMax(24), false, this);
            badge->setGeometry(rect());
        }
        connect(this, &QPushButton::clicked, this, [this] { chooseSection(this->section); });
        retranslate();
    }

    void refresh(const TavrionModel& record) {
        const bool isSelected = isSectionSelected(section);
        const bool cindral = DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::cindralTheme);
        icon->setColor(iconColour(isSelected, cindral));
        icon->setEditionPicture(isSelected && cindral);
        // The badge's tight form is fixed when it is made, so it is remade only when Cindral
        // support flips; the constructor makes a loose badge, and tightBadge starts false to match
        // it.
        if (badge != nullptr && tightBadge != cindral) {
            tightBadge = cindral;
            delete badge;
            badge = new NotificationsBadgeIcon(Qt::transparent, wMax(24), cindral, this);
            badge->setGeometry(rect());
            badge->show();
        }
        // The selected look follows the theme's primary colour, which a set's edition changes.
        const Argb primary = myColorPrimary();
        // Restyling is skipped when the selection and the primary colour match what was last
        // applied; styled forces the first pass even though selected and appliedPrimary start at
        // their defaults.
        if (styled && selected == isSelected && appliedPrimary == primary) return;
        styled = true;
        selected = isSelected;
        appliedPrimary = primary;
        if (selected)
            MyElevatedButtonStyles::navigationSelected(QColor::fromRgba(myColorPrimary()),
                                                       QColor::fromRgba(myColorNavigationBorder()))
                .applyTo(*this);
        else
            MyElevatedButtonStyles::navigationNotSelected().applyTo(*this);
    }

    // The light icon, or black where the selected key's ground is too light for it to stand out (the
    // edition's own picture; a light primary colour at half strength).
    static QColor iconColour(bool isSelected, bool cindral) {
        const QColor light = QColor::fromRgba(0xFFE6E6E6);
        if (!isSelected) return light;
        if (cindral) return Qt::black;
        // Takes whichever of black and the light grey has the higher contrast ratio against that
        // ground; a tie keeps the light grey.
        const QColor ground = halfPrimaryGround(QColor::fromRgba(myColorPrimary()));
        return contrastRatio(Qt::black, ground) > contrastRatio(light, ground) ? QColor(Qt::black) : light;
    }

    void retranslate() {
        // The diagnostic button gets no tooltip; the others make theirs once, and a language
        // change only rewords it.
        if (section == NavigationSection::diagnostic) return;
        if (tooltip != nullptr) {
            tooltip->setMessage(sectionLabel(section).text());
            return;
        }
        tooltip = new MyTooltip(this, sectionLabel(section).text());
        // Beside the button: above or below it the hint would cover the neighbouring button.
        tooltip->setPlacement(MyTooltip::Placement::beside);
    }

    NavigationSection section;
    bool selected = false;
    bool styled = false;
    bool tightBadge = false;
    Argb appliedPrimary = 0;
    NavigationIcon* icon = nullptr;
    NotificationsBadgeIcon* badge = nullptr;
    MyTooltip* tooltip = nullptr;
};

// showSection takes the factory at the section's numeric value, so this order lines up with it; a
// value past the last entry makes at() throw.
const std::vector<HomeTablet::PageFactory>& HomeTablet::desktopPages() {
    static const std::vector<PageFactory> pages{
        [](QWidget* parent) -> QWidget* { return new home_tablet::ControlScreen(parent); },
        [](QWidget* parent) -> QWidget* { return new home_tablet::SettingsMainScreen(parent); },
        [](QWidget* parent) -> QWidget* { return new NotificationsScreen(parent); },
        [](QWidget* parent) -> QWidget* { return new FirmwareUpdateScreen(parent); },
        [](QWidget* parent) -> QWidget* { return new DiagnosticScreen(false, parent); },
    };
    return pages;
}

HomeTablet::HomeTablet(QWidget* parent) : QWidget(parent), lifecycle_(this) {
    setObjectName(QStringLiteral("HomeTablet"));
    wallpaper_ = new WallPaper(zebControlViewModelProvider().state(), this);
    strip_ = new QWidget(this);
    strip_->setObjectName(QStringLiteral("navigationStrip"));
    auto* stripLayout = new QVBoxLayout(strip_);
    stripLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    pane_ = new QWidget(this);
    pane_->setObjectName(QStringLiteral("sectionPane"));
    edition_ = new EditionColumn(this);
    // The diagnostic state at the last strip build; the change handler rebuilds the buttons only
    // when it differs.
    diagnosticShown_ = diagnosticProvider().state();
    buildNavigationButtons();
    showSection();

    // Both veils lie over everything else of the shell.
    busReset_ = new UsbBusResetOverlay(zebControlViewModelProvider().state().underUsbBusReset(), this);
    loading_ = new LoadingOverlay(this);
    // On a phone the Bluetooth pages take the place of the whole shell.
    overlays_ = {busReset_, loading_, new HomeBluetoothBranch(this)};
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { build(); });
    connect(&firmwareUpdateServiceProvider(), &StateNotifierBase::changed, this, [this] { build(); });
    // The page is swapped before build, so the placement that ends build sizes the new page.
    connect(&navigationProvider(), &StateNotifierBase::changed, this, [this] {
        showSection();
        build();
    });
    connect(&diagnosticProvider(), &StateNotifierBase::changed, this, [this] {
        if (diagnosticShown_ == diagnosticProvider().state()) return;
        diagnosticShown_ = diagnosticProvider().state();
        buildNavigationButtons();
        build();
    });
    // The selected button takes the theme's colours: a new theme comes after the record that chose it.
    connect(&themeDataProvider(), &StateNotifierBase::changed, this, [this] { build(); });
    // Lengths grow with the window: the strip's buttons and the battery are made again at their new
    // size, before the shell takes the window's new size.
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] {
        buildNavigationButtons();
        // Resetting the level to -1 and the pointer to null makes build remake the battery at the
        // new scale when a set is connected.
        delete battery_;
        battery_ = nullptr;
        batteryLevel_ = -1;
        build();
    });
    // The first build runs after the veils exist, since placeChildren raises them.
    build();
}

HomeTablet::~HomeTablet() = default;

// Null when no button of that section is on the strip.
QPushButton* HomeTablet::navigationButton(NavigationSection section) const {
    for (Button* button : buttons_)
        if (button->section == section) return button;
    return nullptr;
}

bool HomeTablet::isNavigationButtonSelected(NavigationSection section) const {
    for (Button* button : buttons_)
        if (button->section == section) return button->selected;
    return false;
}

void HomeTablet::buildNavigationButtons() {
    // Deleting a button also takes it out of the strip's layout. The margins and spacing are set
    // again because the scale may have changed.
    for (Button* button : buttons_) delete button;
    buttons_.clear();
    strip_->layout()->setContentsMargins(0, wMaxPx(kGap), 0, 0);
    strip_->layout()->setSpacing(wMaxPx(kGap));
    for (NavigationSection section : offeredSections(diagnosticShown_)) {
        auto* button = new Button(section, strip_);
        strip_->layout()->addWidget(button);
        button->show();
        buttons_.push_back(button);
    }
}

void HomeTablet::showSection() {
    const NavigationSection section = navigationProvider().state();
    // A live page for the same section is kept, so its own state survives every build.
    if (page_ && pageSection_ == section) return;
    delete page_.data();
    pageSection_ = section;
    page_ = desktopPages().at(static_cast<size_t>(section))(pane_);
    page_->setGeometry(pane_->rect());
    page_->show();
}

void HomeTablet::build() {
    lifecycle_.onBuild();
    const TavrionModel& record = zebControlViewModelProvider().state();
    wallpaper_->setRecord(record);
    busReset_->setUnderUsbBusReset(record.underUsbBusReset());
    // While navigation is locked, every strip button is disabled but still restyled.
    const bool locked = isNavigationLocked();
    for (Button* button : buttons_) {
        button->setEnabled(!locked);
        button->refresh(record);
    }
    const bool connected = isSetConnected(record);
    if (!connected) {
        delete battery_;
        battery_ = nullptr;
        batteryLevel_ = -1;
    } else if (battery_ == nullptr || batteryLevel_ != record.batteryLevel()) {
        delete battery_;
        batteryLevel_ = record.batteryLevel();
        battery_ = ZebWidget::batteryIconImage(static_cast<int>(batteryLevel_), this);
        battery_->setObjectName(QStringLiteral("battery"));
        battery_->show();
    }
    // The edition column takes the record only while it is shown.
    const bool edition = showsEditionColumn(record, locked);
    if (edition) edition_->setRecord(record);
    edition_->setVisible(edition);
    placeChildren();
}

void HomeTablet::placeChildren() {
    const int stripWidth = wMaxPx(kStripWidth);
    wallpaper_->setGeometry(rect());
    strip_->setGeometry(0, 0, stripWidth, height());
    pane_->setGeometry(stripWidth, 0, width() - stripWidth, height());
    if (page_) page_->setGeometry(pane_->rect());
    // The column's foot is the model's maximum home-column height in scaled pixels, or the window
    // height when that is shorter. For example, a height of 600 and a scaled maximum of 700 give
    // 600, and the battery's bottom then sits the lift above 600.
    const int column = std::min(height(), wMaxPx(homeColumnMaxHeight(zebControlViewModelProvider().state())));
    if (battery_ != nullptr) {
        const QSize size = battery_->sizeHint();
        battery_->setGeometry((stripWidth - size.width()) / 2, column - wMaxPx(kBatteryLift) - size.height(),
                              size.width(), size.height());
        battery_->raise();
    }
    // The height never goes below zero when the column is shorter than the space kept free under
    // it.
    edition_->setGeometry(0, 0, std::min(stripWidth, wMaxPx(kStripWidth)),
                          std::max(0, column - wMaxPx(kEditionFreeBelow)));
    // The foot of the last navigation button: each stands a gap below the one before.
    const int buttonsFoot = static_cast<int>(buttons_.size()) * (wMaxPx(kButton) + wMaxPx(kGap));
    // For example, if wMaxPx gave 45 and 8, five buttons would end at 5 × 53 = 265.
    edition_->placePieces(buttonsFoot);
    edition_->raise();
    // Raising them in list order leaves the Bluetooth branch topmost, then loading, then bus
    // reset; the edition column stays below all three.
    for (QWidget* overlay : overlays_) overlay->raise();
}

void HomeTablet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An opaque dark ground painted under the children.
    painter.fillRect(rect(), QColor::fromRgba(0xFF191919));
}

void HomeTablet::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChildren();
}

void HomeTablet::changeEvent(QEvent* event) {
    // Only the buttons' tooltips carry translated text here.
    if (event->type() == QEvent::LanguageChange)
        for (Button* button : buttons_) button->retranslate();
    QWidget::changeEvent(event);
}
