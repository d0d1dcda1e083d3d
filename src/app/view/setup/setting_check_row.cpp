/*
 * Lays out a check row: a box that ignores the mouse and the focus, then a title and, when the
 * subtitle is non-empty, a hint line, both wrapping. Clicks on the row and keys bound through
 * activateByKeys all end in toggle. toggle passes the negation of `current` to `onToggle` and then
 * refreshes the box from `current`.
 */
#include "view/setup/setting_check_row.h"

#include "view/common/controls/my_check_box.h"
#include "view/common/input/key_activation.h"
#include "view/common/text/my_text_styles.h"
#include "view_model/color_roles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

SettingCheckRow::SettingCheckRow(QString title, QString subtitle, std::function<bool()> current,
                                 std::function<void(bool)> onToggle, QWidget* parent)
    : QWidget(parent), current_(std::move(current)), onToggle_(std::move(onToggle)) {
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    box_ = new MyCheckBox(this);
    // The row takes the click and the keyboard, so a click on the box, one beside it and Space or Return
    // on the row do the same; the ring marks the whole row.
    box_->setAttribute(Qt::WA_TransparentForMouseEvents);
    box_->setFocusPolicy(Qt::NoFocus);
    activateByKeys(*this, [this] { toggle(); });
    // AlignTop keeps the box level with the title's first line when the texts wrap.
    row->addWidget(box_, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new QLabel(title, this);
    title_->setWordWrap(true);
    MyTextStyles::displayMediumClip().applyTo(*title_);
    texts->addWidget(title_);
    if (!subtitle.isEmpty()) {
        auto* sub = new QLabel(subtitle, this);
        sub->setWordWrap(true);
        MyTextStyles::displayHint().applyTo(*sub);
        texts->addWidget(sub);
    }
    row->addLayout(texts, 1);
    refresh();
}

void SettingCheckRow::refresh() {
    box_->setChecked(current_());
}

void SettingCheckRow::addTrailing(QWidget* widget) {
    // The cast holds because the constructor installs a QHBoxLayout on this widget; the widget
    // lands after the texts.
    static_cast<QHBoxLayout*>(layout())->addWidget(widget, 0, Qt::AlignTop);
}

void SettingCheckRow::mouseReleaseEvent(QMouseEvent* event) {
    // A press on the row released outside it does nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    toggle();
}

void SettingCheckRow::toggle() {
    // Example: `current` reads true, so `onToggle` gets false; refresh then shows whatever the
    // store reads afterwards.
    onToggle_(!current_());
    refresh();
}
