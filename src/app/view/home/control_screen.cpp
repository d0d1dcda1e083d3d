#include "view/home/control_screen.h"

#include "view/common/controls/home_cards.h"
#include "view/common/controls/home_switch_card.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/pictures/zeb_widget.h"
#include "view/home/audio_channel_badge.h"
#include "view/home/sound_mode_card.h"
#include "view/home/sound_slider_card.h"
#include "view_model/home/control_screen_rules.h"
#include "view_model/home/set_connection.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTransform>
#include <QVBoxLayout>

#include <cmath>

namespace home {

namespace {

// Given in unscaled units and passed through wMaxPx or setScaledMargins wherever it is used.
constexpr double kSideMargin = 16;

}  // namespace

ControlScreen::ControlScreen(QWidget* parent) : ControlScreenBase(parent) {
    buildPage();
    refresh();
}

QWidget* ControlScreen::buildHeader() {
    header_ = new QWidget;
    header_->setObjectName(QStringLiteral("header"));
    header_->setFixedHeight(wMaxPx(32));
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(wMaxPx(kSideMargin), 0, wMaxPx(kSideMargin), 0);
    badge_ = new AudioChannelBadge(header_);
    row->addWidget(badge_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    battery_ = new QLabel(header_);
    battery_->setObjectName(QStringLiteral("battery"));
    // A rebuilt header has a new, empty battery label, so the level is reset to make the next
    // refresh draw the icon even when the level is unchanged.
    batteryLevel_ = -1;
    row->addWidget(battery_, 0, Qt::AlignVCenter);
    // The drop-down stands centred in a row of its own, the power key over that row's right end.
    auto* headers = new QWidget;
    auto* stack = new QVBoxLayout(headers);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(header_);
    auto* dropdownRow = new QWidget(headers);
    auto* grid = new QGridLayout(dropdownRow);
    grid->setContentsMargins(wMaxPx(kSideMargin), 0, wMaxPx(kSideMargin), 0);
    grid->addWidget(makeDeviceDropdown(dropdownRow), 0, 0, Qt::AlignCenter);
    // The drop-down and the key share the grid's single cell; their alignments separate them, so
    // the drop-down stays centred whatever the key's width.
    grid->addWidget(makePowerKey(wMax(28), dropdownRow), 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    stack->addWidget(dropdownRow);
    return headers;
}

void ControlScreen::refreshHeader(const TavrionModel& record) {
    const bool connected = isSetConnected(record);
    // Passing unknown while disconnected makes the badge hide itself.
    badge_->setChannel(connected ? record.currentAudioChannel() : AudioChannel::unknown);
    // The icon is rebuilt only when the level changes.
    if (connected && batteryLevel_ != record.batteryLevel()) {
        batteryLevel_ = record.batteryLevel();
        // The upright battery lies on its side, three quarter turns round.
        const int height = wMaxPx(35);
        // Example: a height of 35 gives a width of round(35 × 24 / 43) = 20. The 20×35 upright
        // icon, turned by 270°, becomes 35×20.
        const QSize upright(static_cast<int>(std::round(height * 24.0 / 43.0)), height);
        const QPixmap image = AssetImage::pixmap(ZebWidget::batteryIconAsset(static_cast<int>(batteryLevel_)),
                                                 upright, devicePixelRatioF());
        battery_->setPixmap(image.transformed(QTransform().rotate(270)));
    }
    // Hidden rather than removed, so the header keeps its layout while the set is away.
    battery_->setVisible(connected);
}

QWidget* ControlScreen::inContentColumn(QWidget* inner, QWidget* parent) {
    auto* frame = new QWidget(parent);
    auto* column = new QVBoxLayout(frame);
    setScaledMargins(column, {kSideMargin, 0, kSideMargin, 0});
    column->addWidget(inner);
    return frame;
}

QWidget* ControlScreen::buildMainContent(const TavrionModel& record, QWidget* parent) {
    auto* main = new QWidget(parent);
    auto* layout = new QVBoxLayout(main);
    const int side = wMaxPx(kSideMargin);
    // No top margin, so the content sits directly under the header rows.
    layout->setContentsMargins(side, 0, side, side);
    layout->setSpacing(wMaxPx(8));
    addNoticeButtons(layout, main, record);
    if (QWidget* selector = makeSelectorBar(record, main)) layout->addWidget(selector);
    // A QPointer, because the base deletes the whole main content when it rebuilds;
    // refreshMainContent then finds it null.
    soundModeCard_ = new SoundModeCard(record.displayBothFrontRearEq(), this, main);
    layout->addWidget(soundModeCard_);
    // A tablet-sized window shows the volume card in its desktop form.
    const bool tablet = isTablet(ScreenScaling::instance().viewSize());
    // The phone layout always uses the mobile form for the smaller cards; only the volume card
    // follows the tablet check.
    makeCards(record, tablet, false, main);
    layout->addWidget(cards().volume);
    addCardRow(layout, {cards().speakerBalance, cards().bassLevel}, 8);
    // addCardRow skips null cards, so when chat volume or volume balance is unsupported, the
    // remaining cards share the row.
    addCardRow(layout, {cards().virtualSurround, cards().chatVolume, cards().volumeBalance}, 8);
    // The mic test card is 80 units tall on a tablet-sized window and 72 otherwise.
    layout->addWidget(makeMicTestCard(false, tablet ? 80 : 72, main));
    if (shouldShowHalvornCopyright(record)) layout->addWidget(makeCopyrightRow(main));
    return main;
}

void ControlScreen::refreshMainContent(const TavrionModel& record) {
    if (soundModeCard_) soundModeCard_->setCombined(record.displayBothFrontRearEq());
}

}  // namespace home
