/*
 * Shows the registered sets as tappable rows in a scroll area, followed by a row that tells how to
 * register another. Each rebuild discards the content widget and builds every row again. It reads
 * the sets from tavrionListManager, the selected set from zebControlViewModelProvider and the tint
 * from myColorPrimaryProvider. A change in any of those providers, in deviceListRefreshProvider or
 * in the screen scale triggers a rebuild. standInFor then links each old row to its successor
 * through markStandIn. unregisterSet removes a set and bumps the refresh provider, which rebuilds
 * every list connected to it.
 */
#include "view/setup/device_list_view.h"

#include "core/bilingual_text.h"
#include "model/managers/tavrion_list_manager.h"
#include "view/common/input/stand_in.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/common/theme/selected_row.h"
#include "view/setup/unregister_button.h"
#include "view_model/device_list_refresh_notifier.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const BilingualText kRegisterDevice{"Register device", "機器を登録する"};

const BilingualText kHintStart{"To add a device to be operated, add the device using the ",
                               "操作する機器を追加したい場合は、「"};
const BilingualText kHintEnd{" menu.", "」メニューで機器を追加してください。"};

// The menu name in the hint is the same kRegisterDevice text that the full page's button shows.
QString registerHint() {
    return kHintStart.text() + kRegisterDevice.text() + kHintEnd.text();
}

}  // namespace

DeviceListRow::DeviceListRow(QString uuid, bool selected, QWidget* parent)
    : QPushButton(parent), uuid_(std::move(uuid)), selected_(selected) {
    setObjectName(QStringLiteral("DeviceListRow"));
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
}

QString DeviceListRow::name() const {
    const auto* label = findChild<QLabel*>(QStringLiteral("name"));
    return label ? label->text() : QString();
}

UnregisterButton* DeviceListRow::unregisterButton() const {
    return findChild<UnregisterButton*>();
}

// The base QPushButton painting is not called; the row paints only this background tint, and its
// child labels draw the rest.
void DeviceListRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor tint = Qt::transparent;
    if (selected_) {
        tint = selectedRowColors(myColorPrimaryProvider().state()).bar;
    } else if (underMouse()) {
        // A hovered row that is not selected gets a faint white wash with alpha 20 of 255.
        tint = QColor(255, 255, 255, 20);
    }
    painter.fillRect(rect(), tint);
}

DeviceListView::DeviceListView(bool isFullScreen, OnUnregister onUnregister, std::function<void()> onRegister,
                               QWidget* parent)
    : QScrollArea(parent),
      isFullScreen_(isFullScreen),
      onUnregister_(std::move(onUnregister)),
      onRegister_(std::move(onRegister)) {
    setObjectName(QStringLiteral("DeviceListView"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    // Each of these providers' changes rebuilds the whole list.
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    connect(&deviceListRefreshProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    // The rows take their lengths when they are built: a new scale builds them again.
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] { rebuild(); });
    rebuild();
}

void DeviceListView::rebuild() {
    // The old rows go with their container; a tap that caused this rebuild has already returned.
    const QList<DeviceListRow*> before = rows();
    if (content_) content_->deleteLater();
    content_ = new QWidget;
    content_->setAutoFillBackground(false);
    column_ = new QVBoxLayout(content_);
    // On the full page the rows stand 24 in from both sides, the tint of the selected one too.
    const int margin = isFullScreen_ ? wMaxPx(24) : 0;
    column_->setContentsMargins(margin, 0, margin, 0);
    column_->setSpacing(0);
    // `count` is read once, and buildRow is given indices 0 to count-1 of the same list.
    const int count = static_cast<int>(tavrionListManager().list().size());
    for (int i = 0; i < count; ++i) column_->addWidget(buildRow(i));
    column_->addWidget(buildRegisterRow());
    // The stretch keeps the rows at the top when the viewport is taller than they are.
    column_->addStretch(1);
    // This runs after the new rows are in column_, which rows() reads. It also runs before
    // setWidget, which destroys the previous content together with the old rows.
    standInFor(before);
    setWidget(content_);
}

void DeviceListView::standInFor(const QList<DeviceListRow*>& before) const {
    const QList<DeviceListRow*> after = rows();
    if (after.isEmpty()) return;
    const auto rowOf = [&after](const QString& uuid) -> DeviceListRow* {
        for (DeviceListRow* row : after)
            if (row->uuid().compare(uuid, Qt::CaseInsensitive) == 0) return row;
        return nullptr;
    };
    for (qsizetype i = 0; i < before.size(); ++i) {
        DeviceListRow* old = before[i];
        // A set no longer listed hands its place to the row that now stands there, or the last one.
        DeviceListRow* row = rowOf(old->uuid());
        // For example, if `before` held three rows, the set at index 2 was removed and two rows
        // remain, the old row 2 maps to after[min(2, 1)], which is after[1], the last row.
        if (row == nullptr) row = after[std::min(i, after.size() - 1)];
        markStandIn(*old, *row);
        if (UnregisterButton* mark = old->unregisterButton()) {
            // The old mark stands in for the new mark only on the same set's row, and only if that
            // row still has one. If the set has become the selected set, or another set took its
            // place, the row itself stands in.
            UnregisterButton* same = row->uuid() == old->uuid() ? row->unregisterButton() : nullptr;
            markStandIn(*mark, same != nullptr ? static_cast<QWidget&>(*same) : static_cast<QWidget&>(*row));
        }
    }
}

QWidget* DeviceListView::buildRow(int index) {
    // The set is copied out of the list by value at `index`.
    const TavrionModel set = tavrionListManager().list().at(index);
    // Sets are keyed without regard to letter case, so the selected set's row must be found the same
    // way: a case variant of its uuid is the selected set and must not be offered for removal.
    const bool selected =
        set.uuid().compare(zebControlViewModelProvider().state().uuid(), Qt::CaseInsensitive) == 0;
    const auto state = set.transmitterConnectionState();
    // A disconnected set always counts as broken. A set whose control was taken counts as broken
    // only on the full page; embedded, it shows as linked.
    const bool broken = state == ZebConnectionState::disconnected ||
                        (isFullScreen_ && state == ZebConnectionState::controlTaken);

    auto* row = new DeviceListRow(set.uuid(), selected);
    // The "linked" property is what DeviceListRow::showsLink() reads back.
    row->setProperty("linked", !broken);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(8, 6, 8, 6);
    line->setSpacing(wMaxPx(16));
    auto* icon = new QLabel(row);
    icon->setPixmap(
        paintedIcon(broken ? PaintedIconShape::linkOff : PaintedIconShape::link, wMax(20), Qt::white));
    // The icon and name let mouse events through, so a tap on them lands on the row button. The
    // remove mark does not, so a tap on it does not choose the set.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(icon);
    auto* name = new QLabel(set.name(), row);
    // DeviceListRow::name() finds this label by the object name "name".
    name->setObjectName(QStringLiteral("name"));
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    MyTextStyles::titleMedium().applyTo(*name);
    line->addWidget(name, 1);
    // The selected set's row gets no remove mark, so the selected set cannot be removed from this
    // list.
    if (!selected) line->addWidget(new UnregisterButton(set.name(), set.uuid(), onUnregister_, row));
    row->setMinimumHeight(wMaxPx(48));

    // The uuid is captured by value. The set is chosen before setChosen is emitted, so receivers
    // already see the new selection.
    connect(row, &QPushButton::clicked, this, [this, uuid = set.uuid()] {
        zebControlViewModelProvider().selectTavrion(uuid);
        emit setChosen(uuid);
    });
    return row;
}

QWidget* DeviceListView::buildRegisterRow() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 12, 8, 12);
    registerText_ = new QLabel(registerHint(), box);
    registerText_->setWordWrap(true);
    MyTextStyles::displayMedium().applyTo(*registerText_);
    layout->addWidget(registerText_);
    // The pointer is reset on every build so that, on the embedded list, it never points at a
    // button from the old content.
    registerButton_ = nullptr;
    if (isFullScreen_) {
        registerButton_ = new QPushButton(kRegisterDevice.text(), box);
        registerButton_->setObjectName(QStringLiteral("registerButton"));
        registerButton_->setCursor(Qt::PointingHandCursor);
        registerButton_->setMinimumSize(wMaxPx(240), wMaxPx(40));
        MyElevatedButtonStyles::normal().applyTo(*registerButton_);
        connect(registerButton_, &QPushButton::clicked, this, [this] {
            // An empty onRegister makes the button do nothing.
            if (onRegister_) onRegister_();
        });
        layout->addWidget(registerButton_, 0, Qt::AlignHCenter);
    }
    return box;
}

QList<DeviceListRow*> DeviceListView::rows() const {
    QList<DeviceListRow*> out;
    if (!column_) return out;
    for (int i = 0; i < column_->count(); ++i) {
        // Only DeviceListRow items are collected. The register box fails the cast, and the stretch
        // has no widget, so it yields null.
        if (auto* row = qobject_cast<DeviceListRow*>(column_->itemAt(i)->widget())) out << row;
    }
    return out;
}

void DeviceListView::unregisterSet(const QString& uuid) {
    tavrionListManager().unregisterByUuid(uuid, [](const StoreResult&) {
        // The result is not inspected, so the list is refreshed whether or not storing succeeded,
        // but only while AppContext still exists.
        if (AppContext::exists()) deviceListRefreshProvider().bump();
    });
}
