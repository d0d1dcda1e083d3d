#include "view/home/sound_mode_card.h"

#include "core/bilingual_text.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/controls/themed_buttons.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/text/my_text_styles.h"
#include "view/home/edit_sound_mode.h"
#include "view/home/eq_dialog.h"
#include "view/home/equalizer_displays.h"
#include "view/home/mobile_eq_card_title.h"
#include "view/home/select_sound_mode_menu.h"
#include "view/home/sound_mode_button_widget.h"
#include "view_model/zeb_control_view_model.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace home {

namespace {

constexpr BilingualText kEdit{"Edit", "編集"};
constexpr BilingualText kEditTooltip{
    "You can customize the behavior of the sound mode button on the main unit. You can change the sound modes and their order when you press the sound mode button.",
    "本体のサウンドモードボタンの動作をカスタマイズできます。サウンドモードボタンを押した時に切り替わるサウンドモードやその順序を変更できます。"};
constexpr double kSideInset = 10;
constexpr double kRowHeight = 38;

double rowTopFor(bool combined) {
    return wMax(combined ? SoundModeCard::kRowTopCombined : SoundModeCard::kRowTopSeparate);
}

}  // namespace

SoundModeCard::SoundModeCard(bool combined, QWidget* page, QWidget* parent)
    : CardFrame(wMaxPx(4), parent), combined_(combined), rowTop_(rowTopFor(combined)) {
    setObjectName(QStringLiteral("SoundModeCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QPointer<QWidget> context(page);
    title_ = new MobileEqCardTitle(this, [context] {
        if (context) showEqDialog(context);
    });
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar's thumb and track stay visible, so the rows read as scrollable.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
        "QScrollBar:horizontal { background: rgba(255, 255, 255, 30); height: 6px; border-radius: 3px; }"
        "QScrollBar::handle:horizontal { background: rgba(255, 255, 255, 110); border-radius: 3px; min-width: 24px; }"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }"));
    displays_ = new MobileEqualizerDisplays;
    scroll_->setWidget(displays_);

    row_ = new QWidget(this);
    row_->setObjectName(QStringLiteral("soundModeRow"));
    auto* row = new QHBoxLayout(row_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(wMaxPx(8));
    const TavrionModel& record = zebControlViewModelProvider().state();
    edit_ = ThemedButtons::themedButton(
        kEdit.text(),
        [context] {
            if (context) showEditSoundMode(context);
        },
        record, 82, row_);
    ThemedButtons::keepThemedLabelInside(edit_, record, MyTextStyles::displayMedium,
                                         MyTextStyles::displayMediumInverted);
    new MyTooltip(edit_, kEditTooltip.text(), std::chrono::seconds(1));
    row->addWidget(edit_);
    row->addWidget(new SelectSoundModeMenu(row_), 1);
    row->addWidget(new SoundModeButtonWidget(row_));

    if (Scheduler* scheduler = uiScheduler()) {
        slide_ = std::make_unique<FrameAnimationController>(*scheduler);
        slide_->setDuration(kSlideDuration);
        slide_->onValue = [this](double t) {
            rowTop_ = slideFrom_ +
                      (slideTo_ - slideFrom_) * QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(t);
            place();
        };
    }
    place();
}

SoundModeCard::~SoundModeCard() = default;

void SoundModeCard::setCombined(bool combined) {
    if (combined == combined_) return;
    combined_ = combined;
    if (!slide_) {
        rowTop_ = rowTopFor(combined);
        place();
        return;
    }
    slideFrom_ = rowTop_;
    slideTo_ = rowTopFor(combined);
    slide_->reset();
    slide_->forward();
}

int SoundModeCard::rowTop() const {
    return row_->y() - cardRect().top();
}

void SoundModeCard::place() {
    // The card ends under the row, so it grows and shrinks with the row's slide.
    const int rowTop = static_cast<int>(std::round(rowTop_));
    const int outer = wMaxPx(4);
    const int height = outer + rowTop + wMaxPx(kRowHeight + kSideInset) + outer;
    if (this->height() != height) {
        setFixedHeight(height);
        return;  // the resize places the children
    }
    const QRect card = cardRect();
    const int inset = wMaxPx(kSideInset);
    // The title starts where every card's title starts and ends where the rows under it end; the rows
    // keep the side inset of the row at the foot of the card.
    const int titleHeight = title_->sizeHint().height();
    const int titleAt = titleInset();
    title_->setGeometry(card.left() + titleAt, card.top() + wMaxPx(4), card.width() - titleAt - inset,
                        titleHeight);
    const int scrollTop = title_->geometry().bottom() + 1;
    scroll_->setGeometry(card.left() + inset, scrollTop, card.width() - 2 * inset,
                         std::max(0, card.top() + rowTop - scrollTop));
    displays_->fitWidth(scroll_->width());
    displays_->adjustSize();
    // The strip scrolls only sideways: the displays are as tall as its window, their foot (the gap
    // under them) hidden under the row. Taller, the strip would scroll up and down along its hidden
    // bar, taking the wheel turns that scroll the page and sliding the displays under the title.
    displays_->resize(displays_->width(), scroll_->maximumViewportSize().height());
    row_->setGeometry(card.left() + inset, card.top() + rowTop, card.width() - 2 * inset, wMaxPx(kRowHeight));
    row_->raise();
}

void SoundModeCard::resizeEvent(QResizeEvent* event) {
    CardFrame::resizeEvent(event);
    place();
}

}  // namespace home
