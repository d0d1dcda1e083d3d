#include "view/home/device_select_dropdown_button_menu.h"

#include "core/bilingual_text.h"
#include "model/managers/tavrion_list_manager.h"
#include "view/app/navigator.h"
#include "view/common/input/key_activation.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/capitals_offset.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view_model/device_list_refresh_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

const BilingualText kRegisterDevice{"Register device", "機器を登録する"};
const QString kAddDeviceRoute = QStringLiteral("/home/add_device/top");

// Draws the divider item as a thin line across the dark menu.
class MenuItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!isDivider(index)) {
            paintItem(painter, option, index);
            return;
        }
        const int y = option.rect.center().y();
        painter->fillRect(QRect(option.rect.left() + 4, y, option.rect.width() - 8, 1),
                          QColor(255, 255, 255, 120));
    }
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override {
        return isDivider(index) ? QSize(1, 9) : QStyledItemDelegate::sizeHint(option, index);
    }

private:
    // An item's icon stands on the line of its name's letters, which a face may draw above or below the
    // middle of their line.
    void paintItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const int offset = capitalsOffset(item.font, item.text.trimmed());
        if (offset == 0 || item.icon.isNull()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        const QRect iconPlace = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &item, item.widget);
        // The name's line stands in the middle of its own place, which need not be the icon's: the icon
        // moves to where the name's capitals are drawn.
        const QRect textPlace = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
        const QFontMetricsF metrics(item.font);
        const QRectF ink = metrics.tightBoundingRect(item.text.trimmed().left(1).toUpper());
        const double letters =
            textPlace.top() + (textPlace.height() - metrics.height()) / 2 + metrics.ascent() + ink.center().y();
        const int shift = static_cast<int>(std::lround(letters - QRectF(iconPlace).center().y()));
        const QIcon icon = item.icon;
        // The name keeps its place beside the room of the icon, which is drawn apart.
        item.icon = QIcon();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        icon.paint(painter, iconPlace.translated(0, shift), item.decorationAlignment);
    }

    static bool isDivider(const QModelIndex& index) {
        return index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
    }
};

}  // namespace

DeviceSelectDropdownButtonMenu::DeviceSelectDropdownButtonMenu(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("DeviceSelectDropdownButtonMenu"));
    setCursor(Qt::PointingHandCursor);
    openByKeys(*this);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int icon = wMaxPx(20);
    setIconSize(QSize(icon, icon));
    MyTextStyles::titleMedium().applyTo(*this);
    // The open menu lies on a dark background.
    view()->setStyleSheet(
        QStringLiteral("QAbstractItemView { background: #262626; color: white; "
                       "selection-background-color: #3a3a3a; selection-color: white; }"));
    setStyleSheet(
        QStringLiteral("QComboBox { background: transparent; border: none; color: white; "
                       "padding-left: 4px; }"));
    setItemDelegate(new MenuItemDelegate(this));
    connect(this, &QComboBox::activated, this, [this](int index) { choose(index); });
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    connect(&deviceListRefreshProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    rebuild();
}

void DeviceSelectDropdownButtonMenu::rebuild() {
    if (view()->isVisible()) {
        rebuildPending_ = true;
        return;
    }
    const QSignalBlocker block(this);
    const double icon = wMax(20);
    QStringList contents{kRegisterDevice.text(), QString::number(icon)};
    for (const TavrionModel& set : tavrionListManager().list()) {
        const bool linked = set.transmitterConnectionState() != ZebConnectionState::disconnected;
        contents << set.uuid() << set.name() << (linked ? QStringLiteral("1") : QStringLiteral("0"));
    }
    if (contents != shown_) {
        shown_ = contents;
        ++rebuildCount_;
        clear();
        const QColor white(Qt::white);
        for (const TavrionModel& set : tavrionListManager().list()) {
            const bool linked = set.transmitterConnectionState() != ZebConnectionState::disconnected;
            // The gap of 5 between icon and name.
            addItem(
                QIcon(paintedIcon(linked ? PaintedIconShape::link : PaintedIconShape::linkOff, icon, white)),
                QStringLiteral(" ") + set.name(), set.uuid());
            setItemData(count() - 1, linked, kLinkedRole);
        }
        insertSeparator(count());
        setItemData(count() - 1, QString(), Qt::UserRole);
        addItem(QIcon(paintedIcon(PaintedIconShape::addCircle, icon, white)),
                QStringLiteral(" ") + kRegisterDevice.text(), kAddDeviceValue);
        // The open menu is as wide as its longest item, not only as wide as the closed button.
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + wMaxPx(16));
    }
    showSelected();
}

void DeviceSelectDropdownButtonMenu::showSelected() {
    const QSignalBlocker block(this);
    const QString selected = zebControlViewModelProvider().state().uuid();
    int current = -1;
    for (int i = 0; i < count() && !selected.isEmpty(); ++i)
        if (valueAt(i) == selected) current = i;
    setCurrentIndex(current);
}

void DeviceSelectDropdownButtonMenu::hidePopup() {
    QComboBox::hidePopup();
    if (!rebuildPending_) return;
    rebuildPending_ = false;
    // After the choice that closed the menu has been handled on the items it was made on.
    QMetaObject::invokeMethod(
        this, [this] { rebuild(); }, Qt::QueuedConnection);
}

void DeviceSelectDropdownButtonMenu::choose(int index) {
    if (index < 0 || index >= count()) return;
    const QString value = valueAt(index);
    if (value == kAddDeviceValue) {
        // The guidance opens over the page; the selection stays as it was.
        rebuild();
        if (Navigator* navigator = navigatorOf(this)) navigator->pushNamed(kAddDeviceRoute);
        return;
    }
    if (!(model()->flags(model()->index(index, 0)) & Qt::ItemIsEnabled)) return;
    zebControlViewModelProvider().selectTavrion(value);
}
