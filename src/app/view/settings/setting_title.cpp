/*
 * Lays out a System row's title as a word-wrapping label followed by an information icon that
 * carries the help text, both centred vertically.
 */
#include "view/settings/setting_title.h"

#include "view/common/my_text_styles.h"
#include "view/common/my_tooltip.h"
#include "view/common/screen_scaling.h"

#include <QHBoxLayout>
#include <QLabel>

SettingTitle::SettingTitle(const QString& title, const QString& help, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(wMaxPx(4));
    label_ = new QLabel(title, this);
    label_->setWordWrap(true);
    MyTextStyles::displaySettingAddDevice().applyTo(*label_);
    row->addWidget(label_, 0, Qt::AlignVCenter);
    info_ = myTooltipInfoIcon(help, this);
    row->addWidget(info_, 0, Qt::AlignVCenter);
    // The stretch takes the spare width, so the icon stays right after the title instead of
    // drifting to the row's end.
    row->addStretch(1);
}
