/*
 * Builds a full-window page in a scroll area: an app bar, then a card holding the reorderable
 * sound-mode list above a row with the custom-registration key and the sound-mode button. The app
 * bar's back action, and any scale change that leaves the phone layout, finish the dialog that
 * holds the page. MyConsumerState is created with the page and told of the connection state once
 * the widgets exist. showEditSoundMode wraps a new page in a frameless dialog and opens it modally
 * over the given context.
 */
#include "view/home/edit_sound_mode.h"

#include "core/bilingual_text.h"
#include "view/app/navigator.h"
#include "view/common/controls/card_frame.h"
#include "view/common/controls/my_app_bar.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/controls/themed_buttons.h"
#include "view/common/layout/page_scroll_area.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/frameless_dialog.h"
#include "view/frames/my_consumer_state.h"
#include "view/home/sound_mode_button_widget.h"
#include "view/home/sound_mode_reorderable_list.h"
#include "view_model/color_roles.h"
#include "view_model/zeb_control_view_model.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kTitle{"Sound Mode", "サウンドモード"};
constexpr BilingualText kCustomRegistration{"Custom Registration", "カスタム登録"};
constexpr BilingualText kCustomRegistrationTooltip{
    "You can register preset sound modes to the device's \"Custom Sound Modes (3),\" adjust the equalizer, and "
    "swap or copy custom sound modes saved in the app.",
    "プリセットのサウンドモードを、本体の「カスタム サウンドモード（3つ）」に登録したり、イコライザーを調整したり、アプリに保存したカスタム "
    "サウンドモードと入れ替えや相互にコピーすることができます。"};

constexpr QRgb kPageBackground = 0xFF191919;

}  // namespace

EditSoundMode::EditSoundMode(QWidget* parent) : QWidget(parent), consumer_(new MyConsumerState(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QScrollArea* scroll = pageScrollArea(this);
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    setScaledMargins(bodyColumn, QMarginsF(0, 0, 0, 30));
    bodyColumn->setSpacing(0);
    // Callbacks handed to other widgets read the page through this QPointer, so a call after the
    // page is destroyed finds it null and does nothing.
    QPointer<EditSoundMode> self(this);
    appBar_ = new MyAppBar(
        kTitle.text(),
        [self] {
            // MyDialog::of looks up the dialog around the page; with no page or no dialog the back
            // press does nothing.
            if (MyDialog* dialog = self ? MyDialog::of(self) : nullptr) dialog->finish();
        },
        true, body);
    bodyColumn->addWidget(appBar_);
    auto* cardRow = new QHBoxLayout;
    setScaledMargins(cardRow, QMarginsF(30, 0, 30, 0));
    // buildCard fills list_, customRegistration_ and soundModeButton_, so the getters return null
    // until it has run.
    cardRow->addWidget(buildCard());
    bodyColumn->addLayout(cardRow);
    bodyColumn->addStretch(1);
    // The body is handed to the scroll area only once it is complete; the scroll area takes
    // ownership of it.
    scroll->setWidget(body);
    column->addWidget(scroll);
    consumer_->onConnectionStateUpdated();
    // The desktop layout shows the list on the sound page itself: when the window turns wide this page
    // gives way to it. What the user chose here is the set's record already, and a dialog opened from
    // here stays open over the home.
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] {
        // In the phone layout the page stays. When the layout is wide it finishes its dialog only
        // if that dialog is not finished yet: with two scale changes in a row, the first finishes
        // it and the second finds it finished and does nothing.
        if (isPhoneLayoutActive()) return;
        if (MyDialog* dialog = MyDialog::of(this); dialog != nullptr && !dialog->isFinished())
            dialog->finish();
    });
}

QWidget* EditSoundMode::buildCard() {
    // The theme's card, as the sound page's: a dialog opened over it stands out from it as from those.
    auto* card = new CardFrame(0);
    auto* column = new QVBoxLayout(card);
    setScaledMargins(column, QMarginsF(0, 0, 0, 15));
    column->setSpacing(0);
    // The list gets the page as its first argument and the card as its parent widget.
    list_ = new SoundModeReorderableList(this, 15, 15, card);
    column->addWidget(list_);
    auto* keys = new QHBoxLayout;
    setScaledMargins(keys, QMarginsF(16, 0, 16, 0));
    setScaledSpacing(keys, 16);
    // The theme state is read once here; the key is styled from the state as it is at build time.
    const TavrionModel& state = zebControlViewModelProvider().state();
    QPointer<EditSoundMode> self(this);
    customRegistration_ = ThemedButtons::themedButton(
        kCustomRegistration.text(),
        [self] {
            // This is the same guard as on the back press: a press after the page is gone opens
            // nothing.
            if (self) openAdvancedCustomDialog(self);
        },
        state, std::nullopt, card);
    ThemedButtons::keepThemedLabelInside(customRegistration_, state, MyTextStyles::displayMedium,
                                         MyTextStyles::displayMediumInverted);
    // Together with the stretch of 1 below, this lets the key take all the width the round button
    // leaves in the row.
    customRegistration_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The hint is attached to the key and shows after the pointer has rested on it for one second.
    new MyTooltip(customRegistration_, kCustomRegistrationTooltip.text(), std::chrono::seconds(1));
    keys->addWidget(customRegistration_, 1);
    soundModeButton_ = new SoundModeButtonWidget(card);
    keys->addWidget(soundModeButton_);
    column->addLayout(keys);
    return card;
}

QSize EditSoundMode::sizeHint() const {
    // As large as the window allows: the backdrop keeps a margin around it.
    return ScreenScaling::instance().viewSize().toSize();
}

void EditSoundMode::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole rect is filled with an opaque dark colour, so nothing behind the page shows
    // through.
    painter.fillRect(rect(), QColor::fromRgba(kPageBackground));
}

void showEditSoundMode(QWidget* context) {
    // The dialog is given the new page, and the page has no other parent.
    showPageAsModalDialog(context, new FramelessDialog(new EditSoundMode));
}
