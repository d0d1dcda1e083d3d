#include "view/common/layout/expanded_spacer.h"

#include <algorithm>

ExpandedSpacer::ExpandedSpacer(int flex, QWidget* parent) : QWidget(parent), flex_(std::max(1, flex)) {
    // The flex is the stretch in both directions, so a row and a column alike share their free space by
    // it; a preferred size of nothing means the spacer never makes its line taller or wider across.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(flex_);
    policy.setVerticalStretch(flex_);
    setSizePolicy(policy);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
