/*
 * Builds the phone layout's settings page: a header stacked above the settings content, both
 * scrolling together on the main background colour. buildPhoneSettingsScreen puts
 * buildSettingsHeader and a SettingScreen in one column and passes it to buildSettingsLayout,
 * which wraps it in the page scroll area. The header is a private widget. It re-reads the zeb
 * control view model on each change notification, shows the battery icon only while the selected
 * set is connected, and shows the drop-down while the set list is not empty.
 */
#include "view/settings/settings_screen_base.h"

#include "model/managers/tavrion_list_manager.h"
#include "view/common/layout/page_scroll_area.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/pictures/zeb_widget.h"
#include "view/consent/test_server_banner.h"
#include "view/home/device_select_dropdown_button_menu.h"
#include "view/settings/setting_screen.h"
#include "view_model/color_roles.h"
#include "view_model/home/set_connection.h"
#include "view_model/zeb_control_view_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTransform>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The header follows the selected set: its battery while connected, the drop-down while any set is known.
class SettingsHeader : public QWidget {
public:
    // Children are added top to bottom: banner, battery row, drop-down. refresh is connected to
    // the view model's change signal and also run once here, so the first paint already matches
    // the current state.
    explicit SettingsHeader(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("settingsHeader"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(new TestServerBanner(this));
        auto* batteryRow = new QWidget(this);
        auto* row = new QHBoxLayout(batteryRow);
        row->setContentsMargins(wMaxPx(16), wMaxPx(4), wMaxPx(16), 0);
        row->addStretch(1);
        battery_ = new QLabel(batteryRow);
        battery_->setObjectName(QStringLiteral("battery"));
        // The row keeps its height while the set is away, so the page does not jump.
        QSizePolicy policy = battery_->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        battery_->setSizePolicy(policy);
        // 43 by 24 is the landscape size of the icon, which is loaded at 24 by 43 and then turned,
        // so the label fits the turned pixmap exactly.
        battery_->setFixedSize(wMaxPx(43), wMaxPx(24));
        row->addWidget(battery_);
        column->addWidget(batteryRow);
        dropdown_ = new DeviceSelectDropdownButtonMenu(this);
        column->addWidget(dropdown_, 0, Qt::AlignHCenter);
        connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
        refresh();
    }

private:
    void refresh() {
        const TavrionModel& record = zebControlViewModelProvider().state();
        const bool connected = isSetConnected(record);
        // The icon is reloaded only while connected and only when the level differs from the one
        // last drawn. A set reporting the same level again costs no reload.
        if (connected && level_ != record.batteryLevel()) {
            level_ = record.batteryLevel();
            // The upright battery lies on its side: three quarter turns round.
            const QPixmap upright = AssetImage::pixmap(ZebWidget::batteryIconAsset(static_cast<int>(level_)),
                                                       QSize(wMaxPx(24), wMaxPx(43)), devicePixelRatioF());
            // Rotating a 24 by 43 pixmap by 270 degrees gives 43 by 24, the label's fixed size.
            battery_->setPixmap(upright.transformed(QTransform().rotate(270)));
        }
        // Hiding the label keeps its space because the size policy retains size when hidden.
        battery_->setVisible(connected);
        dropdown_->setVisible(!tavrionListManager().isEmpty());
    }

    QLabel* battery_ = nullptr;
    QWidget* dropdown_ = nullptr;
    // The level last drawn. -1 means nothing has been drawn yet, so the first connected refresh
    // always loads an icon.
    qint64 level_ = -1;
};

}  // namespace

// The column has no parent widget here. Installing it on the content widget in buildSettingsLayout
// reparents the header and the SettingScreen to that widget.
QWidget* SettingsScreenBase::buildPhoneSettingsScreen(QWidget* parent) {
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildSettingsHeader());
    column->addWidget(new SettingScreen);
    // The trailing stretch keeps the header and settings at the top when the viewport is taller
    // than they are.
    column->addStretch(1);
    QWidget* page = buildSettingsLayout(column, parent);
    page->setObjectName(QStringLiteral("SettingsScreenBase.buildPhoneSettingsScreen"));
    return page;
}

// Returns the scroll area, not the content widget. Auto-filled background plus the Window palette
// colour paints the main background behind the column.
QWidget* SettingsScreenBase::buildSettingsLayout(QLayout* column, QWidget* parent) {
    QScrollArea* scroll = pageScrollArea(parent);
    auto* content = new QWidget;
    content->setLayout(column);
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(myColorMainBackgroundBase()));
    content->setPalette(palette);
    // The scroll area takes ownership of the content widget.
    scroll->setWidget(content);
    return scroll;
}

QWidget* SettingsScreenBase::buildSettingsHeader(QWidget* parent) {
    return new SettingsHeader(parent);
}
