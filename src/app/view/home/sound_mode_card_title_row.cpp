/*
 * Lays out the desktop card title row: a title that takes the free width, then a label and a
 * switch at the right, 10 scaled units apart. The switch starts at the given value and calls
 * onChanged. The row follows no model itself, so a caller keeps the switch up to date through
 * switchControl.
 */
#include "view/home/sound_mode_card_title_row.h"

#include "view/common/controls/card_frame.h"
#include "view/common/controls/my_switch.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"

#include <QHBoxLayout>
#include <QLabel>

SoundModeCardTitleRow::SoundModeCardTitleRow(const QString& title, const QString& label, bool value,
                                             std::function<void(bool)> onChanged, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    // The title stands where the titles of the cards under it stand.
    row->setContentsMargins(CardFrame::titleInset(), 0, wMaxPx(28), 0);
    row->setSpacing(0);
    title_ = new QLabel(title, this);
    MyTextStyles::displayScreenTitle().applyTo(*title_);
    // Stretch 1 makes the title absorb the spare width, which pushes the label and switch to the
    // right edge.
    row->addWidget(title_, 1);
    row->addSpacing(wMaxPx(10));
    label_ = new QLabel(label, this);
    MyTextStyles::displayMedium().applyTo(*label_);
    row->addWidget(label_);
    row->addSpacing(wMaxPx(10));
    switch_ = new MySwitch(value, std::move(onChanged), this);
    row->addWidget(switch_);
}
