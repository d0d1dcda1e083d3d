#include "view/common/controls/home_switch_card.h"

#include "view/common/controls/my_switch.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/text/my_text_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SwitchCard::SwitchCard(QString title, bool value, std::function<void(bool)> onChanged, bool desktopStyle,
                       QString tooltip, QWidget* parent)
    : CardFrame(desktopStyle ? wMaxPx(5) : wMaxPx(4), parent) {
    setObjectName(QStringLiteral("SwitchCard"));
    setFixedHeight(wMaxPx(desktopStyle ? 120 : 80));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const int outer = desktopStyle ? wMaxPx(5) : wMaxPx(4);
    // The inner inset is the one every card's title keeps.
    const int inset = titleInset();
    switch_ = new MySwitch(value, std::move(onChanged), this);
    // The sound page's tooltips wait a second before they show.
    if (!tooltip.isEmpty()) info_ = myTooltipInfoIcon(tooltip, this, std::chrono::seconds(1));

    if (desktopStyle) {
        // One row along the top: the title and its icon (or an empty gap) fill the left, the switch the
        // right.
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(inset, outer + inset, inset, outer + inset);
        row->setSpacing(0);
        auto* label = new QLabel(std::move(title), this);
        MyTextStyles::displayPhoneEditLabel().applyTo(*label);
        // A long title is cut at the switch rather than pushing the card wider than its place.
        label->setMinimumWidth(1);
        title_ = label;
        auto* left = new QHBoxLayout;
        left->setSpacing(wMaxPx(4));
        left->addWidget(label, 0, Qt::AlignTop);
        if (info_ != nullptr) left->addWidget(info_, 0, Qt::AlignTop);
        left->addStretch(1);
        row->addLayout(left, 1);
        row->addWidget(switch_, 0, Qt::AlignTop | Qt::AlignRight);
        return;
    }
    // The title's font shrinks down to 8 so that it stays on one line, the switch below at the right.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(inset, outer + inset, inset, outer + inset);
    column->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setSpacing(wMaxPx(4));
    auto* label = new AutoSizeLabel(std::move(title), MyTextStyles::displayMedium(), 1, 8, this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title_ = label;
    top->addWidget(label, 1);
    if (info_ != nullptr) top->addWidget(info_, 0, Qt::AlignTop);
    column->addLayout(top);
    column->addStretch(1);
    column->addWidget(switch_, 0, Qt::AlignRight);
}

void SwitchCard::setValue(bool value) {
    switch_->setValue(value);
}
