/*
 * Builds the volume card on CardFrame: a title placed by hand, and a row widget holding an icon
 * slot, the slider and a rolling counter. The row's layout keeps the icon at a fixed index so that
 * `setIcon` can swap it in place. `placeChildren` recomputes the title and row geometry from
 * `cardRect()` on construction, on a title change and on every resize. `setValue` sets the slider
 * and counter directly rather than through the slider's callbacks.
 */
#include "view/common/controls/home_cards.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/rolling_counter.h"
#include "view/common/text/my_text_styles.h"

#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

SliderCard::SliderCard(QString title, double value, MySlider::ValueCallback onChanged,
                       MySlider::ValueCallback onChangeEnd, QWidget* icon, bool desktopStyle, QWidget* parent)
    : CardFrame(desktopStyle ? wMaxPx(5) : wMaxPx(4), parent), desktop_(desktopStyle) {
    setObjectName(QStringLiteral("SliderCard"));
    setFixedHeight(wMaxPx(desktop_ ? 120 : 68));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    title_ = new QLabel(std::move(title), this);
    (desktop_ ? MyTextStyles::displayPhoneEditLabel() : MyTextStyles::displayMedium()).applyTo(*title_);

    row_ = new QWidget(this);
    auto* row = new QHBoxLayout(row_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The slider is continuous (discrete false) from kMinimum to kMaximum. Its step of 1 still
    // limits how far the first move of a drag may go.
    slider_ =
        new MySlider(value, std::move(onChanged), std::move(onChangeEnd), kMinimum, kMaximum, 1, false, row_);
    counter_ = new RollingCounter(counterValueOf(value), MyTextStyles::displayMedium(), row_);
    counter_->setFixedWidth(wMaxPx(32));
    // The order of the row's items fixes the icon slot. On the phone a leading spacing takes index
    // 0, so the slot is index 1; on the desktop there is none, so the slot is 0. `setIcon` relies
    // on these indices.
    if (!desktop_) row->addSpacing(wMaxPx(16.5));
    row->addSpacing(0);  // the icon's place, index 1 (phone) or 0 (desktop)
    row->addSpacing(wMaxPx(desktop_ ? 16 : 8));
    row->addWidget(slider_, 1, Qt::AlignVCenter);
    row->addWidget(counter_, 0, Qt::AlignVCenter);
    row->addSpacing(wMaxPx(desktop_ ? 10 : 16.5));
    // Replaces the zero spacer at the slot with the given icon, or leaves a spacer there when the
    // icon is null.
    setIcon(icon);
    placeChildren();
}

// For example, 2.5 gives 3, 2.49 gives 2 and -0.5 gives -1.
int SliderCard::counterValueOf(double value) {
    // std::round takes halves away from zero.
    return static_cast<int>(std::round(value));
}

void SliderCard::setValue(double value) {
    slider_->setValue(value);
    counter_->setValue(counterValueOf(value));
}

void SliderCard::setTitle(const QString& title) {
    title_->setText(title);
    placeChildren();
}

void SliderCard::setIcon(QWidget* icon) {
    auto* row = static_cast<QHBoxLayout*>(row_->layout());
    const int place = desktop_ ? 0 : 1;
    // The slot's item, either the spacer or the old icon's layout item, is taken out. The old icon
    // widget goes through deleteLater, and only the layout item is deleted at once.
    QLayoutItem* old = row->takeAt(place);
    if (icon_ != nullptr) icon_->deleteLater();
    delete old;
    icon_ = icon;
    // With a null icon a zero spacer refills the slot, so the index stays valid for the next call.
    if (icon_ != nullptr)
        row->insertWidget(place, icon_, 0, Qt::AlignVCenter);
    else
        row->insertSpacing(place, 0);
}

void SliderCard::resizeEvent(QResizeEvent* event) {
    CardFrame::resizeEvent(event);
    placeChildren();
}

void SliderCard::placeChildren() {
    // The row's inset is 7.5 scaled units rounded, separate from the shared title inset.
    const int inset = static_cast<int>(std::lround(wMax(7.5)));
    const QRect inner = cardRect().adjusted(inset, inset, -inset, -inset);
    // The title stands where the neighbouring cards' titles stand, whatever this card's style.
    const int titleAt = titleInset();
    const QRect titleRoom = cardRect().adjusted(titleAt, titleAt, -titleAt, -titleAt);
    // The title's width is capped at the room inside the title inset, so a long title is cut
    // rather than running past the card. Its height is the label's hint.
    title_->setGeometry(
        QRect(titleRoom.topLeft(),
              QSize(std::min(title_->sizeHint().width(), titleRoom.width()), title_->sizeHint().height())));
    if (desktop_) {
        // The lower two thirds of the card, the row centred in them.
        const int top = inner.top() + inner.height() / 3;
        row_->setGeometry(inner.left(), top, inner.width(), inner.bottom() + 1 - top);
    } else {
        // The row lies over the title's line from a little below the top.
        const int top = inner.top() + wMaxPx(17);
        row_->setGeometry(inner.left(), top, inner.width(), inner.bottom() + 1 - top);
    }
}
