/*
 * Holds a copy of the view model's state and a themed round button built from that copy. The
 * button is rebuilt when the icon colour or region changes, or when the screen scale changes. A
 * press asks HomeLogic to step to the next sound mode, using the stored copy, which is refreshed
 * on every changed signal.
 */
#include "view/home/sound_mode_button_widget.h"

#include "core/bilingual_text.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/controls/themed_buttons.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view_model/home/home_logic.h"
#include "view_model/zeb_control_view_model.h"

#include <QHBoxLayout>
#include <QIcon>

namespace {

constexpr BilingualText kTooltip{
    "Switches the sound mode in order in the same way as the sound mode button on the main unit.",
    "本体のサウンドモードボタンと同様にサウンドモードを順番に切り替えます。"};

}  // namespace

SoundModeButtonWidget::SoundModeButtonWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ZebControlViewModel& viewModel = zebControlViewModelProvider();
    // The copy lets the changed handler compare the old state with the new one.
    state_ = viewModel.state();
    build();
    connect(&viewModel, &StateNotifierBase::changed, this, [this] {
        const TavrionModel next = zebControlViewModelProvider().state();
        // Only a new icon colour or region remakes the key. Every other change just updates
        // state_, which the press handler reads through this.
        const bool restyle = ThemedButtons::getThemedIconColor(next) != ThemedButtons::getThemedIconColor(state_) ||
                             next.region() != state_.region();
        state_ = next;
        if (restyle) build();
    });
    // The key and its picture take their size when they are made.
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] { build(); });
}

void SoundModeButtonWidget::build() {
    // deleteLater waits for the event loop, so the old button is not destroyed while a call that
    // started from it is still running.
    if (button_ != nullptr) button_->deleteLater();
    const QPixmap icon = AssetImages::a002001NavigationSoundNoSelected.pixmap(
        wMax(38), ThemedButtons::getThemedIconColor(state_), devicePixelRatioF());
    button_ = ThemedButtons::circularSoundModeButton(
        QIcon(icon), [this] { HomeLogic::switchToNextSoundMode(zebControlViewModelProvider(), state_); }, state_,
        this);
    layout()->addWidget(button_);
    // Each rebuild gives the new button its own tooltip; tooltip_ points to the latest one.
    tooltip_ = new MyTooltip(button_, kTooltip.text(), std::chrono::seconds(1));
}
