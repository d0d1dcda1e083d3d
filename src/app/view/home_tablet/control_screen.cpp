/*
 * Builds the desktop sound page. The header row centres the set drop-down and puts the
 * audio-channel badge and power key at its right end. Below it, one width-capped column holds the
 * notices, the selector bar, the sound-mode card and two rows of cards. The constructor builds the
 * page through the base class and then refreshes it once. The refresh overrides then update only
 * the badge and the sound-mode card from the record.
 */
#include "view/home_tablet/control_screen.h"

#include "view/common/controls/home_cards.h"
#include "view/common/controls/home_switch_card.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/home/audio_channel_badge.h"
#include "view/home/sound_slider_card.h"
#include "view/home_tablet/sound_mode_card.h"
#include "view_model/home/control_screen_rules.h"
#include "view_model/home/set_connection.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace home_tablet {

namespace {

constexpr double kContentWidth = 969;
constexpr double kEdgeGap = 24;

}  // namespace

ControlScreen::ControlScreen(QWidget* parent) : ControlScreenBase(parent) {
    buildPage();
    refresh();
}

QWidget* ControlScreen::buildHeader() {
    header_ = new QWidget;
    header_->setObjectName(QStringLiteral("header"));
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(0, wMaxPx(8), wMaxPx(kEdgeGap), wMaxPx(8));
    // The drop-down stands centred; the badge and the power key at the right end.
    auto* grid = new QGridLayout;
    grid->addWidget(makeDeviceDropdown(header_), 0, 0, Qt::AlignCenter);
    auto* right = new QHBoxLayout;
    right->setSpacing(wMaxPx(8));
    right->addStretch(1);
    badge_ = new AudioChannelBadge(header_);
    right->addWidget(badge_, 0, Qt::AlignVCenter);
    right->addWidget(makePowerKey(wMax(32), header_), 0, Qt::AlignVCenter);
    // Both items share grid cell (0,0) and so overlap. The drop-down stays centred over the full
    // width, while the leading stretch pushes the badge and key to the right end.
    grid->addLayout(right, 0, 0);
    row->addLayout(grid, 1);
    return header_;
}

void ControlScreen::refreshHeader(const TavrionModel& record) {
    // A set that is not connected shows the unknown channel rather than its last reported one.
    badge_->setChannel(isSetConnected(record) ? record.currentAudioChannel() : AudioChannel::unknown);
}

QWidget* ControlScreen::inContentColumn(QWidget* inner, QWidget* parent) {
    auto* frame = new QWidget(parent);
    auto* outer = new QHBoxLayout(frame);
    setScaledMargins(outer, {0, 0, kEdgeGap, 0});
    // The column keeps its width while the pane allows it, and narrows rather than be cut off.
    setScaledMaximumWidth(inner, kContentWidth);
    // The column expands up to its scaled maximum width. Past that, the two zero-factor stretches
    // share what is left.
    inner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    outer->addStretch(0);
    outer->addWidget(inner, 1);
    outer->addStretch(0);
    return frame;
}

QWidget* ControlScreen::buildMainContent(const TavrionModel& record, QWidget* parent) {
    auto* content = new QWidget;
    // The frame is returned, not the content, so callers place the centred, inset column.
    QWidget* main = inContentColumn(content, parent);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, wMaxPx(kEdgeGap));
    layout->setSpacing(wMaxPx(10));
    addNoticeButtons(layout, content, record);
    // The selector bar is left out when makeSelectorBar returns null.
    if (QWidget* selector = makeSelectorBar(record, content)) layout->addWidget(selector);
    soundModeCard_ = new SoundModeCard(record.displayBothFrontRearEq(), this, content);
    layout->addWidget(soundModeCard_);
    // The cards must exist before cards() is read by the rows below.
    makeCards(record, true, true, content);
    addCardRow(layout, {cards().volume, cards().speakerBalance, cards().bassLevel}, 10);
    addCardRow(layout,
               {cards().virtualSurround, cards().chatVolume, cards().volumeBalance,
                makeMicTestCard(true, 120, content)},
               10);
    if (shouldShowHalvornCopyright(record)) layout->addWidget(makeCopyrightRow(content));
    return main;
}

void ControlScreen::refreshMainContent(const TavrionModel& record) {
    // The card is held through a QPointer, so this is skipped if it is gone.
    if (soundModeCard_) soundModeCard_->setCombined(record.displayBothFrontRearEq());
}

}  // namespace home_tablet
