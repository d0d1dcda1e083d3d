/*
 * Builds the phone equalizer card's header row: a title, a shrinking label, a switch bound to the
 * view model's front-and-rear display flag, and sometimes a 44-unit key that runs the given
 * callback. The switch sends the user's flips to toggleEqDisplay and is set back from the view
 * model on every changed signal, so the model holds its value. The key exists only when a callback
 * was given and offersEnlargedEqualizer held at construction.
 */
#include "view/home/mobile_eq_card_title.h"

#include "core/bilingual_text.h"
#include "platform/host_platform.h"
#include "view/common/controls/my_switch.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/text/my_text_styles.h"
#include "view/home/eq_display_toggle.h"
#include "view_model/zeb_control_view_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr BilingualText kTitle{"Equalizer", "イコライザー"};
constexpr BilingualText kToggle{"Show front and rear together", "フロントとリアをまとめて表示"};
constexpr BilingualText kExpandTooltip{
    "Enlarges the graphic equalizer horizontally. Allows fine adjustments.",
    "グラフィック イコライザーを横向きに拡大表示します。細やかな調整ができます。"};

// A tablet has the room to show the bands as they are; a computer never lays them on their side.
bool offersEnlargedEqualizer() {
    return !isDesktopPlatform(hostPlatform()) && !isTablet(ScreenScaling::instance().viewSize());
}

}  // namespace

MobileEqCardTitle::MobileEqCardTitle(QWidget* parent, std::function<void()> expand) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(wMaxPx(8));
    title_ = new QLabel(kTitle.text(), this);
    MyTextStyles::displayScreenTitle().applyTo(*title_);
    row->addWidget(title_);
    label_ = new AutoSizeLabel(kToggle.text(), MyTextStyles::displayMedium(), 1, 6, this);
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The Ignored width lets the layout give the label less than its text needs, and stretch 1
    // gives it the room between title and switch, so the switch stays at the right edge.
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(label_, 1);
    ZebControlViewModel& viewModel = zebControlViewModelProvider();
    switch_ = new MySwitch(viewModel.state().displayBothFrontRearEq(),
                           [this](bool value) { toggleEqDisplay(this, value); }, this);
    row->addWidget(switch_);
    // Decided once: an empty callback (the default), a computer or a tablet leaves expand_ null
    // for good.
    if (expand && offersEnlargedEqualizer()) {
        expand_ = new QPushButton(this);
        expand_->setObjectName(QStringLiteral("eqExpand"));
        expand_->setFlat(true);
        expand_->setCursor(Qt::PointingHandCursor);
        expand_->setFixedSize(wMaxPx(44), wMaxPx(44));
        // The icon fills the whole key.
        expand_->setIconSize(expand_->size());
        expand_->setIcon(AssetImages::a610EqExpand.pixmap(wMax(44), std::nullopt, devicePixelRatioF()));
        expand_->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        new MyTooltip(expand_, kExpandTooltip.text(), std::chrono::seconds(1));
        // The callback is moved into the connection with this as context, so it no longer runs
        // once the title is destroyed.
        connect(expand_, &QPushButton::clicked, this, std::move(expand));
        row->addWidget(expand_);
    }
    // Brings the switch back in step after any state change, including ones that came from the set
    // and not from this switch.
    connect(&viewModel, &StateNotifierBase::changed, this,
            [this] { switch_->setValue(zebControlViewModelProvider().state().displayBothFrontRearEq()); });
}
