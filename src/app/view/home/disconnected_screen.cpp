/*
 * Shows why the selected set cannot be controlled and what to do about it, rebuilding its body
 * whenever the control view model, the force-checking flag or the device list notifies. Each
 * rebuild asks `chooseDisconnectedView` which of four views fits the set's transmitter state,
 * builds that view afresh and swaps it in below the priority notice, which stays at the column's
 * head throughout. The no-connect and disconnected views end with a list of the known sets, each
 * row selecting its set through the control view model. The layout flag fixed at construction
 * picks the text styles, gaps and widths.
 */
#include "view/home/disconnected_screen.h"

#include "core/bilingual_text.h"
#include "model/managers/tavrion_list_manager.h"
#include "view/common/controls/hoverable_list_item.h"
#include "view/common/input/stand_in.h"
#include "view/common/layout/centred_column.h"
#include "view/common/layout/page_scroll_area.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/notifications/priority_push_notify_button.h"
#include "view_model/color_roles.h"
#include "view_model/device_list_refresh_notifier.h"
#include "view_model/force_display_checking_for_ready_notifier.h"
#include "view_model/loading_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const BilingualText kChecking{"Checking the connection with the transmitter...", "送信機の接続を確認しています。。。"};
const BilingualText kControlTakenTitle{"Connection has been terminated.", "接続が切断されました。"};
const BilingualText kControlTakenBody{
    "The current connection has been terminated because control was taken from another smartphone or tablet.",
    "他のスマホ・タブレットから操作されたため、現在の接続が切断されました。"};
const BilingualText kReconnect{"Reconnect", "再度、接続する"};
const BilingualText kNoNeckSpeakerTitle{"Could not find the wireless neck speaker.",
                                        "ワイヤレスネックスピーカーが見つかりませんでした。"};
const BilingualText kCheckTheFollowing{"Please check the following.", "以下をご確認ください。"};
const BilingualText kNoNeckSpeakerPoints[] = {
    {"Please turn on the wireless neck speaker.", "ワイヤレスネックスピーカーの電源を入れてください。"},
    {"Please move the wireless neck speaker closer to the transmitter.",
     "ワイヤレスネックスピーカーを送信機に近づけてください。"},
    {"If the light on the wireless neck speaker is flashing light blue, please pair it with the transmitter.",
     "ワイヤレスネックスピーカーのランプが水色で点滅している場合は、送信機とペアリングしてください。"},
};
const BilingualText kUsbTitle{"Transmitter is not connected.", "送信機が接続されていません。"};
const BilingualText kWirelessTitle{"No transmitter found.", "送信機が見つかりませんでした。"};
const BilingualText kAcAdapterIfQ50{"(XV-Q50 only) Please connect the AC adapter to the transmitter.",
                                    "(XV-Q50のみ)送信機にACアダプターを接続してください。"};
const BilingualText kAcAdapter{"Please connect the AC adapter to the transmitter.",
                               "送信機にACアダプターを接続してください。"};
const BilingualText kUsbCable{
    "Please connect the transmitter to this computer using the included USB cable for the transmitter "
    "(approximately 1 meter).",
    "送信機を本パソコンに、同梱の送信機用USBケーブル(約1m)を使用して接続してください。"};
const BilingualText kApproach{"Please approach the transmitter.", "送信機に近づいてください。"};
const BilingualText kNextOperable{"Next operable devices", "次の機器も操作できます。"};

// Handed to the loading indicator together with `true` when Reconnect is pressed, just before the
// reconnect request goes out.
constexpr auto kReconnectLoadingTimeOut = std::chrono::seconds(10);

// The approach case only breaks, so it reaches the final return; a value outside the listed cases
// also gets the approach text.
const BilingualText& pointText(DisconnectedPoint point) {
    switch (point) {
        case DisconnectedPoint::acAdapterIfQ50:
            return kAcAdapterIfQ50;
        case DisconnectedPoint::acAdapter:
            return kAcAdapter;
        case DisconnectedPoint::usbCable:
            return kUsbCable;
        case DisconnectedPoint::approach:
            break;
    }
    return kApproach;
}

// Word wrap lets long texts in either language wrap to the width the layout gives them rather than
// widening the page.
QLabel* textLabel(const QString& text, const TextStyle& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    style.applyTo(*label);
    return label;
}

}  // namespace

// Only the narrow layout gets side insets of 16. The final `rebuild` builds the first body, so
// `body_` is set from the end of construction on.
DisconnectedScreen::DisconnectedScreen(bool desktopLayout, QWidget* parent) : QWidget(parent), desktop_(desktopLayout) {
    setObjectName(QStringLiteral("DisconnectedScreen"));
    column_ = new QVBoxLayout(this);
    const int inset = desktop_ ? 0 : wMaxPx(16);
    column_->setContentsMargins(inset, 0, inset, 0);
    column_->setSpacing(0);
    column_->addWidget(new PriorityPushNotifyButton(PriorityLevel::important, this));
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    connect(&forceDisplayCheckingForReadyProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    connect(&deviceListRefreshProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    rebuild();
}

// Only the device list section makes `HoverableListItem`s, so this is empty for the checking and
// control-taken views and when the section is left empty.
QList<HoverableListItem*> DisconnectedScreen::otherSetRows() const {
    return body_ != nullptr ? body_->findChildren<HoverableListItem*>() : QList<HoverableListItem*>();
}

// Found by object name, which only the control-taken view gives its key.
QPushButton* DisconnectedScreen::reconnectButton() const {
    return body_ != nullptr ? body_->findChild<QPushButton*>(QStringLiteral("reconnect")) : nullptr;
}

// Rebuilds on every notification, even when the chosen view stays the same, so texts and the set
// list always match the present record.
void DisconnectedScreen::rebuild() {
    const TavrionModel& set = zebControlViewModelProvider().state();
    view_ = chooseDisconnectedView(set.transmitterConnectionState(), forceDisplayCheckingForReadyProvider().state());
    QWidget* next = nullptr;
    switch (view_) {
        case DisconnectedView::controlTaken:
            next = buildControlTakenView();
            break;
        case DisconnectedView::disconnected:
            next = buildDisconnectedView();
            break;
        case DisconnectedView::checking:
            next = buildCheckingView();
            break;
        case DisconnectedView::noConnect:
            next = buildNoConnectView();
            break;
    }
    // The rows of the sets, made anew in list order, stand in for the old ones: the focus on a set's row
    // stays on that set's row, or on the row now in its place.
    const QList<HoverableListItem*> before = otherSetRows();
    const QList<HoverableListItem*> after =
        next != nullptr ? next->findChildren<HoverableListItem*>() : QList<HoverableListItem*>();
    // With three old rows and two new ones, old rows 0 and 1 map to new rows 0 and 1, and old row
    // 2 maps to the last new row (1); with no new rows nothing is marked.
    for (qsizetype i = 0; i < before.size() && !after.isEmpty(); ++i)
        markStandIn(*before[i], *after[std::min(i, after.size() - 1)]);
    // The old body leaves the layout and is hidden at once so it takes no room, but is only
    // deleted once control returns to the event loop, since a rebuild can be started from one of
    // its own handlers (a row's selection, or the Reconnect key) while that handler is still
    // running.
    if (body_ != nullptr) {
        column_->removeWidget(body_);
        body_->hide();
        body_->deleteLater();
    }
    body_ = next;
    // Stretch 1 gives the body all the height left below the notice.
    column_->addWidget(body_, 1);
}

namespace {

// A column that starts with the view's top gap.
QVBoxLayout* viewColumn(QWidget* view, bool desktop) {
    // Zero margins and spacing so that only the explicit gaps the views add separate their parts;
    // the top gap is 100 on desktop, 10 otherwise.
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(wMaxPx(desktop ? 100 : 10));
    return layout;
}

TextStyle titleStyle(bool desktop) {
    return desktop ? MyTextStyles::displayLarge() : MyTextStyles::displayMedium();
}

TextStyle bodyStyle(bool desktop) {
    return desktop ? MyTextStyles::displayMediumClip() : MyTextStyles::displayHint();
}

// The points as a two-column table: the marker, then the text. One row each, so that every text gets
// the height its wrapped lines need at the width it is given.
QWidget* pointsTable(const QList<QString>& points, const TextStyle& style, QWidget* parent) {
    // The marker is aligned to the top so it stays level with a wrapped text's first line; the
    // text, with stretch 1, takes the rest of the row.
    auto* table = new QWidget(parent);
    auto* rows = new QVBoxLayout(table);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (const QString& point : points) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(textLabel(QStringLiteral("・"), style, table), 0, Qt::AlignTop);
        QLabel* text = textLabel(point, style, table);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row->addWidget(text, 1);
        rows->addLayout(row);
    }
    return table;
}

// A block of a fixed width, centred (narrower only where the view is). Centred by a row rather than by
// alignment, so that its wrapped texts are measured at the width they really get.
QWidget* centredBlock(QWidget* view, QVBoxLayout* layout, int width) {
    // The block's parts stand 8 apart; callers add them to `block->layout()` after this returns.
    auto* block = new QWidget(view);
    auto* blockLayout = new QVBoxLayout(block);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    blockLayout->setSpacing(wMaxPx(8));
    layout->addLayout(centredColumn(block, width));
    return block;
}

}  // namespace

QWidget* DisconnectedScreen::buildCheckingView() {
    auto* view = new QWidget(this);
    QVBoxLayout* layout = viewColumn(view, desktop_);
    auto* text = textLabel(kChecking.text(), bodyStyle(desktop_), view);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    // The stretch keeps the line at the top of the view instead of centring it vertically.
    layout->addStretch(1);
    return view;
}

QWidget* DisconnectedScreen::buildControlTakenView() {
    auto* view = new QWidget(this);
    QVBoxLayout* layout = viewColumn(view, desktop_);
    // Replaces the zero margins set by `viewColumn` with side margins of 20 on the narrow layout;
    // the top gap is a spacer item, not a margin, so it stays.
    if (!desktop_) layout->setContentsMargins(wMaxPx(20), 0, wMaxPx(20), 0);
    auto* title = textLabel(kControlTakenTitle.text(), titleStyle(desktop_), view);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addSpacing(wMaxPx(20));
    auto* body = textLabel(kControlTakenBody.text(), bodyStyle(desktop_), view);
    body->setAlignment(Qt::AlignCenter);
    layout->addWidget(body);
    layout->addSpacing(wMaxPx(50));
    auto* reconnect = new QPushButton(kReconnect.text(), view);
    reconnect->setObjectName(QStringLiteral("reconnect"));
    // Narrower only where the window leaves less room.
    reconnect->setFixedHeight(wMaxPx(52));
    reconnect->setMaximumWidth(wMaxPx(382));
    reconnect->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    MyElevatedButtonStyles::positive(QColor::fromRgba(myColorPrimary())).applyTo(*reconnect);
    MyTextStyles::displayDialogOk().applyTo(*reconnect);
    // With `view` as context the connection ends when this view is deleted; the loading state is
    // raised before the reconnect request is sent.
    connect(reconnect, &QPushButton::clicked, view, [] {
        loadingProvider().update(true, kReconnectLoadingTimeOut);
        zebControlViewModelProvider().bleReconnect();
    });
    // The side stretches of 1 against the key's 100 let the key take almost the whole row until it
    // reaches 382, after which the two stretches share the remaining width equally and keep it
    // centred.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(reconnect, 100);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
    return view;
}

QWidget* DisconnectedScreen::buildNoConnectView() {
    auto* view = new QWidget(this);
    QVBoxLayout* layout = viewColumn(view, desktop_);
    auto* title = textLabel(kNoNeckSpeakerTitle.text(), titleStyle(desktop_), view);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addSpacing(wMaxPx(20));
    // The block is 640 wide on desktop, 320 otherwise, or narrower where the view itself is.
    QWidget* block = centredBlock(view, layout, wMaxPx(desktop_ ? 640 : 320));
    block->layout()->addWidget(textLabel(kCheckTheFollowing.text(), bodyStyle(desktop_), block));
    QList<QString> points;
    for (const BilingualText& point : kNoNeckSpeakerPoints) points << point.text();
    block->layout()->addWidget(pointsTable(points, bodyStyle(desktop_), block));
    block->layout()->addWidget(buildDeviceListSection(block));
    layout->addStretch(1);
    return view;
}

QWidget* DisconnectedScreen::buildDisconnectedView() {
    const TavrionModel& set = zebControlViewModelProvider().state();
    auto* view = new QWidget(this);
    QVBoxLayout* layout = viewColumn(view, desktop_);
    // Any communication type other than USB gets the not-found title.
    const bool usb = set.communicationType() == CommunicationType::usb;
    auto* title = textLabel((usb ? kUsbTitle : kWirelessTitle).text(), titleStyle(desktop_), view);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addSpacing(wMaxPx(20));
    QWidget* block = centredBlock(view, layout, wMaxPx(desktop_ ? 600 : 320));
    QList<QString> points;
    // The points depend on whether any set is known at all and on the selected set's record.
    for (const DisconnectedPoint point : disconnectedPoints(tavrionListManager().isEmpty(), set))
        points << pointText(point).text();
    block->layout()->addWidget(pointsTable(points, bodyStyle(desktop_), block));
    block->layout()->addWidget(buildDeviceListSection(block));
    layout->addStretch(1);
    return view;
}

QWidget* DisconnectedScreen::buildDeviceListSection(QWidget* parent) {
    auto* section = new QWidget(parent);
    const QList<TavrionModel>& sets = tavrionListManager().list();
    // When other sets are not shown the section is still returned, with zero height, so callers
    // add it unconditionally.
    if (!showsOtherSets(static_cast<int>(sets.size()))) {
        section->setFixedHeight(0);
        return section;
    }
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(wMaxPx(64));
    auto* heading = textLabel(kNextOperable.text(), bodyStyle(desktop_), section);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    layout->addSpacing(wMaxPx(8));

    // Created without a parent; `setWidget` below hands it to the scroll area.
    auto* rows = new QWidget;
    auto* rowLayout = new QVBoxLayout(rows);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    const int selected = tavrionListManager().selectedIndex();
    for (int i = 0; i < sets.size(); ++i) {
        const TavrionModel& set = sets[i];
        // A divider goes before every row but the first, so n rows get n − 1 dividers.
        if (i > 0) {
            auto* divider = new QFrame(rows);
            divider->setFixedHeight(1);
            divider->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 80);"));
            rowLayout->addWidget(divider);
        }
        const ZebConnectionState state = set.transmitterConnectionState();
        const QString uuid = set.uuid();
        // A row counts as online when its transmitter is connected or ready; the uuid is captured
        // by value, so the row selects the set it was built for even if the list changes before it
        // is clicked.
        rowLayout->addWidget(new HoverableListItem(
            {desktop_, selected == i, state == ZebConnectionState::connected || state == ZebConnectionState::ready,
             set.neckspeakerConnected(), set.name(), [uuid] { zebControlViewModelProvider().selectTavrion(uuid); }},
            rows));
    }
    QScrollArea* list = pageScrollArea(section);
    list->setWidget(rows);
    list->setWidgetResizable(true);
    // Only the height the rows need, up to a limit.
    list->setFixedHeight(std::min(rows->sizeHint().height(), wMaxPx(desktop_ ? 200 : 180)));
    if (desktop_) {
        // The desktop block is wider than the list may be.
        list->setFixedWidth(wMaxPx(400));
        layout->addWidget(list, 0, Qt::AlignHCenter);
    } else {
        // On the narrow layout the list takes the block's full width.
        layout->addWidget(list);
    }
    return section;
}
