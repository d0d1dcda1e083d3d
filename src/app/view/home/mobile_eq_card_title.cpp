#include "view/home/mobile_eq_card_title.h"

#include "core/bilingual_text.h"
#include "view/common/auto_size_label.h"
#include "view/common/my_switch.h"
#include "view/common/my_text_styles.h"
#include "view/common/screen_scaling.h"
#include "view/home/eq_display_toggle.h"
#include "view_model/zeb_control_view_model.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr BilingualText kTitle{"Equalizer", "イコライザー"};
constexpr BilingualText kToggle{"Show front and rear together", "フロントとリアをまとめて表示"};

}  // namespace

MobileEqCardTitle::MobileEqCardTitle(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(wMaxPx(8));
    title_ = new QLabel(kTitle.text(), this);
    MyTextStyles::displayScreenTitle().applyTo(*title_);
    row->addWidget(title_);
    label_ = new AutoSizeLabel(kToggle.text(), MyTextStyles::displayMedium(), 1, 6, this);
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(label_, 1);
    ZebControlViewModel& viewModel = zebControlViewModelProvider();
    switch_ = new MySwitch(viewModel.state().displayBothFrontRearEq(),
                           [this](bool value) { toggleEqDisplay(this, value); }, this);
    row->addWidget(switch_);
    connect(&viewModel, &StateNotifierBase::changed, this,
            [this] { switch_->setValue(zebControlViewModelProvider().state().displayBothFrontRearEq()); });
}
